#pragma once

// The game binary run as a child process whose output is read line by line, so that a test can act
// at a chosen moment of a run (signal it, kill it) and see how it ended.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace qvtest {

class GameProcess {
public:
    explicit GameProcess(const std::vector<std::string>& arguments) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            dup2(out[1], 2);
            close(out[0]);
            close(out[1]);
            std::vector<char*> argv{const_cast<char*>(QV_APP_BINARY)};
            for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(QV_APP_BINARY, argv.data());
            _exit(127);
        }
        close(out[1]);
        fd_ = out[0];
    }
    ~GameProcess() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            Wait();
        }
        if (fd_ >= 0) close(fd_);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The next line it prints, or none when it ends or stays silent for the timeout.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
        for (;;) {
            if (const auto end = buffered_.find('\n'); end != std::string::npos) {
                std::string line = buffered_.substr(0, end);
                buffered_.erase(0, end + 1);
                output_ += line + "\n";
                return line;
            }
            pollfd ready{fd_, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) return std::nullopt;
            char chunk[4096];
            const ssize_t got = read(fd_, chunk, sizeof chunk);
            if (got <= 0) return std::nullopt;
            buffered_.append(chunk, static_cast<std::size_t>(got));
        }
    }
    // Reads lines until one holds text; false when the run ends or stalls first.
    bool WaitFor(const std::string& text) {
        while (const auto line = ReadLine())
            if (line->find(text) != std::string::npos) return true;
        return false;
    }
    // Reads lines until one meets the test; false when the run ends or stalls first.
    template <typename LineTest>
    bool WaitUntil(LineTest meets) {
        while (const auto line = ReadLine())
            if (meets(*line)) return true;
        return false;
    }
    void Signal(int signal) const { kill(pid_, signal); }
    // Waits for the end, reading what is left; the raw wait status.
    int Wait() {
        while (ReadLine()) {
        }
        if (!status_) {
            int status = 0;
            waitpid(pid_, &status, 0);
            status_ = status;
        }
        return *status_;
    }
    const std::string& output() const { return output_; }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string buffered_, output_;
    std::optional<int> status_;
};

} // namespace qvtest
