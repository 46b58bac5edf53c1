#include "ui/cards/courts/CourtUpgradePanel.h"

#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/text/Localization.h"
#include "ui/cards/courts/CourtEarningsTextSetter.h"
#include "ui/cards/courts/CourtStatHolder.h"

void CourtUpgradePanel::Init(ReferenceManager& references) { referenceManager = &references; }

void CourtUpgradePanel::OnEnable() {
    Queue_Object_Panel_Base::OnEnable();
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnClickOpenCourtUpgradePanel, this, &CourtUpgradePanel::AddPanelToQueue);
    subscriptions_.Add(UIEventManager::OnClickCloseCourtUpgradePanel, this, [this] {
        if (IsOpen) ClosePanel();
    });
    subscriptions_.Add(EventManager::OnMapLoadCompleted, this, [this](bool) {
        if (IsOpen) SetValues();
    });
}

void CourtUpgradePanel::OnDisable() { subscriptions_.Clear(); }

void CourtUpgradePanel::AddPanelToQueue(QueueType type) { AddToQueue(type); }

void CourtUpgradePanel::Tick(float deltaTime) {
    if (!IsShown) return;
    for (CourtStatHolder* row : courtStatHolders) row->Tick(deltaTime);
}

void CourtUpgradePanel::OpenPanel() {
    SetValues();
    if (mapSO)
        if (CourtEarningsTextSetter* earnings = courtEarningsTextSetter.Get()) earnings->InitAwake(*mapSO);
    Queue_Object_Panel_Base::OpenPanel();
}

void CourtUpgradePanel::SetValues() {
    mapSO = CalculatorHelper_SO::Instance().GetActiveMap();
    if (!mapSO) return;
    for (CourtStatHolder* row : courtStatHolders) row->Init(*this, *mapSO);
    if (engine::Text* name = courtNameText.Get()) name->SetText(mapSO->courtName);
    SetCourtLevelText();
    if (engine::GameObject* mark = profitableIndicator.Get())
        mark->SetActive(mapSO->id == CalculatorHelper_SO::Instance().GetMostProfitableMapId());
    if (CourtEarningsTextSetter* earnings = courtEarningsTextSetter.Get())
        if (earnings->map()) earnings->InitAwake(*mapSO);
}

void CourtUpgradePanel::SetCourtLevelText() {
    engine::Text* text = courtLevelText.Get();
    if (!text || !mapSO) return;
    const engine::Localization& words = engine::Localization::Default();
    text->SetText(words.Translate("COURT") + " " + words.Translate("ABBR_OF_LEVEL") + " " +
                  std::to_string(mapSO->mapLevel.Value()));
}

// Every way out saves the courts, flushed, so that no upgrade bought here is lost to a stop.
void CourtUpgradePanel::ClosePanel() {
    for (CourtStatHolder* row : courtStatHolders) row->InitOnDisable();
    if (CourtEarningsTextSetter* earnings = courtEarningsTextSetter.Get()) earnings->InitOnDisable();
    Queue_Object_Panel_Base::ClosePanel();
    SaveManager::SaveMapData(true);
}
