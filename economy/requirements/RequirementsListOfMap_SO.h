#pragma once

#include "economy/requirements/RequirementBase_SO.h"

#include <memory>
#include <vector>

namespace engine {
class DataReader;
}
class ReferenceManager;

// The unlock requirements of one court; it owns them.
class RequirementsListOfMap_SO {
public:
    RequirementsListOfMap_SO() = default;
    ~RequirementsListOfMap_SO(); // stops every requirement listening before it goes
    RequirementsListOfMap_SO(const RequirementsListOfMap_SO&) = delete;
    RequirementsListOfMap_SO& operator=(const RequirementsListOfMap_SO&) = delete;

    int mapIndex = 0;
    std::vector<RequirementBase_SO*> requirements; // authored order

    // Init(referenceManager, mapIndex) of each requirement in list order.
    void Init(ReferenceManager& referenceManager);
    void RemoveListeners();
    // Every requirement met; true for an empty list.
    bool IsAllRequirementsCompleted() const;
    // The same leaving every cash requirement out: the court waits for cash only.
    bool IsAllRequirementsCompletedExceptCash() const;
    // The same question answered by exact class.
    bool IsAllRequirementsExceptCashCompleted() const;

    // {"mapIndex": i, "requirements": [requirement, ...]}; names are unique within the list, since
    // analytics tells the requirements of a court apart by name.
    void Load(const engine::DataReader& data);

private:
    std::vector<std::unique_ptr<RequirementBase_SO>> owned_;
};

// The requirement lists of all courts, one per court index.
class AllMapRequirements_SO {
public:
    static constexpr const char* ResourceName = "AllMapRequirements";
    static AllMapRequirements_SO& Instance();
    static void Unload();

    std::vector<RequirementsListOfMap_SO*> requirementsOfMaps;

    // {"requirementsOfMaps": [list, ...]}; court indices are unique and not negative.
    void Load(const engine::DataReader& data);

private:
    std::vector<std::unique_ptr<RequirementsListOfMap_SO>> owned_;
};
