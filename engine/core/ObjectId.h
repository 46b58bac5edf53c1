#pragma once

#include <cstdint>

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
    static void* Resolve(ObjectId id); // the registered Object*
    static std::size_t LiveCount();
};

inline bool ObjectId::IsAlive() const { return ObjectRegistry::Resolve(*this) != nullptr; }
inline void* ObjectId::Resolve() const { return ObjectRegistry::Resolve(*this); }

} // namespace engine
