#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

// A generation-checked identity of a live engine object. Once the object is destroyed its slot's
// generation moves on, so every id that was taken of it reads as dead.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0: no object

    bool IsSet() const { return generation != 0; }
    bool IsAlive() const;
    void* Resolve() const;

    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

// The table behind ObjectId: one slot per live object, reused after a destroy.
class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    static void Release(ObjectId id);
    // The registered Object*. Inline: handles resolve many times a frame.
    static void* Resolve(ObjectId id) {
        if (!id.IsSet() || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static std::size_t LiveCount() { return live_; }

private:
    struct Slot {
        void* object = nullptr;
        std::uint32_t generation = 1;
    };
    // Constant-initialised, so they exist before any object registers and outlive every one.
    static constinit inline std::vector<Slot> slots_;
    static constinit inline std::vector<std::uint32_t> free_;
    static constinit inline std::size_t live_ = 0;
};

inline bool ObjectId::IsAlive() const { return ObjectRegistry::Resolve(*this) != nullptr; }
inline void* ObjectId::Resolve() const { return ObjectRegistry::Resolve(*this); }

} // namespace engine
