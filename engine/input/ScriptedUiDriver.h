#pragma once

#include "engine/input/InputScript.h"
#include "engine/ui/UiDriver.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class EventSystem;
class Loop;
class Scene;
} // namespace engine

namespace engine::input {

// The values a script's expectations can read, by name; the game registers them.
using ScriptValues = std::map<std::string, std::function<double()>, std::less<>>;

// Plays the UI steps of an input script on the run's own clock, as ScriptedInputFeed plays its
// gestures: a step runs in the first frame that ends at or after its time. A press goes through
// the UI driver, so a covered or hidden control is not pressed; an expectation checks a control
// (shown or hidden) or a named value. A step that does not hold throws InputScriptError naming the
// script line, the step and what was found instead.
class ScriptedUiDriver {
public:
    // Keeps the script's steps. Throws InputScriptError for an expectation on a value that values
    // does not name, so that such a script fails before it runs.
    ScriptedUiDriver(const InputScript& script, Scene& scene, EventSystem& events, ScriptValues values);

    // Plays the steps due by the end of a frame that lasted unscaledDeltaTime.
    void Advance(float unscaledDeltaTime);
    // Runs Advance in the loop's input step.
    void Attach(Loop& loop);

    bool finished() const { return next_ == steps_.size(); }

private:
    void Play(const ScriptStep& step);
    std::string Where(const ScriptStep& step) const; // "file:line: "
    [[noreturn]] void Fail(const ScriptStep& step, const std::string& found) const;

    std::vector<ScriptStep> steps_;
    std::string source_;
    Scene& scene_;
    UiDriver driver_;
    ScriptValues values_;
    std::size_t next_ = 0;
    double time_ = 0;
};

} // namespace engine::input
