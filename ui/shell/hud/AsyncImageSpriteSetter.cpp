#include "ui/shell/hud/AsyncImageSpriteSetter.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

void AsyncImageSpriteSetter::Init(const std::string& ref) {
    const engine::Image* shown = image.Get();
    const bool replaced = shown && !shown->sprite.empty() && shown->sprite != savedSprite_;
    if (ref == assetReferenceSprite_ && !replaced) return;
    Unload();
    assetReferenceSprite_ = ref;
    Load();
}

void AsyncImageSpriteSetter::Load() {
    if (assetReferenceSprite_.empty() || !catalogue) return;
    op_ = catalogue->LoadAsync(assetReferenceSprite_);
    const engine::AssetOperation* mine = op_.get();
    completion_ = op_->AddCompleted([this, mine](engine::AssetOperation& operation) {
        if (&operation == mine) OnLoaded(operation);
    });
}

void AsyncImageSpriteSetter::OnLoaded(engine::AssetOperation& operation) {
    completion_ = 0;
    loaded_ = true;
    if (operation.status() != engine::AsyncStatus::Succeeded) {
        engine::Log::Warning("no sprite at " + engine::Log::Excerpt(operation.address()) + ": " + operation.error());
        return;
    }
    const auto& document = operation.asset();
    const auto sprite = document ? document->find("sprite") : nlohmann::json::const_iterator{};
    if (!document || sprite == document->end() || !sprite->is_string()) {
        engine::Log::Warning(engine::Log::Excerpt(operation.address()) + " is not a sprite");
        return;
    }
    savedSprite_ = sprite->get<std::string>();
    if (engine::Image* shown = image.Get()) shown->sprite = savedSprite_;
}

// A load still in flight is let go unseen, so that it cannot show its picture later.
void AsyncImageSpriteSetter::ReleasePending() {
    if (!op_ || op_->IsDone()) return;
    if (completion_) op_->RemoveCompleted(completion_);
    completion_ = 0;
    if (catalogue) catalogue->Release(op_);
}

void AsyncImageSpriteSetter::Unload() {
    ReleasePending();
    if (loaded_ && op_ && op_->IsValid() && op_->IsDone() && catalogue) catalogue->Release(op_);
    loaded_ = false;
    op_.reset();
    if (engine::Image* shown = image.Get()) shown->sprite.clear();
    assetReferenceSprite_.clear();
    savedSprite_.clear();
}

void AsyncImageSpriteSetter::ManualUnload() { Unload(); }

void AsyncImageSpriteSetter::OnDisable() { Unload(); }
