#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetRange(float min, float max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    value_ = Constrain(value_);
}

float Slider::Constrain(float value) const {
    value = std::clamp(value, min_, max_);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float next = Constrain(value);
    if (next == value_) return;
    value_ = next;
    onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

void Slider::SetFromPointer(const PointerEventData& data) {
    if (!IsInteractable()) return;
    const auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    const Rect r = rt->rect();
    if (r.width <= 0) return;
    const float t = std::clamp((rt->ScreenToLocal(data.position).x - r.x) / r.width, 0.0f, 1.0f);
    SetValue(min_ + (max_ - min_) * t);
}

void Slider::OnPointerDown(PointerEventData& data) { SetFromPointer(data); }
void Slider::OnBeginDrag(PointerEventData& data) { SetFromPointer(data); }
void Slider::OnDrag(PointerEventData& data) { SetFromPointer(data); }

} // namespace engine
