#pragma once

#include "court/audio/FxSoundType.h"
#include "engine/core/Component.h"

// The background sound of a court, started by the court scene's initialiser; the next court's
// ambiance replaces it.
class MapAmbianceSoundFX : public engine::Component {
public:
    FxSoundType clipName = FxSoundType::Ambiance_StreetCourt;

    void Init();
};
