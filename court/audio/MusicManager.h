#pragma once

#include "engine/audio/SoundPool.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

// The background music: two loops that play for the whole run, the second one brought in by a
// mixer snapshot while a mini-game runs.
class MusicManager : public engine::Component {
public:
    // Mixer snapshots of normal play and of the second layer.
    std::string defaultSnapshot = "Default";
    std::string music2EnabledSnapshot = "Music2Enabled";
    engine::SoundController music2AS;

    void InitStart();
    void ToggleLayer2Sound(bool isOn);
    // Plays the intro once and says how long it lasts, in seconds (0 when nothing plays).
    float StartIntroMusic();

private:
    engine::Routine StartLoopMusicAfterIntro(float introSeconds);
    void TransitionTo(const std::string& snapshot, float seconds);
};
