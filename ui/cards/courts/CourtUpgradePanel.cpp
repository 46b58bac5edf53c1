/*
 * Shows the active court's upgrades and keeps the rows current while the panel is up. Open
 * requests arrive as events and go into the queue; OpenPanel then calls SetValues, which looks up
 * the active court and binds the rows to it. Perk events only raise perkRowsStale_, and Tick
 * answers with a single reload however many came in. ClosePanel shuts the rows and the earnings
 * display down before it saves.
 */
#include "ui/cards/courts/CourtUpgradePanel.h"

#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/text/Localization.h"
#include "ui/cards/courts/CourtEarningsEffectController.h"
#include "ui/cards/courts/CourtEarningsTextSetter.h"
#include "ui/cards/courts/CourtPerkUI.h"
#include "ui/cards/courts/CourtStatHolder.h"
#include "ui/shell/hud/AsyncImageSpriteSetter.h"

void CourtUpgradePanel::Init(ReferenceManager& references) { referenceManager = &references; }

void CourtUpgradePanel::OnEnable() {
    Queue_Object_Panel_Base::OnEnable();
    // Dropping the old subscriptions first keeps a repeated enable from handling each event twice.
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnClickOpenCourtUpgradePanel, this, &CourtUpgradePanel::AddPanelToQueue);
    subscriptions_.Add(UIEventManager::OnClickCloseCourtUpgradePanel, this, [this] {
        if (IsOpen) ClosePanel();
    });
    // A finished map load can change which court is active, so an open panel looks it up again and
    // rebinds.
    subscriptions_.Add(EventManager::OnMapLoadCompleted, this, [this](bool) {
        if (IsOpen) SetValues();
    });
    // A level that unlocks a perk, a perk drawn anew or perks started afresh: the rows follow at the
    // next frame, after the court's perks themselves have heard of it.
    subscriptions_.Add(EventManager::OnCourtLevelUp, this, [this](Map_SO*, int) { perkRowsStale_ = true; });
    subscriptions_.Add(EventManager::OnRerolledMapPassiveAbility, this, [this] { perkRowsStale_ = true; });
    subscriptions_.Add(EventManager::OnCourtPerkRefreshed, this, [this] { perkRowsStale_ = true; });
}

void CourtUpgradePanel::OnDisable() { subscriptions_.Clear(); }

void CourtUpgradePanel::AddPanelToQueue(QueueType type) { AddToQueue(type); }

void CourtUpgradePanel::Tick(float deltaTime) {
    // While the panel is hidden a raised flag simply waits; the next SetValues that finds a court
    // reloads the perk rows and clears it.
    if (!IsShown) return;
    if (perkRowsStale_) LoadCourtPerkUIs();
    for (CourtStatHolder* row : courtStatHolders) row->Tick(deltaTime);
}

void CourtUpgradePanel::OpenPanel() {
    // Must come first: it sets mapSO, which the earnings display below is bound to.
    SetValues();
    if (mapSO)
        if (CourtEarningsTextSetter* earnings = courtEarningsTextSetter.Get()) earnings->InitAwake(*mapSO);
    if (CourtEarningsEffectController* effect = courtEarningsEffectController.Get()) effect->SetActive(true);
    Queue_Object_Panel_Base::OpenPanel();
}

void CourtUpgradePanel::SetValues() {
    mapSO = CalculatorHelper_SO::Instance().GetActiveMap();
    // With no active court the rows and texts keep what they last showed.
    if (!mapSO) return;
    for (CourtStatHolder* row : courtStatHolders) row->Init(*this, *mapSO);
    LoadCourtPerkUIs();
    if (AsyncImageSpriteSetter* icon = courtIcon.Get()) icon->Init(mapSO->icon);
    if (engine::Image* art = courtImage.Get()) art->sprite = mapSO->visual;
    if (engine::Text* name = courtNameText.Get()) name->SetText(mapSO->courtName);
    SetCourtLevelText();
    if (engine::GameObject* mark = profitableIndicator.Get())
        mark->SetActive(mapSO->id == CalculatorHelper_SO::Instance().GetMostProfitableMapId());
    // Rebinds the earnings display only if it already has a court, as after a map load; its first
    // binding is made in OpenPanel.
    if (CourtEarningsTextSetter* earnings = courtEarningsTextSetter.Get())
        if (earnings->map()) earnings->InitAwake(*mapSO);
}

void CourtUpgradePanel::LoadCourtPerkUIs() {
    // Cleared before the null check, so a missing court does not make Tick try again on each
    // frame.
    perkRowsStale_ = false;
    if (!mapSO) return;
    // Row i shows perk i. A row with no perk, either past the end of the list or at a null entry,
    // is hidden: 4 rows and 2 perks leave rows 2 and 3 off.
    for (std::size_t i = 0; i < courtPerkUIs.size(); ++i) {
        CourtPerkUI* row = courtPerkUIs[i];
        const Map_PassiveAbilityBase_SO* perk = i < mapSO->passiveAbilities.size() ? mapSO->passiveAbilities[i] : nullptr;
        row->gameObject().SetActive(perk != nullptr);
        if (perk) row->Init(*mapSO, *perk, static_cast<int>(i));
    }
}

// Reads the level anew on each call, so it can be called alone after a level-up without rebinding
// the whole panel.
void CourtUpgradePanel::SetCourtLevelText() {
    engine::Text* text = courtLevelText.Get();
    if (!text || !mapSO) return;
    const engine::Localization& words = engine::Localization::Default();
    text->SetText(words.Translate("COURT") + " " + words.Translate("ABBR_OF_LEVEL") + " " +
                  std::to_string(mapSO->mapLevel.Value()));
}

// Every way out saves the courts, flushed, so that no upgrade bought here is lost to a stop.
void CourtUpgradePanel::ClosePanel() {
    // mapSO is not cleared on the way out, so map() goes on returning the last shown court until
    // SetValues runs again.
    for (CourtStatHolder* row : courtStatHolders) row->InitOnDisable();
    if (CourtEarningsTextSetter* earnings = courtEarningsTextSetter.Get()) earnings->InitOnDisable();
    if (CourtEarningsEffectController* effect = courtEarningsEffectController.Get()) effect->SetActive(false);
    Queue_Object_Panel_Base::ClosePanel();
    SaveManager::SaveMapData(true);
}
