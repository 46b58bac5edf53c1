#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

class Card_Player_SO;
class PlayerCardStarUI;
namespace engine::tween {
class Tween;
}

// The star-up show around the card, drawn with the UI's own images moved and faded by tweens: a
// burst of sparks thrown from the card at the press; then, once the card after the star-up is up,
// a falling star that lands on the new star and lights it, and sparks and a glow around the
// income multiplier, each with its two sounds.
class PlayerStarUpCardParticleController : public engine::Component {
public:
    static constexpr float kBurstSeconds = 0.6f;
    static constexpr float kSoundStepSeconds = 0.73f; // the fall, and the flare before the unlock sound
    static constexpr float kBurstReach = 420;          // reference units from the card's centre
    static constexpr float kFallHeight = 360;

    std::vector<engine::Handle<engine::Image>> burstSparks; // laid at the card's centre
    engine::Handle<engine::Image> meteorParticle;           // in the after view's star row
    std::vector<engine::Handle<engine::Image>> multiplierSparksParticle; // round the multiplier
    engine::Handle<engine::Image> multiplierGlowParticle;   // behind the multiplier
    engine::Handle<PlayerCardStarUI> afterStars;            // the star positions of the after view

    void Init(Card_Player_SO& player);
    // The burst at the press.
    void Spawn();
    // The falling star onto the new star, which is lit only as it lands.
    void SpawnFallingStar();
    void SpawnMultiplierSparks();
    void SpawnFallingGlow();
    // Stops every effect and hides its images.
    void InitOnDisable();

    bool IsPlaying() const { return playing_ > 0; }

private:
    void Ended() { --playing_; }
    // Keeps the tween to stop it with the show.
    engine::tween::Tween& Track(engine::tween::Tween& tween);

    Card_Player_SO* player_ = nullptr;
    int playing_ = 0;
    std::vector<std::weak_ptr<engine::tween::Tween>> tweens_;
};
