#pragma once

#include "engine/assets/AssetOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <string>

namespace engine {
class AssetCatalogue;
class Image;
} // namespace engine

// An image whose sprite is loaded by asset reference from the asset catalogue, answering later. A
// sprite asset is a document whose "sprite" field names the sprite. It holds at most one loaded
// sprite, never loads the reference it already shows, and lets go of it when the reference
// changes, when it is disabled, or on request. A load overtaken by another, or by an unload, is
// released unseen, so a reused list item never shows a picture it no longer stands for.
class AsyncImageSpriteSetter : public engine::Component {
public:
    engine::Handle<engine::Image> image;
    engine::AssetCatalogue* catalogue = nullptr;

    // ref: the sprite asset's address; empty shows none.
    void Init(const std::string& ref);
    void ManualUnload();
    void OnDisable() override;

    const std::string& assetReferenceSprite() const { return assetReferenceSprite_; }
    bool loaded() const { return loaded_; }

private:
    void Load();
    void Unload();
    void OnLoaded(engine::AssetOperation& operation);
    void ReleasePending();

    std::string assetReferenceSprite_;
    std::string savedSprite_;
    engine::AssetHandle op_;
    std::uint64_t completion_ = 0;
    bool loaded_ = false;
};
