#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Runs a program to its end with an argument vector, never through a shell, and gives back what it
// printed on its standard output with its exit code.
class CommandRunner {
public:
    struct Result {
        int exitCode = -1;
        std::string output;
    };
    virtual ~CommandRunner() = default;
    // arguments[0] is the program, looked up on PATH. None when it could not be started, or did not
    // end within a few seconds (it is then killed).
    virtual std::optional<Result> Run(const std::vector<std::string>& arguments) = 0;
};

// posix_spawnp with the standard output piped back; standard error goes nowhere.
class SpawnCommandRunner final : public CommandRunner {
public:
    std::optional<Result> Run(const std::vector<std::string>& arguments) override;
};

} // namespace engine
