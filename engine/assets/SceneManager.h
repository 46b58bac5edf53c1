#pragma once

#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include <list>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// A scene built from data beside the others: its root objects and what could not be made of it.
struct LoadedScene {
    std::string name;
    std::vector<Handle<GameObject>> roots;
    std::vector<std::string> problems;
};

// Scenes as data: the document "scenes/<name>" of the content loader holds "objects" (the form of
// ObjectBuilder), optionally "colors" (the palette) and "include" (another scene document whose
// objects come first and whose palette this one's entries override), so that courts can share one
// layout and differ in colour.
class SceneManager {
public:
    SceneManager(Scene& scene, ResourceLoader& content, const ComponentRegistry& registry);

    // Builds the named scene beside those loaded, enables its objects and then raises OnSceneLoaded.
    // Throws AssetError for a missing or malformed scene; nothing of it is left then.
    const LoadedScene& Load(const std::string& name);
    // Destroys the objects of the named scene (each sees its disable and destroy); false when no
    // scene of that name is loaded.
    bool Unload(const std::string& name);
    const LoadedScene* Find(const std::string& name) const;

    // The scene that objects made without a parent join (none: the main scene, never unloaded).
    void SetActiveScene(const std::string& name);
    const std::string& activeScene() const { return active_; }
    // Makes a root object part of the active scene, so that it goes with it.
    void Adopt(GameObject& root);

    const ObjectBuilder& builder() const { return builder_; }

    Event<void(const LoadedScene&)> OnSceneLoaded;

private:
    nlohmann::json Compose(const std::string& name, int depth) const;

    Scene& scene_;
    ResourceLoader& content_;
    ObjectBuilder builder_;
    std::list<LoadedScene> loaded_; // stable: a notice handler may load another scene
    std::string active_;
};

} // namespace engine
