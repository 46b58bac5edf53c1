/*
 * Each update copies the body's x and z but keeps the height the shadow had when enabled, so a
 * jump does not lift it.
 */
#include "court/figures/BlobShadowController.h"

#include "engine/core/GameObject.h"

void BlobShadowController::OnEnable() { positionY = gameObject().WorldPosition().y; }

void BlobShadowController::Update() {
    const engine::GameObject* body = playerAnimatedTransform.Get();
    if (!isPositionUpdateEnabled || !body) return;
    const engine::Vector3 above = body->WorldPosition();
    gameObject().SetWorldPosition({above.x, positionY, above.z});
}
