#include "engine/assets/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kMaxIncludeDepth = 8;
}

SceneManager::SceneManager(Scene& scene, ResourceLoader& content, const ComponentRegistry& registry)
    : scene_(scene), content_(content), builder_(scene, registry) {}

nlohmann::json SceneManager::Compose(const std::string& name, int depth) const {
    const std::string resource = "scenes/" + name;
    if (depth > kMaxIncludeDepth)
        throw AssetError(resource, "scene \"" + name + "\": includes nest too deep (a cycle?)");
    const auto document = content_.Load(resource);
    const DataReader reader(*document, resource);
    nlohmann::json composed{{"objects", nlohmann::json::array()}, {"colors", nlohmann::json::object()}};
    if (reader.Has("include")) composed = Compose(reader["include"].String(), depth + 1);
    if (reader.Has("colors")) {
        const DataReader colors = reader["colors"];
        if (!colors.Node().is_object()) colors.Fail("expected an object of named colours");
        for (const auto& [key, value] : colors.Node().items()) composed["colors"][key] = value;
    }
    if (reader.Has("objects")) {
        const DataReader objects = reader["objects"];
        for (std::size_t i = 0; i < objects.Size(); ++i) composed["objects"].push_back(objects.At(i).Node());
    }
    return composed;
}

const LoadedScene& SceneManager::Load(const std::string& name) {
    const nlohmann::json composed = Compose(name, 0);
    const DataReader reader(composed, "scene " + name);
    BuiltObjects built = builder_.Build(reader["objects"], nullptr, composed["colors"]);
    LoadedScene& scene = loaded_.emplace_back();
    scene.name = name;
    for (GameObject* root : built.roots) scene.roots.emplace_back(root);
    scene.problems = std::move(built.problems);
    ObjectBuilder::Activate(built);
    OnSceneLoaded.Raise(scene);
    return scene;
}

bool SceneManager::Unload(const std::string& name) {
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const LoadedScene& s) { return s.name == name; });
    if (it == loaded_.end()) return false;
    std::vector<Handle<GameObject>> roots = std::move(it->roots);
    loaded_.erase(it);
    if (active_ == name) active_.clear();
    for (const Handle<GameObject>& root : roots)
        if (GameObject* object = root.Get()) scene_.DestroyImmediate(*object);
    return true;
}

const LoadedScene* SceneManager::Find(const std::string& name) const {
    for (const LoadedScene& s : loaded_)
        if (s.name == name) return &s;
    return nullptr;
}

void SceneManager::SetActiveScene(const std::string& name) { active_ = name; }

void SceneManager::Adopt(GameObject& root) {
    for (LoadedScene& s : loaded_)
        if (s.name == active_) {
            s.roots.emplace_back(&root);
            return;
        }
}

} // namespace engine
