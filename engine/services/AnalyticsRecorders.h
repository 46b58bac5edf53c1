#pragma once

#include "engine/services/AttributionRecorder.h"
#include "engine/services/GameAnalyticsRecorder.h"
#include "engine/services/ProductAnalyticsRecorder.h"

#include <filesystem>

namespace engine {

// The three analytics stand-ins, each recording in its own JSON-lines file of one folder.
struct AnalyticsRecorders {
    static constexpr const char* kGameAnalyticsFile = "game_analytics.jsonl";
    static constexpr const char* kProductAnalyticsFile = "product_analytics.jsonl";
    static constexpr const char* kAttributionFile = "attribution.jsonl";

    explicit AnalyticsRecorders(const std::filesystem::path& folder, JsonLinesFile::Limits limits = {})
        : game(folder / kGameAnalyticsFile, limits), product(folder / kProductAnalyticsFile, limits),
          attribution(folder / kAttributionFile, limits) {}

    // Waits until everything recorded so far is in the files.
    void Flush() {
        game.Flush();
        product.Flush();
        attribution.Flush();
    }

    GameAnalyticsRecorder game;
    ProductAnalyticsRecorder product;
    AttributionRecorder attribution;
};

} // namespace engine
