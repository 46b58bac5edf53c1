#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

// Draws a slider's value: its fill reaches from the left edge to the value, however it was set.
class SliderFill final : public engine::Component {
public:
    SliderFill() : engine::Component(true) {}

    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::RectTransform> fill;

    void Update() override {
        const engine::Slider* s = slider.Get();
        engine::RectTransform* f = fill.Get();
        if (s && f && f->anchorMax.x != s->normalizedValue()) f->anchorMax.x = s->normalizedValue();
    }
};
