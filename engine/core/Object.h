#pragma once

#include "engine/core/ObjectId.h"

namespace engine {

// Base of everything a Handle can point at: game objects and their components.
class Object {
public:
    Object() : id_(ObjectRegistry::Register(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { ObjectRegistry::Release(id_); }

    ObjectId GetObjectId() const { return id_; }

protected:
    // Marks the object dead for every handle before its memory goes away.
    void ReleaseId() { ObjectRegistry::Release(id_); }

private:
    ObjectId id_;
};

} // namespace engine
