#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscriptions.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class Card_Player_SO;

// The swipe power bar at the side of the court view, shown only in the swipe mode: it rises with
// the swipe's length up to the swipe limit, and its green zone marks the lengths that the active
// player shoots accurately. A short swipe that has slowed down drops the bar and holds it at zero
// for a moment; a shot shows the length it was taken with.
class SwipeBarUI : public engine::Component {
public:
    static constexpr float kLongSwipe = 200;
    static constexpr float kFreezeSeconds = 2;
    static constexpr float kGreenAreaDelaySeconds = 2;

    engine::Handle<engine::GameObject> slider;          // the bar, shown in the swipe mode
    engine::Handle<engine::RectTransform> fill;         // rises from the bar's bottom
    engine::Handle<engine::RectTransform> greenAreaImage;

    SwipeBarUI() : Component(/*receivesUpdate=*/true) {}

    void Init();
    void Tick(float deltaTime);
    void Show();
    void Hide();

    float Value() const { return value_; }
    float MaxValue() const { return maxValue_; }

    void Start() override { Init(); }
    void Update() override;
    void OnDisable() override;

private:
    void SetValue(float value);
    void SetGreenArea();
    void OnInputControlTypeChanged(InputControlType type);
    void OnIsAccurateShoot(bool isAccurate);
    void WatchShots(bool on);
    engine::Routine UnfreezeLater();
    engine::Routine SetGreenAreaLater();
    float BarHeight() const;

    bool isUpdating = true;
    float previousDistance = 0;
    float value_ = 0;
    float maxValue_ = 1;
    Card_Player_SO* activePlayer = nullptr;
    engine::tween::TweenHandle toZero, toValue;
    engine::RoutineId freezeRoutine{};
    engine::Subscriptions subscriptions_;
    engine::Subscriptions shots_;
};
