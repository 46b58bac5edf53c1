#include "ui/cards/courts/CourtLevelUpPanel.h"

#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"

namespace {
const char* PartName(MapUpgradeType kind) {
    switch (kind) {
    case MapUpgradeType::FLOOR: return "FLOOR";
    case MapUpgradeType::SPECTATOR: return "SPECTATOR";
    case MapUpgradeType::HOOP: return "HOOP";
    }
    return "FLOOR";
}
} // namespace

void CourtLevelUpPanel::Init() {
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnMapUpgradeLevelUp, this, [this](Map_SO* court, MapUpgradeType kind) {
        AddPanelToQueue(QueueType::Original, MapUpgradePair{court, kind});
    });
    subscriptions_.Add(UIEventManager::OnClickCloseCourtLevelUpPanel, this, [this] {
        if (IsOpen) ClosePanel();
    });
}

void CourtLevelUpPanel::OnDisable() { subscriptions_.Clear(); }

void CourtLevelUpPanel::AddPanelToQueue(QueueType type, std::any obj) { AddToQueue(type, std::move(obj)); }

void CourtLevelUpPanel::OpenPanel(std::any obj) {
    if (const auto* pair = std::any_cast<MapUpgradePair>(&obj)) mapUpgradePair = *pair;
    Queue_Object_Popup_Base::OpenPanel(std::move(obj));
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::DontShow);
    UIEventManager::ShowScrollingBackground(
        GameContstansHolder_SO::Instance().RarityPlayerUiElementsDict()[Rarity::COMMON].scrollingBackGroundColor,
        ScrollingBackgroundType::Player);
}

// The levels are read when the popup shows, so two rises of one part both show the latest.
void CourtLevelUpPanel::ShowPanel() {
    Queue_Object_Popup_Base::ShowPanel();
    Map_SO* court = mapUpgradePair.mapSO;
    if (!court) {
        engine::Log::Error("CourtLevelUpPanel: shown without a court");
        return;
    }
    const IntVariable* level = court->upgradeLevels.GetLevelByUpgradeType(mapUpgradePair.mapUpgradeType);
    const int after = level ? level->Value() : 1;
    const engine::Localization& words = engine::Localization::Default();
    const std::string part = PartName(mapUpgradePair.mapUpgradeType);
    if (engine::Text* text = currentLevelLocalize.Get()) text->SetParameter("0", std::to_string(after - 1));
    if (engine::Text* text = nextLevelLocalize.Get()) text->SetParameter("0", std::to_string(after));
    if (engine::Text* text = upgradeTypeText.Get()) text->SetText(words.Translate(part) + " " + words.Translate("UPGRADE"));
    if (engine::Text* text = detailedInfo.Get()) text->SetParameter("0", words.Translate(part));
}

void CourtLevelUpPanel::ClosePanel() {
    UIEventManager::CloseScrollingBackground();
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::LastThemeStateBeforeDontShow);
    Queue_Object_Popup_Base::ClosePanel();
    UIEventManager::CourtLevelUpPanelClosed();
}
