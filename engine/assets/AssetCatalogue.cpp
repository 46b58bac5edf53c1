/*
 * Serves requests to load templates, create instances and load or unload scenes as delayed work.
 * Each public request returns its handle at once and queues a function; Poll, called from the
 * loop's input step, runs it when its frame has come and records the outcome in the handle.
 * AssetErrors thrown by the work are caught there and become a Failed status. A handle can be
 * released before its work runs, so the loading and instantiating work checks released_ and gives
 * up what it has just made.
 */
#include "engine/assets/AssetCatalogue.h"

#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

AssetCatalogue::AssetCatalogue(Loop& loop, SceneManager& scenes, ResourceLoader& content)
    : loop_(loop), scenes_(scenes), content_(content) {
    // The callback captures this, so the catalogue must stay alive for as long as the loop can
    // call it.
    loop_.OnInput([this] { Poll(); });
}

void AssetCatalogue::Schedule(std::function<void()> work) {
    // With a delay of 2, work requested in frame 10 is due in frame 12.
    scheduled_.push_back({loop_.frameCount() + static_cast<std::uint64_t>(delayFrames_), std::move(work)});
}

void AssetCatalogue::Poll() {
    const std::uint64_t frame = loop_.frameCount();
    // Work scheduled while running comes due in a later frame, so take out what is due first.
    auto split = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                       [frame](const Scheduled& s) { return s.dueFrame > frame; });
    due_.assign(std::make_move_iterator(split), std::make_move_iterator(scheduled_.end()));
    scheduled_.erase(split, scheduled_.end());
    for (Scheduled& s : due_) s.work();
    // Destroys the finished functions, along with the handle copies they captured.
    due_.clear();
}

ResourceLoader::Document AssetCatalogue::LoadTemplate(const std::string& address) {
    std::string name = address;
    // The extension is removed only when something is left before it, so an address that is
    // nothing but the extension stays whole.
    if (name.size() > kTemplateExtension.size() && name.ends_with(kTemplateExtension))
        name.resize(name.size() - kTemplateExtension.size());
    return content_.Load("objects/" + name);
}

AssetHandle AssetCatalogue::LoadAsync(std::string address) {
    AssetHandle handle(new AssetOperation(AssetOperation::Kind::Asset, std::move(address)));
    Schedule([this, handle] {
        try {
            handle->asset_ = LoadTemplate(handle->address_);
        } catch (const AssetError& e) {
            handle->Finish(AsyncStatus::Failed, e.what());
            return;
        }
        // The handle was released while the work was waiting. Release had no document to drop at
        // that time, so it is dropped here, and the status is set directly instead of through
        // Finish.
        if (handle->released_) {
            handle->asset_.reset();
            handle->status_ = AsyncStatus::Succeeded;
            return;
        }
        handle->Finish(AsyncStatus::Succeeded, {});
    });
    return handle;
}

AssetHandle AssetCatalogue::InstantiateAsync(std::string address, GameObject* parent, Vector3 position,
                                             Quaternion rotation) {
    AssetHandle handle(new AssetOperation(AssetOperation::Kind::Instance, std::move(address)));
    const Handle<GameObject> parentHandle(parent);
    // An empty handle alone cannot tell "no parent was asked for" from "the parent has since been
    // destroyed". The first creates a root object, while the second must fail.
    const bool hasParent = parent != nullptr;
    Schedule([this, handle, parentHandle, hasParent, position, rotation] {
        if (hasParent && !parentHandle) {
            handle->Finish(AsyncStatus::Failed, "instance of \"" + handle->address_ + "\": its parent is gone");
            return;
        }
        BuiltObjects built;
        try {
            const ResourceLoader::Document document = LoadTemplate(handle->address_);
            // The builder reads a list of objects, so the single template is wrapped in an array
            // of one.
            const nlohmann::json list = nlohmann::json::array({*document});
            built = scenes_.builder().Build(DataReader(list, "objects/" + handle->address_), parentHandle.Get(),
                                            document->value("colors", nlohmann::json::object()));
        } catch (const AssetError& e) {
            handle->Finish(AsyncStatus::Failed, e.what());
            return;
        }
        GameObject& root = *built.roots.front();
        // Placement and adoption into a scene come before Activate, so that code run by activation
        // finds the object in its final place.
        root.localPosition = position;
        root.localRotation = rotation;
        if (!hasParent) scenes_.Adopt(root);
        ObjectBuilder::Activate(built);
        handle->instance_ = &root;
        // Covers a release before this work ran and one made during Activate. In both cases
        // instance_ was still empty when Release looked at it, so the new object has to be
        // destroyed here.
        if (handle->released_) {
            root.scene().Destroy(root);
            handle->status_ = AsyncStatus::Succeeded;
            return;
        }
        handle->Finish(AsyncStatus::Succeeded, {});
    });
    return handle;
}

AssetHandle AssetCatalogue::LoadSceneAsync(std::string sceneName) {
    AssetHandle handle(new AssetOperation(AssetOperation::Kind::Scene, std::move(sceneName)));
    Schedule([this, handle] {
        try {
            // For scene requests address_ holds the scene's name, which UnloadSceneAsync later
            // copies from the handle.
            scenes_.Load(handle->address_);
        } catch (const AssetError& e) {
            handle->Finish(AsyncStatus::Failed, e.what());
            return;
        }
        handle->Finish(AsyncStatus::Succeeded, {});
    });
    return handle;
}

AssetHandle AssetCatalogue::UnloadSceneAsync(const AssetHandle& sceneHandle) {
    const std::string name = sceneHandle ? sceneHandle->address_ : std::string{};
    AssetHandle handle(new AssetOperation(AssetOperation::Kind::SceneUnload, name));
    // Judged at the time of the call, before the next statement marks the scene handle as
    // released. The queued work uses this result and does not look at the scene handle again.
    const bool loadedByIt = sceneHandle && sceneHandle->kind_ == AssetOperation::Kind::Scene &&
                            sceneHandle->IsValid() && sceneHandle->status_ == AsyncStatus::Succeeded;
    if (sceneHandle) sceneHandle->released_ = true;
    Schedule([this, handle, loadedByIt] {
        // A null handle, one of another kind or one whose load has not succeeded fails here
        // without calling Unload. The failure is reported through the new handle, in a later Poll
        // like every other result.
        if (loadedByIt && scenes_.Unload(handle->address_))
            handle->Finish(AsyncStatus::Succeeded, {});
        else
            handle->Finish(AsyncStatus::Failed, "unload of \"" + handle->address_ + "\": no such loaded scene");
    });
    return handle;
}

void AssetCatalogue::Release(const AssetHandle& handle) {
    if (!handle || handle->released_) return;
    // Set before anything is torn down, so that a second Release, even one made while the instance
    // is being destroyed, returns at once. Work still in the queue sees the flag when its turn
    // comes.
    handle->released_ = true;
    handle->completions_.clear();
    handle->asset_.reset();
    if (GameObject* instance = handle->instance_.Get()) instance->scene().Destroy(*instance);
}

} // namespace engine
