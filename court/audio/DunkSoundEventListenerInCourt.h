/*
 * Declares the court's listener for dunk animation sounds, whose floor material decides the ball's
 * bounce sound. The subscriptions live in the component and are held between OnEnable and
 * OnDisable.
 */
#pragma once

#include "court/audio/FxSoundType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"

enum class GroundMaterial : std::int32_t { Concrete = 0, Parquet = 1 };

// Turns the dunk animation's sound events into sounds that suit this court's floor.
class DunkSoundEventListenerInCourt : public engine::Component {
public:
    // Read once, in Awake; a later change does not alter the sounds already chosen.
    GroundMaterial groundMaterial = GroundMaterial::Parquet;
    // Awake overwrites this and the ball's sound type, so values set before it are lost.
    FxSoundType playerFootFXSoundType = FxSoundType::Player_Ground_Touch_Beton;
    FxSoundType ballGroundCollisionFXSoundType = FxSoundType::Ball_Ground_Parke;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    FxSoundType GetFootGroundCollisionFXType() const { return playerFootFXSoundType; }
    FxSoundType GetBallGroundCollisionFXType() const { return ballGroundCollisionFXSoundType; }

private:
    void OnBallHitGround(engine::Vector3 position);
    void OnFootStep(engine::Vector3 position);
    void OnDunk(engine::Vector3 position);
    void OnDunkRelease(engine::Vector3 position);

    engine::Subscriptions subscriptions_;
};
