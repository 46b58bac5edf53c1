/*
 * Keeps a list of flights, one per coin, and moves each from Waiting through Burst and Home to
 * Done. A money request only queues flights with random delays; Update counts the delays down,
 * then Throw takes a coin from the pool and Land gives it back. Pose draws a flight at a given
 * progress and is the one place that moves, scales or turns a coin. The count of coins in the air
 * is shared by Throw, Land and SetVisibility, which switches the canvas by it. Init must run
 * first, since it creates the pool and subscribes to requests.
 */
#include "ui/shell/hud/MoneyAnimationController.h"

#include "core/events/UIEventManager.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr float kLandingScale = 0.5f;
// Room for two requests in a row without growing.
constexpr std::size_t kWarmCoins = 2 * MoneyAnimationController::kCoinsPerRequest;

// A target that no longer exists gives a default vector instead of failing, so the flight still
// runs to its end.
engine::Vector2 ScreenPositionOf(const engine::Handle<engine::RectTransform>& target) {
    const engine::RectTransform* rt = target.Get();
    return rt ? rt->ScreenPosition() : engine::Vector2{};
}

// The shorter way round, as a turn back to 0 takes it.
float ShortestTurn(float from, float to) {
    // The result may lie outside 0 to 360, which is intended: from 270 to 0 the remainder is -270,
    // which becomes +90, so the coin turns on to 360 instead of back through 270 degrees.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return from + delta;
}

} // namespace

void MoneyAnimationController::Init() {
    if (!coinTemplate) throw std::logic_error("MoneyAnimationController has no coin template");
    pool_ = std::make_unique<UiObjectPool>(gameObject(), coinTemplate);
    pool_->Preload(kWarmCoins);
    flights_.reserve(kWarmCoins);
    subscriptions_.Add(UIEventManager::OnAnimateMoney, this, &MoneyAnimationController::AnimateMoney);
    canvasController_ = std::make_unique<CanvasController>(gameObject());
    SetVisibility();
}

void MoneyAnimationController::OnDisable() { subscriptions_.Clear(); }

void MoneyAnimationController::AnimateMoney(bool isCash) {
    for (int i = 0; i < kCoinsPerRequest; ++i) {
        // A finished flight is taken over before the list grows, so its size settles at the
        // largest number of coins ever pending or flying at once.
        auto free = std::find_if(flights_.begin(), flights_.end(), [](const Flight& f) { return f.leg == Leg::Done; });
        Flight& flight = free != flights_.end() ? *free : flights_.emplace_back();
        // The reset drops the previous trip's coin handle and timings before the entry is used
        // again.
        flight = Flight{};
        flight.leg = Leg::Waiting;
        flight.isCash = isCash;
        flight.delay = engine::Random::Range(0.0f, startingMaxDelayDuration);
    }
    if (AudioPlayer_SO* player = AudioPlayer_SO::Connected())
        player->PlaySound(isCash ? FxSoundType::Cash_Splash : FxSoundType::Gold_Splash, FxSoundGroup::UI, false);
}

void MoneyAnimationController::Throw(Flight& flight) {
    // Counted before SetVisibility, so the canvas is already on when the coin is spawned.
    ++activeGoCount_;
    SetVisibility();
    engine::GameObject& coin = pool_->Spawn();
    auto* rt = coin.GetComponent<engine::RectTransform>();
    if (auto* image = coin.GetComponent<engine::Image>()) {
        const CoinLook& look = flight.isCash ? cashSprite : goldSprite;
        image->sprite = look.sprite;
        image->color = look.color;
    }
    flight.coin = rt;
    flight.from = ScreenPositionOf(startPosition);
    flight.to = moneyExplosionPoints.empty()
                    ? flight.from
                    : ScreenPositionOf(moneyExplosionPoints[static_cast<std::size_t>(
                          engine::Random::Range(0, static_cast<int>(moneyExplosionPoints.size())))]);
    // Start and end are equal for scale and angle, so the burst leg only moves the coin; shrinking
    // and turning happen on the way home.
    flight.scaleFrom = flight.scaleTo = engine::Random::Range(0.5f, 0.7f);
    flight.angleFrom = flight.angleTo = engine::Random::Range(0.0f, 360.0f);
    flight.leg = Leg::Burst;
    flight.elapsed = 0;
    // Puts the coin at the start point at once; a pooled coin would otherwise keep the pose of its
    // last landing until the next update.
    Pose(flight, 0);
}

void MoneyAnimationController::StartHomeLeg(Flight& flight) {
    // Each start value takes over the old end value before that is overwritten, so the coin
    // doesn't jump between legs. The counter's position is read once here and not followed
    // afterwards.
    flight.from = flight.to;
    flight.to = ScreenPositionOf(flight.isCash ? cashDestination : goldDestination);
    flight.scaleFrom = flight.scaleTo;
    flight.scaleTo = kLandingScale;
    flight.angleFrom = flight.angleTo;
    flight.angleTo = ShortestTurn(flight.angleFrom, 0);
    flight.leg = Leg::Home;
    flight.elapsed = 0;
}

void MoneyAnimationController::Land(Flight& flight) {
    if (engine::RectTransform* rt = flight.coin.Get()) pool_->Despawn(rt->gameObject());
    flight.leg = Leg::Done;
    flight.coin = {};
    // Counts down even when the coin object is gone, otherwise the canvas would never be switched
    // off.
    --activeGoCount_;
    SetVisibility();
}

void MoneyAnimationController::Pose(const Flight& flight, float progress) const {
    engine::RectTransform* rt = flight.coin.Get();
    if (!rt) return;
    // The ease is fast at first and slows at the end: at progress 0.5 the coin has covered 0.75 of
    // the way.
    const float t = engine::tween::Evaluate(engine::tween::Ease::OutQuad, progress);
    rt->SetScreenPosition(flight.from + (flight.to - flight.from) * t);
    const float scale = flight.scaleFrom + (flight.scaleTo - flight.scaleFrom) * t;
    rt->gameObject().localScale = {scale, scale, 1};
    rt->SetRotationZ(flight.angleFrom + (flight.angleTo - flight.angleFrom) * t);
}

void MoneyAnimationController::Update() {
    const float gameDelta = engine::Time::deltaTime();
    const float realDelta = engine::Time::unscaledDeltaTime();
    for (Flight& flight : flights_) {
        switch (flight.leg) {
        case Leg::Done: break;
        case Leg::Waiting:
            flight.delay -= gameDelta;
            if (flight.delay <= 0) Throw(flight);
            break;
        case Leg::Burst:
        case Leg::Home: {
            flight.elapsed += realDelta;
            // With 0.35 seconds per leg, 0.175 elapsed gives 0.5. A duration of zero or less
            // finishes the leg in one update and avoids the division. Time beyond the end is
            // dropped, as the next leg starts from 0.
            const float progress = animationDuration > 0 ? std::min(flight.elapsed / animationDuration, 1.0f) : 1.0f;
            Pose(flight, progress);
            if (progress < 1) break;
            if (flight.leg == Leg::Burst)
                StartHomeLeg(flight);
            else
                Land(flight);
            break;
        }
        }
    }
}

void MoneyAnimationController::SetVisibility() {
    if (!canvasController_) return;
    if (activeGoCount_ > 0 && !canvasController_->IsCanvasEnabled())
        canvasController_->EnableCanvas();
    else if (activeGoCount_ == 0 && canvasController_->IsCanvasEnabled())
        canvasController_->DisableCanvas();
}
