#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
struct ScreenshotRequest;
}

namespace host {

class Renderer;

/// Answers the running game's requests for screenshots. `renderer` must outlive it.
class ScreenshotWriter : public engine::Referable {
public:
    /// The folder "Downloads" in the user's home.
    static std::string DownloadsFolder();

    explicit ScreenshotWriter(Renderer& renderer, std::string folder = DownloadsFolder());

private:
    void Save(const engine::ScreenshotRequest& request);

    Renderer& _renderer;
    std::string _folder;
};

}  // namespace host
