#pragma once

#include <optional>

#include "game/data/PlayerData.h"
#include "game/world/Fwd.h"
#include "harness/Target.h"
#include "services/AdNetwork.h"

/// Reading the running game, and setting it up past what a player could do. Changes show after the next frame.
namespace harness {

/// The names of the popups that are showing or visible, the topmost last.
std::vector<std::string> OpenPopups();
std::optional<services::AdFormat> FullScreenAd();

/// The records of the filled slots of the player's base, as they stand now.
game::SaveDataSlots FilledSlots();

// These throw where the scene has no player, or no coins.

game::ThirdPersonController& RequirePlayer();
void Warp(Vec3 place);
/// Turns the player's camera.
void Look(float yaw, float pitch);
int64_t Coins();
void AddCoins(int64_t amount);
/// Opens every floor of the player's base and puts a brainrot into each empty slot. Throws where there is no base.
void FillBase();

/// Leaves for a scene at once. A mode's scene gets its mode and its data, as through a gate.
void LoadScene(const std::string& name);

/// Opens a popup with sample content; see PopupSamples.cpp.
void OpenSamplePopup(const std::string& name);

/// Draws the scene from a camera of the harness's own, until `RemoveFreeCamera` or the next scene.
void PlaceFreeCamera(Vec3 position, Vec3 lookAt);
void RemoveFreeCamera();

}  // namespace harness
