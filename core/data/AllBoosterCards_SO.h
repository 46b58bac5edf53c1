#pragma once

#include "core/data/Card_Booster_SO.h"
#include "core/data/DataAsset.h"

#include <memory>
#include <vector>

// The booster card catalogue, in authored order; it owns the cards.
class AllBoosterCards_SO {
public:
    static constexpr const char* ResourceName = "AllBoosterCards";
    static AllBoosterCards_SO& Instance();

    std::vector<Card_Booster_SO*> boosterCards;
    const std::vector<Card_Booster_SO*>& BoosterCards() const { return boosterCards; }

    // Clears every card's count of the last opening (the base card reset).
    void SetToDefaultValues();

    // {"boosterCards": [card, ...]}; ids must be unique.
    void Load(const engine::DataReader& data);

private:
    std::vector<std::unique_ptr<Card_Booster_SO>> cards_;
};
