#include "ui/cards/widgets/UnlockFillBackgroundForPlayer.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"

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
