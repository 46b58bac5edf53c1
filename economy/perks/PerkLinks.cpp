#include "economy/perks/PerkLinks.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "engine/assets/DataReader.h"

#include <string>

namespace perks {
namespace {
template <typename T>
T* FindById(const std::vector<T*>& items, const engine::DataReader& node, const char* what) {
    const int id = node.Int();
    for (T* item : items)
        if (item->id == id) return item;
    node.Fail(std::string("no ") + what + " with id " + std::to_string(id));
}
} // namespace

Card_Player_SO* ReadPlayerLink(const engine::DataReader& node) {
    return FindById(AllPlayerCards_SO::Instance().PlayerCards(), node, "player card");
}
Card_Booster_SO* ReadBoosterLink(const engine::DataReader& node) {
    return FindById(AllBoosterCards_SO::Instance().BoosterCards(), node, "booster card");
}
Map_SO* ReadCourtLink(const engine::DataReader& node) { return FindById(AllMaps_SO::Instance().Map_SOs(), node, "court"); }
std::vector<Map_SO*> ReadCourtLinks(const engine::DataReader& node) {
    return node.List<Map_SO*>([](const engine::DataReader& n) { return ReadCourtLink(n); });
}
} // namespace perks
