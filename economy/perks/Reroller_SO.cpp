#include "economy/perks/Reroller_SO.h"

#include "core/data/DataAsset.h"
#include "economy/perks/AllMapPerks_SO.h"
#include "engine/assets/DataReader.h"
#include "engine/platform/Random.h"

#include <set>
#include <string>

void Reroller_SO::Load(const engine::DataReader& data) { id = data["id"].Int(0); }

std::vector<Map_PassiveAbilityBase_SO*> CourtPerkReroller_SO::GetPerksForReroll() const {
    std::vector<Map_PassiveAbilityBase_SO*> candidates = allPerks;
    for (const Map_PassiveAbilityBase_SO* excluded : exclusivePerks) {
        for (auto it = candidates.begin(); it != candidates.end(); ++it)
            if ((*it)->Id() == excluded->Id()) {
                candidates.erase(it);
                break;
            }
    }
    return candidates;
}

Map_PassiveAbilityBase_SO* CourtPerkReroller_SO::GetNewPerk() const {
    const auto candidates = GetPerksForReroll();
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void CourtPerkReroller_SO::Load(const engine::DataReader& data) {
    Reroller_SO::Load(data);
    allPerks = data["allPerks"].List<Map_PassiveAbilityBase_SO*>([](const engine::DataReader& n) { return ReadMapPerkLink(n); });
}

AllRerollers_SO& AllRerollers_SO::Instance() { return DataAsset<AllRerollers_SO>::Instance(); }

void AllRerollers_SO::Load(const engine::DataReader& data) {
    const auto list = data["rerollers"];
    std::vector<std::unique_ptr<Reroller_SO>> loaded;
    std::set<int> ids;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const auto entry = list.At(i);
        const auto kind = entry["kind"];
        if (kind.String() != "CourtPerk") kind.Fail("unknown reroller kind \"" + kind.String() + "\"");
        auto reroller = std::make_unique<CourtPerkReroller_SO>();
        reroller->Load(entry);
        if (!ids.insert(reroller->Id()).second) entry["id"].Fail("id " + std::to_string(reroller->Id()) + " is used twice");
        loaded.push_back(std::move(reroller));
    }
    owned_ = std::move(loaded);
    rerollers.clear();
    for (const auto& r : owned_) rerollers.push_back(r.get());
}
