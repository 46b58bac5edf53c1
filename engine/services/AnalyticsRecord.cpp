#include "engine/services/AnalyticsRecord.h"

#include <chrono>

namespace engine {

JsonLine* AnalyticsRecord::Start(std::string_view call) {
    JsonLine* line = file_.Claim();
    if (!line) return nullptr;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    line->Key("time");
    line->Integer(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    line->Key("call");
    line->Text(call);
    return line;
}

} // namespace engine
