#include "economy/requirements/RequirementsManager.h"

#include "core/text/VDebug.h"
#include "economy/requirements/RequirementsListOfMap_SO.h"
#include "engine/core/CallTrace.h"

#include <string>

void RequirementsManager::Init(ReferenceManager& referenceManager) {
    engine::CallTrace::Mark("RequirementsManager::Init");
    if (requirementsOfMaps.empty()) requirementsOfMaps = AllMapRequirements_SO::Instance().requirementsOfMaps;
    for (RequirementsListOfMap_SO* list : requirementsOfMaps) list->Init(referenceManager);
}

void RequirementsManager::OnDisable() {
    for (RequirementsListOfMap_SO* list : requirementsOfMaps) list->RemoveListeners();
}

RequirementsListOfMap_SO* RequirementsManager::GetRequirementsByMapIndex(int mapIndex) const {
    for (RequirementsListOfMap_SO* list : requirementsOfMaps)
        if (list->mapIndex == mapIndex) return list;
    return nullptr;
}

bool RequirementsManager::IsCourtUnlockable(int mapIndex) const {
    const RequirementsListOfMap_SO* list = GetRequirementsByMapIndex(mapIndex);
    if (!list) VDebug::LogError("No unlock requirements for court index " + std::to_string(mapIndex), true);
    return list && list->IsAllRequirementsCompleted();
}

bool RequirementsManager::IsCourtUnlockableExceptCash(int mapIndex) const {
    const RequirementsListOfMap_SO* list = GetRequirementsByMapIndex(mapIndex);
    if (!list) VDebug::LogError("No unlock requirements for court index " + std::to_string(mapIndex), true);
    return list && list->IsAllRequirementsCompletedExceptCash();
}
