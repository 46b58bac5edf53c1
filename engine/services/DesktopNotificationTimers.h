#pragma once

#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CommandRunner;
class IWallClock;

// Notifications that reach the desktop at their time, also with the game closed: each one is a
// transient timer of the user's service manager ("systemd-run --user --on-calendar=..."), whose
// service asks the session's notification service (org.freedesktop.Notifications, through gdbus)
// to show it. Both are looked for when first needed, never assumed; without either nothing is
// scheduled here and the caller keeps its own fallback.
//
// Every command is an argument vector. The title and body reach gdbus as GVariant string literals
// in which everything but printable ASCII, and the characters '"', '\', '$' and '%', is written as
// a \uXXXX escape, so neither the service manager nor gdbus can read game text as anything else.
//
// The timers of one game share a unit name prefix (one per data folder), so that CancelAll also
// stops those a previous run left.
class DesktopNotificationTimers {
public:
    DesktopNotificationTimers(CommandRunner& runner, const IWallClock& wallClock, std::string unitPrefix);

    // "quorvale-" and a short hash of the folder: a prefix of letters, digits and '-'.
    static std::string UnitPrefixFor(const std::filesystem::path& dataFolder);
    // The text as a GVariant string literal of the safe form above.
    static std::string VariantText(std::string_view text);

    // Whether the session has both a notification service and a user service manager; asked once.
    bool Available();
    // Schedules a notification to show after lead, counted on the device's clock (which the service
    // manager keeps); its id, or -1 when it could not be scheduled or lead has passed.
    int Schedule(std::string_view title, std::string_view body, TimeSpan lead);
    // Stops every timer of this game, those of earlier runs too.
    void CancelAll();

private:
    bool HasNotificationService();
    bool HasUserServiceManager();

    CommandRunner& runner_;
    const IWallClock& wallClock_;
    std::string unitPrefix_;
    std::optional<bool> available_;
    int nextId_ = 1;
    std::string runTag_; // distinguishes this run's unit names from a previous run's
};

} // namespace engine
