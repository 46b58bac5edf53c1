#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

Vector2 Rotate(Vector2 p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

} // namespace

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool RectTransform::IsTreeRoot() const {
    if (const Canvas* own = gameObject().GetComponent<Canvas>(); own && own->isRootCanvas()) return true;
    return parentRect() == nullptr;
}

Rect RectTransform::rect() const {
    if (const Canvas* own = gameObject().GetComponent<Canvas>(); own && own->isRootCanvas()) {
        const Vector2 s = own->referenceSize();
        return {0, 0, s.x, s.y};
    }
    const Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::size() const {
    if (IsTreeRoot()) {
        if (const Canvas* own = gameObject().GetComponent<Canvas>(); own && own->isRootCanvas()) return own->referenceSize();
        return sizeDelta;
    }
    const Rect p = parentRect()->rect();
    return {(anchorMax.x - anchorMin.x) * p.width + sizeDelta.x, (anchorMax.y - anchorMin.y) * p.height + sizeDelta.y};
}

Vector2 RectTransform::PositionInParent() const {
    if (const Canvas* own = gameObject().GetComponent<Canvas>(); own && own->isRootCanvas()) return {};
    if (!parentRect()) return anchoredPosition;
    const Rect p = parentRect()->rect();
    const Vector2 lo{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    const Vector2 hi{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    return Vector2{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y} + anchoredPosition;
}

float RectTransform::rotationZ() const {
    const Quaternion& q = gameObject().localRotation;
    return 2 * std::atan2(q.z, q.w) / kDegToRad;
}

void RectTransform::SetRotationZ(float degrees) {
    const float half = degrees * kDegToRad / 2;
    gameObject().localRotation = Quaternion{0, 0, std::sin(half), std::cos(half)};
}

Vector2 RectTransform::LocalToCanvas(Vector2 local) const {
    const Vector3& scale = gameObject().localScale;
    Vector2 p = Rotate({local.x * scale.x, local.y * scale.y}, rotationZ() * kDegToRad) + PositionInParent();
    const RectTransform* parent = parentRect();
    return parent && !IsTreeRoot() ? parent->LocalToCanvas(p) : p;
}

Vector2 RectTransform::CanvasToLocal(Vector2 canvasPoint) const {
    const RectTransform* parent = parentRect();
    const Vector2 inParent = parent && !IsTreeRoot() ? parent->CanvasToLocal(canvasPoint) : canvasPoint;
    const Vector2 p = Rotate(inParent - PositionInParent(), -rotationZ() * kDegToRad);
    const Vector3& scale = gameObject().localScale;
    return {scale.x != 0 ? p.x / scale.x : 0, scale.y != 0 ? p.y / scale.y : 0};
}

namespace {
float ScaleFactorOf(const RectTransform& rt) {
    const Canvas* c = rt.canvas();
    return c ? c->scaleFactor() : 1;
}
} // namespace

Vector2 RectTransform::LocalToScreen(Vector2 local) const { return LocalToCanvas(local) * ScaleFactorOf(*this); }

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    const float k = ScaleFactorOf(*this);
    return CanvasToLocal(screenPoint / (k > 0 ? k : 1));
}

bool RectTransform::ContainsCanvasPoint(Vector2 canvasPoint) const {
    const Vector2 p = CanvasToLocal(canvasPoint);
    const Rect r = rect();
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
    const float k = ScaleFactorOf(*this);
    const Vector2 target = screenPoint / (k > 0 ? k : 1);
    const RectTransform* parent = parentRect();
    const Vector2 inParent = parent && !IsTreeRoot() ? parent->CanvasToLocal(target) : target;
    anchoredPosition = anchoredPosition + (inParent - PositionInParent());
}

Vector2 RectTransform::ScreenCenter() const {
    const Rect r = rect();
    return LocalToScreen({r.x + r.width / 2, r.y + r.height / 2});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float newSize) {
    const int a = static_cast<int>(axis);
    sizeDelta[a] += newSize - size()[a];
}

void RectTransform::SetPivotKeepingPosition(Vector2 newPivot) {
    const Vector2 s = size();
    const Vector3& scale = gameObject().localScale;
    const Vector2 shift{(newPivot.x - pivot.x) * s.x * scale.x, (newPivot.y - pivot.y) * s.y * scale.y};
    pivot = newPivot;
    anchoredPosition = anchoredPosition + Rotate(shift, rotationZ() * kDegToRad);
}

} // namespace engine
