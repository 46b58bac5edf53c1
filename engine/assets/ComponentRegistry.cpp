/*
 * Turns names from authored data into scene objects and component factories; an object that is not
 * found fails the build, an unknown factory gives null.
 */
#include "engine/assets/ComponentRegistry.h"

namespace engine {

GameObject& BuildLinks::Require(const DataReader& field) const {
    const std::string path = field.String();
    GameObject* found = Find(path);
    if (!found) field.Fail("no object \"" + path + "\" in this scene");
    return *found;
}

void ComponentRegistry::Register(std::string typeName, Factory factory) {
    // A second registration under the same name replaces the first.
    factories_[std::move(typeName)] = std::move(factory);
}

const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view typeName) const {
    auto it = factories_.find(typeName);
    return it == factories_.end() ? nullptr : &it->second;
}

} // namespace engine
