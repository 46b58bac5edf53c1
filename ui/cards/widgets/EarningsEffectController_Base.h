#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Text.h"

// The sparkle over an upgrade panel's earnings text at each upgrade while the panel is shown: at
// most one plays at a time, for 0.8 s; the earnings text punches on every upgrade. The kinds say
// which upgrade they answer.
class EarningsEffectController_Base : public engine::Component {
public:
    static constexpr int PlayingParticleLimit = 1;
    static constexpr float ParticleEndDuration = 0.8f;

    engine::Handle<engine::GameObject> earningsParticle; // shown while the sparkle plays
    engine::Handle<engine::Text> earningsText;           // optional: punched in scale

    void SetActive(bool active);
    bool isActive() const { return _isActive; }
    int playingParticleCount() const { return _playingParticleCount; }

protected:
    // Subscribes the upgrade this effect answers, calling Upgraded() at each.
    virtual void SubscribeUpgrades(engine::Subscriptions& subscriptions) = 0;
    void Upgraded();

private:
    engine::Routine EndParticleLater();

    bool _isActive = false;
    int _playingParticleCount = 0;
    engine::Subscriptions subscriptions_;
};
