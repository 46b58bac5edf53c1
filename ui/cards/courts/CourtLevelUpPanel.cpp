/*
 * Shows a popup for each court part that rises in level. The upgrade event handler packs the rise
 * into a MapUpgradePair and queues it; OpenPanel unpacks it, sets the menu and background and
 * stages the 3D models, and ShowPanel fills the texts from the same pair. HidePanel only switches
 * the stage off, while ClosePanel shuts the 3D controller down and restores the top menu. Init
 * must have stored the controller for the models to appear.
 */
#include "ui/cards/courts/CourtLevelUpPanel.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "court/scene/CourtUpgradePanel3DController.h"
#include "court/scene/MapVisualManager.h"
#include "economy/courts/CourtUpgradeMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"

void CourtLevelUpPanel::Init(ReferenceManager& references) {
    // Clearing first keeps a repeated Init from queuing every rise twice.
    subscriptions_.Clear();
    courtUpgradePanel3DController = &references.CourtUpgradePanel3DController();
    if (engine::RawImage* view = modelView.Get()) view->texture = &courtUpgradePanel3DController->renderTexture;
    subscriptions_.Add(EventManager::OnMapUpgradeLevelUp, this, [this](Map_SO* court, MapUpgradeType kind) {
        if (court) AddPanelToQueue(QueueType::Original, PairForRise(*court, kind));
    });
    subscriptions_.Add(UIEventManager::OnClickCloseCourtLevelUpPanel, this, [this] {
        if (IsOpen) ClosePanel();
    });
}

void CourtLevelUpPanel::OnDisable() { subscriptions_.Clear(); }

CourtLevelUpPanel::MapUpgradePair CourtLevelUpPanel::PairForRise(Map_SO& court, MapUpgradeType kind) {
    // The level variable is read as already raised: at 3 the pair is 2 to 3. With no variable for
    // the kind it falls back to 0 to 1.
    const IntVariable* level = court.upgradeLevels.GetLevelByUpgradeType(kind);
    const int after = level ? level->Value() : 1;
    return MapUpgradePair{&court, kind, after - 1, after};
}

std::string CourtLevelUpPanel::ModelAddress(const Map_SO& court, MapUpgradeType kind, int level) {
    return std::string(kPanelModelFolder) + "/" + MapVisualManager::UpgradeAssetPath(court.sceneName, kind, level);
}

void CourtLevelUpPanel::AddPanelToQueue(QueueType type, std::any obj) { AddToQueue(type, std::move(obj)); }

void CourtLevelUpPanel::OpenPanel(std::any obj) {
    // Read before obj is moved to the base. The pointer form of any_cast gives null for another
    // payload type instead of throwing, and mapUpgradePair is then left unchanged.
    if (const auto* pair = std::any_cast<MapUpgradePair>(&obj)) mapUpgradePair = *pair;
    Queue_Object_Popup_Base::OpenPanel(std::move(obj));
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::DontShow);
    UIEventManager::ShowScrollingBackground(
        GameContstansHolder_SO::Instance().RarityPlayerUiElementsDict()[Rarity::COMMON].scrollingBackGroundColor,
        ScrollingBackgroundType::Player);
    // Without a controller the popup still opens, only without its models.
    if (!courtUpgradePanel3DController) return;
    courtUpgradePanel3DController->SetActive(true);
    // The animation follows the number of models that LoadModels stages: two for a hoop, one for
    // other parts.
    if (mapUpgradePair.mapUpgradeType == MapUpgradeType::HOOP) courtUpgradePanel3DController->TwoObjectAnimation();
    else courtUpgradePanel3DController->OneObjectAnimation();
    LoadModels();
}

// One model of the new level, or for a hoop the old one then the new one.
void CourtLevelUpPanel::LoadModels() {
    const Map_SO* court = mapUpgradePair.mapSO;
    if (!court) return;
    const MapUpgradeType kind = mapUpgradePair.mapUpgradeType;
    const auto address = [&](int level) { return ModelAddress(*court, kind, level); };
    if (kind == MapUpgradeType::HOOP)
        courtUpgradePanel3DController->StageModels(kind, address(mapUpgradePair.levelBefore), address(mapUpgradePair.levelAfter));
    else courtUpgradePanel3DController->StageModels(kind, address(mapUpgradePair.levelAfter));
}

void CourtLevelUpPanel::ShowPanel() {
    Queue_Object_Popup_Base::ShowPanel();
    // Undoes the switch-off in HidePanel; the stage is left alone when the panel is not open.
    if (courtUpgradePanel3DController && IsOpen)
        if (engine::GameObject* stage = courtUpgradePanel3DController->stage.Get()) stage->SetActive(true);
    Map_SO* court = mapUpgradePair.mapSO;
    if (!court) {
        engine::Log::Error("CourtLevelUpPanel: shown without a court");
        return;
    }
    const engine::Localization& words = engine::Localization::Default();
    // The part name is a localization term: it is translated before it goes into either text.
    const std::string part(courts::CourtPartName(mapUpgradePair.mapUpgradeType));
    if (engine::Text* text = currentLevelLocalize.Get()) text->SetParameter("0", std::to_string(mapUpgradePair.levelBefore));
    if (engine::Text* text = nextLevelLocalize.Get()) text->SetParameter("0", std::to_string(mapUpgradePair.levelAfter));
    if (engine::Text* text = upgradeTypeText.Get()) text->SetText(words.Translate(part) + " " + words.Translate("UPGRADE"));
    if (engine::Text* text = detailedInfo.Get()) text->SetParameter("0", words.Translate(part));
}

// Hidden under another panel, the stage goes with it and comes back when the popup shows again.
void CourtLevelUpPanel::HidePanel() {
    if (courtUpgradePanel3DController)
        if (engine::GameObject* stage = courtUpgradePanel3DController->stage.Get()) stage->SetActive(false);
    Queue_Object_Popup_Base::HidePanel();
}

void CourtLevelUpPanel::ClosePanel() {
    // Models still loading are released too: they never show after the close.
    if (courtUpgradePanel3DController) courtUpgradePanel3DController->SetActive(false);
    UIEventManager::CloseScrollingBackground();
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::LastThemeStateBeforeDontShow);
    Queue_Object_Popup_Base::ClosePanel();
    // Announced last, so listeners run after the stage, menu and base class have been told to
    // close.
    UIEventManager::CourtLevelUpPanelClosed();
}
