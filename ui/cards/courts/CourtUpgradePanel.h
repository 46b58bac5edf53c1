#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shell/Queue_Object_Panel_Base.h"

#include <vector>

class AsyncImageSpriteSetter;
class CourtEarningsEffectController;
class CourtEarningsTextSetter;
class CourtPerkUI;
class CourtStatHolder;
class Map_SO;
class ReferenceManager;

// Where cash goes into the shown court's floor, spectators and hoop: the court's level, income and
// multiplier, one row per part and one row per court perk. Court data is saved whenever the panel
// closes.
class CourtUpgradePanel : public Queue_Object_Panel_Base {
public:
    engine::Handle<engine::Text> courtNameText, courtLevelText;
    engine::Handle<CourtEarningsTextSetter> courtEarningsTextSetter;
    engine::Handle<CourtEarningsEffectController> courtEarningsEffectController;
    engine::Handle<engine::Image> courtImage;          // the court's art
    engine::Handle<AsyncImageSpriteSetter> courtIcon; // its badge, loaded by address
    engine::Handle<engine::GameObject> profitableIndicator; // the most profitable court's mark
    std::vector<CourtStatHolder*> courtStatHolders;         // one per part
    std::vector<CourtPerkUI*> courtPerkUIs;                 // one per perk place of a court

    void Init(ReferenceManager& referenceManager);
    void OnEnable() override;
    void OnDisable() override;
    void Tick(float deltaTime);

    void OpenPanel() override;
    void ClosePanel() override;
    void AddPanelToQueue(QueueType type) override;
    void OnAndroidBackButtonClicked() override { ClosePanel(); }

    // "Court Lv. 3" of the court on show.
    void SetCourtLevelText();
    Map_SO* map() const { return mapSO; }

private:
    void SetValues();
    void LoadCourtPerkUIs();

    ReferenceManager* referenceManager = nullptr;
    Map_SO* mapSO = nullptr;
    bool perkRowsStale_ = false;
    engine::Subscriptions subscriptions_;
};
