#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Vector2.h"
#include "ui/shell/CanvasController.h"
#include "ui/shell/hud/UiObjectPool.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

// Carries a reward to its counter: each money request throws a handful of pooled coins from the
// start point to random burst points and on to the cash or gold counter. The coin layer's canvas is
// shown only while coins fly. Start delays wait on game time, the flight runs on unscaled time.
class MoneyAnimationController : public engine::Component {
public:
    static constexpr int kCoinsPerRequest = 8;

    // How a coin of one currency looks: the window draws sprites as flat shapes, so the colour
    // carries the currency.
    struct CoinLook {
        std::string sprite;
        engine::Color color;
    };

    float animationDuration = 0.35f;       // seconds per leg
    float startingMaxDelayDuration = 0.25f; // seconds
    UiObjectPool::Template coinTemplate;
    CoinLook goldSprite, cashSprite;
    engine::Handle<engine::RectTransform> startPosition, goldDestination, cashDestination;
    std::vector<engine::Handle<engine::RectTransform>> moneyExplosionPoints;

    MoneyAnimationController() : Component(/*receivesUpdate=*/true) {}

    void Init();
    void Update() override;
    void OnDisable() override;

    int ActiveGoCount() const { return activeGoCount_; }
    std::size_t PooledCoinCount() const { return pool_ ? pool_->Size() : 0; }

private:
    enum class Leg { Waiting, Burst, Home, Done };
    struct Flight {
        Leg leg = Leg::Done;
        bool isCash = false;
        float delay = 0;   // game seconds left before the throw
        float elapsed = 0; // unscaled seconds into the leg
        engine::Handle<engine::RectTransform> coin;
        engine::Vector2 from, to;
        float scaleFrom = 1, scaleTo = 1, angleFrom = 0, angleTo = 0;
    };

    void AnimateMoney(bool isCash);
    void Throw(Flight& flight);
    void StartHomeLeg(Flight& flight);
    void Land(Flight& flight);
    void Pose(const Flight& flight, float progress) const;
    void SetVisibility();

    std::unique_ptr<UiObjectPool> pool_;
    std::unique_ptr<CanvasController> canvasController_;
    std::vector<Flight> flights_; // finished ones are reused
    int activeGoCount_ = 0;
    engine::Subscriptions subscriptions_;
};
