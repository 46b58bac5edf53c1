#include "core/events/UIEventManager.h"

#include "core/data/GameContstansHolder_SO.h"

#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/text/VDebug.h"
#include "core/events/HubArguments.h"

namespace {

bool InOverview() { return GlobalVariablesHolder_SO::Instance().gameState.mainState == MainState::Overview; }

} // namespace

void UIEventManager::QueuesFullnessChanged(bool isAnyPanelPresent) {
    VDebug::Log(isAnyPanelPresent ? "Queue Fullness State Changed Any Panel Present: True"
                                  : "Queue Fullness State Changed Any Panel Present: False");
    OnQueuesFullnessChanged.Raise(isAnyPanelPresent);
}

void UIEventManager::ShowTopMenu(TopInfoMenuTheme theme) { OnShowTopMenu.Raise(theme); }

void UIEventManager::ShowTopMenu(Rarity rarity) {
    OnShowTopMenu.Raise(rarity == Rarity::LEGENDARY ? TopInfoMenuTheme::BlackFontNoBG : TopInfoMenuTheme::WhiteFontNoBG);
}

void UIEventManager::OpenTimeLimitedPlayerOfferPanel() {
    if (InOverview()) return;
    OnOpenTimeLimitedPlayerOfferPanel.Raise();
}

void UIEventManager::OpenPlayerRequirementGoldOfferPanel() {
    if (InOverview()) return;
    OnOpenPlayerRequirementGoldOfferPanel.Raise();
}

void UIEventManager::OpenNoAdsOfferPanel() {
    if (InOverview()) return;
    OnOpenNoAdsOfferPanel.Raise();
}

void UIEventManager::ShowScrollingBackground(engine::Color color, ScrollingBackgroundType scrollingBackgroundType) {
    OnShowScrollingBackground.Raise(color, scrollingBackgroundType);
}

void UIEventManager::ShowScrollingBackground(Rarity rarity, ScrollingBackgroundType scrollingBackgroundType) {
    if (!OnShowScrollingBackground.HasSubscribers()) return;
    const auto& look = GameContstansHolder_SO::Instance().RarityPlayerUiElementsDict()[rarity];
    OnShowScrollingBackground.Raise(look.scrollingBackGroundColor, scrollingBackgroundType);
}
