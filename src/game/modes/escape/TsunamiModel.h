#pragma once

#include "game/modes/escape/EscapeConfigs.h"
#include "game/world/Fwd.h"

namespace game {

/// A wave, which runs straight from one point to another and then switches itself off. Whoever it touches deals with
/// its trigger.
class TsunamiModel : public Component {
public:
    HardLevel level = HardLevel::SuperSlow;  ///< The class that this object serves.
    Ref<Object> modelMove;
    Ref<Object> startPos, endPos;
    Ref<ui::Image> icon;
    Ref<ui::Text> txtTitle;
    WaveEntity configs;
    float speed = 0;          ///< Units a second.
    bool isAutoMove = false;  ///< Sets off by itself, and runs to and fro without end.

    void Initializing(const WaveEntity& waveConfigs, float waveSpeed, Ref<Object> start, Ref<Object> end);
    /// Does nothing while `modelMove` or one of the two points is missing.
    void BeginMove();

protected:
    void Start() override;
    void Update() override;

private:
    Vec3 _from{}, _to{};
    bool _isMoving = false;
    bool _forward = true;
};

}  // namespace game
