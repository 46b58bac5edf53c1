#pragma once

#include <string>
#include <vector>

namespace engine {

// Starts a program with an argument vector, never through a shell, and does not wait for it.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // arguments[0] is the program, looked up on PATH. False when it could not be started.
    virtual bool Launch(const std::vector<std::string>& arguments) = 0;
};

// posix_spawnp; the child is reaped on a thread of its own so that no zombie is left behind.
class SpawnProcessLauncher final : public ProcessLauncher {
public:
    bool Launch(const std::vector<std::string>& arguments) override;
};

} // namespace engine
