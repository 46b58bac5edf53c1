#pragma once

#include "court/audio/FxSoundType.h"
#include "engine/audio/SoundPool.h"
#include "engine/core/Component.h"

// Where a booster's voice is heard: flat, as an interface sound, or from its prop on the court.
enum class SoundFXPlacement { UI = 0, Court = 1 };

// A booster prop's voice: it starts with the prop's first frame, lowers the music while it plays,
// and stops when the prop goes (the music then comes back).
class BoosterSoundController : public engine::Component {
public:
    FxSoundType boosterType = FxSoundType::Booster_DJ_fatso;
    SoundFXPlacement soundFxPlacement = SoundFXPlacement::Court;

    void Start() override;
    void OnDisable() override;

private:
    engine::SoundController playing_;
};
