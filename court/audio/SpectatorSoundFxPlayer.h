#pragma once

#include "court/audio/FxSoundType.h"
#include "engine/audio/SoundPool.h"
#include "engine/core/Component.h"

// A crowd on the stands, cheering from its place for as long as it is on.
class SpectatorSoundFxPlayer : public engine::Component {
public:
    FxSoundType spectatorClipName = FxSoundType::Spectators_1;
    engine::SoundController audioController;

    void Start() override;
    void OnDisable() override;
};
