#include "ui/cards/widgets/UnlockFillBackgroundForPlayer.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace {

float UnlockCount(const Card_Player_SO& player) {
    return static_cast<float>(
        GameContstansHolder_SO::Instance().CardsNeededForNextStar()[0].at(static_cast<std::size_t>(player.GetRarity())));
}

} // namespace

bool UnlockFillBackgroundForPlayer::IsShowable(const Card_Player_SO& player) {
    const bool stillLocked = player.GetLockStatus() != LockStatus::UNLOCKED || player.IsUnlockedAtThisPackOpening();
    return stillLocked && player.CardCount().Value() != 0;
}

float UnlockFillBackgroundForPlayer::FillFraction(const Card_Player_SO& player) {
    return static_cast<float>(player.CardCount().Value()) / UnlockCount(player);
}

float UnlockFillBackgroundForPlayer::FillFractionBeforeLastOpening(const Card_Player_SO& player) {
    return static_cast<float>(player.CardCount().Value() - player.NewCardCount()) / UnlockCount(player);
}

void UnlockFillBackgroundForPlayer::Init(const Card_Player_SO& player) {
    const bool showable = IsShowable(player);
    ShowWidgetObjects(showable);
    if (!showable) return;
    SetMask(player);
    SetMaskAmount(player);
}

void UnlockFillBackgroundForPlayer_Image::ShowWidgetObjects(bool shown) { gameObject().SetActive(shown); }

void UnlockFillBackgroundForPlayer_Image::SetMask(const Card_Player_SO& player) {
    if (!unlockFillBGImage) return;
    unlockFillBGImage->sprite =
        GameContstansHolder_SO::Instance().RarityPlayerUiElementsDict()[player.GetRarity()].backGroundSprite;
}

void UnlockFillBackgroundForPlayer_Image::SetMaskAmount(const Card_Player_SO& player) {
    fillAmountToGo = FillFraction(player);
    if (unlockFillBGImage) {
        unlockFillBGImage->SetFillAmount(shouldAnimateMask ? FillFractionBeforeLastOpening(player) : fillAmountToGo);
    }
}

void UnlockFillBackgroundForPlayer_Image::OnEnable() {
    if (!shouldAnimateMask || !unlockFillBGImage) return;
    KillTween();
    // After the frame that enabled it, so that Init has set both amounts first.
    engine::Handle<UnlockFillBackgroundForPlayer_Image> self(this);
    auto& delay = engine::tween::TweenRunner::Default().DelayedCall(0, [self] {
        if (!self || !self->unlockFillBGImage) return;
        engine::Handle<engine::Image> image = self->unlockFillBGImage;
        auto& fill = engine::tween::TweenRunner::Default().To<float>(
            [image] { return image ? image->fillAmount() : 0.0f; },
            [image](float v) {
                if (image) image->SetFillAmount(v);
            },
            self->fillAmountToGo, 1.5f);
        fill.SetLink(*self.Get());
        self->tween_ = fill.shared_from_this();
    });
    delay.SetLink(*this);
    tween_ = delay.shared_from_this();
}

void UnlockFillBackgroundForPlayer_Image::OnDisable() { KillTween(); }

void UnlockFillBackgroundForPlayer_Image::KillTween() {
    if (auto tween = tween_.lock()) tween->Kill();
    tween_.reset();
}

void UnlockFillBackgroundForPlayer_SpriteMask::Init(const Card_Player_SO& player) {
    if (spriteMask && originalScaleOfSpriteMask.x == 0 && originalScaleOfSpriteMask.y == 0 && originalScaleOfSpriteMask.z == 0) {
        originalScaleOfSpriteMask = spriteMask->localScale;
        previousScaleOfSpriteMaskForPreviousCardCount = spriteMask->localScale;
    }
    UnlockFillBackgroundForPlayer::Init(player);
}

void UnlockFillBackgroundForPlayer_SpriteMask::ShowWidgetObjects(bool shown) {
    if (coloredCardBackground) coloredCardBackground->gameObject().SetActive(shown);
    if (spriteMask) spriteMask->SetActive(shown);
}

void UnlockFillBackgroundForPlayer_SpriteMask::SetMask(const Card_Player_SO& player) {
    if (!coloredCardBackground) return;
    const auto& constants = GameContstansHolder_SO::Instance();
    coloredCardBackground->sprite = constants.RarityPlayerUiElementsDict()[player.GetRarity()].largeBackGroundSprite;
    coloredCardBackground->color = constants.RarityColors()[player.GetRarity()];
    coloredCardBackground->color.a = 0.45f;
}

void UnlockFillBackgroundForPlayer_SpriteMask::SetMaskHeight(float y) {
    if (spriteMask) spriteMask->localScale = {originalScaleOfSpriteMask.x, y, originalScaleOfSpriteMask.z};
}

void UnlockFillBackgroundForPlayer_SpriteMask::SetMaskAmount(const Card_Player_SO& player) {
    if (auto running = tween_.lock()) running->Kill();
    originalScaleOfSpriteMask.y = originalMaskScaleY * std::min(FillFraction(player), 1.0f);
    if (!shouldAnimateMask) {
        SetMaskHeight(originalScaleOfSpriteMask.y);
        return;
    }
    previousScaleOfSpriteMaskForPreviousCardCount.y = originalMaskScaleY * std::max(FillFractionBeforeLastOpening(player), 0.0f);
    SetMaskHeight(previousScaleOfSpriteMaskForPreviousCardCount.y);
}

void UnlockFillBackgroundForPlayer_SpriteMask::AnimateMask() {
    if (!spriteMask) return;
    if (auto running = tween_.lock()) running->Kill();
    engine::Handle<UnlockFillBackgroundForPlayer_SpriteMask> self(this);
    auto& tween = engine::tween::TweenRunner::Default()
                      .To<float>([self] { return self && self->spriteMask ? self->spriteMask->localScale.y : 0.0f; },
                                 [self](float y) {
                                     if (self) self->SetMaskHeight(y);
                                 },
                                 originalScaleOfSpriteMask.y, kGrowSeconds)
                      .SetLink(*this);
    tween_ = tween.shared_from_this();
}

void UnlockFillBackgroundForPlayer_SpriteMask::OnEnable() {
    if (shouldAnimateMask)
        subscriptions_.Add(UIEventManager::OnPlayLargeFillBackgroundTween, this, &UnlockFillBackgroundForPlayer_SpriteMask::AnimateMask);
}

void UnlockFillBackgroundForPlayer_SpriteMask::OnDisable() {
    subscriptions_.Clear();
    if (auto running = tween_.lock()) running->Kill();
    tween_.reset();
}
