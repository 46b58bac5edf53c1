#pragma once

#include "core/data/DataAsset.h"
#include "core/data/Slot_SO.h"

#include <memory>
#include <string>
#include <vector>

// The slot catalogue: five slots per court, listed court by court in the authored court order
// (positions 5i to 5i + 4 belong to the court at authored position i). It owns the slots; each
// names its court by id, and the court catalogue links both ways when either is first used.
class AllSlots_SO {
public:
    static constexpr const char* ResourceName = "AllSlots";
    static constexpr int SlotsPerCourt = 5;
    // The slots, linked to their courts.
    static AllSlots_SO& Instance();
    // Forgets both catalogues (tests load them again from other data).
    static void Unload();

    std::vector<Slot_SO*> AllSlots;

    // {"AllSlots": [{id, unlockPrice, unlockLevel, index, map}, ...]}; ids must be unique.
    void Load(const engine::DataReader& data);

private:
    friend class AllMaps_SO;
    struct CourtLink {
        int courtId;
        std::string field; // "AllSlots[7].map", for the error
    };
    std::vector<std::unique_ptr<Slot_SO>> slots_;
    std::vector<CourtLink> courtLinks_; // one per slot
    std::string file_;
};
