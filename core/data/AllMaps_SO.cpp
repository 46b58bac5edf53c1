#include "core/data/AllMaps_SO.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/data/AllSlots_SO.h"
#include "core/data/Card_Base_SO.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteConfigService.h"
#include "engine/store/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

AllMaps_SO& AllMaps_SO::Instance() {
    auto& maps = DataAsset<AllMaps_SO>::Instance();
    if (!maps.slotsLinked_) maps.LinkSlots(DataAsset<AllSlots_SO>::Instance());
    return maps;
}

void AllMaps_SO::Unload() { AllSlots_SO::Unload(); }

void AllMaps_SO::Load(const engine::DataReader& data) {
    courts_ = LoadDefinitionList<Map_SO>(data["map_SOs"]);
    map_SOs = Pointers(courts_);
    for (std::size_t i = 0; i < map_SOs.size(); ++i) map_SOs[i]->index = static_cast<int>(i);
}

void AllMaps_SO::LinkSlots(AllSlots_SO& slots) {
    const auto fail = [&](const std::string& where, const std::string& problem) -> void {
        throw engine::AssetError(slots.file_, slots.file_ + ": " + where + ": " + problem);
    };
    std::vector<std::vector<Slot_SO*>> byCourt(courts_.size());
    for (std::size_t i = 0; i < slots.AllSlots.size(); ++i) {
        const auto& link = slots.courtLinks_[i];
        const auto court = std::find_if(courts_.begin(), courts_.end(), [&](const auto& c) { return c->id == link.courtId; });
        if (court == courts_.end()) fail(link.field, "no court with id " + std::to_string(link.courtId));
        byCourt[static_cast<std::size_t>(court - courts_.begin())].push_back(slots.AllSlots[i]);
    }
    for (std::size_t c = 0; c < courts_.size(); ++c) {
        const std::string courtText = "court " + std::to_string(courts_[c]->id);
        if (byCourt[c].size() != AllSlots_SO::SlotsPerCourt)
            fail("AllSlots", courtText + " has " + std::to_string(byCourt[c].size()) + " slots (needs 5)");
        for (std::size_t k = 0; k < byCourt[c].size(); ++k) {
            // The court registry hands slots out by position, so they must follow the court order.
            if (byCourt[c][k] != slots.AllSlots[c * AllSlots_SO::SlotsPerCourt + k])
                fail("AllSlots", "the slots of " + courtText + " must be listed at positions " +
                                     std::to_string(c * AllSlots_SO::SlotsPerCourt) + " to " +
                                     std::to_string(c * AllSlots_SO::SlotsPerCourt + 4));
            if (byCourt[c][k]->index != static_cast<int>(k))
                fail("AllSlots[" + std::to_string(c * AllSlots_SO::SlotsPerCourt + k) + "].index",
                     "expected " + std::to_string(k) + ", the slot's place in " + courtText);
        }
    }
    for (std::size_t c = 0; c < courts_.size(); ++c) {
        courts_[c]->slots = byCourt[c];
        for (Slot_SO* slot : byCourt[c]) slot->map = courts_[c].get();
    }
    slotsLinked_ = true;
}

void AllMaps_SO::ReArrangeById(const std::vector<int>& order) {
    std::vector<Map_SO*> arranged;
    std::set<int> placed;
    for (const int id : order) {
        if (placed.count(id)) continue;
        const auto court = std::find_if(map_SOs.begin(), map_SOs.end(), [id](const Map_SO* m) { return m->id == id; });
        if (court == map_SOs.end()) continue;
        arranged.push_back(*court);
        placed.insert(id);
    }
    // A court the order lacks (one added after the order was saved) keeps its place in the game.
    for (const auto& court : courts_)
        if (!placed.count(court->id)) arranged.push_back(court.get());
    map_SOs = std::move(arranged);
    for (std::size_t i = 0; i < map_SOs.size(); ++i) map_SOs[i]->index = static_cast<int>(i);
}

void AllMaps_SO::SaveMapOrder() const {
    nlohmann::json ids = nlohmann::json::array();
    for (const Map_SO* court : map_SOs) ids.push_back(court->id);
    PlatformServices::Current().store->SetString(MapOrderKey, nlohmann::json{{"mapOrder", ids}}.dump());
}

std::optional<MapOrder> AllMaps_SO::ParseMapOrder(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("mapOrder") || !json["mapOrder"].is_array()) return std::nullopt;
    MapOrder order;
    for (const auto& id : json["mapOrder"]) {
        if (!id.is_number_integer()) return std::nullopt;
        order.mapOrder.push_back(id.get<int>());
    }
    return order;
}

MapOrder AllMaps_SO::LoadMapOrder() const {
    const auto& store = *PlatformServices::Current().store;
    if (!store.HasKey(MapOrderKey)) return {};
    const std::string text = store.GetString(MapOrderKey, "");
    if (auto order = ParseMapOrder(text)) return *order;
    engine::Log::Error("The saved court order is not an order, the authored one is used: " + engine::Log::Excerpt(text));
    return {};
}

void AllMaps_SO::SetMapOrderFromLoadedData() {
    const MapOrder loaded = LoadMapOrder();
    if (loaded.mapOrder.empty()) return;
    ReArrangeById(loaded.mapOrder);
    SaveMapOrder();
}

void AllMaps_SO::SetMapOrderFromRemoteConfig() {
    const std::string text = PlatformServices::Current().remoteConfig->GetString(RemoteMapOrderKey);
    if (const auto order = ParseMapOrder(text))
        ReArrangeById(order->mapOrder);
    else
        engine::Log::Warning("The remote court order is not an order, the authored one stands: " + engine::Log::Excerpt(text));
    SaveMapOrder();
}
