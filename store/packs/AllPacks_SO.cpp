/*
 * Fills the pack catalogue from data and finds packs by category, name or role. Load reads the
 * rarity look-ups first because packs point at them, then each category's packs; owned_ keeps the
 * packs alive while pack_SOs lists them by raw pointer. The role getters search by name and then
 * cast, so a missing pack and one of the wrong kind both give null.
 */
#include "store/packs/AllPacks_SO.h"

#include "core/data/DataAsset.h"
#include "engine/assets/DataReader.h"
#include "store/packs/PackCatalogueReader.h"
#include "store/packs/Pack_Featured_SO.h"
#include "store/packs/Pack_Random_GuaranteedInX_SO.h"
#include "store/packs/RarityDropRate_LookUp_SO.h"

#include <array>
#include <set>
#include <string_view>

namespace {
// The constructor creates the slots of pack_SOs in this order and Load fills them by the same
// index, so both must keep using this table.
constexpr std::array<std::pair<PackCategory, std::string_view>, 3> kCategories = {
    {{PackCategory::MILESTONE, "MILESTONE"}, {PackCategory::STORE, "STORE"}, {PackCategory::OTHER, "OTHER"}}};
} // namespace

AllPacks_SO& AllPacks_SO::Instance() { return DataAsset<AllPacks_SO>::Instance(); }

AllPacks_SO::AllPacks_SO() {
    for (const auto& [category, name] : kCategories) pack_SOs.emplace_back(category, std::vector<Pack_SO_Base*>{});
}

// Defined here, where the pack and look-up types are complete, as deleting them through unique_ptr
// requires.
AllPacks_SO::~AllPacks_SO() = default;

const std::vector<Pack_SO_Base*>& AllPacks_SO::Packs(PackCategory category) const {
    for (const auto& [key, packs] : pack_SOs)
        if (key == category) return packs;
    // Static, so the returned reference outlives the call.
    static const std::vector<Pack_SO_Base*> none;
    return none;
}

Pack_SO_Base* AllPacks_SO::FindPack(const std::string& name) const {
    for (const auto& pack : owned_)
        if (pack->name == name) return pack.get();
    return nullptr;
}

const char* AllPacks_SO::PremiumPackName(Rarity rarity) {
    switch (rarity) {
    case Rarity::COMMON: return "CommonPack";
    case Rarity::RARE: return "RarePack";
    case Rarity::EPIC: return "EpicPack";
    case Rarity::LEGENDARY: return "LegendaryPack";
    }
    return "";
}

Pack_Random_SO* AllPacks_SO::DailyFreePack() const { return FindPack<Pack_Random_SO>(DailyFreePackName); }
Pack_Random_SO* AllPacks_SO::DailyAdsPack() const { return FindPack<Pack_Random_SO>(DailyAdsPackName); }
Pack_Random_SO* AllPacks_SO::DailyBasicPack() const { return FindPack<Pack_Random_SO>(DailyBasicPackName); }
Pack_Random_SO* AllPacks_SO::PremiumPack(Rarity rarity) const { return FindPack<Pack_Random_SO>(PremiumPackName(rarity)); }
Pack_Featured_SO* AllPacks_SO::FeaturedPack() const { return FindPack<Pack_Featured_SO>(FeaturedPackName); }
Pack_Random_GuaranteedInX_SO* AllPacks_SO::GuaranteedPack() const { return FindPack<Pack_Random_GuaranteedInX_SO>(GuaranteedPackName); }

void AllPacks_SO::Load(const engine::DataReader& data) {
    const PackCatalogueReader reader;
    lookUps_ = reader.ReadLookUps(data["rarityLookUps"]);
    const auto categories = data["packs"];
    // Both sets span all categories: FindPack searches by name without a category and returns the
    // first match, so a repeated name would hide the later pack.
    std::set<std::string> names;
    std::set<int> guaranteeIds;
    for (std::size_t c = 0; c < kCategories.size(); ++c) {
        const auto& [category, categoryName] = kCategories[c];
        const auto list = categories[categoryName];
        for (std::size_t i = 0; i < list.Size(); ++i) {
            const auto entry = list.At(i);
            auto pack = reader.ReadPack(entry, lookUps_);
            if (!names.insert(pack->name).second) entry["name"].Fail("the pack name \"" + pack->name + "\" is used twice");
            if (auto* guaranteed = dynamic_cast<Pack_Random_GuaranteedInX_SO*>(pack.get());
                guaranteed && !guaranteeIds.insert(guaranteed->Id).second)
                entry["Id"].Fail("the guarantee id " + std::to_string(guaranteed->Id) + " is used twice");
            // Taken before the move below. Moving the unique_ptr leaves the pack at its address,
            // so this pointer stays valid.
            pack_SOs[c].second.push_back(pack.get());
            owned_.push_back(std::move(pack));
        }
    }
}
