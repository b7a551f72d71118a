#include "host/render/SceneRenderer.h"

#include <GLES3/gl3.h>

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "host/render/IconCache.h"
#include "host/render/Rehearsal.h"

namespace host {

using namespace engine;

/// The buffer of the cameras' own is let go after this many frames without them.
constexpr int64_t kStudioKeptFrames = 120;

struct SceneRenderer::Parts {
    struct CameraTexture {
        std::optional<gl::RenderTarget> picture;  ///< The texture alone.
        int64_t frame = -1;                       ///< When it was last drawn.
    };

    explicit Parts(SpriteLookup sprites) : world(std::move(sprites)), iconPainter(world, IconCache::kSide) {}

    /// Where the cameras draw, one after another, before their pictures are resolved into textures of their own: the
    /// target lent for it, or else a buffer of their own, which takes a software rasteriser over 10 ms to make and is
    /// kept while they use it. A larger picture grows it.
    const gl::RenderTarget& Studio(gl::Size size) {
        if (lent && glm::all(glm::greaterThanEqual(lent->GetSize(), size))) return *lent;
        if (!cameraStudio || glm::any(glm::lessThan(cameraStudio->GetSize(), size))) {
            cameraStudio.emplace(cameraStudio ? glm::max(size, cameraStudio->GetSize()) : size);
        }
        studioUsed = Time::Frame();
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
    int64_t studioUsed = 0;  ///< The frame.
    const gl::RenderTarget* lent = nullptr;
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

void SceneRenderer::DrawGround(const DrawList& ground) {
    _parts->world.PaintGroundFirst(ground);
}

void SceneRenderer::DrawContents(const DrawList& list) {
    std::erase_if(_parts->cameraTextures, [](const auto& entry) { return !Camera::ForTexture(entry.first); });
    // It is wanted only while a popup with a camera stands over a world that goes on.
    if (Time::Frame() - _parts->studioUsed > kStudioKeptFrames) _parts->cameraStudio.reset();
    _parts->world.PaintContents(list);
}

void SceneRenderer::Rehearse() {
    if (_parts->rehearsals.empty()) return;
    _parts->iconPainter.Paint(_parts->rehearsals.back(), gl::RenderTarget({1, 1}, 0), {0, 0});
    _parts->rehearsals.pop_back();
    if (!_parts->rehearsals.empty()) return;
    // A camera that draws in the corner of a larger buffer, the world's, clears only that, by a program of its own.
    const gl::StateGuard guard;
    const gl::RenderTarget larger({2, 2});
    larger.Bind({1, 1});
    _parts->world.Paint(DrawList({}));
    glReleaseShaderCompiler();
}

void SceneRenderer::LendStudio(const gl::RenderTarget* target) {
    _parts->lent = target;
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
