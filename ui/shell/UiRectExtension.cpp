#include "ui/shell/UiRectExtension.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace UiRectExtension {
namespace {

float ScaleFactor(const engine::RectTransform& rt) {
    const engine::Canvas* canvas = rt.canvas();
    return canvas ? canvas->scaleFactor() : 1;
}

// The target's pivot in screen pixels, moved to its centre when the pivot is to be ignored.
engine::Vector2 TargetPoint(const engine::RectTransform& target, float w, float h, bool ignorePivot) {
    engine::Vector2 p = target.ScreenPosition();
    if (ignorePivot) {
        p.x += w * (0.5f - target.pivot.x) * 2;
        p.y += h * (0.5f - target.pivot.y) * 2;
    }
    return p;
}

enum class Side { Right, Left, Below, Above };

// When no side fits: vertically the side with more room, horizontally the side with less.
Side FallbackSide(float xr, float xl, float ya, float yb, float W, float H) {
    const float right = xr, left = W - xl, above = ya, below = H - yb;
    if (below > right && below > left && below > above) return Side::Above;
    if (above > right && above > left) return Side::Below;
    return left > right ? Side::Left : Side::Right;
}

} // namespace

void SetPositionByUIManual(engine::RectTransform& rect, const engine::RectTransform& target, float offset,
                           PointDirection direction, bool ignorePivot, bool forceMiddle) {
    const float k = ScaleFactor(target);
    rect.anchoredPosition = {0, 0};
    const engine::Vector2 size = target.size();
    const float w = size.x * k / 2, h = size.y * k / 2;
    engine::Vector2 p = TargetPoint(target, w, h, ignorePivot);
    const float o = k * offset;
    engine::Vector2 shift;
    float rotation = 0, scaleX = 1;
    switch (direction) {
    case PointDirection::Left:
        rotation = 90, p.x += forceMiddle ? 0 : w, shift.x = o, scaleX = -1;
        break;
    case PointDirection::Right:
        rotation = 270, p.x -= forceMiddle ? 0 : w, shift.x = -o;
        break;
    case PointDirection::Down:
        rotation = 180, p.y += forceMiddle ? 0 : h, shift.y = o;
        break;
    case PointDirection::Up:
        rotation = 0, p.y -= forceMiddle ? 0 : h, shift.y = -o;
        break;
    }
    rect.SetRotationZ(rotation);
    rect.gameObject().localScale = {scaleX, 1, 1};
    rect.SetScreenPosition(p + shift);
}

void SetPositionByUIManualOnlyHeight(engine::RectTransform& rect, const engine::RectTransform& target, float offset,
                                     PointDirection direction, bool ignorePivot, bool forceMiddle) {
    const float k = ScaleFactor(rect);
    const float h = target.size().y * k / 2;
    float y = TargetPoint(target, 0, h, ignorePivot).y;
    const float o = k * offset;
    if (direction == PointDirection::Up) y -= (forceMiddle ? 0 : h) + o;
    if (direction == PointDirection::Down) y += (forceMiddle ? 0 : h) + o;
    rect.gameObject().localScale = {1, 1, 1};
    rect.SetScreenPosition({rect.ScreenPosition().x, y});
}

engine::Vector2 CalculateHud2DPosition(const engine::camera::Camera& camera, engine::Vector3 point) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(point);
    return {screen.x / static_cast<float>(engine::Screen::width()), screen.y / static_cast<float>(engine::Screen::height())};
}

namespace {

// The viewport points beside a world point: right, left, up and down of it by offset world units
// along the camera's own axes.
struct Beside {
    engine::Vector2 right, left, up, down;
};

Beside BesidePoint(const engine::camera::Camera& camera, engine::Vector3 position, float offset) {
    const engine::Quaternion turn = camera.gameObject().WorldRotation();
    const engine::Vector3 r = turn * engine::Vector3{1, 0, 0} * offset, u = turn * engine::Vector3{0, 1, 0} * offset;
    return {CalculateHud2DPosition(camera, position + r), CalculateHud2DPosition(camera, position - r),
            CalculateHud2DPosition(camera, position + u), CalculateHud2DPosition(camera, position - u)};
}

void Anchor(engine::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 pivot) {
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = pivot;
}

} // namespace

void SetPositionBy3DPosition(engine::RectTransform& rect, engine::Vector3 position, float offset, PointDirection direction) {
    const engine::camera::Camera* camera = engine::camera::Camera::Main(rect.gameObject().scene());
    if (!camera) return;
    const Beside at = BesidePoint(*camera, position, offset);
    switch (direction) {
    case PointDirection::Left: Anchor(rect, at.right, {0, 0.5f}); break;
    case PointDirection::Right: Anchor(rect, at.left, {1, 0.5f}); break;
    case PointDirection::Down: Anchor(rect, at.up, {0.5f, 0}); break;
    case PointDirection::Up: Anchor(rect, at.down, {0.5f, 1}); break;
    default: Anchor(rect, {0, 0}, {0, 0}); break;
    }
}

void SetPositionBy3DPosition(engine::RectTransform& rect, engine::Vector3 position, float offset,
                             engine::GameObject& rotateObject) {
    const engine::camera::Camera* camera = engine::camera::Camera::Main(rect.gameObject().scene());
    if (!camera) return;
    // Half the rect's size in viewport units.
    const engine::Vector2 size = rect.size();
    const float k = ScaleFactor(rect);
    const float m = size.y * k / static_cast<float>(engine::Screen::height()) / 2;
    const float n = size.x * k / static_cast<float>(engine::Screen::width()) / 2;
    const Beside at = BesidePoint(*camera, position, offset);
    const engine::Vector2 R = at.right, L = at.left, U = at.up, D = at.down;
    Side side;
    if (R.y - m > 0 && R.y + m < 1 && R.x + 2 * n < 1) side = Side::Right;
    else if (L.y - m > 0 && L.y + m < 1 && L.x - 2 * n > 0) side = Side::Left;
    else if (U.x - n > 0 && U.x + n < 1 && U.y + 2 * m < 1) side = Side::Above;
    else if (D.x - n > 0 && D.x + n < 1 && D.y - 2 * m > 0) side = Side::Below;
    else {
        // None fits: the side with the most room; ties go to right, then left, then above.
        const float right = R.x, left = 1 - L.x, above = U.y, below = 1 - D.y;
        side = Side::Right;
        float least = right;
        if (left < least) side = Side::Left, least = left;
        if (above < least) side = Side::Above, least = above;
        if (below < least) side = Side::Below;
    }
    engine::RectTransform* arrow = rotateObject.GetComponent<engine::RectTransform>();
    const auto turn = [&](float z) {
        if (arrow) arrow->SetRotationZ(z);
    };
    switch (side) {
    case Side::Right: turn(0), Anchor(rect, R, {0, 0.5f}); break;
    case Side::Left: turn(180), Anchor(rect, L, {1, 0.5f}); break;
    case Side::Above: turn(90), Anchor(rect, U, {0.5f, 0}); break;
    case Side::Below: turn(270), Anchor(rect, D, {0.5f, 1}); break;
    }
}

void SetPositionByUI3DPosition(engine::RectTransform& rect, engine::Vector2 position, float offset,
                               engine::GameObject& rotateObject, const engine::RectTransform& target) {
    const engine::Canvas* canvas = rect.canvas();
    const float k = canvas ? canvas->scaleFactor() : 1;
    const engine::Vector2 pixels = canvas ? canvas->pixelSize() : engine::Vector2{};
    const float W = pixels.x, H = pixels.y;
    const float tw = target.size().x * k / 2, th = target.size().y * k / 2;
    const float rw = rect.size().x * k / 2, rh = rect.size().y * k / 2;
    const float x = position.x, y = position.y;
    const float xr = x + tw + offset, xl = x - tw - offset, ya = y + th + offset, yb = y - th - offset;

    const bool fitsVertically = y - rh > 0 && y + rh < H;
    const bool fitsHorizontally = x - rw > 0 && x + rw < W;
    Side side;
    if (fitsVertically && xr + 2 * rw < W)
        side = Side::Right;
    else if (fitsVertically && xl - 2 * rw > 0)
        side = Side::Left;
    else if (fitsHorizontally && yb - 2 * rh > 0)
        side = Side::Below;
    else if (fitsHorizontally && ya + 2 * rh < H)
        side = Side::Above;
    else
        side = FallbackSide(xr, xl, ya, yb, W, H);

    auto turn = [&](float degrees) {
        const float half = degrees * engine::kDegToRad / 2;
        rotateObject.localRotation = engine::Quaternion{0, 0, std::sin(half), std::cos(half)};
    };
    switch (side) {
    case Side::Right:
        turn(0), rect.pivot = {0, 0.5f}, rect.SetScreenPosition({xr, y});
        break;
    case Side::Left:
        turn(180), rect.pivot = {1, 0.5f}, rect.SetScreenPosition({xl, y});
        break;
    case Side::Below:
        turn(270), rect.pivot = {0.5f, 1}, rect.SetScreenPosition({x, yb});
        break;
    case Side::Above:
        turn(90), rect.pivot = {0.5f, 0}, rect.SetScreenPosition({x, ya});
        break;
    }
}

void SetPivot(engine::RectTransform& rect, engine::Vector2 pivot) { rect.SetPivotKeepingPosition(pivot); }

} // namespace UiRectExtension
