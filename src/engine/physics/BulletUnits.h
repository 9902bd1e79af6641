/*
 * Converts positions, vectors and poses between the engine's metres and Bullet's centimetres, so
 * 1.5 metres becomes 150 units and back. Rotations keep their values and change only the order of
 * their numbers.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/Placement.h"

namespace engine {

/// Bullet's margins and tolerances suit things about one unit long, so it is given centimetres.
inline constexpr float kBulletUnitsPerMetre = 100;

inline btVector3 unscaledToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 unscaledFromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }

inline btVector3 toBullet(Vec3 metres) { return unscaledToBullet(metres * kBulletUnitsPerMetre); }
inline Vec3 fromBullet(const btVector3& units) { return unscaledFromBullet(units) / kBulletUnitsPerMetre; }

inline btTransform toBullet(const Placement& placement) {
    // Bullet's constructor takes w last, while Quat takes it first; mixing them up gives a wrong
    // rotation without an error.
    const Quat& q = placement.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(placement.position));
}

inline Placement fromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {fromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace engine
