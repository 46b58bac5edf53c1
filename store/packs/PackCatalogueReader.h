#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class DataReader;
}
class Pack_SO_Base;
class RarityDropRate_LookUp_SO;

// Reads the authored pack catalogue and checks it: cards are named "player:<id>", "booster:<id>",
// "cash:<id>" or "gold:<id>" in the shipped card catalogues; a card list holds only cards of its
// kind and rarity; the rates of the kinds a pack contains add up to 100; every kind a pack can
// draw has cards. Every failure names the file and the field.
class PackCatalogueReader {
public:
    std::vector<std::unique_ptr<RarityDropRate_LookUp_SO>> ReadLookUps(const engine::DataReader& list) const;
    // One pack; lookUps are those read before.
    std::unique_ptr<Pack_SO_Base> ReadPack(const engine::DataReader& data,
                                           const std::vector<std::unique_ptr<RarityDropRate_LookUp_SO>>& lookUps) const;
};
