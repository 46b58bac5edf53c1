#pragma once

// When the game saves by itself. The desktop game cannot count on being paused before it stops
// (a kill, a crash, a power cut), so every record is saved after each 30 s of play: a stop at any
// instant loses at most that much.
class AutosaveTimer {
public:
    static constexpr float Interval = 30.0f; // seconds of play (unscaled time)

    // Adds a frame's unscaled time; true when a save is due, and the count starts anew.
    bool Tick(float unscaledDeltaTime) {
        played_ += unscaledDeltaTime;
        if (played_ < Interval) return false;
        played_ = 0;
        return true;
    }
    // A save made for another reason (a pause) starts the count anew.
    void Restart() { played_ = 0; }

private:
    float played_ = 0;
};
