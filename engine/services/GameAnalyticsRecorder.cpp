#include "engine/services/GameAnalyticsRecorder.h"

namespace engine {

void GameAnalyticsRecorder::Initialise() {
    if (record_.Start("initialise")) record_.Finish();
}

void GameAnalyticsRecorder::DesignEvent(std::string_view event) {
    JsonLine* line = record_.Start("design_event");
    if (!line) return;
    line->Key("event");
    line->Text(event);
    record_.Finish();
}

void GameAnalyticsRecorder::DesignEvent(std::string_view event, float value) {
    JsonLine* line = record_.Start("design_event");
    if (!line) return;
    line->Key("event");
    line->Text(event);
    line->Key("value");
    line->Number(value);
    record_.Finish();
}

void GameAnalyticsRecorder::SetCustomDimension(int slot, std::string_view value) {
    if (slot < 1 || slot > 3) return;
    JsonLine* line = record_.Start("custom_dimension");
    if (!line) return;
    line->Key("slot");
    line->Integer(slot);
    line->Key("value");
    line->Text(value);
    record_.Finish();
}

} // namespace engine
