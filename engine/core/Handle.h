#pragma once

#include "engine/core/Object.h"

namespace engine {

// A reference to a scene object or component that reads as none once it is destroyed.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : id_(object ? object->GetObjectId() : ObjectId{}) {} // NOLINT: implicit by design

    T* Get() const { return static_cast<T*>(static_cast<Object*>(id_.Resolve())); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }

    friend bool operator==(const Handle&, const Handle&) = default;

private:
    ObjectId id_;
};

} // namespace engine
