#include "court/audio/BallCollisionSoundFxPlayer.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/text/VDebug.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/core/GameObject.h"

namespace {
constexpr int kNoActivePlayer = -1;
}

void BallCollisionSoundFxPlayer::OnCollisionEnter(const engine::Collision& collision) {
    OnBallContact(BallContact::FromCollision(collision));
}

void BallCollisionSoundFxPlayer::OnBallContact(const BallContact& contact) {
    if (!contact.hasContactPoint) return;
    PlaySound(clipName, contact.point, IsActivePlayersBall(contact.ballPlayerId));
    VDebug::Log("collision - " + contact.ballName);
}

engine::SoundController BallCollisionSoundFxPlayer::PlaySound(FxSoundType clip, engine::Vector3 position,
                                                              float volumeMulti, bool isActivePlayer) {
    if (!isActivePlayer && GlobalVariablesHolder_SO::Instance().gameState.mainState != MainState::Overview)
        volumeMulti *= GameContstansHolder_SO::Instance().NotActivePlayersBallSoundMultiplier();
    return AudioPlayer_SO::Instance().PlaySound(clip, position, volumeMulti, FxSoundGroup::Ball);
}

bool BallCollisionSoundFxPlayer::IsActivePlayersBall(int ballPlayerId) {
    // The active player is the one seated on the active slot.
    const Slot_SO* slot = EventManager::GetActiveSlot();
    const Card_Player_SO* player = slot ? slot->AssignedPlayer() : nullptr;
    return ballPlayerId == (player ? player->id : kNoActivePlayer);
}
