#pragma once

#include "engine/assets/DataReader.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Finds the objects of the tree being built, so that a component can link to them by path
// ("Hoop/ThrowTarget"); the first segment names a root object of that tree.
class BuildLinks {
public:
    virtual ~BuildLinks() = default;
    virtual GameObject* Find(std::string_view path) const = 0;
    // Like Find, but a missing object fails the build with the field's path.
    GameObject& Require(const DataReader& field) const;
};

// The game's component types that authored objects may name. Each factory adds its component to
// the object and reads its own fields; the engine knows none of the game's types.
class ComponentRegistry {
public:
    using Factory = std::function<void(GameObject& object, const DataReader& fields, const BuildLinks& links)>;

    void Register(std::string typeName, Factory factory);
    // The factory of a type, or none.
    const Factory* Find(std::string_view typeName) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

} // namespace engine
