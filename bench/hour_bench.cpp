// One hour of headless play, as `quorvale --headless --seconds 3600` plays it: the game program
// itself, stepping fixed frames of 1/60 s as fast as it can, on a data folder that holds either the
// save of a game with every court and slot unlocked and seated (written by the game, see
// MaxedSave) or nothing (a first start). Reports the simulated time, the frames and the wall time
// of the whole run, start-up included.
#include "bench/support/MaxedSave.h"
#include "bench/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kSeconds = 3600;

// Runs the game program headless for kSeconds on folder; returns the frames it says it ran.
long PlayHeadless(const std::filesystem::path& folder) {
    const std::string output = (folder / "run.txt").string();
    std::vector<std::string> args{QV_GAME_PROGRAM, "--headless",   "--seconds", std::to_string(kSeconds),
                                  "--data-dir",    folder.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error(std::string("cannot start ") + QV_GAME_PROGRAM);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the game's headless run failed");

    std::ifstream in(output);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    long frames = 0;
    if (std::sscanf(last.c_str(), "stopped after %ld frames", &frames) != 1)
        throw std::runtime_error("the game's run ended with \"" + last + "\"");
    return frames;
}

void HourOfPlay(benchmark::State& state, bool maxed) {
    long frames = 0;
    for (auto _ : state) {
        bench::TemporaryFolder folder;
        if (maxed) bench::WriteMaxedSave(folder.path());
        const auto start = std::chrono::steady_clock::now();
        frames = PlayHeadless(folder.path());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["simulated_s"] = kSeconds;
    state.counters["frames"] = static_cast<double>(frames);
}

void BM_HourOfHeadlessPlay_Maxed(benchmark::State& state) { HourOfPlay(state, true); }
void BM_HourOfHeadlessPlay_Fresh(benchmark::State& state) { HourOfPlay(state, false); }

} // namespace

BENCHMARK(BM_HourOfHeadlessPlay_Maxed)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1)->Repetitions(3)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
BENCHMARK(BM_HourOfHeadlessPlay_Fresh)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1)->Repetitions(3)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
