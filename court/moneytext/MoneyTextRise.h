#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The rise of a pooled money text or money particle: from where it was spawned it rises by
// `distance` over `seconds`, slowing as it goes, and its text fades out over the last third.
class MoneyTextRise : public engine::Component {
public:
    MoneyTextRise() : Component(true) {}

    float distance = 0.8f;
    float seconds = 1;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Vector3 start_;
    float elapsed_ = 0;
    float startAlpha_ = 1;
    bool started_ = false;
};
