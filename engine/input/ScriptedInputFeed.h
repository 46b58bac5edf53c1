#pragma once

#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"

#include <cstddef>
#include <vector>

namespace engine {
class Loop;
}

namespace engine::input {

// Plays an input script into the raw feed frame by frame, on the run's own clock (the sum of the
// frame times), so that the same script with the same frame times gives the same input every run.
// An action starts in the first frame that ends at or after its time; a gesture's fingers move in
// every later frame and are lifted in the first frame that ends at or after its end.
class ScriptedInputFeed {
public:
    ScriptedInputFeed(InputScript script, InputFeed& feed);

    // Pushes the input of a frame that lasted unscaledDeltaTime.
    void Advance(float unscaledDeltaTime);
    // Runs Advance in the loop's input step; attach it before the InputSystem that reads the feed.
    void Attach(Loop& loop);

    bool finished() const { return next_ == script_.actions().size() && running_.empty(); }

private:
    struct Running {
        std::size_t action;
        int fingerId; // a pinch uses this one and the next
    };

    void Start(std::size_t action);
    // Moves or lifts the gesture's fingers; true when it has ended.
    bool Continue(const Running& running);

    InputScript script_;
    InputFeed& feed_;
    std::vector<Running> running_;
    std::size_t next_ = 0;
    double time_ = 0;
    int nextFingerId_ = 1;
};

} // namespace engine::input
