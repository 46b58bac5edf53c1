#pragma once

#include "core/data/GameEnums.h"
#include "core/events/HubArguments.h"
#include "court/audio/FxSoundType.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/audio/SoundPool.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Image.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class Card_Base_SO;
class CardPackOpeningAudioController;
namespace engine::tween {
class Tween;
}

// One effect on the large card: sparks thrown out from the card again and again while it emits,
// and an optional sound that plays while it lives. Stop ends the emitting and lets the sparks in
// flight finish.
class CardParticleSystemController : public engine::Component {
public:
    struct Emitter {
        std::vector<engine::Handle<engine::Image>> sparks;
        float reach = 300;       // reference units from the card's centre
        float lifeSeconds = 0.8f;
        bool repeat = false;     // emits again and again until stopped
    };

    bool playSound = false;
    FxSoundType fxSoundType = FxSoundType::Card_Flash;
    std::vector<Emitter> particleSystems;

    void OnEnable() override;
    void OnDisable() override;
    void Stop();
    bool IsEmitting() const { return emitting_; }

private:
    void Emit(std::size_t emitter);
    engine::SoundController sound_;
    bool emitting_ = false;
    std::vector<std::weak_ptr<engine::tween::Tween>> tweens_;
};

// Spawns the effects of the player card on screen's rarity on the large card, at the moments the
// card's animation marks. Booster and currency cards get none.
class CardPackCardParticleController : public engine::Component {
public:
    using EffectTemplate = std::function<CardParticleSystemController&(engine::GameObject& parent)>;
    struct Entry {
        EffectTemplate effect;
        Rarity rarity = Rarity::COMMON;
        PackOpeningParticleType particleType = PackOpeningParticleType::CardFront;
    };

    std::vector<Entry> particleList;
    std::map<Rarity, std::map<PackOpeningParticleType, EffectTemplate>> fastDict;
    Rarity currentRarity = Rarity::COMMON;
    engine::Handle<engine::GameObject> currentLargeCard;
    std::vector<engine::Handle<CardParticleSystemController>> lastSpawneds;
    engine::Handle<CardParticleSystemController> lastController;
    CardPackOpeningAudioController* audioController = nullptr;

    void Init(CardPackOpeningAudioController& audio);
    void OnDisable() override { subscriptions_.Clear(); }
    void ChangeCard(Card_Base_SO* card, engine::GameObject* largeCard);
    void DespawnParticle();
    void SpawnParticle(Rarity rarity, PackOpeningParticleType type);

private:
    void InitDict();
    engine::Subscriptions subscriptions_;
};

// Next to a large card's animator: its clip events ask for the effects and the key's sound.
class CardPackCardParticleAnimatonEventController : public engine::Component, public engine::anim::AnimationEventReceiver {
public:
    CardPackCardParticleAnimatonEventController();
    void OnCardBackAnimation();
    void OnCardClickAnimation();
    void OnCardFrontAnimation();
    void OnCardTurningAnimation();
    void OnCardKeyUnlock();
};

// Next to the pack's animator: the sounds of its fall and its turn.
class CardPackAnimationController : public engine::Component, public engine::anim::AnimationEventReceiver {
public:
    CardPackAnimationController();
    void OnCardPackFall();
    void OnCardPackTurn();
};
