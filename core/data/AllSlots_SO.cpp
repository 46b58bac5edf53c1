#include "core/data/AllSlots_SO.h"

#include "core/data/AllMaps_SO.h"
#include "core/data/Card_Base_SO.h"

AllSlots_SO& AllSlots_SO::Instance() {
    auto& slots = DataAsset<AllSlots_SO>::Instance();
    AllMaps_SO::Instance(); // links the courts and their slots
    return slots;
}

void AllSlots_SO::Unload() {
    DataAsset<AllMaps_SO>::Unload();
    DataAsset<AllSlots_SO>::Unload();
}

void AllSlots_SO::Load(const engine::DataReader& data) {
    const auto list = data["AllSlots"];
    slots_ = LoadDefinitionList<Slot_SO>(list);
    AllSlots = Pointers(slots_);
    file_ = data.File();
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const auto court = list.At(i)["map"];
        courtLinks_.push_back({court.Int(), court.Path()});
    }
}
