#pragma once

#include "engine/ui/ControlEvent.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between min and max, set from left to right across the node's rectangle by pressing
// and dragging; onValueChanged hears every change made with SetValue or the pointer.
class Slider : public Selectable, public PointerDownHandler, public DragHandler {
public:
    ControlEvent<float> onValueChanged;
    bool wholeNumbers = false;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Sets the range and clamps the value into it without notice.
    void SetRange(float min, float max);
    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { value_ = Constrain(value); }
    float normalizedValue() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData&) override {}

private:
    float Constrain(float value) const;
    void SetFromPointer(const PointerEventData& data);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};

} // namespace engine
