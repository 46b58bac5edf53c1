/*
 * Plays a script's UI steps against the scene when their time comes, and turns each failure into
 * an InputScriptError that points at the script line. The constructor checks the value names,
 * Advance picks the due steps in list order, and Play presses or compares. Steps are expected in
 * time order, since Advance stops at the first one not yet due.
 */
#include "engine/input/ScriptedUiDriver.h"

#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

#include <charconv>
#include <stdexcept>

namespace engine::input {

namespace {

using Kind = ScriptStep::Kind;

// The last pointer slot, so that a press never lifts a scripted finger that is still down.
constexpr int kPressPointer = EventSystem::kMaxPointers - 1;

// Equal compares exactly, without a tolerance. A NaN on either side fails every comparison.
bool Holds(Comparison comparison, double found, double wanted) {
    switch (comparison) {
    case Comparison::AtLeast: return found >= wanted;
    case Comparison::AtMost: return found <= wanted;
    case Comparison::Equal: return found == wanted;
    case Comparison::Above: return found > wanted;
    case Comparison::Below: return found < wanted;
    }
    return false;
}

// Without a precision, to_chars writes the shortest text that reads back as the same double, so
// 0.1 shows as 0.1, whatever the locale.
std::string NumberText(double value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

} // namespace

ScriptedUiDriver::ScriptedUiDriver(const InputScript& script, Scene& scene, EventSystem& events, ScriptValues values)
    : steps_(script.steps()), source_(script.source()), scene_(scene), driver_(scene, events, kPressPointer),
      values_(std::move(values)) {
    // The check reads the member values_, because the parameter has already been moved from.
    for (const ScriptStep& step : steps_) {
        if (step.kind != Kind::ExpectValue || values_.contains(step.target)) continue;
        std::string known;
        // The map is ordered, so the known names are listed alphabetically.
        for (const auto& [name, read] : values_) known += (known.empty() ? "" : ", ") + name;
        throw InputScriptError(Where(step) + "no value is named \"" + step.target + "\" (" +
                               (known.empty() ? std::string("none are") : "known: " + known) + ")");
    }
}

void ScriptedUiDriver::Attach(Loop& loop) {
    loop.OnInput([this] { Advance(Time::unscaledDeltaTime()); });
}

void ScriptedUiDriver::Advance(float unscaledDeltaTime) {
    // next_ moves past a step before Play runs it, so a step that throws is not played again by a
    // later Advance.
    time_ += unscaledDeltaTime;
    while (next_ < steps_.size() && steps_[next_].time <= time_) Play(steps_[next_++]);
}

void ScriptedUiDriver::Play(const ScriptStep& step) {
    switch (step.kind) {
    case Kind::Press: {
        bool landed = false;
        try {
            landed = driver_.Press(step.target);
        } catch (const std::invalid_argument&) {
            // Fail throws in place of the driver's exception, so the message carries the script
            // line and step.
            Fail(step, "no UI control at that path");
        }
        // A press that did not land still has a control at its path; IsShown tells whether it was
        // covered or hidden.
        if (!landed)
            Fail(step, driver_.IsShown(step.target)
                           ? "the press landed elsewhere: something covers it or it takes no pointers"
                           : "it is hidden");
        return;
    }
    case Kind::ExpectShown:
    case Kind::ExpectHidden: {
        const bool shown = driver_.IsShown(step.target);
        // ExpectHidden passes whenever IsShown is false. Find is asked only after a failed
        // ExpectShown, to tell a hidden control from a missing one.
        if (shown != (step.kind == Kind::ExpectShown))
            Fail(step, shown ? "it is shown" : scene_.Find(step.target) ? "it is hidden" : "nothing is at that path");
        return;
    }
    case Kind::ExpectValue: {
        // The lookup needs no end check: the constructor refused every script with an unknown
        // name, and neither the steps nor the values change afterwards.
        const double found = values_.find(step.target)->second();
        if (!Holds(step.comparison, found, step.number)) Fail(step, "found " + NumberText(found));
        return;
    }
    }
}

std::string ScriptedUiDriver::Where(const ScriptStep& step) const {
    return source_ + ":" + std::to_string(step.line) + ": ";
}

void ScriptedUiDriver::Fail(const ScriptStep& step, const std::string& found) const {
    throw InputScriptError(Where(step) + step.text + ": " + found);
}

} // namespace engine::input
