#pragma once

#include "engine/core/Component.h"
#include "store/packs/MilestonePackSources.h"
#include "store/packs/PackGuaranteeCounters.h"
#include "store/packs/RandomPackRemoteValues.h"

#include <optional>
#include <string>
#include <string_view>

class AllPacks_SO;
class Pack_Random_SO;
class ReferenceManager;
class Stock_SO;

// Applies the remote pack values at start-up, before the save is loaded: the kind rates and
// default stock of the daily free and daily ads packs, and the card-count multiplier of every
// pack. A remote value that does not parse, is out of range, or whose rates of the kinds the pack
// contains do not add up to 100, is refused with a log line and the authored values stay. It also
// connects the saved guarantee counters to the catalogue's packs, and offers the milestone packs
// as card sources.
class PackManager : public engine::Component {
public:
    static constexpr std::string_view FreePackValuesKey = "Daily_Free_Pack_Values";
    static constexpr std::string_view RewardedPackValuesKey = "Daily_Rewarded_Pack_Values";
    static constexpr std::string_view CardCountMultiplierKey = "Pack_Card_Count_Multiplier";
    // The multiplier is refused outside [0, MaxCardCountMultiplier]; 0 keeps the authored counts.
    static constexpr float MaxCardCountMultiplier = 10.0f;

    AllPacks_SO* allPacks = nullptr;
    Pack_Random_SO* freePack = nullptr;
    Pack_Random_SO* rewardedPack = nullptr;
    Stock_SO* freePackStock = nullptr;     // none while the store lists no such stock
    Stock_SO* rewardedPackStock = nullptr; // likewise
    ReferenceManager* referenceManager = nullptr;

    void Init(ReferenceManager& referenceManager);
    void SetFromRemoteConfig();
    // Refuses (false, with a log line) values whose contained kinds' rates do not add up to 100.
    static bool SetRates(Pack_Random_SO& pack, Stock_SO* stock, const RandomPackRemoteValues& values);
    void SetCardCountMultiplier(float cardCountMultiplier);

    // The record from its JSON text; none, with the reason in problem, when it does not parse,
    // lacks a member, holds a member that is not a whole number, or one out of range.
    static std::optional<RandomPackRemoteValues> ParseRandomPackRemoteValues(std::string_view text, std::string& problem);

private:
    PackGuaranteeCounters counters_;
    std::optional<GuaranteedPackCounters::Installation> countersInstalled_;
    MilestonePackSources milestoneSources_;
    std::optional<MilestonePackCardSources::Installation> milestonesInstalled_;
};
