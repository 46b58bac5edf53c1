#pragma once

#include "engine/core/Subscriptions.h"
#include "engine/ui/Vector2.h"
#include "ui/cards/widgets/AvailableCardsUI.h"

#include <memory>

namespace engine::tween {
class Tween;
}

// The card-count bar of the large player card. Its fill is a picture whose width shows the share;
// with shouldAnimateMask the pack opening drives it by events: counts before the opening first,
// then animated to the new ones.
class AvailableCardsUI_3D : public AvailableCardsUI {
public:
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kTextPopSeconds = 0.3f;

    engine::Handle<engine::Image> sliderFillImageSprite;
    engine::Handle<engine::Image> cardIconSprite; // optional
    engine::Vector2 originalSliderSpriteSize{};
    engine::Vector2 newSliderSpriteSize{};

    void Init(const Card_Player_SO& player) override;
    void SetSlider(int leftCount, int rightCount) override;
    void SetCardIcon(bool isPlayerLocked) override;

    void OnEnable() override;
    void OnDisable() override;

    void OnAnimateCardCountBar(int left, int right, bool animate, bool animateScaleText);
    void OnFadeCardCountBar(bool animate, float alpha);
    void OnInitAvailableCardsUI(Card_Player_SO* player);

private:
    float WidthFor(int left, int right) const;
    void SetFillWidth(float width);
    float FillWidth() const;
    void PopText();
    void Kill(std::weak_ptr<engine::tween::Tween>& tween);

    engine::Subscriptions subscriptions_;
    std::weak_ptr<engine::tween::Tween> sizeTween_, fadeTween_, popTween_;
};
