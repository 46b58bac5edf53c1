#pragma once

#include "engine/ui/Vector2.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

// A line of an input script that cannot be read, or a step of it that does not hold when played;
// the message names the source and the line.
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

// How an expectation compares the value it reads with the number it gives.
enum class Comparison { AtLeast, AtMost, Equal, Above, Below };

// One timed UI step of an input script: a press on a control, or an expectation.
struct ScriptStep {
    enum class Kind { Press, ExpectShown, ExpectHidden, ExpectValue };

    double time = 0;
    Kind kind = Kind::Press;
    std::string target; // the control's scene path, or the name of the value
    Comparison comparison = Comparison::AtLeast;
    double number = 0;
    int line = 0;       // where the script says it
    std::string text;   // the step as written after its time, for messages
};

// Timed input for headless runs, one action a line, in screen pixels (origin at the bottom left):
//   <time> tap <x> <y> [<duration>]            (duration 0.05 s unless given)
//   <time> hold <x> <y> <duration>
//   <time> swipe <x0> <y0> <x1> <y1> <duration>
//   <time> pinch <x> <y> <spread0> <spread1> <duration>   (two fingers, side by side)
//   <time> pinch-step <ratio>                   (as a mouse wheel gives it)
//   <time> back
// and UI steps, with a control named by its scene path ("UI/LoadingPanel/Background", no blanks):
//   <time> press <control path>
//   <time> expect <control path> shown|hidden
//   <time> expect <name> >=|<=|==|>|< <number>   (a value the game names, such as its cash)
// Blank lines and text after '#' are ignored. Actions and steps are each kept in time order.
class InputScript {
public:
    // Reads the number of an expectation; none when the text is not one. The default reads plain
    // decimal numbers; a game may read its own forms ("12.5K").
    using NumberReader = std::function<std::optional<double>(std::string_view)>;

    static InputScript Parse(std::string_view text, const std::string& source = "input script",
                             const NumberReader& readNumber = {});
    // A file larger than MaxFileBytes, one that holds bytes no text has (a binary file), or one
    // that cannot be read is refused with InputScriptError naming it.
    static InputScript Load(const std::filesystem::path& file, const NumberReader& readNumber = {});
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;

    const std::vector<ScriptAction>& actions() const { return actions_; }
    const std::vector<ScriptStep>& steps() const { return steps_; }
    // The file or name the script was read from, as its messages give it.
    const std::string& source() const { return source_; }

private:
    std::vector<ScriptAction> actions_;
    std::vector<ScriptStep> steps_;
    std::string source_;
};

} // namespace engine::input
