/*
 * Answers upgrades with a sparkle and a text punch, but only while active, since the subscriptions
 * exist only between SetActive(true) and SetActive(false).
 */
#include "ui/cards/widgets/EarningsEffectController_Base.h"

#include "engine/tween/TweenRunner.h"

void EarningsEffectController_Base::SetActive(bool active) {
    // Repeating the current state is ignored, so a second SetActive(true) cannot subscribe twice
    // and double each effect.
    if (active == _isActive) return;
    _isActive = active;
    if (active)
        SubscribeUpgrades(subscriptions_);
    else
        subscriptions_.Clear();
}

void EarningsEffectController_Base::Upgraded() {
    // An upgrade during a running sparkle neither restarts nor extends it; the text below still
    // punches.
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

engine::Routine EarningsEffectController_Base::EndParticleLater() {
    co_await engine::Seconds{ParticleEndDuration};
    --_playingParticleCount;
    // Hidden only at a count of zero, which keeps this right if the limit is raised.
    if (_playingParticleCount == 0 && earningsParticle) earningsParticle->SetActive(false);
}
