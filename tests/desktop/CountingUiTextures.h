#pragma once

#include "engine/desktop/UiTextures.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qvtest {

// UI textures that are only counted: each made one has a new id and remembers the pixels it was
// made from, so that a test can tell which atlas or image a draw command uses.
class CountingUiTextures : public engine::desktop::UiTextures {
public:
    struct Made {
        ImTextureID id;
        bool coverage;
        int width, height;
        const std::uint8_t* pixels;
    };

    ImTextureID CreateCoverage(int width, int height, const std::uint8_t* coverage) override {
        return Add(true, width, height, coverage);
    }
    ImTextureID CreateRgba(int width, int height, const std::uint8_t* rgba) override {
        return Add(false, width, height, rgba);
    }
    void Destroy(ImTextureID texture) override {
        destroyed.push_back(texture);
        std::erase_if(live, [texture](const Made& made) { return made.id == texture; });
    }

    // The live texture made from these pixels, or null.
    const Made* MadeFrom(const std::uint8_t* pixels) const {
        const auto found = std::find_if(live.begin(), live.end(), [pixels](const Made& m) { return m.pixels == pixels; });
        return found == live.end() ? nullptr : &*found;
    }

    std::vector<Made> live;
    std::vector<ImTextureID> destroyed;
    int made = 0;

private:
    ImTextureID Add(bool coverage, int width, int height, const std::uint8_t* pixels) {
        ++made;
        const auto id = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(0x1000 + made));
        live.push_back({id, coverage, width, height, pixels});
        return id;
    }
};

} // namespace qvtest
