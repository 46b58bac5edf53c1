#include "engine/services/DesktopNotificationTimers.h"

#include "engine/core/Log.h"
#include "engine/platform/Clocks.h"
#include "engine/services/CommandRunner.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

namespace {

constexpr const char* kNotificationService = "org.freedesktop.Notifications";

// FNV-1a: a stable, short name for a folder.
std::uint32_t Hash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

std::string Hex(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// The next code point of UTF-8 text; U+FFFD for a byte that starts no well-formed sequence.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    const bool overlong = (length == 2 && code < 0x80) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0xFFFD;
    return code;
}

std::string CalendarTime(DateTime instant) {
    const DateTime utc = instant.ToUtc();
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d UTC", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                  utc.Minute(), utc.Second());
    return text;
}

} // namespace

DesktopNotificationTimers::DesktopNotificationTimers(CommandRunner& runner, const IWallClock& wallClock, std::string unitPrefix)
    : runner_(runner), wallClock_(wallClock), unitPrefix_(std::move(unitPrefix)),
      runTag_(Hex(Hash(wallClock.UtcNow().ToString()))) {}

std::string DesktopNotificationTimers::UnitPrefixFor(const std::filesystem::path& dataFolder) {
    return "quorvale-" + Hex(Hash(std::filesystem::absolute(dataFolder).lexically_normal().string()));
}

std::string DesktopNotificationTimers::VariantText(std::string_view text) {
    std::string literal = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const std::uint32_t code = NextCodePoint(text, at);
        const bool plain = code >= 0x20 && code < 0x7F && code != '"' && code != '\\' && code != '$' && code != '%';
        if (plain) {
            literal += static_cast<char>(code);
        } else if (code <= 0xFFFF) {
            char escape[7];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(code));
            literal += escape;
        } else {
            char escape[11];
            std::snprintf(escape, sizeof escape, "\\U%08x", static_cast<unsigned>(code));
            literal += escape;
        }
    }
    return literal + "\"";
}

bool DesktopNotificationTimers::HasNotificationService() {
    // A running service, or one the bus starts on the first call.
    for (const char* method : {"org.freedesktop.DBus.ListNames", "org.freedesktop.DBus.ListActivatableNames"}) {
        const auto answer = runner_.Run({"gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                                         "/org/freedesktop/DBus", "--method", method});
        if (answer && answer->exitCode == 0 &&
            answer->output.find(std::string("'") + kNotificationService + "'") != std::string::npos)
            return true;
    }
    return false;
}

bool DesktopNotificationTimers::HasUserServiceManager() {
    const auto answer = runner_.Run({"systemctl", "--user", "is-system-running"});
    if (!answer) return false;
    // "degraded" (a unit failed) still runs timers; "offline" or no answer means no manager.
    for (const char* state : {"running", "degraded"})
        if (answer->output.rfind(state, 0) == 0) return true;
    return false;
}

bool DesktopNotificationTimers::Available() {
    if (!available_) {
        available_ = HasUserServiceManager() && HasNotificationService();
        Log::Info(*available_ ? "notifications: the desktop shows them at their time, also with the game closed"
                              : "notifications: no desktop notification service with a user service manager; "
                                "the game keeps them itself");
    }
    return *available_;
}

int DesktopNotificationTimers::Schedule(std::string_view title, std::string_view body, TimeSpan lead) {
    if (!Available() || lead.Ticks() <= 0) return -1;
    const DateTime fireTime = wallClock_.UtcNow() + lead;
    const int id = nextId_++;
    const std::string unit = unitPrefix_ + "-" + runTag_ + "-" + std::to_string(id);
    const std::vector<std::string> command{
        "systemd-run", "--user", "--quiet", "--collect", "--unit=" + unit, "--on-calendar=" + CalendarTime(fireTime),
        "--timer-property=AccuracySec=1s", "--",
        "gdbus", "call", "--session", "--dest", kNotificationService, "--object-path", "/org/freedesktop/Notifications",
        "--method", "org.freedesktop.Notifications.Notify", VariantText("Quorvale"), "0", VariantText(""),
        VariantText(title), VariantText(body), "@as []", "@a{sv} {}", "-1"};
    const auto answer = runner_.Run(command);
    if (!answer || answer->exitCode != 0) {
        Log::Warning("notifications: the user service manager did not take a notification");
        return -1;
    }
    return id;
}

void DesktopNotificationTimers::CancelAll() {
    if (!Available()) return;
    runner_.Run({"systemctl", "--user", "stop", unitPrefix_ + "-*.timer"});
    runner_.Run({"systemctl", "--user", "reset-failed", unitPrefix_ + "-*"});
}

} // namespace engine
