#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Image.h"

#include <memory>

class Card_Player_SO;
namespace engine::tween {
class Tween;
}

// A locked card's background filling with its rarity colour as cards are collected; a card
// unlocked by the pack just opened keeps it while it counts as unlocked at this opening.
class UnlockFillBackgroundForPlayer : public engine::Component {
public:
    // Shows the fill before the last opening and animates to the new one.
    bool shouldAnimateMask = false;

    static bool IsShowable(const Card_Player_SO& player);
    // Owned cards against the unlock count, now and before the last pack opening.
    static float FillFraction(const Card_Player_SO& player);
    static float FillFractionBeforeLastOpening(const Card_Player_SO& player);

    virtual void Init(const Card_Player_SO& player);

protected:
    virtual void ShowWidgetObjects(bool shown) = 0;
    virtual void SetMask(const Card_Player_SO& player) = 0;
    virtual void SetMaskAmount(const Card_Player_SO& player) = 0;
};

// The 2D kind: an image whose fill amount shows the fraction.
class UnlockFillBackgroundForPlayer_Image : public UnlockFillBackgroundForPlayer {
public:
    engine::Handle<engine::Image> unlockFillBGImage;
    float fillAmountToGo = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void ShowWidgetObjects(bool shown) override;
    void SetMask(const Card_Player_SO& player) override;
    void SetMaskAmount(const Card_Player_SO& player) override;

private:
    void KillTween();
    std::weak_ptr<engine::tween::Tween> tween_;
};

// The large card's kind: a coloured background revealed from the bottom by a mask whose height is
// the fraction. With shouldAnimateMask it shows the fraction before the opening and grows to the
// new one when the pack opening asks.
class UnlockFillBackgroundForPlayer_SpriteMask : public UnlockFillBackgroundForPlayer {
public:
    static constexpr float kGrowSeconds = 1.5f;

    engine::Handle<engine::Image> coloredCardBackground;
    engine::Handle<engine::GameObject> spriteMask; // its vertical scale reveals the colour
    engine::Vector3 originalScaleOfSpriteMask{0, 0, 0};
    engine::Vector3 previousScaleOfSpriteMaskForPreviousCardCount{0, 0, 0};
    float originalMaskScaleY = 10; // the mask's full height

    void Init(const Card_Player_SO& player) override;
    void AnimateMask();
    void OnEnable() override;
    void OnDisable() override;

protected:
    void ShowWidgetObjects(bool shown) override;
    void SetMask(const Card_Player_SO& player) override;
    void SetMaskAmount(const Card_Player_SO& player) override;

private:
    void SetMaskHeight(float y);
    engine::Subscriptions subscriptions_;
    std::weak_ptr<engine::tween::Tween> tween_;
};
