#pragma once

#include "core/data/DataAsset.h"
#include "core/data/Map_SO.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AllSlots_SO;

// A saved or remote court order: court ids, first court first.
struct MapOrder {
    std::vector<int> mapOrder;
};

// The court catalogue. The list is the court order (a court's index is its position); it is
// authored, then reordered once at start-up from the saved or remote order.
class AllMaps_SO {
public:
    static constexpr const char* ResourceName = "AllMaps";
    static constexpr const char* MapOrderKey = "MapOrderData";       // preference value
    static constexpr const char* RemoteMapOrderKey = "Map_Order_List"; // remote value

    // The courts, each with its five slots linked.
    static AllMaps_SO& Instance();
    static void Unload(); // both catalogues

    std::vector<Map_SO*> map_SOs;
    const std::vector<Map_SO*>& Map_SOs() const { return map_SOs; }

    // The courts in the order of the ids, then every court the order lacks, in authored order;
    // unknown and repeated ids are dropped, so no court is lost or listed twice. Courts are
    // numbered by their new position.
    void ReArrangeById(const std::vector<int>& order);
    // Writes the current order to "MapOrderData" (the store's next flush makes it durable).
    void SaveMapOrder() const;
    // The saved order; empty when none is saved or the saved text is not an order (logged).
    MapOrder LoadMapOrder() const;
    // Applies a non-empty saved order and saves it completed; with none the authored order stays.
    void SetMapOrderFromLoadedData();
    // First session: takes the remote "Map_Order_List" when it is a valid order, else the
    // authored order stands; the resulting order is saved either way.
    void SetMapOrderFromRemoteConfig();

    // The order in a text ({"mapOrder": [ids]}); none unless it is exactly that shape.
    static std::optional<MapOrder> ParseMapOrder(const std::string& text);

    // {"map_SOs": [court, ...]}; ids must be unique.
    void Load(const engine::DataReader& data);

private:
    void LinkSlots(AllSlots_SO& slots);

    std::vector<std::unique_ptr<Map_SO>> courts_; // authored order
    bool slotsLinked_ = false;
};
