/*
 * Animates a pooled object upwards and fades its text, restarting each time the object is enabled.
 */
#include "court/moneytext/MoneyTextRise.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WorldText.h"

#include <algorithm>

void MoneyTextRise::Awake() {
    if (const auto* text = gameObject().GetComponent<engine::WorldText>()) startAlpha_ = text->color.a;
}

void MoneyTextRise::OnEnable() {
    elapsed_ = 0;
    started_ = false;
    if (auto* text = gameObject().GetComponent<engine::WorldText>()) text->color.a = startAlpha_; // the last use faded it
}

void MoneyTextRise::Update() {
    engine::WorldText* text = gameObject().GetComponent<engine::WorldText>();
    if (!started_) {
        // The pool places the instance after enabling it: the first frame takes the spawn point.
        start_ = gameObject().WorldPosition();
        started_ = true;
    }
    elapsed_ += engine::Time::deltaTime();
    const float t = seconds > 0 ? std::clamp(elapsed_ / seconds, 0.0f, 1.0f) : 1.0f;
    // Quadratic ease-out: with distance 0.8 and seconds 1, half a second gives 1 - 0.25 = 0.75, a
    // rise of 0.6.
    const float eased = 1 - (1 - t) * (1 - t);
    gameObject().SetWorldPosition(start_ + engine::Vector3{0, distance * eased, 0});
    // The factor stays clamped at 1 until t passes 2/3; at t = 0.8 it is 0.6.
    if (text) text->color.a = startAlpha_ * std::clamp((1 - t) * 3, 0.0f, 1.0f);
}
