#include "economy/perks/AllMapPerks_SO.h"

#include "core/data/CourtPerkCatalogue.h"
#include "core/data/DataAsset.h"
#include "engine/assets/DataReader.h"

#include <set>
#include <string>

AllMapPerks_SO& AllMapPerks_SO::Instance() { return DataAsset<AllMapPerks_SO>::Instance(); }

namespace {
// Asks whichever catalogue is loaded at the time, so that a reloaded catalogue is the one used.
class LoadedCourtPerks final : public CourtPerkCatalogue {
public:
    int IdOf(const Map_PassiveAbilityBase_SO& perk) const override { return perk.Id(); }
    Map_PassiveAbilityBase_SO* PerkById(int id) const override { return AllMapPerks_SO::Instance().GetPerkById(id); }
};
} // namespace

void AllMapPerks_SO::ServeSavedCourts() {
    static LoadedCourtPerks catalogue;
    static CourtPerkCatalogue::Installation installed(&catalogue);
}

Map_PassiveAbilityBase_SO* AllMapPerks_SO::GetPerkById(int id) const {
    for (Map_PassiveAbilityBase_SO* perk : mapPerks)
        if (perk->Id() == id) return perk;
    return nullptr;
}

void AllMapPerks_SO::Load(const engine::DataReader& data) {
    const auto list = data["mapPerks"];
    std::vector<std::unique_ptr<Map_PassiveAbilityBase_SO>> loaded;
    std::set<int> ids;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const auto entry = list.At(i);
        auto perk = LoadMapPassiveAbility(entry);
        if (!ids.insert(perk->Id()).second) entry["id"].Fail("id " + std::to_string(perk->Id()) + " is used twice");
        loaded.push_back(std::move(perk));
    }
    perks_ = std::move(loaded);
    mapPerks.clear();
    for (const auto& perk : perks_) mapPerks.push_back(perk.get());
}

Map_PassiveAbilityBase_SO* ReadMapPerkLink(const engine::DataReader& node) {
    const int id = node.Int();
    Map_PassiveAbilityBase_SO* perk = AllMapPerks_SO::Instance().GetPerkById(id);
    if (!perk) node.Fail("no court perk with id " + std::to_string(id));
    return perk;
}
