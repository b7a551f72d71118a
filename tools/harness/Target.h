#pragma once

#include <optional>
#include <stdexcept>

#include "engine/scene/Object.h"

/// Finding objects, and what a player can see and touch of them.
///
/// A target is the end of an object's path ("ProtectPopup/coinButton"), "#ComponentName", "@Tag" or "$id". Only active
/// objects match.
namespace harness {

using namespace engine;

/// Something that a script asked for could not be done.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The best match first: what can be touched, then what is shown, the topmost on screen, the nearest to the player.
std::vector<Object*> FindAll(std::string_view target);
/// The best match. Throws when there is none.
Object& Find(std::string_view target);

/// For a part of the UI: shown, and not in a view or popup that is still animating. For anything else: active.
bool IsVisible(const Object& object);
bool IsVisible(std::string_view target);
/// The texts that are shown on or under an object, in hierarchy order.
std::vector<std::string> TextsOf(const Object& object);

/// Its place in the world; for a part of the UI, that of its canvas.
Vec3 PlaceOf(const Object& object);
/// The pixel at its middle. Absent when it is behind the camera, or on a canvas that is out of sight.
std::optional<Vec2> PixelOf(const Object& object);
/// Why a finger on its middle would not reach it; empty when it would.
std::string WhyUntouchable(const Object& object);

}  // namespace harness
