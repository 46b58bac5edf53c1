/*
 * Writes one record per call: record_.Start opens a line, the method adds its keys in a fixed
 * order, and record_.Finish closes it. When Start gives null, the call returns without a Finish.
 * The collecting_ flag turns events and user properties away before a line is started.
 */
#include "engine/services/ProductAnalyticsRecorder.h"

namespace engine {

void ProductAnalyticsRecorder::SetCollectionEnabled(bool enabled) {
    // Set before the line is started, so the switch takes effect even when it cannot be recorded.
    collecting_ = enabled;
    JsonLine* line = record_.Start("collection");
    if (!line) return;
    line->Key("enabled");
    line->Bool(enabled);
    record_.Finish();
}

void ProductAnalyticsRecorder::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    if (!collecting_) return;
    JsonLine* line = record_.Start("event");
    if (!line) return;
    line->Key("event");
    line->Text(name);
    // An event without parameters has no "params" key at all, not an empty object.
    if (!parameters.empty()) {
        line->Key("params");
        line->BeginObject();
        for (const Parameter& parameter : parameters) {
            line->Key(parameter.name);
            switch (parameter.kind) {
            case Parameter::Kind::Text: line->Text(parameter.text); break;
            case Parameter::Kind::Integer: line->Integer(parameter.integer); break;
            case Parameter::Kind::Double: line->Number(parameter.number); break;
            }
        }
        line->EndObject();
    }
    record_.Finish();
}

void ProductAnalyticsRecorder::SetUserProperty(std::string_view name, std::string_view value) {
    if (!collecting_) return;
    JsonLine* line = record_.Start("user_property");
    if (!line) return;
    line->Key("name");
    line->Text(name);
    line->Key("value");
    line->Text(value);
    record_.Finish();
}

void ProductAnalyticsRecorder::SetCrashKey(std::string_view key, std::string_view value) {
    JsonLine* line = record_.Start("crash_key");
    if (!line) return;
    line->Key("key");
    line->Text(key);
    line->Key("value");
    line->Text(value);
    record_.Finish();
}

} // namespace engine
