#pragma once

#include "game/world/Fwd.h"

namespace game {

/// The guide line: arrows that run from one object to another, until the two are close or either is gone.
class LineDirectionSystem : public Component {
public:
    Ref<LineRenderer> line;
    Ref<Object> arrowHead;
    float scrollSpeed = 1;
    float updateThreshold = 0.05f;  ///< How far an end must move before the line is laid anew.
    /// Not read: the line hides within a fixed 5 units of its target and is lifted a fixed 1.
    float hideDistance = 1;
    float heightOffset = 0;

    /// The one created last.
    static Ref<LineDirectionSystem> Instance();

    void Show(Object& from, Object& to);
    void Hide();
    void Activate();
    void UpdateLine();
    void UpdateLine(Vec3 start, Vec3 end);
    /// What the line points at; absent while it is hidden.
    Ref<Object> Target() const { return _to; }

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    void SetShown(bool shown);

    Ref<Object> _from, _to;
    Vec3 _lastFromPos{}, _lastToPos{};
    bool _active = false;
};

}  // namespace game
