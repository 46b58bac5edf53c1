#include "engine/core/ObjectId.h"

namespace engine {

ObjectId ObjectRegistry::Register(Object* object) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].object = object;
    ++live_;
    return ObjectId{index, slots_[index].generation};
}

void ObjectRegistry::Release(ObjectId id) {
    if (!id.IsSet() || id.index >= slots_.size()) return;
    Slot& slot = slots_[id.index];
    if (slot.generation != id.generation || !slot.object) return;
    slot.object = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(id.index);
    --live_;
}

} // namespace engine
