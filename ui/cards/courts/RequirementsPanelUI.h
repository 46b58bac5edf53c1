#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

class ReferenceManager;
class RequirementsListOfMap_SO;
class UnlockConditionUI;

// The unlock requirements under a court's card, listed only for the next court to unlock. The cash
// requirement is left out: the card's buy button shows the price.
class RequirementsPanelUI : public engine::Component {
public:
    engine::Handle<engine::GameObject> requirementHeaderText;
    std::vector<UnlockConditionUI*> unlockConditionUIList;

    void Init(ReferenceManager& referenceManager, int mapIndex);
    // Refreshes the bars of the next court's rows.
    void OnPanelOpened();
    void Hide();

private:
    bool IsNextCourt() const;
    // The requirements but cash, in order, each with its row; false when the rows run out.
    template <typename Fn>
    void ForEachShownRequirement(Fn fn);

    int _mapIndex = 0;
    RequirementsListOfMap_SO* requirementList = nullptr;
};
