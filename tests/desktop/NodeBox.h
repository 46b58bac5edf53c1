#pragma once

#include "engine/core/GameObject.h"
#include "engine/desktop/FrameImage.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace qvtest {

// A rectangle in image pixels, origin top left, right and bottom edges excluded.
struct Box {
    int x0, y0, x1, y1;
};

// Where a built node lands in a window of the given height: its rect as the builder placed it.
inline Box BoxOf(const engine::GameObject& node, int imageHeight = 960) {
    const auto& rt = *node.GetComponent<engine::RectTransform>();
    const engine::Rect r = rt.rect();
    const engine::Vector2 a = rt.LocalToScreen({r.x, r.y}), b = rt.LocalToScreen({r.x + r.width, r.y + r.height});
    return {static_cast<int>(std::lround(std::min(a.x, b.x))), imageHeight - static_cast<int>(std::lround(std::max(a.y, b.y))),
            static_cast<int>(std::lround(std::max(a.x, b.x))), imageHeight - static_cast<int>(std::lround(std::min(a.y, b.y)))};
}

// The pixels of the box, clipped to the image, that pass the test.
inline long CountIn(const engine::desktop::FrameImage& image, Box box, const std::function<bool(const std::uint8_t*)>& test) {
    long n = 0;
    for (int y = std::max(0, box.y0); y < std::min(image.height, box.y1); ++y)
        for (int x = std::max(0, box.x0); x < std::min(image.width, box.x1); ++x) n += test(image.Pixel(x, y));
    return n;
}

// The pixel is the colour within tolerance on each channel.
inline bool Near(const std::uint8_t* p, engine::Color c, int tolerance = 12) {
    const float channels[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(static_cast<int>(p[i]) - static_cast<int>(std::lround(channels[i] * 255))) > tolerance) return false;
    return true;
}

// The share of the box's pixels that are the colour.
inline double ShareOf(const engine::desktop::FrameImage& image, Box box, engine::Color c) {
    const long area = static_cast<long>(box.x1 - box.x0) * (box.y1 - box.y0);
    return area > 0 ? static_cast<double>(CountIn(image, box, [c](const std::uint8_t* p) { return Near(p, c); })) / area : 0;
}

// The share of a card's bare ground that is the colour within a few levels: its box, less its rounded
// corners and the boxes of its shown children. A card that lets the page behind it through shows that
// page's lights and edges in its ground.
inline double BareGroundShareOf(const engine::desktop::FrameImage& image, const engine::GameObject& card, engine::Color c,
                                int corner = 16) {
    const Box whole = BoxOf(card, image.height);
    const Box inner{whole.x0 + corner, whole.y0 + corner, whole.x1 - corner, whole.y1 - corner};
    std::vector<Box> covered;
    for (const engine::GameObject* child : card.children())
        if (child->activeInHierarchy() && child->GetComponent<engine::RectTransform>()) covered.push_back(BoxOf(*child, image.height));
    long bare = 0, matching = 0;
    for (int y = std::max(0, inner.y0); y < std::min(image.height, inner.y1); ++y)
        for (int x = std::max(0, inner.x0); x < std::min(image.width, inner.x1); ++x) {
            if (std::any_of(covered.begin(), covered.end(),
                            [x, y](const Box& b) { return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1; }))
                continue;
            ++bare;
            matching += Near(image.Pixel(x, y), c, 3);
        }
    return bare > 0 ? static_cast<double>(matching) / bare : 0;
}

// Near white: the strokes of light type on a dark ground.
inline bool Bright(const std::uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }

} // namespace qvtest
