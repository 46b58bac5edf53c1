#pragma once

#include "engine/assets/AssetOperation.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Loop;
class SceneManager;

// Loads templates, makes instances and loads scenes by address, answering in a later frame (at the
// input step of the loop) so that callers see the same order as with a real asynchronous store.
// A template's address is its path below "objects/" in the content, with kTemplateExtension or
// without it ("Court_Street/HOOP/1.json"); a scene's address is its scene name.
class AssetCatalogue {
public:
    static constexpr std::string_view kTemplateExtension = ".json";

    AssetCatalogue(Loop& loop, SceneManager& scenes, ResourceLoader& content);

    AssetHandle LoadAsync(std::string address);
    // The instance is made under parent (none: a root of the active scene) at the given local placement.
    AssetHandle InstantiateAsync(std::string address, GameObject* parent = nullptr, Vector3 position = {},
                                 Quaternion rotation = {});
    // Loads the scene additively; its objects are enabled and the scene-loaded notice raised before
    // the completion.
    AssetHandle LoadSceneAsync(std::string sceneName);
    // Unloads the scene of a scene handle and releases that handle.
    AssetHandle UnloadSceneAsync(const AssetHandle& sceneHandle);

    // Lets go of a handle: an instance is destroyed (at the end of the frame); an operation still in
    // flight completes unseen and its instance is destroyed on arrival. Releasing a handle again, or
    // one whose instance went with its scene, does nothing.
    void Release(const AssetHandle& handle);

    // Frames between a request and its completion (at least 1).
    void SetCompletionDelayFrames(int frames) { delayFrames_ = frames < 1 ? 1 : frames; }

private:
    void Schedule(std::function<void()> work);
    void Poll();
    ResourceLoader::Document LoadTemplate(const std::string& address);

    Loop& loop_;
    SceneManager& scenes_;
    ResourceLoader& content_;
    int delayFrames_ = 1;
    struct Scheduled {
        std::uint64_t dueFrame;
        std::function<void()> work;
    };
    std::vector<Scheduled> scheduled_;
    std::vector<Scheduled> due_;
};

} // namespace engine
