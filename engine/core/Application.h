#pragma once

#include <string_view>

namespace engine {

// Application-wide settings the game asks of the platform.
class Application {
public:
    // The version of this build, as shown to the player.
    static constexpr std::string_view version = "0.1.0";

    // Whether frames keep running while the application is in the background.
    static bool runInBackground() { return runInBackground_; }
    static void SetRunInBackground(bool value) { runInBackground_ = value; }

    // Whether the screen may dim and sleep while the game runs.
    static bool screenNeverSleeps() { return screenNeverSleeps_; }
    static void SetScreenNeverSleeps(bool value) { screenNeverSleeps_ = value; }

    static bool isFocused() { return focused_; }

    // Asks the running loop to stop after this frame, as closing the window does.
    static void Quit() { quitRequested_ = true; }

private:
    friend class Loop;
    static inline bool runInBackground_ = true;
    static inline bool screenNeverSleeps_ = false;
    static inline bool focused_ = true;
    static inline bool quitRequested_ = false;
};

} // namespace engine
