/*
 * Shows the shared swipe distance as a bar with a green zone for accurate lengths. Tick follows
 * the distance while isUpdating is set; a short swipe that slows down drops the bar to zero and
 * freezes it, until a timer or a shot releases it. A shot moves the bar to the distance it was
 * made with. Each change of the bar goes through SetValue, and the zone is recomputed when the
 * player or the control mode changes.
 */
#include "ui/shell/hud/SwipeBarUI.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

void SwipeBarUI::Init() {
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnInputControlTypeChanged, this, &SwipeBarUI::OnInputControlTypeChanged);
    // Heard in either mode, so that the zone is right for the player shown when the mode changes.
    subscriptions_.Add(EventManager::OnActivePlayerChanged, this, [this](Card_Player_SO* card) {
        activePlayer = card;
        SetGreenArea();
    });
    // The floor of 1 keeps the divisions by maxValue_ valid, and it has to be set before SetValue
    // first uses it.
    maxValue_ = std::max(1.0f, GameContstansHolder_SO::Instance().SwipeDistanceLimit());
    Hide();
    SetValue(0);
    StartRoutine(SetGreenAreaLater());
    const bool swipe = GlobalVariablesHolder_SO::Instance().IsSwipeActive().Value();
    WatchShots(swipe);
    if (swipe) Show();
}

void SwipeBarUI::OnDisable() {
    subscriptions_.Clear();
    shots_.Clear();
    toZero.Kill();
    toValue.Kill();
}

void SwipeBarUI::Update() { Tick(engine::Time::deltaTime()); }

void SwipeBarUI::Show() {
    if (auto* bar = slider.Get()) bar->SetActive(true);
}

void SwipeBarUI::Hide() {
    if (auto* bar = slider.Get()) bar->SetActive(false);
}

void SwipeBarUI::OnInputControlTypeChanged(InputControlType type) {
    const bool swipe = type == InputControlType::Swipe;
    WatchShots(swipe);
    if (swipe) {
        SetGreenArea();
        Show();
    } else {
        Hide();
    }
}

// The shot handler has its own subscription set, so leaving swipe mode can drop it without losing
// the other handlers. Clearing first also prevents a double subscription.
void SwipeBarUI::WatchShots(bool on) {
    shots_.Clear();
    if (on) shots_.Add(EventManager::OnIsAccurateShoot, this, &SwipeBarUI::OnIsAccurateShoot);
}

void SwipeBarUI::Tick(float) {
    if (!isUpdating) return;
    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();
    const float d = globals.SwipeDistance;
    // A change below 0.01 leaves previousDistance as it was, so slow movement adds up until it
    // counts.
    if (d == 0 || std::fabs(previousDistance - d) < 0.01f) return;
    const float lo = std::min(d, previousDistance), hi = std::max(d, previousDistance);
    previousDistance = d;
    // The test is on relative change, in either direction: from 50 to 60 it is 1 - 50/60, about
    // 0.17, and the bar follows; from 57 to 60 it is 0.05, and the bar drops unless 60 reaches
    // kLongSwipe.
    if (d >= kLongSwipe || 1 - lo / hi >= 0.1f) {
        SetValue(d); // long, or still growing fast
        return;
    }
    // A short swipe that has slowed down: the bar drops and holds at zero for a moment.
    toZero.Kill();
    toZero = engine::tween::TweenRunner::Default()
                 .To<float>([this] { return value_; }, [this](float v) { SetValue(v); }, 0.0f, 0.1f)
                 .SetEase(engine::tween::Ease::OutCubic)
                 .SetLink(*this);
    // While this is off, Tick leaves the bar alone, so the drop to zero is not overwritten by the
    // distance still stored.
    isUpdating = false;
    if (freezeRoutine) StopRoutine(freezeRoutine);
    freezeRoutine = StartRoutine(UnfreezeLater());
}

engine::Routine SwipeBarUI::UnfreezeLater() {
    co_await engine::Seconds{kFreezeSeconds};
    freezeRoutine = {};
    // The old distance is cleared before updates resume; Tick skips a distance of 0, so the bar
    // stays down until a new swipe.
    GlobalVariablesHolder_SO::Instance().SwipeDistance = 0;
    isUpdating = true;
}

void SwipeBarUI::OnIsAccurateShoot(bool) {
    // The pending unfreeze must be stopped, or it would set the shared distance to 0 after the
    // shot. Both tweens are stopped as well, so that only the new one moves the bar.
    if (freezeRoutine) StopRoutine(freezeRoutine);
    freezeRoutine = {};
    isUpdating = true;
    toZero.Kill();
    toValue.Kill();
    // SetValue would clamp the value anyway, but without this limit the tween would spend part of
    // its time beyond the full bar.
    const float target = std::min(GlobalVariablesHolder_SO::Instance().SwipeDistance, maxValue_);
    toValue = engine::tween::TweenRunner::Default()
                  .To<float>([this] { return value_; }, [this](float v) { SetValue(v); }, target, 0.5f)
                  .SetEase(engine::tween::Ease::OutCubic)
                  .SetLink(*this);
}

engine::Routine SwipeBarUI::SetGreenAreaLater() {
    co_await engine::Seconds{kGreenAreaDelaySeconds};
    SetGreenArea();
}

// A missing bar or rect gives a height of 0, which flattens the fill and the zone instead of
// failing.
float SwipeBarUI::BarHeight() const {
    const engine::RectTransform* bar = slider ? slider->GetComponent<engine::RectTransform>() : nullptr;
    return bar ? bar->sizeDelta.y : 0;
}

void SwipeBarUI::SetValue(float value) {
    value_ = std::clamp(value, 0.0f, maxValue_);
    // With a maximum of 200 and a bar height of 300, a value of 50 makes the fill 75 high.
    if (auto* rect = fill.Get()) rect->sizeDelta.y = BarHeight() * value_ / maxValue_;
}

// The zone spans the swipe lengths the shot counts as accurate for this player's accuracy: from
// the short limit to the long one, as the shooting decides them.
void SwipeBarUI::SetGreenArea() {
    // Until a player change has been heard, the active player is asked for directly.
    Card_Player_SO* card = activePlayer ? activePlayer : CalculatorHelper_SO::Instance().GetActivePlayer();
    engine::RectTransform* zone = greenAreaImage.Get();
    if (!card || !zone) return;
    const float accuracy = card->BoostedStatValues().Accuracy().Value();
    // Clamped as the shot clamps it, so the zone matches the lengths the shot counts accurate.
    const float r1 = engine::Remap(0.5f, 1, 1, 0.8f, accuracy);
    // Higher accuracy widens the zone both ways: at 0.5 both factors are 1, at 0.75 they are 0.9
    // and 1.1, and at 1 they are 0.8 and 1.2.
    const float r2 = engine::Remap(0.5f, 1, 1, 1.2f, accuracy);
    const AuthoredCurve& curve = GlobalVariablesHolder_SO::Instance().swipeCurve;
    const float low = std::clamp(r1 * curve.Evaluate(0) * maxValue_, 0.0f, maxValue_);
    // Using low as the lower bound keeps the zone's height from going negative.
    const float high = std::clamp(r2 * curve.Evaluate(1) * maxValue_, low, maxValue_);
    const float h = BarHeight();
    // The offset is the gap between high and the maximum, scaled to the bar. With a maximum of
    // 200, a bar height of 300, low 120 and high 180, the zone sits at -30 and is 90 high.
    zone->anchoredPosition.y = -(maxValue_ - high) / maxValue_ * h;
    zone->sizeDelta.y = (high - low) / maxValue_ * h;
}
