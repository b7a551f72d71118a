#include "host/render/SceneRenderer.h"

#include <GLES3/gl3.h>

#include <deque>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/Portrait.h"
#include "host/render/IconPainter.h"
#include "host/render/Rehearsal.h"

namespace host {
namespace {

using namespace engine;

constexpr int kIconSide = 256;
constexpr int kIconsPerRow = 4;  ///< Of a page.
constexpr int kIconPageSide = kIconSide * kIconsPerRow;

}  // namespace

struct SceneRenderer::Parts {
    struct CameraTexture {
        std::optional<gl::RenderTarget> target;
        int64_t frame = -1;  ///< When it was last drawn.
    };

    explicit Parts(SpriteLookup sprites) : world(std::move(sprites)), iconPainter(world, kIconSide) {}

    TextureRegion PaintIcon(const Sprite& sprite) {
        const DrawList portrait = Portrait(Model::Load(sprite.key), FinishNamed(sprite.finish));
        const gl::StateGuard guard;
        const int cell = iconCount++ % (kIconsPerRow * kIconsPerRow);
        if (cell == 0) iconPages.emplace_back(gl::Size(kIconPageSide), 0);
        const gl::Size corner = gl::Size(cell % kIconsPerRow, cell / kIconsPerRow) * kIconSide;
        iconPainter.Paint(portrait, iconPages.back(), corner);
        // Half a pixel in, so that filtering never reaches the next cell.
        return {iconPages.back().GetTexture(), (Vec2(corner) + 0.5f) / float{kIconPageSide},
                (Vec2(corner + kIconSide) - 0.5f) / float{kIconPageSide}};
    }

    TextureRegion Icon(const Sprite& sprite) {
        const auto [icon, isNew] = icons.try_emplace({sprite.key, sprite.finish});
        if (isNew) Guarded([&, &region = icon->second] { region = PaintIcon(sprite); });
        return icon->second;
    }

    TextureRegion LivePicture(const std::string& name) {
        const Camera* camera = Camera::ForTexture(name);
        if (!camera) return {};
        auto& [target, frame] = cameraTextures[name];
        if (std::exchange(frame, Time::Frame()) != Time::Frame()) {
            const gl::StateGuard guard;
            const gl::Size size = camera->PixelSize();
            if (!target || target->GetSize() != size) target.emplace(size);
            target->Bind();
            world.Paint(DrawList::Of(*camera));
            target->Resolve();
        }
        return {target->GetTexture()};
    }

    WorldPainter world;
    IconPainter iconPainter;
    std::vector<DrawList> rehearsals = RehearsalPictures();
    std::deque<gl::RenderTarget> iconPages;
    int iconCount = 0;
    std::map<std::pair<std::string, std::string>, TextureRegion> icons;  ///< By model and finish.
    std::map<std::string, CameraTexture> cameraTextures;
};

SceneRenderer::SceneRenderer(SpriteLookup sprites) : _parts(std::make_unique<Parts>(std::move(sprites))) {}
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(const DrawList& list) {
    _parts->world.Paint(list);
}

void SceneRenderer::Rehearse() {
    if (_parts->rehearsals.empty()) return;
    _parts->iconPainter.Paint(_parts->rehearsals.back(), gl::RenderTarget({1, 1}, 0), {0, 0});
    _parts->rehearsals.pop_back();
}

TextureRegion SceneRenderer::Picture(const Sprite& sprite) {
    return sprite.kind == Sprite::Kind::Camera ? _parts->LivePicture(sprite.key) : _parts->Icon(sprite);
}

DrawStats SceneRenderer::TakeStats() {
    return std::exchange(_parts->world.stats, {});
}

}  // namespace host
