#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/shell/Queue_Object_Popup_Base.h"

class CourtUpgradePanel3DController;
class Map_SO;
class ReferenceManager;

// The popup of a court part's new level: the part's name, its level before and after and what
// the part does, with the part's model (a hoop's old and new one side by side) on the popup's 3D
// stage. Each level-up queues it once more, so several show one after the other.
class CourtLevelUpPanel : public Queue_Object_Popup_Base {
public:
    // The payload: which court and which of its parts rose.
    struct MapUpgradePair {
        Map_SO* mapSO = nullptr;
        MapUpgradeType mapUpgradeType = MapUpgradeType::FLOOR;
    };

    engine::Handle<engine::Text> upgradeTypeText;
    engine::Handle<engine::Text> currentLevelLocalize, nextLevelLocalize, detailedInfo; // terms with "0"
    engine::Handle<engine::RawImage> modelView; // shows the stage's texture

    void Init(ReferenceManager& references);
    void OnDisable() override;

    void AddPanelToQueue(QueueType type, std::any obj) override;
    void OpenPanel(std::any obj) override;
    using Queue_Object_Popup_Base::OpenPanel;
    void ShowPanel() override;
    void HidePanel() override;
    void ClosePanel() override;
    // Only the close button closes it.
    void OnAndroidBackButtonClicked() override {}

    const MapUpgradePair& pair() const { return mapUpgradePair; }

private:
    void LoadModels();

    MapUpgradePair mapUpgradePair;
    CourtUpgradePanel3DController* courtUpgradePanel3DController = nullptr;
    engine::Subscriptions subscriptions_;
};
