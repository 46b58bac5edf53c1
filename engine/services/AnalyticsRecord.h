#pragma once

#include "engine/services/JsonLinesFile.h"

#include <filesystem>
#include <string_view>

namespace engine {

// The file an analytics stand-in records its calls in: each call is one JSON line that starts with
// the time (milliseconds since 1970, UTC) and the call's name, {"time":...,"call":"..."}, followed
// by the call's own members.
class AnalyticsRecord {
public:
    AnalyticsRecord(std::filesystem::path file, JsonLinesFile::Limits limits) : file_(std::move(file), limits) {}

    // The line of a new call, with its time and name written; none when the record is dropped.
    JsonLine* Start(std::string_view call);
    void Finish() { file_.Commit(); }

    void Flush() { file_.Flush(); }
    const std::filesystem::path& Path() const { return file_.Path(); }

private:
    JsonLinesFile file_;
};

} // namespace engine
