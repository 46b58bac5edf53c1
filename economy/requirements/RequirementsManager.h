#pragma once

#include "engine/core/Component.h"

#include <vector>

class ReferenceManager;
class RequirementsListOfMap_SO;

// Court unlock requirements: the lists of all courts, started once the courts exist, and the
// purchase gate the court code asks.
class RequirementsManager : public engine::Component {
public:
    // One per court; empty until Init, which takes the authored lists unless some were set.
    std::vector<RequirementsListOfMap_SO*> requirementsOfMaps;

    // Init of every list in order.
    void Init(ReferenceManager& referenceManager);
    // Every requirement of every list stops listening.
    void OnDisable() override;

    // The first list of that court index, or none.
    RequirementsListOfMap_SO* GetRequirementsByMapIndex(int mapIndex) const;
    // The gate of a court purchase: all requirements met, or all but cash. A court without a list
    // cannot be bought.
    bool IsCourtUnlockable(int mapIndex) const;
    bool IsCourtUnlockableExceptCash(int mapIndex) const;
};
