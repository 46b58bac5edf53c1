/*
 * Plays spark effects on the large card, and flat sounds, at moments marked by animation clips.
 * The clip handlers raise an event through UIEventManager; CardPackCardParticleController listens,
 * looks up the effect for the current rarity and the event's type, and spawns it under the current
 * large card. Init has to build the lookup and subscribe, and ChangeCard has to supply a card,
 * before an event can show anything. A spawned effect emits from OnEnable until Stop or OnDisable,
 * and its object stays until DespawnParticle destroys it.
 */
#include "store/opening/CardPackCardParticleController.h"

#include "core/data/Card_Base_SO.h"
#include "core/events/UIEventManager.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {

void PlayFlat(FxSoundType sound, FxSoundGroup group) {
    if (AudioPlayer_SO* player = AudioPlayer_SO::Connected()) player->PlaySound(sound, group, false);
}

} // namespace

void CardParticleSystemController::OnEnable() {
    // Set before the first bursts, because a burst's completion reads it to decide whether to
    // repeat.
    emitting_ = true;
    for (std::size_t i = 0; i < particleSystems.size(); ++i) Emit(i);
    if (playSound)
        if (AudioPlayer_SO* player = AudioPlayer_SO::Connected())
            sound_ = player->PlaySound(fxSoundType, FxSoundGroup::Card_Opening, false);
}

void CardParticleSystemController::OnDisable() {
    // Cleared before the kills, so that a completion running meanwhile cannot start another burst.
    // Unlike Stop, this cuts the sparks in flight as well.
    emitting_ = false;
    for (auto& tween : tweens_)
        if (auto running = tween.lock()) running->Kill();
    tweens_.clear();
    sound_.Stop();
}

// One burst: every spark flies out along its own direction and fades.
void CardParticleSystemController::Emit(std::size_t index) {
    const Emitter& emitter = particleSystems[index];
    const std::size_t count = emitter.sparks.size();
    if (count == 0) return;
    // The tween's callbacks can outlive this component, so they hold a handle and check it instead
    // of using a bare this.
    engine::Handle<CardParticleSystemController> self(this);
    auto place = [self, index](float t) {
        if (!self) return;
        const Emitter& e = self->particleSystems[index];
        for (std::size_t i = 0; i < e.sparks.size(); ++i) {
            engine::Image* spark = e.sparks[i].Get();
            if (!spark) continue;
            // Spreads the sparks evenly over a full turn and shifts each emitter by 0.37 of a
            // step, so that emitters with equal counts do not overlap. With 8 sparks a step is 45
            // degrees, and emitter 1 starts at about 17 degrees.
            const float angle = 6.2831853f * (static_cast<float>(i) + 0.37f * static_cast<float>(index)) /
                                static_cast<float>(e.sparks.size());
            // Varies the distance without randomness: for i = 0 to 4 the remainders are 0, 2, 4, 1
            // and 3, giving 0.7, 0.85, 1, 0.775 and 0.925 of the reach, and then the pattern
            // repeats.
            const float reach = e.reach * (0.7f + 0.3f * static_cast<float>((i * 7) % 5) / 4.0f);
            if (auto* rect = spark->gameObject().GetComponent<engine::RectTransform>())
                rect->anchoredPosition = {std::cos(angle) * reach * t, std::sin(angle) * reach * t};
            spark->color.a = 1 - t;
            // A spark is switched off at the end of its flight; the next burst's place(0) switches
            // it on again.
            spark->gameObject().SetActive(t < 1);
        }
    };
    // Brings the sparks back to the centre at full opacity at once, without waiting for the
    // tween's first update.
    place(0);
    auto& tween = engine::tween::TweenRunner::Default()
                      .To<float>([] { return 0.0f; }, place, 1.0f, emitter.lifeSeconds)
                      .SetEase(engine::tween::Ease::OutCubic)
                      .SetLink(*this)
                      .OnComplete([self, index] {
                          // Repeating works by chaining: each finished burst starts the next, so
                          // clearing emitting_ is enough to end the chain after the current
                          // flight.
                          if (self && self->emitting_ && self->particleSystems[index].repeat) self->Emit(index);
                      });
    // One running burst per emitter: a repeating emitter's next burst takes its place.
    if (tweens_.size() < particleSystems.size()) tweens_.resize(particleSystems.size());
    // Kept as a weak pointer, so a tween that has already gone just fails to lock in OnDisable.
    tweens_[index] = tween.shared_from_this();
}

void CardParticleSystemController::Stop() {
    emitting_ = false; // the sparks in flight finish their way
    sound_.Stop();
}

void CardPackCardParticleController::Init(CardPackOpeningAudioController& audio) {
    audioController = &audio;
    InitDict();
    // Clearing first lets Init run again without spawning every effect twice. OnDisable drops the
    // subscription too, and Init is what restores it.
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnPlayPackOpeningCardParticleAnimation, this,
                       [this](PackOpeningParticleType type) { SpawnParticle(currentRarity, type); });
}

void CardPackCardParticleController::InitDict() {
    fastDict.clear();
    // try_emplace keeps the first entry when the list holds the same rarity and type twice.
    for (const Entry& entry : particleList) fastDict[entry.rarity].try_emplace(entry.particleType, entry.effect);
}

void CardPackCardParticleController::SpawnParticle(Rarity rarity, PackOpeningParticleType type) {
    // Stopped before the checks below, so an event without a matching effect still ends the
    // previous one's emitting.
    if (CardParticleSystemController* last = lastController.Get()) last->Stop();
    engine::GameObject* card = currentLargeCard.Get();
    if (!card) return;
    const auto kind = fastDict.find(rarity);
    if (kind == fastDict.end()) return;
    const auto effect = kind->second.find(type);
    // An entry may carry an empty std::function, and calling that would throw.
    if (effect == kind->second.end() || !effect->second) return;
    CardParticleSystemController& spawned = effect->second(*card);
    lastController = &spawned;
    // Every effect since the last card change is remembered, because a stopped one still has an
    // object to destroy.
    lastSpawneds.emplace_back(&spawned);
}

void CardPackCardParticleController::DespawnParticle() {
    for (auto& spawned : lastSpawneds)
        if (CardParticleSystemController* effect = spawned.Get()) effect->scene().Destroy(effect->gameObject());
    lastSpawneds.clear();
    if (CardParticleSystemController* last = lastController.Get()) last->Stop();
    lastController = {};
}

void CardPackCardParticleController::ChangeCard(Card_Base_SO* card, engine::GameObject* largeCard) {
    // The old card's effects go before the handles move on. A null card keeps the previous rarity,
    // while a null largeCard makes SpawnParticle spawn nothing.
    DespawnParticle();
    if (card) currentRarity = card->GetRarity();
    currentLargeCard = largeCard;
}

CardPackCardParticleAnimatonEventController::CardPackCardParticleAnimatonEventController() {
    // These names are the link to the clips' events, so renaming one here means renaming it in the
    // clips.
    RegisterAnimationEvent("OnCardBackAnimation", [this] { OnCardBackAnimation(); });
    RegisterAnimationEvent("OnCardClickAnimation", [this] { OnCardClickAnimation(); });
    RegisterAnimationEvent("OnCardFrontAnimation", [this] { OnCardFrontAnimation(); });
    RegisterAnimationEvent("OnCardTurningAnimation", [this] { OnCardTurningAnimation(); });
    RegisterAnimationEvent("OnCardKeyUnlock", [this] { OnCardKeyUnlock(); });
}

void CardPackCardParticleAnimatonEventController::OnCardBackAnimation() {
    UIEventManager::PlayPackOpeningCardParticleAnimation(PackOpeningParticleType::CardBack);
}
void CardPackCardParticleAnimatonEventController::OnCardClickAnimation() {
    UIEventManager::PlayPackOpeningCardParticleAnimation(PackOpeningParticleType::CardClick);
}
void CardPackCardParticleAnimatonEventController::OnCardFrontAnimation() {
    UIEventManager::PlayPackOpeningCardParticleAnimation(PackOpeningParticleType::CardFront);
}
void CardPackCardParticleAnimatonEventController::OnCardTurningAnimation() {
    UIEventManager::PlayPackOpeningCardParticleAnimation(PackOpeningParticleType::CardTurning);
}
// Goes straight to the audio player, so it sounds whatever rarity or card is set.
void CardPackCardParticleAnimatonEventController::OnCardKeyUnlock() { PlayFlat(FxSoundType::Key_Unlock, FxSoundGroup::UI); }

CardPackAnimationController::CardPackAnimationController() {
    RegisterAnimationEvent("OnCardPackFall", [this] { OnCardPackFall(); });
    RegisterAnimationEvent("OnCardPackTurn", [this] { OnCardPackTurn(); });
}

void CardPackAnimationController::OnCardPackFall() { PlayFlat(FxSoundType::Card_Pack_Fall, FxSoundGroup::Card_Opening); }
void CardPackAnimationController::OnCardPackTurn() { PlayFlat(FxSoundType::Card_Pack_Turn, FxSoundGroup::Card_Opening); }
