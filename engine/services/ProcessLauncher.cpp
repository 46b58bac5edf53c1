/*
 * Builds a null-terminated argv, spawns the program with this process's environment and hands its
 * pid to a detached thread that collects the exit status.
 */
#include "engine/services/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace engine {

bool SpawnProcessLauncher::Launch(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers borrow from arguments, which outlives the spawn call.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

} // namespace engine
