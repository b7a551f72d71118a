#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/Http.h"

namespace content {

/// The version of this build, as `--version` prints it.
std::string BuildVersion();

/// What a run of the game may be told from outside.
struct GameOptions {
    /// The file or URL of the remote values; empty for assets/remote-config.json.
    std::string remoteConfig;
    std::string appVersion = BuildVersion();  ///< The remote switches each name the one version in which they are on.
    bool requireConsent = false;              ///< Asks for consent even where assets/services.json does not.
    /// Makes the client that fetches a URL; without one only a file can be read.
    std::function<std::unique_ptr<services::Http>()> makeHttp;
};

/// Registers all content with the running engine and asks for the loading scene, which the next frame builds.
void StartGame(const GameOptions& options = {});

}  // namespace content
