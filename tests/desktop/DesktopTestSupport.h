#pragma once

#include "engine/desktop/FrameImage.h"
#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace qvtest {

// Window tests share one display per test program; each test skips only when no display can be had.
class DesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!display_) display_ = std::make_unique<VirtualDisplay>();
    }
    static void TearDownTestSuite() { display_.reset(); }
    void SetUp() override {
        if (!display_->available()) GTEST_SKIP() << "no X display for window tests: " << display_->problem();
    }

private:
    static inline std::unique_ptr<VirtualDisplay> display_;
};

// The colour families the test scenes use, told apart by hue so that lighting does not matter.
enum class Hue { Other, Red, Orange, Green, Magenta };

inline Hue HueOf(const std::uint8_t* p) {
    const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
    const float high = std::max({r, g, b}), low = std::min({r, g, b});
    if (high < 0.15f || high - low < 0.35f * high) return Hue::Other; // dark or washed out (the sky)
    float hue = 0;
    const float span = high - low;
    if (high == r)
        hue = 60 * (g - b) / span;
    else if (high == g)
        hue = 60 * (2 + (b - r) / span);
    else
        hue = 60 * (4 + (r - g) / span);
    if (hue < 0) hue += 360;
    if (hue < 12 || hue > 348) return Hue::Red;
    if (hue > 25 && hue < 50) return Hue::Orange;
    if (hue > 100 && hue < 150) return Hue::Green;
    if (hue > 285 && hue < 315) return Hue::Magenta;
    return Hue::Other;
}

struct HueCount {
    long pixels = 0;
    double sumX = 0, sumY = 0;
    double CentreX() const { return pixels ? sumX / static_cast<double>(pixels) : -1; }
    double CentreY() const { return pixels ? sumY / static_cast<double>(pixels) : -1; }
};

inline HueCount Count(const engine::desktop::FrameImage& image, Hue hue) {
    HueCount count;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (HueOf(image.Pixel(x, y)) == hue) {
                ++count.pixels;
                count.sumX += x;
                count.sumY += y;
            }
    return count;
}

} // namespace qvtest
