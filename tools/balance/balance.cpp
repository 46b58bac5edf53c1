// Plays a new player's progress on the shipped data and prints when the milestones come: the real
// game runs headless from its first session (start-up, the first court, the start grant), the
// player taps the court at a steady rate and buys the cheapest thing on sale (see Shopper), in two
// patterns: continuous play, and three 20-minute sessions a day with the game's offline earnings
// in between. Each pattern plays in a child process of its own, side by side, because the game's
// definitions are process-wide.
//
//   balance [--taps N] [--hours H] [--days D]
//     --taps   taps a second on the court while playing (default 2)
//     --hours  the most continuous play (default 120)
//     --days   the most days of sessions (default 30)
#include "tools/balance/PlayPattern.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string Clock(double seconds) {
    if (seconds < 0) return "not reached";
    char text[32];
    const long s = static_cast<long>(seconds);
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

std::string WithDay(double seconds, int day) {
    return seconds < 0 ? Clock(seconds) : Clock(seconds) + " (day " + std::to_string(day) + ")";
}

bool ReadArgs(int argc, char** argv, RunLimits& limits) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        char* end = nullptr;
        const double value = hasValue ? std::strtod(argv[i + 1], &end) : 0;
        if (!hasValue || end == argv[i + 1] || *end != '\0' || value < 0) {
            std::fprintf(stderr, "balance: %s needs a number not below 0\n", argv[i]);
            return false;
        }
        if (std::strcmp(argv[i], "--taps") == 0)
            limits.tapsPerSecond = value;
        else if (std::strcmp(argv[i], "--hours") == 0)
            limits.continuousHours = value;
        else if (std::strcmp(argv[i], "--days") == 0)
            limits.sessionDays = static_cast<int>(value);
        else {
            std::fprintf(stderr, "balance: unknown option %s\n", argv[i]);
            return false;
        }
        ++i;
    }
    return true;
}

struct Child {
    pid_t pid = -1;
    int results = -1;
};

// Runs the pattern in a child whose own output (the game's log) goes nowhere; its times come back
// through a pipe.
Child Start(PlayPattern pattern, const RunLimits& limits) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (const int null = open("/dev/null", O_WRONLY); null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        const MilestoneTimes times = RunPattern(pattern, limits);
        const bool written = write(fds[1], &times, sizeof times) == static_cast<ssize_t>(sizeof times);
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return {};
    }
    return {pid, fds[0]};
}

bool Finish(const Child& child, MilestoneTimes& times) {
    if (child.pid < 0) return false;
    const bool read = ::read(child.results, &times, sizeof times) == static_cast<ssize_t>(sizeof times);
    close(child.results);
    int status = 0;
    waitpid(child.pid, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0 && times.started;
}

} // namespace

int main(int argc, char** argv) {
    RunLimits limits;
    if (!ReadArgs(argc, argv, limits)) return 2;
    const Child continuous = Start(PlayPattern::Continuous, limits);
    const Child sessions = Start(PlayPattern::ThreeSessionsADay, limits);
    MilestoneTimes c, s;
    const bool continuousDone = Finish(continuous, c);
    const bool sessionsDone = Finish(sessions, s);
    if (!continuousDone || !sessionsDone) {
        std::fprintf(stderr, "balance: a run did not come through the first session\n");
        return 1;
    }

    std::printf("%.2f taps a second; times are play (h:mm:ss)\n\n", limits.tapsPerSecond);
    std::printf("%-44s %-16s %s\n", "milestone", "continuous", "3 x 20 min a day");
    auto row = [](const std::string& name, const std::string& a, const std::string& b) {
        std::printf("%-44s %-16s %s\n", name.c_str(), a.c_str(), b.c_str());
    };
    row("first upgrade", Clock(c.firstUpgrade), WithDay(s.firstUpgrade, 1));
    for (int i = 1; i < MilestoneTimes::kCourts; ++i)
        row("court " + std::to_string(i + 1) + " unlocked", Clock(c.courtUnlocked[i]),
            WithDay(s.courtUnlocked[i], s.courtDay[i]));
    row("longest stretch, nothing to buy, courts 1-2", Clock(c.longestQuietOnFirstCourts),
        Clock(s.longestQuietOnFirstCourts));
    row("  ... ending at", Clock(c.quietEndsAt), Clock(s.quietEndsAt));
    row("last court", Clock(c.courtUnlocked.back()), WithDay(s.courtUnlocked.back(), s.courtDay.back()));
    row("played in all", Clock(c.played), WithDay(s.played, s.days));
    row("baskets of the tapped player", std::to_string(c.tappedBaskets), std::to_string(s.tappedBaskets));
    char cash[32];
    std::snprintf(cash, sizeof cash, "%.3g", s.offlineCash);
    row("offline earnings claimed", "-", cash);
    return 0;
}
