#include "core/text/VDebug.h"

#include "engine/core/Log.h"

#include <sstream>

namespace {
bool debugModeFlag = true;

#ifdef QV_DEBUG_OPTIONS
constexpr bool kDebugBuild = true;
#else
constexpr bool kDebugBuild = false;
#endif

bool ShouldWrite(bool forced) { return forced || VDebug::IsDebugModeEnable(); }

std::string Compose(std::string_view prefix, std::string_view message, const std::optional<std::string>* value) {
    std::string line;
    line.reserve(prefix.size() + message.size() + 16);
    line.append(prefix).append(message);
    if (value) {
        line.append(": ");
        if (value->has_value()) line.append(**value);
    }
    return line;
}

template <typename Number>
std::string NumberText(Number n) {
    std::ostringstream out;
    out << n;
    return out.str();
}
} // namespace

bool VDebug::IsDebugModeEnable() { return kDebugBuild && debugModeFlag; }
void VDebug::SetDebugModeEnable(bool enabled) { debugModeFlag = enabled; }

void VDebug::Log(std::string_view message, bool forced) {
    if (ShouldWrite(forced)) engine::Log::Info(Compose(LogPrefix, message, nullptr));
}
void VDebug::Log(int message, bool forced) {
    if (ShouldWrite(forced)) engine::Log::Info(Compose(LogPrefix, NumberText(message), nullptr));
}
void VDebug::Log(float message, bool forced) {
    if (ShouldWrite(forced)) engine::Log::Info(Compose(LogPrefix, NumberText(message), nullptr));
}
void VDebug::Log(std::string_view message, const std::optional<std::string>& value, bool forced) {
    if (ShouldWrite(forced)) engine::Log::Info(Compose(LogPrefix, message, &value));
}
void VDebug::LogWarning(std::string_view message, bool forced) {
    if (ShouldWrite(forced)) engine::Log::Warning(Compose(LogPrefix, message, nullptr));
}
void VDebug::LogWarning(std::string_view message, const std::optional<std::string>& value, bool forced) {
    if (ShouldWrite(forced)) engine::Log::Warning(Compose(LogPrefix, message, &value));
}
void VDebug::LogError(std::string_view message, bool forced) {
    if (ShouldWrite(forced)) engine::Log::Error(Compose(LogErrorPrefix, message, nullptr));
}
void VDebug::LogError(std::string_view message, const std::optional<std::string>& value, bool forced) {
    if (ShouldWrite(forced)) engine::Log::Error(Compose(LogErrorPrefix, message, &value));
}
