#pragma once

#include "engine/assets/AssetOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class AssetCatalogue;
class Image;
} // namespace engine

// An image whose sprite is loaded by asset reference from the asset catalogue, answering later. A
// sprite asset is a document whose "sprite" field names the sprite and whose optional "color"
// ("#RRGGBB") tints it (the stand-in art is flat colour). It holds at most one loaded sprite,
// never loads the reference it already shows, and lets go of it (and of its tint) when the
// reference changes, when it is disabled or destroyed, or on request. A load overtaken by another, or by an
// unload, is released unseen, so a reused list item never shows a picture it no longer stands for.
class AsyncImageSpriteSetter : public engine::Component {
public:
    engine::Handle<engine::Image> image;
    engine::AssetCatalogue* catalogue = nullptr; // none: the shared one

    // The catalogue of the running game, used by every setter given none of its own; the host
    // installs its own while it lives.
    static void SetSharedCatalogue(engine::AssetCatalogue* shared);
    static engine::AssetCatalogue* SharedCatalogue();

    // ref: the sprite asset's address; empty shows none.
    void Init(const std::string& ref);
    void ManualUnload();
    void OnDisable() override;
    void OnDestroy() override;

    const std::string& assetReferenceSprite() const { return assetReferenceSprite_; }
    bool loaded() const { return loaded_; }

private:
    engine::AssetCatalogue* Catalogue() const { return catalogue ? catalogue : SharedCatalogue(); }
    void Load();
    void Unload();
    void OnLoaded(engine::AssetOperation& operation);
    void ReleasePending();

    std::string assetReferenceSprite_;
    std::string savedSprite_;
    std::optional<engine::Color> untinted_; // the image's own colour while a tint is shown
    engine::AssetHandle op_;
    std::uint64_t completion_ = 0;
    bool loaded_ = false;
};
