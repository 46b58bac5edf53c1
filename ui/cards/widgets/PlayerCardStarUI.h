#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

#include <array>
#include <memory>

class Card_Player_SO;
class LayoutHelperManager;
namespace engine::tween {
class Tween;
}

// Any star row of a player card.
class IPlayerCardStarUI {
public:
    virtual ~IPlayerCardStarUI() = default;
    virtual void Init(const Card_Player_SO& player) = 0;
};

// The 2D star row: as many stars as the rarity allows, the earned ones lit, and for a star-up
// ready card the next star blinking.
class PlayerCardStarUI : public engine::Component, public IPlayerCardStarUI {
public:
    static constexpr float kBlinkSeconds = 0.5f;

    std::array<engine::Handle<engine::Image>, 5> starImages;
    engine::Handle<engine::Image> tweenStar; // laid over the next star to blink
    engine::Handle<LayoutHelperManager> layoutHelperManager; // optional
    // Tints of earned and not yet earned stars, for art that tells them apart by colour only.
    engine::Color earnedColor{1, 1, 1, 1}, unearnedColor{1, 1, 1, 1};
    // Above 0: the stars, anchored at the row's centre, are spread this far apart round it, so a
    // rarity with fewer stars still shows a centred row.
    float centredSpacing = 0;

    void Init(const Card_Player_SO& player) override;
    // less: stars not yet shown as earned (the star-up result shows the new star later).
    void SetStars(int less, bool tweenStarIfStarUp);
    bool IsBlinking() const { return !tween_.expired(); }

    void OnDisable() override;

private:
    void ShowRarityStars();
    void StopBlink();
    void Blink(const engine::Image& star);

    const Card_Player_SO* player_ = nullptr;
    std::weak_ptr<engine::tween::Tween> tween_;
};
