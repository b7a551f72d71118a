#pragma once

#include <string>

namespace content {

/// What a run of the game may be told from outside.
struct GameOptions {
    /// The file or URL of the remote values; empty for assets/remote-config.json.
    std::string remoteConfig;
    std::string appVersion = "1.0.0";
};

/// Registers all content with the running engine and asks for the loading scene, which the next frame builds.
void StartGame(const GameOptions& options = {});

}  // namespace content
