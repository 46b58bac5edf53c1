#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The command line of the game.
struct AppOptions {
    static constexpr float DefaultFixedDt = 1.0f / 60.0f; // seconds per frame of a bounded run

    bool headless = false;
    std::optional<long> frames;     // stop after this many frames
    std::optional<double> seconds;  // stop after this much game time (unscaled)
    std::optional<float> fixedDt;   // unscaled seconds per frame; headless default 1/60
    std::filesystem::path dataDir;  // saves and logs
    std::optional<std::filesystem::path> screenshot; // PNG of the last frame of a windowed run
    std::optional<std::filesystem::path> script;     // timed gestures, presses and checks played as input
    bool help = false;

    // Parses argv; throws std::invalid_argument with a message naming the bad option.
    static AppOptions Parse(int argc, const char* const* argv);
    static std::filesystem::path DefaultDataDir();
    static const char* Usage();
};
