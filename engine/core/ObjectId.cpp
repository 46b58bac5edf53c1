#include "engine/core/ObjectId.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
    void* object = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

Table& TheTable() {
    static Table table;
    return table;
}
} // namespace

ObjectId ObjectRegistry::Register(Object* object) {
    Table& t = TheTable();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].object = object;
    ++t.live;
    return ObjectId{index, t.slots[index].generation};
}

void ObjectRegistry::Release(ObjectId id) {
    Table& t = TheTable();
    if (!id.IsSet() || id.index >= t.slots.size()) return;
    Slot& slot = t.slots[id.index];
    if (slot.generation != id.generation || !slot.object) return;
    slot.object = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    t.free.push_back(id.index);
    --t.live;
}

void* ObjectRegistry::Resolve(ObjectId id) {
    const Table& t = TheTable();
    if (!id.IsSet() || id.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t ObjectRegistry::LiveCount() { return TheTable().live; }

} // namespace engine
