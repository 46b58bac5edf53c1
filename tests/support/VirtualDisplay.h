#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace qvtest {

// An X display for window tests: the one in DISPLAY when it is set, otherwise a private Xvfb
// server started here on a display number it picks itself (-displayfd), which reports that number
// only once it accepts connections. The server is stopped and DISPLAY cleared at the end of the
// scope.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (const char* display = std::getenv("DISPLAY"); display && *display) {
            available_ = true;
            return;
        }
        Start();
    }
    ~VirtualDisplay() {
        if (server_ <= 0) return;
        ::kill(server_, SIGTERM);
        int status = 0;
        ::waitpid(server_, &status, 0);
        ::unsetenv("DISPLAY");
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool available() const { return available_; }
    const std::string& problem() const { return problem_; }

private:
    static constexpr int kStartTimeoutMs = 30000;

    void Start() {
        int ready[2];
        if (::pipe(ready) != 0) {
            problem_ = "no pipe for Xvfb";
            return;
        }
        ::fcntl(ready[0], F_SETFD, FD_CLOEXEC);
        const std::string fd = std::to_string(ready[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                              nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ready[1]);
        if (spawned != 0) {
            server_ = 0;
            ::close(ready[0]);
            problem_ = "Xvfb cannot be started (is the xvfb package installed?)";
            return;
        }
        std::string number;
        pollfd wait{ready[0], POLLIN, 0};
        while (::poll(&wait, 1, kStartTimeoutMs) > 0) {
            char c = 0;
            if (::read(ready[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(ready[0]);
        if (number.empty()) {
            problem_ = "Xvfb started but never reported a display";
            return;
        }
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
        available_ = true;
    }

    pid_t server_ = 0;
    bool available_ = false;
    std::string problem_;
};

} // namespace qvtest
