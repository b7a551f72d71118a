#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Signal.h"

namespace engine {

/// Asks for the main camera's picture, without the screen's canvases, as a PNG file in the user's Downloads folder.
struct ScreenshotRequest {
    glm::ivec2 size{};  ///< Pixels.
    std::string fileName;
    std::function<void(const std::string& path)> onSaved;
};

/// Emitted by the game; the host listens.
inline Signal<ScreenshotRequest>& OnScreenshot() {
    return RunLocal<Signal<ScreenshotRequest>>();
}

}  // namespace engine
