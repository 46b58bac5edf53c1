#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace qvtest {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs the game binary with the given arguments and collects what it prints (both streams).
inline RunResult RunGame(const std::string& arguments) {
    const std::string command = std::string(QV_APP_BINARY) + " " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace qvtest
