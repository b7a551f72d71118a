#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// How a surface's own colours are changed when it is drawn.
struct Material {
    Color tint = kWhite;      ///< Multiplies them; an alpha below 1 makes the surface see-through.
    Color emission = kBlack;  ///< Added light.
    Color coat = kClear;      ///< Painted over them as thickly as its alpha says: frost, a silhouette.
};

/// A component that cameras see while it is live, if they see its object's layer.
class Drawable : public Component {
public:
    bool visible = true;

    /// Adds its solid boxes to the list's occlusion map, before anything is drawn.
    virtual void Occlude(DrawList&) {}
    /// Adds what is in view to the list. Runs only when a frame is drawn, so it must not affect the game.
    virtual void Draw(DrawList& list) = 0;
    /// Of the scene's ground, or painted with it, and so drawn whole wherever it is in view, whatever hides it: it
    /// may be gathered before the rest (`DrawList::GatherGround`).
    virtual bool OfGround() const { return false; }

    static const std::vector<Drawable*>& AllLive();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    size_t _slot = 0;
};

}  // namespace engine
