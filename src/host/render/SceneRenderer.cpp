#include "host/render/SceneRenderer.h"

#include <GLES3/gl3.h>

#include "engine/graphics/Camera.h"
#include "host/render/IconCache.h"
#include "host/render/Rehearsal.h"

namespace host {

using namespace engine;

/// The pictures that popups take with cameras of their own fit in this, so that none of them waits for multisampled
/// buffers to be made when it first opens, which a software rasteriser takes over 10 ms to do. A larger one grows it.
constexpr gl::Size kCameraStudio{600, 576};

struct SceneRenderer::Parts {
    struct CameraTexture {
        std::optional<gl::RenderTarget> picture;  ///< The texture alone.
        int64_t frame = -1;                       ///< When it was last drawn.
    };

    explicit Parts(SpriteLookup sprites) : world(std::move(sprites)), iconPainter(world, IconCache::kSide) {}

    /// Where the cameras draw, one after another, before their pictures are resolved into textures of their own.
    const gl::RenderTarget& Studio(gl::Size size) {
        if (!cameraStudio || glm::any(glm::lessThan(cameraStudio->GetSize(), size))) {
            cameraStudio.emplace(cameraStudio ? glm::max(size, cameraStudio->GetSize()) : size);
        }
        return *cameraStudio;
    }

    TextureRegion LivePicture(const std::string& name) {
        const Camera* camera = Camera::ForTexture(name);
        if (!camera) return {};
        auto& [picture, frame] = cameraTextures[name];
        if (std::exchange(frame, Time::Frame()) != Time::Frame()) {
            const gl::StateGuard guard;
            const gl::Size size = camera->PixelSize();
            if (!picture || picture->GetSize() != size) picture.emplace(size, 0);
            const gl::RenderTarget& studio = Studio(size);
            studio.Bind(size);
            world.Paint(DrawList::Of(*camera));
            studio.ResolveInto(*picture);
        }
        return {picture->GetTexture()};
    }

    WorldPainter world;
    IconPainter iconPainter;
    std::vector<DrawList> rehearsals = RehearsalPictures();
    IconCache icons{iconPainter};
    std::optional<gl::RenderTarget> cameraStudio;
    std::map<std::string, CameraTexture> cameraTextures;
};

SceneRenderer::SceneRenderer(SpriteLookup sprites) : _parts(std::make_unique<Parts>(std::move(sprites))) {}
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(const DrawList& list) {
    DrawBackdrop(list);
    DrawContents(list);
}

void SceneRenderer::DrawBackdrop(const DrawList& framed) {
    _parts->world.PaintBackdrop(framed);
}

void SceneRenderer::DrawContents(const DrawList& list) {
    std::erase_if(_parts->cameraTextures, [](const auto& entry) { return !Camera::ForTexture(entry.first); });
    _parts->world.PaintContents(list);
}

void SceneRenderer::Rehearse() {
    if (!_parts->cameraStudio) _parts->Studio(kCameraStudio);
    if (_parts->rehearsals.empty()) return;
    _parts->iconPainter.Paint(_parts->rehearsals.back(), gl::RenderTarget({1, 1}, 0), {0, 0});
    _parts->rehearsals.pop_back();
    if (_parts->rehearsals.empty()) glReleaseShaderCompiler();
}

TextureRegion SceneRenderer::Picture(const Sprite& sprite) {
    return sprite.kind == Sprite::Kind::Camera ? _parts->LivePicture(sprite.key) : _parts->icons.Get(sprite);
}

bool SceneRenderer::HasIcon(const Sprite& sprite) const {
    return _parts->icons.Has(sprite);
}

DrawStats SceneRenderer::TakeStats() {
    return std::exchange(_parts->world.stats, {});
}

}  // namespace host
