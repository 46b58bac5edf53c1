#pragma once

#include <optional>
#include <string>
#include <string_view>

// The game's logging front. Lines are written only when the call forces it, or in a build made
// with the debug options while debug mode is on.
class VDebug {
public:
    static constexpr std::string_view LogPrefix = "VDebug Log: ";
    static constexpr std::string_view LogErrorPrefix = "VDebug Error: ";

    static bool IsDebugModeEnable();
    static void SetDebugModeEnable(bool enabled);

    static void Log(std::string_view message, bool isAlwaysWritingEnable = false);
    static void Log(int message, bool isAlwaysWritingEnable = false);
    static void Log(float message, bool isAlwaysWritingEnable = false);
    static void Log(std::string_view message, const std::optional<std::string>& value, bool isAlwaysWritingEnable = false);
    static void LogWarning(std::string_view message, bool isAlwaysWritingEnable = false);
    static void LogWarning(std::string_view message, const std::optional<std::string>& value, bool isAlwaysWritingEnable = false);
    static void LogError(std::string_view message, bool isAlwaysWritingEnable = false);
    static void LogError(std::string_view message, const std::optional<std::string>& value, bool isAlwaysWritingEnable = false);
};
