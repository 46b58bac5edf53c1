/*
 * Builds the Bullet shape for each collider kind from its local dimensions and a scale. Each
 * CreateShape hands its caller a fresh shape to own, with the scale already worked into the
 * numbers, so a later change of size or scale shows only once a new shape is made. Placement is no
 * part of it: PlaneCollider's slab is centred on the origin here and is lowered through
 * ShapeOffset.
 */
#include "engine/physics/ColliderShapes.h"

#include "engine/physics/BulletConvert.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace engine {

namespace {
constexpr float kMinExtent = 0.001f;
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale) const {
    const float s = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(radius * s, kMinExtent));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 scale) const {
    // Radius 0.5 and height 2 at scale (3, 1, 1) give r = 1.5 and a length raised from 2 to 3, so
    // the straight part is 0 instead of -1.
    const float r = std::max(radius * std::max(scale.x, scale.z), kMinExtent);
    const float length = std::max(height * scale.y, 2 * r);
    return std::make_unique<btCapsuleShape>(r, length - 2 * r); // Bullet counts the straight part only
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) const {
    const Vector3 half = Vector3::Scale(size, scale) * 0.5f;
    auto box = std::make_unique<btBoxShape>(
        btVector3(std::max(half.x, kMinExtent), std::max(half.y, kMinExtent), std::max(half.z, kMinExtent)));
    // The default margin would round the corners of a thin box (a backboard) by several centimetres.
    box->setMargin(std::min<btScalar>(0.01f, std::max(kMinExtent, std::min({half.x, half.y, half.z}) * 0.5f)));
    return box;
}

std::unique_ptr<btCollisionShape> PlaneCollider::CreateShape(Vector3 scale) const {
    auto box = std::make_unique<btBoxShape>(btVector3(std::max(sizeX * scale.x * 0.5f, kMinExtent),
                                                      kThickness * scale.y * 0.5f,
                                                      std::max(sizeZ * scale.z * 0.5f, kMinExtent)));
    box->setMargin(0.01f);
    return box;
}

} // namespace engine
