#pragma once

#include "engine/graphics/SightFade.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// The size that screens are designed for. A screen canvas is never smaller: 1920x1440 at 4:3, 2520x1080 at 21:9.
inline const Vec2 kDesignSize{1920, 1080};
/// Pixels to one unit of a screen canvas.
float ScreenScale();

enum class CanvasMode {
    Screen,  ///< Fills the screen, over all other kinds.
    World,   ///< Stands in the scene, and is seen only along its object's forward direction.
    /// For buttons offered in the world: drawn over its object's place, but upright, at the scale of a screen canvas,
    /// clear of other pinned canvases, and kept in the middle of the screen wherever the camera looks.
    Pinned,
};

struct CanvasSettings {
    CanvasMode mode = CanvasMode::Screen;
    int sortingOrder = 0;  ///< Higher is in front; among equals, the later or the nearer.

    Vec2 size{400, 200};      ///< Canvas units, centred on the object. Not for screen canvases.
    float unitSize = 0.02f;   ///< World units to one canvas unit of a world canvas.
    bool faceCamera = false;  ///< A world canvas is drawn parallel to the screen, at no cost while it is out of sight.
    bool onTop = false;       ///< A world canvas shows through what stands before it.
    float range = 160;        ///< A world or pinned canvas fades out toward this distance from the camera.
    float nearRange = 3;      ///< A world canvas has faded away when the camera is this close.
    /// For a crowd of world canvases that face the camera: each stops growing as the camera nears, and fades where it
    /// overlaps one that is closer to what the camera looks at.
    bool givesWay = false;
    /// For a world canvas that does not face the camera: it lies on a thing that is seen through while it stands before
    /// what a following camera follows, and goes where the thing's hole goes.
    bool onSeenThrough = false;
};

/// The root of a tree of UI objects. A canvas under another is drawn and touched on its own.
class Canvas : public Element, public CanvasSettings {
public:
    explicit Canvas(const CanvasSettings& settings = {}) : CanvasSettings(settings) {}

    /// In canvas units.
    Vec2 Size() const;

    /// Kept from frame to frame by the placing of a canvas that gives way; not a setting.
    struct GivingWay {
        bool hidden = false;  ///< Whether it makes way for another.
        float shown = 1;      ///< Eases toward 0 while it is hidden, and toward 1 while it is not.
        int64_t frame = -2;   ///< When that was last worked out.
    } givingWay;
    /// How far the hole is open that the thing under it opens around the followed body, with `onSeenThrough`.
    SightFade sightFade;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::ui
