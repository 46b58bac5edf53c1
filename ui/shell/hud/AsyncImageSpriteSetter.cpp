/*
 * Loads a sprite document by address and puts its sprite and optional tint on an image. Init drops
 * the old reference through Unload and starts a load, whose completion callback leads to OnLoaded.
 * The operation handle, the callback id and the loaded flag together tell Unload whether to cancel
 * a pending load or release a finished one.
 */
#include "ui/shell/hud/AsyncImageSpriteSetter.h"

#include "core/data/GameContstansHolder_SO.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/DataReader.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {
engine::AssetCatalogue* sharedCatalogue = nullptr;
}

void AsyncImageSpriteSetter::SetSharedCatalogue(engine::AssetCatalogue* shared) { sharedCatalogue = shared; }
engine::AssetCatalogue* AsyncImageSpriteSetter::SharedCatalogue() { return sharedCatalogue; }

void AsyncImageSpriteSetter::Init(const std::string& ref) {
    const engine::Image* shown = image.Get();
    // True when other code has put a different sprite on the image; the same reference is then
    // loaded again. An empty sprite does not count, so repeating a reference neither restarts a
    // load in flight nor retries one that failed.
    const bool replaced = shown && !shown->sprite.empty() && shown->sprite != savedSprite_;
    if (ref == assetReferenceSprite_ && !replaced) return;
    // Must come before the assignment, because Unload clears the stored reference.
    Unload();
    assetReferenceSprite_ = ref;
    Load();
}

void AsyncImageSpriteSetter::Load() {
    engine::AssetCatalogue* source = Catalogue();
    if (assetReferenceSprite_.empty() || !source) return;
    op_ = source->LoadAsync(assetReferenceSprite_);
    // Lets the callback tell its own operation from any other; the handle covers a setter that has
    // been destroyed.
    const engine::AssetOperation* mine = op_.get();
    // Checked, not trusted: the answer reaches only a setter that is still here.
    completion_ = op_->AddCompleted([self = engine::Handle<AsyncImageSpriteSetter>(this), mine](engine::AssetOperation& operation) {
        if (AsyncImageSpriteSetter* setter = self.Get(); setter && &operation == mine) setter->OnLoaded(operation);
    });
}

void AsyncImageSpriteSetter::OnLoaded(engine::AssetOperation& operation) {
    completion_ = 0;
    // Set before the checks, so that Unload also considers a finished load that failed or held no
    // sprite for release.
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
    engine::Image* shown = image.Get();
    if (!shown) return;
    shown->sprite = savedSprite_;
    if (!document->contains("color")) return;
    try {
        const engine::Color tint = datatables::ReadColor(engine::DataReader(*document, operation.address())["color"]);
        // Saved only once the colour has been read: a malformed one throws first, leaving the
        // sprite shown untinted and nothing to restore.
        untinted_ = shown->color;
        shown->color = tint;
    } catch (const std::exception& error) {
        engine::Log::Warning(engine::Log::Excerpt(operation.address()) + ": " + error.what());
    }
}

// A load still in flight is let go unseen, so that it cannot show its picture later.
void AsyncImageSpriteSetter::ReleasePending() {
    if (!op_ || op_->IsDone()) return;
    // The callback is removed before the release, so that the release cannot bring its answer
    // here.
    if (completion_) op_->RemoveCompleted(completion_);
    completion_ = 0;
    if (engine::AssetCatalogue* source = Catalogue()) source->Release(op_);
}

void AsyncImageSpriteSetter::Unload() {
    ReleasePending();
    engine::AssetCatalogue* source = Catalogue();
    // A load just released above still has loaded_ false, so it is not released twice.
    if (loaded_ && op_ && op_->IsValid() && op_->IsDone() && source) source->Release(op_);
    loaded_ = false;
    op_.reset();
    if (engine::Image* shown = image.Get()) {
        shown->sprite.clear();
        if (untinted_) shown->color = *untinted_;
    }
    untinted_.reset();
    assetReferenceSprite_.clear();
    savedSprite_.clear();
}

void AsyncImageSpriteSetter::ManualUnload() { Unload(); }

void AsyncImageSpriteSetter::OnDisable() { Unload(); }

// A setter destroyed while disabled (an item made hidden, then thrown away) saw no OnDisable since
// its last load: that load is let go here.
void AsyncImageSpriteSetter::OnDestroy() { Unload(); }
