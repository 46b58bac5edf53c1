#pragma once

#include "engine/ui/Vector2.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

// A line of an input script that cannot be read; the message names the source and the line.
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One timed action of an input script.
struct ScriptAction {
    enum class Kind { Tap, Hold, Swipe, Pinch, PinchStep, Back };

    double time = 0; // seconds from the start of the run
    Kind kind = Kind::Tap;
    Vector2 from;    // the finger's start; a pinch's centre
    Vector2 to;      // the finger's end
    float duration = 0;
    float spreadFrom = 0, spreadTo = 0; // a two-finger pinch: distance between the fingers
    float ratio = 1; // a device pinch step: above 1 spreads, below 1 closes
};

// Timed input for headless runs, one action a line, in screen pixels (origin at the bottom left):
//   <time> tap <x> <y> [<duration>]            (duration 0.05 s unless given)
//   <time> hold <x> <y> <duration>
//   <time> swipe <x0> <y0> <x1> <y1> <duration>
//   <time> pinch <x> <y> <spread0> <spread1> <duration>   (two fingers, side by side)
//   <time> pinch-step <ratio>                   (as a mouse wheel gives it)
//   <time> back
// Blank lines and text after '#' are ignored. Actions are kept in time order.
class InputScript {
public:
    static InputScript Parse(std::string_view text, const std::string& source = "input script");
    static InputScript Load(const std::filesystem::path& file);

    const std::vector<ScriptAction>& actions() const { return actions_; }

private:
    std::vector<ScriptAction> actions_;
};

} // namespace engine::input
