#pragma once

#include "engine/scene/Layer.h"

namespace game {

using namespace engine;

/// The game's layers. Solid scenery stays on the default layer.
namespace layers {

inline constexpr Layer kPlayer = 6;
inline constexpr Layer kNpc = 7;
inline constexpr Layer kBrainrot = 8;
inline constexpr Layer kPreview = 9;    ///< Seen only by the shop's preview camera.
inline constexpr Layer kBoundary = 10;  ///< Unseen walls, which stop bodies but not the camera.
inline constexpr Layer kRagdoll = 11;
inline constexpr Layer kCrown = 12;  ///< Unseen, and stops the camera alone: the crowns of trees.
/// Unseen walls that stop bodies, and the camera from a distance: the edges of a map and the sides of rooms.
inline constexpr Layer kWall = 13;

/// What a character stands on.
inline constexpr LayerMask kGround{kDefaultLayer};
/// What the camera stays out of.
inline constexpr LayerMask kOpaque{kDefaultLayer, kCrown};
/// What the camera stays inside of, unless that would bring it too near what it follows.
inline constexpr LayerMask kRoomWalls{kWall};
/// What stops characters and loose bodies.
inline constexpr LayerMask kSolid{kDefaultLayer, kBoundary, kWall};

}  // namespace layers

namespace tags {

inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kMainCamera = "MainCamera";
inline constexpr const char* kDeadZone = "DeadZone";
inline constexpr const char* kRespawn = "Respawn";
inline constexpr const char* kTsunami = "Tsunami";
inline constexpr const char* kHideBox = "HideBox";
inline constexpr const char* kGateBase = "GateBase";
inline constexpr const char* kBounce = "Bounce";
/// Solid pieces of what is seen through while it stands in the way, such as buildings: a camera that looks over the
/// walls of a room from beyond passes through them too.
inline constexpr const char* kSeenThrough = "SeenThrough";

}  // namespace tags
}  // namespace game
