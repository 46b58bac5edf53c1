#pragma once

#include <vector>

namespace engine {
class DataReader;
}
class Card_Booster_SO;
class Card_Player_SO;
class Map_SO;

// Links of perk definitions to cards and courts, authored as ids and looked up in the loaded
// catalogues; an unknown id fails naming the field.
namespace perks {
Card_Player_SO* ReadPlayerLink(const engine::DataReader& node);
Card_Booster_SO* ReadBoosterLink(const engine::DataReader& node);
Map_SO* ReadCourtLink(const engine::DataReader& node);
std::vector<Map_SO*> ReadCourtLinks(const engine::DataReader& node);
} // namespace perks
