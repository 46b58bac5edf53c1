/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, component by
 * component, with no change of axes or scale.
 */
#pragma once

#include "engine/core/Math.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace engine::bullet {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
// Both sides take the components as x, y, z, w, with w last.
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
// btTransform takes the rotation first, the reverse of this parameter order.
inline btTransform ToBt(Vector3 position, Quaternion rotation) { return btTransform(ToBt(rotation), ToBt(position)); }
inline Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

} // namespace engine::bullet
