#pragma once

#include "engine/services/AnalyticsRecord.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace engine {

// The stand-in of a product-analytics service (named events with typed parameters, user
// properties, and a switch for collection) and of the crash reporter of the same platform (custom
// keys attached to crash reports). It records each call as a JSON line in its file:
//   {"time":...,"call":"collection","enabled":true}
//   {"time":...,"call":"event","event":"TutorialStepStart","params":{"StepID":"Intro_2","seconds":34.0}}
//   {"time":...,"call":"user_property","name":"Tutorial","value":"Complete"}
//   {"time":...,"call":"crash_key","key":"button","value":"UpgradeAllStats"}
// Parameters keep their kind: texts are JSON texts, integers are written without a point and
// doubles always with one. While collection is off (as it is until switched on) events and user
// properties are not collected; crash keys are kept regardless. Main thread only; a call never
// blocks and allocates nothing.
class ProductAnalyticsRecorder {
public:
    struct Parameter {
        enum class Kind { Text, Integer, Double };
        std::string_view name;
        Kind kind = Kind::Text;
        std::string_view text;
        std::int64_t integer = 0;
        double number = 0;

        static Parameter OfText(std::string_view name, std::string_view text) { return {name, Kind::Text, text, 0, 0}; }
        static Parameter OfInteger(std::string_view name, std::int64_t value) { return {name, Kind::Integer, {}, value, 0}; }
        static Parameter OfDouble(std::string_view name, double value) { return {name, Kind::Double, {}, 0, value}; }
    };

    explicit ProductAnalyticsRecorder(std::filesystem::path file, JsonLinesFile::Limits limits = {})
        : record_(std::move(file), limits) {}

    void SetCollectionEnabled(bool enabled);
    bool CollectionEnabled() const { return collecting_; }

    void LogEvent(std::string_view name, std::span<const Parameter> parameters = {});
    void SetUserProperty(std::string_view name, std::string_view value);
    void SetCrashKey(std::string_view key, std::string_view value);

    void Flush() { record_.Flush(); }
    const std::filesystem::path& Path() const { return record_.Path(); }

private:
    AnalyticsRecord record_;
    bool collecting_ = false;
};

} // namespace engine
