#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/shell/Queue_Object_Popup_Base.h"

#include <string>

class CourtUpgradePanel3DController;
class Map_SO;
class ReferenceManager;

// The popup of a court part's new level: the part's name, its level before and after and what
// the part does, with the part's model (a hoop's old and new one side by side, each under its
// level) on the popup's 3D stage. Each level-up queues it once more, so several show one after
// the other.
class CourtLevelUpPanel : public Queue_Object_Popup_Base {
public:
    // The payload: which court and which of its parts rose, and from which level to which, read
    // when the rise is announced (two rises of one part queued together each keep their own).
    struct MapUpgradePair {
        Map_SO* mapSO = nullptr;
        MapUpgradeType mapUpgradeType = MapUpgradeType::FLOOR;
        int levelBefore = 0, levelAfter = 1;
    };
    // Where the part models shown in panels are: <folder>/<scene>/<part>/<level>.
    static constexpr const char* kPanelModelFolder = "PanelModels";
    // The payload of a rise of the part to its current level.
    static MapUpgradePair PairForRise(Map_SO& court, MapUpgradeType kind);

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
    // The part models shown in panels: a whole hoop, not only the parts a level adds to the court's.
    static std::string ModelAddress(const Map_SO& court, MapUpgradeType kind, int level);

    MapUpgradePair mapUpgradePair;
    CourtUpgradePanel3DController* courtUpgradePanel3DController = nullptr;
    engine::Subscriptions subscriptions_;
};
