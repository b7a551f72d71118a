/*
 * Hands out texture regions for sprites and letters, making those not yet at hand. BeginFrame
 * comes first in a frame: it renews the time for new pictures and may retire the atlas, which ends
 * the regions given out before. A drawing is served by a raster of about the right scale, by a new
 * one if Afford allows it, or by the nearest older one. Letters are made at once, outside that
 * time.
 */
#include "host/canvas/Pictures.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "host/canvas/Typeface.h"
#include "host/render/SceneRenderer.h"

namespace host {
namespace {

using namespace engine;

constexpr std::chrono::milliseconds kPictureTimePerFrame{8};
/// A drawing is rasterised this much finer than it is seen, and then serves from one of these shares to the other.
constexpr float kOversampling = 1.3f;
constexpr float kCoarsestShare = 0.66f;
constexpr float kFinestShare = 1.55f;
constexpr float kShortestRaster = 12;
constexpr float kLongestRaster = 2040;
/// Large rasters take long to make. They are not oversampled, and a small drawing that is blown up to such a size (a
/// glow, rays) is left soft.
constexpr float kLargeShareOfScreen = 0.42f;
constexpr float kBlownUpFrom = 2;

float RasterScale(Vec2 size, float seenScale) {
    const float longerSide = std::max(size.x, size.y);
    const Vec2 screen = App().screenSize;
    const float fillingScreen = std::sqrt(screen.x * screen.y / (size.x * size.y));
    const float large = kLargeShareOfScreen * fillingScreen;
    const bool blownUp = seenScale > large && seenScale > kBlownUpFrom * ui::ScreenScale();
    const float wanted = blownUp ? large : std::max(seenScale, std::min(seenScale * kOversampling, large));
    // On a 1000 by 1000 screen, a 100 by 100 drawing seen at 2 gets 2.6, and one seen at 4 gets
    // 4.2, where large rasters begin.
    return std::min({std::max(wanted, kShortestRaster / longerSide), kLongestRaster / longerSide, fillingScreen});
}

}  // namespace

void Pictures::Renew() {
    if (_retired && !std::exchange(_retiredUsed, false)) {
        _retired.reset();
        // These regions lie in the atlas just dropped.
        for (auto& [key, file] : _files) file.retired.clear();
    }
    if (_retired || !_atlas.IsOvergrown()) return;
    _retired = std::exchange(_atlas, Atlas());
    // Letters are quick to copy, and are made again at once.
    _glyphs.clear();
    for (auto& [key, file] : _files) file.retired = std::exchange(file.rasters, {});
}

void Pictures::BeginFrame(Pace pace) {
    Renew();
    _timeLeft = pace == Pace::Smooth ? kPictureTimePerFrame : std::chrono::nanoseconds::max();
    _madeAny = false;
}

Vec2 Pictures::SizeOf(const Sprite& sprite) {
    if (sprite && sprite.kind == Sprite::Kind::File) return File(sprite.key).drawing.Size();
    const Camera* camera = sprite.kind == Sprite::Kind::Camera ? Camera::ForTexture(sprite.key) : nullptr;
    return camera ? camera->targetSize : Vec2(1);
}

TextureRegion Pictures::Get(const Sprite& sprite, float scale) {
    if (!sprite) return _atlas.White();
    if (sprite.kind == Sprite::Kind::File) return Rasterised(File(sprite.key), scale);
    return sprite.kind == Sprite::Kind::Model ? Icon(sprite) : _scene.Picture(sprite);
}

const TextureRegion& Pictures::Get(const Glyph& glyph) {
    // Letters are known by address, so a glyph must not move while it is in use.
    const auto [entry, fresh] = _glyphs.try_emplace(&glyph);
    if (fresh) entry->second = _atlas.Add(glyph.field);
    return entry->second;
}

TextureRegion Pictures::Rasterised(FileEntry& file, float scale) {
    const float wanted = RasterScale(file.drawing.Size(), scale);
    const auto mismatch = [&](const Raster& raster) {
        // At most 1 when the raster's scale is within the shares: for 2 wanted, from 1.32 to 3.1.
        return std::max(kCoarsestShare * wanted / raster.scale, raster.scale / (kFinestShare * wanted));
    };
    const auto nearest = std::ranges::min_element(file.rasters, {}, mismatch);
    const bool any = nearest != file.rasters.end();
    if (any && mismatch(*nearest) <= 1) return nearest->region;
    const Vec2 size = file.drawing.Size() * wanted;
    const double pixels = std::max(size.x * size.y, 1.f);
    const auto expected = std::chrono::nanoseconds(static_cast<int64_t>(_nanosecondsPerPixel * pixels));
    // Adding a raster invalidates nearest, which is used below only when nothing was added.
    if (Afford([&] { file.rasters.push_back({wanted, _atlas.Add(file.drawing.Rasterise(wanted))}); }, expected)) {
        constexpr double kWeightOfLatest = 0.3;
        const double took = static_cast<double>(_lastTook.count()) / pixels;
        // The latest speed counts for 30 percent: 10 measured before and 20 now give 13.
        _nanosecondsPerPixel = _nanosecondsPerPixel > 0 ? std::lerp(_nanosecondsPerPixel, took, kWeightOfLatest) : took;
        return file.rasters.back().region;
    }
    if (any) return nearest->region;
    const auto standIn = std::ranges::min_element(file.retired, {}, mismatch);
    if (standIn == file.retired.end()) return {};
    // Keeps the retired atlas for another frame.
    _retiredUsed = true;
    return standIn->region;
}

TextureRegion Pictures::Icon(const Sprite& sprite) {
    // An icon at hand costs none of the frame's time.
    if (_scene.HasIcon(sprite)) return _scene.Picture(sprite);
    TextureRegion region;
    Afford([&] { region = _scene.Picture(sprite); });
    return region;
}

bool Pictures::Afford(const std::function<void()>& make, std::chrono::nanoseconds expected) {
    // The first picture of a frame runs whatever it is expected to take, or one of 12 milliseconds
    // would wait forever on a budget of 8.
    if (_timeLeft.count() <= 0 || (_madeAny && expected > _timeLeft)) return false;
    const auto start = std::chrono::steady_clock::now();
    make();
    _lastTook = std::chrono::steady_clock::now() - start;
    // This may go below 0, and then nothing more is made in this frame.
    _timeLeft -= _lastTook;
    _madeAny = true;
    return true;
}

}  // namespace host
