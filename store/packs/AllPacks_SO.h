#pragma once

#include "store/packs/Pack_SO_Base.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class DataReader;
}
class Pack_Currency_SO;
class Pack_Featured_SO;
class Pack_Random_GuaranteedInX_SO;
class Pack_Random_SO;
class RarityDropRate_LookUp_SO;

// The pack catalogue: every authored pack under its category, in authored order; it owns the packs
// and the rarity look-ups they read.
class AllPacks_SO {
public:
    static constexpr const char* ResourceName = "AllPacks";
    static AllPacks_SO& Instance();

    AllPacks_SO();
    ~AllPacks_SO();

    // Category -> packs, categories in MILESTONE, STORE, OTHER order.
    std::vector<std::pair<PackCategory, std::vector<Pack_SO_Base*>>> pack_SOs;

    const std::vector<Pack_SO_Base*>& Packs(PackCategory category) const;
    // The packs of a category that are of kind T, in list order.
    template <typename T>
    std::vector<T*> GetPack_SOsByType(PackCategory category) const {
        std::vector<T*> result;
        for (Pack_SO_Base* pack : Packs(category))
            if (auto* typed = dynamic_cast<T*>(pack)) result.push_back(typed);
        return result;
    }
    // The pack of that asset name in any category, or none.
    Pack_SO_Base* FindPack(const std::string& name) const;
    template <typename T>
    T* FindPack(const std::string& name) const { return dynamic_cast<T*>(FindPack(name)); }

    // The asset names of the packs the game asks for by role.
    static constexpr const char* DailyFreePackName = "DailyFreePack";
    static constexpr const char* DailyAdsPackName = "DailyAdsPack";
    static constexpr const char* DailyBasicPackName = "DailyBasicPack";
    static constexpr const char* FeaturedPackName = "FeaturedPack";
    static constexpr const char* GuaranteedPackName = "GuaranteedPack";
    // Premium random packs by rarity: "CommonPack", "RarePack", "EpicPack", "LegendaryPack".
    static const char* PremiumPackName(Rarity rarity);

    // The packs by role; none when the catalogue lacks one (the shipped one has them all, a test
    // checks).
    Pack_Random_SO* DailyFreePack() const;
    Pack_Random_SO* DailyAdsPack() const;
    Pack_Random_SO* DailyBasicPack() const;
    Pack_Random_SO* PremiumPack(Rarity rarity) const;
    Pack_Featured_SO* FeaturedPack() const;
    Pack_Random_GuaranteedInX_SO* GuaranteedPack() const;

    // {"rarityLookUps": [...], "packs": {"MILESTONE": [...], "STORE": [...], "OTHER": [...]}};
    // cards are named by id in the card catalogues. Every check fails naming the file and field.
    void Load(const engine::DataReader& data);

private:
    std::vector<std::unique_ptr<Pack_SO_Base>> owned_;
    std::vector<std::unique_ptr<RarityDropRate_LookUp_SO>> lookUps_;
};
