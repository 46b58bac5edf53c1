#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Text.h"

// The sparkle over the court upgrade panel's earnings text at each court upgrade while the panel is
// shown: at most one plays at a time, for 0.8 s; the earnings text punches on every upgrade.
class CourtEarningsEffectController : public engine::Component {
public:
    static constexpr int PlayingParticleLimit = 1;
    static constexpr float ParticleEndDuration = 0.8f;

    engine::Handle<engine::GameObject> earningsParticle; // shown while the sparkle plays
    engine::Handle<engine::Text> earningsText;           // optional: punched in scale

    void SetActive(bool active);
    bool isActive() const { return _isActive; }
    int playingParticleCount() const { return _playingParticleCount; }

private:
    void CourtUpgraded();
    engine::Routine EndParticleLater();

    bool _isActive = false;
    int _playingParticleCount = 0;
    engine::Subscriptions subscriptions_;
};
