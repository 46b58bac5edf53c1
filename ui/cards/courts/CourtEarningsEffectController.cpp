#include "ui/cards/courts/CourtEarningsEffectController.h"

#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "engine/tween/TweenRunner.h"

void CourtEarningsEffectController::SetActive(bool active) {
    if (active == _isActive) return;
    _isActive = active;
    if (active)
        subscriptions_.Add(EventManager::OnUpgradeMap, this, [this](Map_SO*, MapUpgradeType) { CourtUpgraded(); });
    else
        subscriptions_.Clear();
}

void CourtEarningsEffectController::CourtUpgraded() {
    if (_playingParticleCount < PlayingParticleLimit) {
        ++_playingParticleCount;
        if (earningsParticle) earningsParticle->SetActive(true);
        StartRoutine(EndParticleLater());
    }
    engine::Text* text = earningsText.Get();
    if (!text) return;
    // Each punch starts again from the top (the tween rewound), so that a run of upgrades never grows the text.
    text->gameObject().localScale = {1.15f, 1.15f, 1};
    engine::Handle<engine::Text> target = earningsText;
    engine::tween::TweenRunner::Default()
        .To<float>([target] { return target ? target->gameObject().localScale.x : 1.0f; },
                   [target](float s) {
                       if (target) target->gameObject().localScale = {s, s, 1};
                   },
                   1.0f, 0.2f)
        .SetLink(text->gameObject());
}

engine::Routine CourtEarningsEffectController::EndParticleLater() {
    co_await engine::Seconds{ParticleEndDuration};
    --_playingParticleCount;
    if (_playingParticleCount == 0 && earningsParticle) earningsParticle->SetActive(false);
}
