#include "economy/requirements/RequirementsListOfMap_SO.h"

#include "core/data/DataAsset.h"
#include "economy/requirements/Requirements.h"
#include "engine/assets/DataReader.h"

#include <set>
#include <string>
#include <typeinfo>

RequirementsListOfMap_SO::~RequirementsListOfMap_SO() { RemoveListeners(); }

void RequirementsListOfMap_SO::Init(ReferenceManager& referenceManager) {
    for (RequirementBase_SO* requirement : requirements) requirement->Init(referenceManager, mapIndex);
}

void RequirementsListOfMap_SO::RemoveListeners() {
    for (RequirementBase_SO* requirement : requirements) requirement->RemoveListener();
}

bool RequirementsListOfMap_SO::IsAllRequirementsCompleted() const {
    for (const RequirementBase_SO* requirement : requirements)
        if (!requirement->IsRequirementMet()) return false;
    return true;
}

bool RequirementsListOfMap_SO::IsAllRequirementsCompletedExceptCash() const {
    for (const RequirementBase_SO* requirement : requirements)
        if (!dynamic_cast<const RequirementCash*>(requirement) && !requirement->IsRequirementMet()) return false;
    return true;
}

bool RequirementsListOfMap_SO::IsAllRequirementsExceptCashCompleted() const {
    for (const RequirementBase_SO* requirement : requirements)
        if (typeid(*requirement) != typeid(RequirementCash) && !requirement->IsRequirementMet()) return false;
    return true;
}

void RequirementsListOfMap_SO::Load(const engine::DataReader& data) {
    mapIndex = data["mapIndex"].Int(0);
    const auto list = data["requirements"];
    std::vector<std::unique_ptr<RequirementBase_SO>> loaded;
    std::set<std::string> names;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const auto entry = list.At(i);
        auto requirement = LoadRequirement(entry);
        if (!names.insert(requirement->Name()).second)
            entry["name"].Fail("name \"" + requirement->Name() + "\" is used twice in this court's list");
        loaded.push_back(std::move(requirement));
    }
    RemoveListeners();
    owned_ = std::move(loaded);
    requirements.clear();
    for (const auto& requirement : owned_) requirements.push_back(requirement.get());
}

AllMapRequirements_SO& AllMapRequirements_SO::Instance() { return DataAsset<AllMapRequirements_SO>::Instance(); }
void AllMapRequirements_SO::Unload() { DataAsset<AllMapRequirements_SO>::Unload(); }

void AllMapRequirements_SO::Load(const engine::DataReader& data) {
    const auto list = data["requirementsOfMaps"];
    std::vector<std::unique_ptr<RequirementsListOfMap_SO>> loaded;
    std::set<int> indices;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const auto entry = list.At(i);
        auto court = std::make_unique<RequirementsListOfMap_SO>();
        court->Load(entry);
        if (!indices.insert(court->mapIndex).second)
            entry["mapIndex"].Fail("court index " + std::to_string(court->mapIndex) + " has two lists");
        loaded.push_back(std::move(court));
    }
    owned_ = std::move(loaded);
    requirementsOfMaps.clear();
    for (const auto& court : owned_) requirementsOfMaps.push_back(court.get());
}
