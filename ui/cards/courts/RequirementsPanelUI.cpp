/*
 * Binds a court's unlock requirements to the authored rows, but only while that court is the next
 * one to unlock. Init looks the list up and binds the rows; OnPanelOpened later refreshes just
 * their bars. Both go through ForEachShownRequirement, so a requirement meets the same row each
 * time as long as the list is unchanged.
 */
#include "ui/cards/courts/RequirementsPanelUI.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Map_SO.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "economy/requirements/Requirements.h"
#include "economy/requirements/RequirementsListOfMap_SO.h"
#include "economy/requirements/RequirementsManager.h"
#include "ui/cards/courts/UnlockConditionUI.h"

// Asked afresh on each call, because the next court moves on as courts are unlocked. False when
// there is no next court.
bool RequirementsPanelUI::IsNextCourt() const {
    const Map_SO* next = CalculatorHelper_SO::Instance().GetNextCourt();
    return next && next->index == _mapIndex;
}

// Null entries and cash are skipped without using up a row: for cash, A, null, B the rows 0 and 1
// get A and B.
template <typename Fn>
void RequirementsPanelUI::ForEachShownRequirement(Fn fn) {
    if (!requirementList) return;
    std::size_t row = 0;
    for (RequirementBase_SO* requirement : requirementList->requirements) {
        if (!requirement || dynamic_cast<RequirementCash*>(requirement)) continue;
        if (row >= unlockConditionUIList.size()) return; // more requirements than authored rows
        fn(*unlockConditionUIList[row++], *requirement);
    }
}

void RequirementsPanelUI::Init(ReferenceManager& referenceManager, int mapIndex) {
    // Has to be stored before IsNextCourt is called, which compares against it.
    _mapIndex = mapIndex;
    requirementList = referenceManager.RequirementsManager().GetRequirementsByMapIndex(mapIndex);
    engine::GameObject* header = requirementHeaderText.Get();
    if (!IsNextCourt()) {
        if (header) header->SetActive(false);
        return;
    }
    // All rows go off first and each bound row switches itself on in its Init, so 5 rows with 3
    // requirements leave the last 2 hidden.
    for (UnlockConditionUI* row : unlockConditionUIList) row->gameObject().SetActive(false);
    ForEachShownRequirement([](UnlockConditionUI& row, RequirementBase_SO& requirement) { row.Init(requirement); });
    gameObject().SetActive(true);
    if (header) header->SetActive(true);
}

void RequirementsPanelUI::OnPanelOpened() {
    engine::GameObject* header = requirementHeaderText.Get();
    if (!IsNextCourt()) {
        if (header) header->SetActive(false);
        return;
    }
    ForEachShownRequirement([](UnlockConditionUI& row, RequirementBase_SO&) { row.SetSlider(); });
    gameObject().SetActive(true);
    if (header) header->SetActive(true);
}

// Hides the whole object, rows and all; Init or OnPanelOpened shows it again for the next court.
void RequirementsPanelUI::Hide() { gameObject().SetActive(false); }
