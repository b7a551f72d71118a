/*
 * Converts vectors and rotations both ways, and poses to Bullet only. Bullet's quaternion takes w
 * last and the engine's takes it first; mixing them up still compiles.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

/// Conversions for this folder's .cpp files.
namespace engine::physics {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace engine::physics
