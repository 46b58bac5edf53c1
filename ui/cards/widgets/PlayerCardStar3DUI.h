#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "ui/cards/widgets/PlayerCardStarUI.h"

#include <array>
#include <memory>

// The star row of the large player card. The pack opening shows a star less first and then pops
// the new one in.
class PlayerCardStar3DUI : public engine::Component, public IPlayerCardStarUI {
public:
    static constexpr float kPopSeconds = 0.3f;

    std::array<engine::Handle<engine::Image>, 5> starImages;
    engine::Color earnedColor{1, 1, 1, 1}, unearnedColor{1, 1, 1, 1};

    void Init(const Card_Player_SO& player) override;
    // minus: stars not yet shown as earned; animateLast pops the last earned one.
    void SetStars(int minus, bool animateLast);
    void OnDisable() override;

private:
    const Card_Player_SO* player_ = nullptr;
    std::weak_ptr<engine::tween::Tween> pop_;
};
