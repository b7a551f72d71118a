#pragma once

#include <optional>

#include "harness/Target.h"
#include "services/AdNetwork.h"

/// Reading the running game, and setting it up past what a player could do. Changes show after the next frame.
namespace harness {

/// The names of the popups that are showing or visible, the topmost last.
std::vector<std::string> OpenPopups();
std::optional<services::AdFormat> FullScreenAd();

/// Throws where the scene has no player.
Object& RequirePlayer();
void Warp(Vec3 place);

/// Opens a popup with sample content; see PopupSamples.cpp.
void OpenSamplePopup(const std::string& name);

/// Draws the scene from a camera of the harness's own, until `RemoveFreeCamera` or the next scene.
void PlaceFreeCamera(Vec3 position, Vec3 lookAt);
void RemoveFreeCamera();

}  // namespace harness
