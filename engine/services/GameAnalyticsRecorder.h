#pragma once

#include "engine/services/AnalyticsRecord.h"

#include <filesystem>
#include <string_view>

namespace engine {

// The stand-in of a game-analytics service, which takes design events (a text of ':'-separated
// parts, optionally with a number) and three custom dimensions that tag later events. It records
// each call as a JSON line in its file:
//   {"time":...,"call":"initialise"}
//   {"time":...,"call":"design_event","event":"Tutorial:StepsStart:Intro_2","value":34.0}
//   {"time":...,"call":"custom_dimension","slot":1,"value":"TutorialComplete"}
// Main thread only; a call never blocks and allocates nothing.
class GameAnalyticsRecorder {
public:
    explicit GameAnalyticsRecorder(std::filesystem::path file, JsonLinesFile::Limits limits = {})
        : record_(std::move(file), limits) {}

    void Initialise();
    void DesignEvent(std::string_view event);
    void DesignEvent(std::string_view event, float value);
    // slot: 1, 2 or 3; other slots are not recorded.
    void SetCustomDimension(int slot, std::string_view value);

    void Flush() { record_.Flush(); }
    const std::filesystem::path& Path() const { return record_.Path(); }

private:
    AnalyticsRecord record_;
};

} // namespace engine
