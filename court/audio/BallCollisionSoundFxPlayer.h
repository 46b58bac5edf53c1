#pragma once

#include "court/audio/BallContact.h"
#include "court/audio/FxSoundType.h"
#include "engine/audio/SoundPool.h"
#include "engine/core/Component.h"

// A court object that sounds when a ball hits it. The base kind plays its clip at the contact;
// the backboard, rim and ground kinds choose their own sound.
class BallCollisionSoundFxPlayer : public engine::Component {
public:
    FxSoundType clipName = FxSoundType::Ball_Ground_Parke;

    // A ball's collision with this object began.
    virtual void OnBallContact(const BallContact& contact);
    // The physics notice of that collision.
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Plays a ball sound at a position. Balls of players other than the active one are turned
    // down in the court view; in the overview every ball sounds at full volume.
    engine::SoundController PlaySound(FxSoundType clipName, engine::Vector3 position, float volumeMulti,
                                      bool isActivePlayer);
    engine::SoundController PlaySound(FxSoundType clipName, engine::Vector3 position, bool isActivePlayer) {
        return PlaySound(clipName, position, 1, isActivePlayer);
    }

    // The ball was thrown by the player seated on the active slot.
    static bool IsActivePlayersBall(int ballPlayerId);

    FxSoundType GetClipName() const { return clipName; }
};
