#pragma once

#include "engine/physics/Collider.h"

/// Blocks for tests of physics and navigation.
namespace test {

using engine::Vec3;

/// A solid box between two corners.
inline engine::Collider& Block(Vec3 min, Vec3 max, std::string name = "Block") {
    return engine::Object::Create(std::move(name), (min + max) / 2.f).Add<engine::BoxCollider>(max - min);
}

/// A square floor whose top is at height zero.
inline engine::Collider& Floor(float halfSize = 100) {
    return Block({-halfSize, -1, -halfSize}, {halfSize, 0, halfSize}, "Floor");
}

/// Ten steps, 8 units wide, that rise toward +z from `foot` to a landing 20 units long.
inline void Stairs(Vec3 foot, float rise, float tread) {
    for (int i = 0; i < 10; ++i) {
        Block(foot + Vec3(-4, rise * i, tread * i),
              foot + Vec3(4, rise * (i + 1), tread * (i + 1) + (i == 9 ? 20 : 0)));
    }
}

/// A slab, 20 units wide, whose top rises toward +z through the origin.
inline void Ramp(float slope) {
    engine::Object::Create("Ramp")
        .SetRotation(engine::Euler(-slope, 0, 0))
        .Add<engine::BoxCollider>(Vec3(20, 1, 80), Vec3(0, -0.5f, 0));
}

}  // namespace test
