#pragma once

#include "game/world/Fwd.h"

namespace game {

class FixedTouchField;

/// A camera that circles a target, stays out of walls and looks just above the target. Where a wall would bring it
/// nearer than `nearestInRoom`, it rises over the target instead, as far as `maxY`, until it stands that far away;
/// where that takes a steep rise and the wall is seen through, it looks through the wall from beyond instead.
class OrbitCamera : public Component {
public:
    Ref<Object> target;
    Vec3 offset{0, 0, -4};  ///< From the target, before the camera is turned.
    float sensitivity = 5;
    float minY = -60;  ///< Pitch limits.
    float maxY = 60;
    float collisionOffset = 0.2f;  ///< Kept from a wall, along its normal.
    LayerMask collisionLayers = layers::kOpaque;
    /// Walls that the camera keeps inside of. Where one would bring it nearer than `nearestInRoom`, it rises; only
    /// where even that leaves it pressed upon the target does it look over the wall from beyond, that far out.
    LayerMask roomLayers = layers::kRoomWalls;
    float nearestInRoom = 8;
    float smoothSpeed = 1000;  ///< The inverse of the smoothing time.

    void SetTarget(Object& object) { target = object; }
    /// Yaw and pitch.
    void SetRotateCam(Vec2 rotateCam);

protected:
    /// Turns by degrees to the right and upward, then takes the new place. `velocity` is the smoothing's.
    void Orbit(Vec2 turn, Vec3& velocity);

    Vec3 _currentPosition{};

private:
    struct Stand {
        Vec3 position;
        float reach = 0;  ///< From the pivot.
    };
    /// What the camera may stand beyond, as far out as `nearestInRoom`.
    enum class Past {
        Nothing,
        SeenThrough,  ///< What is seen through while it stands in the way, such as a building.
        RoomWalls,    ///< That, and the walls of the room.
    };
    /// Where the camera stands at this pitch, kept out of walls but for those that it may stand beyond.
    Stand StandAt(Vec3 pivot, float pitch, Past past) const;
    /// The pitch, no lower than `_rotY`, at which the camera stands far enough out inside the room, unless that is a
    /// steep rise; or else `_rotY`, beyond what is seen through, if that leaves it far enough out; or else the pitch at
    /// which it stands farthest out, unless even that is too near, when it had better look over the walls of the room
    /// from beyond; or, where even that leaves it too near, the pitch as steep as it needs, to look down from over
    /// them.
    std::pair<float, Past> RoomyPitch(Vec3 pivot) const;
    /// How far out along `outward`, up to `length`, the camera may stand without passing what hides the player, which
    /// is what is not seen through, and the walls of the room unless it looks from beyond them.
    float ClearReach(const Ray& outward, float length) const;

    float _rotX = 0;             ///< Yaw.
    float _rotY = 0;             ///< Pitch.
    float _lift = 0;             ///< Degrees of pitch above `_rotY`, eased.
    Past _past = Past::Nothing;  ///< What it looks from beyond, or last looked from beyond.
    float _beyond = 0;           ///< From 0 inside to 1 looking from beyond, eased.
    /// From the pivot, eased, but for what hides the player: the camera comes in past what is seen through, and goes
    /// out again, without a jump. Below 0 before the first frame.
    float _reach = -1;
};

/// The camera of the play scenes, turned by dragging. `sensitivity` is in degrees a pixel.
class CameraLook : public OrbitCamera {
public:
    Ref<FixedTouchField> fixedTouchField;
    float startPitch = 10;

protected:
    void Start() override;
    void LateUpdate() override;
};

/// An orbit camera that keeps turning the way that `controls` were looking when it was created.
class CameraLookInput : public OrbitCamera {
public:
    CameraLookInput();

    Ref<RunkitInputs> controls;

protected:
    void OnCreate() override;
    void OnEnable() override { _currentPosition = Position(); }
    void LateUpdate() override;

private:
    Vec2 _lookInput{};
    Vec3 _smoothVelocity{};
};

}  // namespace game
