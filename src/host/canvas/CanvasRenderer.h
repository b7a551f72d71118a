#pragma once

#include "host/canvas/Pictures.h"
#include "host/canvas/QuadBatch.h"
#include "host/canvas/TextLayout.h"

namespace host {

enum class ScreenCanvases { Draw, Omit };

/// Draws the UI's canvases. Needs the GL context for its whole life.
class CanvasRenderer {
public:
    CanvasRenderer(SceneRenderer& scene, const std::string& typefaceFile);

    /// Takes the UI as it stands and makes the pictures that it needs. Without a view,
    /// the canvases in the world are left out.
    void Prepare(const std::optional<engine::Mat4>& viewProjection, Pace pace, ScreenCanvases screenCanvases);
    /// Into the bound framebuffer, against its depth buffer.
    DrawStats DrawWorld() { return _world.Draw(); }
    DrawStats DrawScreen() { return _screen.Draw(); }

private:
    struct CachedText {
        engine::ui::TextLook look;
        engine::Vec2 box{};
        TextLayout layout;
        int64_t lastUse = 0;
    };

    void Paint(const engine::ui::DrawLayer& layer, const engine::Mat4& layerToClip, QuadBatch& batch);
    const TextLayout& LayoutOf(const engine::ui::DrawItem& item);

    Typeface _typeface;
    Pictures _pictures;
    QuadBatch _world, _screen;
    engine::ui::DrawList _list;
    std::unordered_map<const engine::ui::TextLook*, CachedText> _texts;  ///< The keys are never followed.
    int64_t _frame = 0;
};

}  // namespace host
