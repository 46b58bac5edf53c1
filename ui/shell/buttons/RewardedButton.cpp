/*
 * Grants a reward on a press, either directly when no-ads is owned or through the callbacks of a
 * rewarded video. Init stores the owner's actions and has to come first, since OnClick ignores
 * presses until then. InitOnEnable and InitOnDisable bound the time in which a newly ready video
 * can make the button pressable. Buying no-ads is heard from Init onwards, and changes the caption
 * and hides the video elements.
 */
#include "ui/shell/buttons/RewardedButton.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/text/VDebug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/shell/LayoutHelperManager.h"

void RewardedButtonTextSetter::SetVideoOrNoAdsIcon(bool isNoAdsBought) {
    engine::Text* text = localizeText.Get();
    // The change goes one way: with no-ads not owned the caption is left as it is, not restored.
    if (!text || !isNoAdsBought) return;
    text->SetParameter("0", "");
    text->SetTerm(noAdsLocalizeKey);
}

bool RewardedButton::IsNoAdsBought() { return GlobalVariablesHolder_SO::Instance().IsNoAdsBought().Value(); }

bool RewardedButton::IsRewardedReady() { return GlobalVariablesHolder_SO::Instance().IsRewardedVideoReady(); }

void RewardedButton::Init(std::function<void()> give, RewardedType type, std::function<void()> notWatched) {
    // Init may run again with another reward; clearing keeps the no-ads handler from being
    // registered twice.
    noAds_.Clear();
    noAds_.Add(EventManager::OnNoAdsBought, this, &RewardedButton::OnNoAdsBought);
    rewardedType = type;
    giveRewardAction = std::move(give);
    noRewardAction = std::move(notWatched);
    // Stays off until InitOnEnable or the next video-ready event asks for it again.
    SetInteractable(false);
    if (rewardedButtonTextSetter) rewardedButtonTextSetter->SetVideoOrNoAdsIcon(IsNoAdsBought());
    HideElementsOnNoAds();
    isInit = true;
}

void RewardedButton::InitOnEnable() {
    ready_.Clear();
    ready_.Add(EventManager::OnRewardedVideoReady, this, [this] { SetInteractable(true); });
    // Covers a video that was ready before the subscription; the event covers one that becomes
    // ready later.
    SetInteractable(true);
    Button_Base::InitOnEnable();
}

void RewardedButton::InitOnDisable() {
    ready_.Clear();
    Button_Base::InitOnDisable();
}

void RewardedButton::SetInteractable(bool value) {
    Button_Base::SetInteractable(value && (IsNoAdsBought() || IsRewardedReady()));
}

void RewardedButton::OnClick() {
    if (!isInit) return;
    VDebug::Log(std::string("RewardedButton - isNoAdsBought= ") + (IsNoAdsBought() ? "True" : "False"));
    VDebug::Log(std::string("RewardedButton - isRewardedReady= ") + (IsRewardedReady() ? "True" : "False"));
    if (IsNoAdsBought()) {
        GiveRewardAction();
        return;
    }
    // Checks again instead of forcing the button on: with no video ready it turns off, though the
    // request below is still sent.
    SetInteractable(true);
    VDebug::Log("RewardedButton - ShowRewardedAd()");
    // The ad may end after the button has gone: the answers find it through a handle.
    const engine::Handle<RewardedButton> self(this);
    EventManager::ShowRewardedVideo(
        [self] {
            // Goes through the virtual method, so a derived button's own grant runs here as well.
            if (RewardedButton* button = self.Get()) button->GiveRewardAction();
        },
        rewardedType,
        [self] {
            if (RewardedButton* button = self.Get()) button->OnRewardedDismiss();
        });
}

void RewardedButton::GiveRewardAction() {
    if (giveRewardAction) giveRewardAction();
}

void RewardedButton::OnRewardedDismiss() {
    if (noRewardAction) noRewardAction();
}

void RewardedButton::OnNoAdsBought(bool value) {
    if (!value) return;
    HideElementsOnNoAds();
    if (rewardedButtonTextSetter) rewardedButtonTextSetter->SetVideoOrNoAdsIcon(IsNoAdsBought());
}

void RewardedButton::HideElementsOnNoAds() {
    if (DontHideElements || !IsNoAdsBought()) return;
    for (const auto& element : elementsForHidingOnNoAdsBought) {
        if (engine::GameObject* node = element.Get()) node->SetActive(false);
        // Inside the loop, so the layout is refreshed once per entry, even one whose node is gone,
        // and not at all when the list is empty.
        if (LayoutHelperManager* layout = layoutHelperManager.Get()) {
            layout->EnableElements(true);
            layout->SetLayoutGroupsActive(false);
        }
    }
}
