/*
 * Holds one request's completion callbacks until its outcome is set, then runs each once in the
 * order they were added.
 */
#include "engine/assets/AssetOperation.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

GameObject* AssetOperation::instance() const { return instance_.Get(); }

std::uint64_t AssetOperation::AddCompleted(Completion completion) {
    if (IsDone()) {
        completion(*this);
        // Ids start at 1, so 0 names no stored callback and removing it does nothing.
        return 0;
    }
    const std::uint64_t id = nextCompletion_++;
    completions_.emplace_back(id, std::move(completion));
    return id;
}

void AssetOperation::RemoveCompleted(std::uint64_t id) {
    std::erase_if(completions_, [id](const auto& entry) { return entry.first == id; });
}

void AssetOperation::Finish(AsyncStatus status, std::string error) {
    status_ = status;
    error_ = std::move(error);
    // Moved out first, so callbacks may add or remove completions without disturbing the loop
    // below.
    auto completions = std::move(completions_);
    completions_.clear();
    for (auto& [id, completion] : completions) completion(*this);
}

} // namespace engine
