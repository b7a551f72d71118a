#pragma once

#include <chrono>
#include <optional>
#include <unordered_map>

#include "host/canvas/Atlas.h"
#include "host/canvas/Drawing.h"

namespace host {

class SceneRenderer;
struct Glyph;

/// Whether a frame may leave out pictures that there was no time to make.
enum class Pace { Smooth, Complete };

/// Makes and keeps the pixels of everything that canvases show: drawings at the sizes they are seen, letters and
/// model icons. Regions are good until the next `BeginFrame`.
class Pictures {
public:
    explicit Pictures(SceneRenderer& scene) : _scene(scene) {}

    void BeginFrame(Pace pace);

    /// In the drawing's own units; for a model or a camera, any size of the right shape.
    engine::Vec2 SizeOf(const engine::Sprite& sprite);
    /// Sharp at `scale` pixels to one of those units. Once the frame's time for new pictures is used up, the nearest
    /// size at hand stands in, or else the texture is 0.
    TextureRegion Get(const engine::Sprite& sprite, float scale);
    const TextureRegion& Get(const Glyph& glyph);

private:
    struct Raster {
        float scale;
        TextureRegion region;
    };
    struct FileEntry {
        explicit FileEntry(const std::string& key) : drawing(key) {}

        Drawing drawing;
        std::vector<Raster> rasters;
        std::vector<Raster> retired;  ///< In `_retired`, standing in until they are made again.
    };

    FileEntry& File(const std::string& key) { return _files.try_emplace(key, key).first->second; }
    TextureRegion Rasterised(FileEntry& file, float scale);
    TextureRegion Icon(const engine::Sprite& sprite);
    /// Runs `make` if the frame has time left for it. What is expected to take longer than is left waits for the next
    /// frame, unless it would be the frame's first.
    bool Afford(const std::function<void()>& make, std::chrono::nanoseconds expected = {});

    /// Once the atlas has grown too large, pictures are made again into a new one over the next frames, and the old
    /// one shows them meanwhile. It goes after a frame that did not need it.
    void Renew();

    SceneRenderer& _scene;
    Atlas _atlas;
    std::optional<Atlas> _retired;
    bool _retiredUsed = false;  ///< In this frame.
    std::unordered_map<std::string, FileEntry> _files;
    std::unordered_map<const Glyph*, TextureRegion> _glyphs;
    std::chrono::nanoseconds _timeLeft{};
    bool _madeAny = false;  ///< In this frame.
    std::chrono::nanoseconds _lastTook{};
    double _nanosecondsPerPixel = 0;  ///< Of rasterising a drawing, as measured lately.
};

}  // namespace host
