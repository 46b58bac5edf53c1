#include "economy/requirements/RequirementBase_SO.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/Map_SO.h"
#include "core/text/VDebug.h"
#include "engine/assets/DataReader.h"
#include "engine/ui/Slider.h"

#include <string>

void RequirementBase_SO::Init(ReferenceManager& references, int index) {
    mapIndex = index;
    referenceManager = &references;
    map = CourtAt(index);
    isRequirementMet = false;
    if (!map) {
        VDebug::LogError("Requirement " + name + " names court index " + std::to_string(index) + ", which does not exist",
                         true);
        return;
    }
    if (map->isUnlocked) return;
    InitInternal();
    SetLocalizedString();
    AddListener();
}

void RequirementBase_SO::RequirementMet() {
    if (isRequirementMet) return;
    isRequirementMet = true;
    GameAnalytics::Current().LogMapRequirementMet(mapIndex + 1, name);
    // At start-up no row has bound itself yet.
    if (listener) listener(true);
}

void RequirementBase_SO::RequirementNotMet() {
    if (!isRequirementMet) return;
    isRequirementMet = false;
    if (listener) listener(false);
}

void RequirementBase_SO::Load(const engine::DataReader& data) {
    name = data["name"].String();
    if (name.empty()) data["name"].Fail("expected a requirement name");
}

Map_SO* RequirementBase_SO::CourtAt(int index) {
    const auto& courts = AllMaps_SO::Instance().Map_SOs();
    if (index < 0 || index >= static_cast<int>(courts.size())) return nullptr;
    return courts[static_cast<std::size_t>(index)];
}

void RequirementBase_SO::WriteSlider(engine::Slider& slider, std::optional<float> min, float max, float value) {
    slider.SetRange(slider.minValue(), max);
    slider.SetValue(value);
    if (min) slider.SetRange(*min, max);
}
