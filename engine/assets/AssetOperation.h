#pragma once

#include "engine/assets/ResourceLoader.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class AsyncStatus { InProgress, Succeeded, Failed };

// One request to the asset catalogue. It completes in a later frame than the one that made it,
// with Succeeded or Failed (an unknown address fails; it never stays in progress).
class AssetOperation {
public:
    enum class Kind { Asset, Instance, Scene, SceneUnload };
    using Completion = std::function<void(AssetOperation&)>;

    Kind kind() const { return kind_; }
    const std::string& address() const { return address_; }
    bool IsDone() const { return status_ != AsyncStatus::InProgress; }
    AsyncStatus status() const { return status_; }
    const std::string& error() const { return error_; }
    // False once released: a released handle gives nothing and releasing it again does nothing.
    bool IsValid() const { return !released_; }

    // The made object (Instance), none once it is destroyed or released.
    GameObject* instance() const;
    // The template's document (Asset).
    const ResourceLoader::Document& asset() const { return asset_; }

    // Called when the operation completes; at once when it has completed already.
    std::uint64_t AddCompleted(Completion completion);
    void RemoveCompleted(std::uint64_t id);

private:
    friend class AssetCatalogue;

    AssetOperation(Kind kind, std::string address) : kind_(kind), address_(std::move(address)) {}
    void Finish(AsyncStatus status, std::string error);

    Kind kind_;
    std::string address_;
    AsyncStatus status_ = AsyncStatus::InProgress;
    std::string error_;
    bool released_ = false;
    Handle<GameObject> instance_;
    ResourceLoader::Document asset_;
    std::vector<std::pair<std::uint64_t, Completion>> completions_;
    std::uint64_t nextCompletion_ = 1;
};

using AssetHandle = std::shared_ptr<AssetOperation>;

} // namespace engine
