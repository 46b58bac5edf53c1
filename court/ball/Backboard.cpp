/*
 * Announces the backboard on every enable and converts its flash point to world space on request.
 */
#include "court/ball/Backboard.h"

#include "core/events/EventManager.h"
#include "engine/core/GameObject.h"

void Backboard::OnEnable() { EventManager::BackboardEnabled(this); }

engine::Vector3 Backboard::CriticalBackboardParticlePosition() const {
    return gameObject().TransformPoint(criticalBackboardParticlePosition);
}
