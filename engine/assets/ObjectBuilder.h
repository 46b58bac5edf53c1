#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataReader.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// Objects built from their authored description, still inactive until Activate.
struct BuiltObjects {
    std::vector<GameObject*> roots;
    std::vector<bool> rootsActive;     // as authored
    std::vector<std::string> problems; // what was authored but could not be made (reported, not fatal)
};

// Builds object trees from authored JSON; scenes and templates share the form. An object has a
// "name", and optionally "tag", "active", "position", "rotation" (Euler degrees), "scale", "mesh",
// "colliders", "rigidbody", "components" (game components by type name, each with its own fields)
// and "children". Colours are [r, g, b] or [r, g, b, a], or "$name" for an entry of the palette.
class ObjectBuilder {
public:
    ObjectBuilder(Scene& scene, const ComponentRegistry& registry);

    // Builds every object of the list under parent (none: as roots). A malformed description throws
    // AssetError and leaves nothing behind; a component type nobody registered is logged and listed
    // in problems, and the object is built without it.
    BuiltObjects Build(const DataReader& objects, GameObject* parent, const nlohmann::json& palette) const;
    // Activates the roots as authored: their components wake and are enabled.
    static void Activate(const BuiltObjects& built);

private:
    Scene& scene_;
    const ComponentRegistry& registry_;
};

} // namespace engine
