/*
 * Moves a wave between two points at a steady speed. Initializing fills in the class's data and
 * calls BeginMove, which arms the movement that Update then carries out; a self-moving wave is
 * armed by Start instead.
 */
#include "game/modes/escape/TsunamiModel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kWaveArrivalGap = 0.01f;

}  // namespace

void TsunamiModel::Initializing(const WaveEntity& waveConfigs, float waveSpeed, Ref<Object> start, Ref<Object> end) {
    configs = waveConfigs;
    speed = waveSpeed;
    startPos = start;
    endPos = end;
    if (icon) icon->sprite = configs.icon;
    if (txtTitle) txtTitle->text = configs.name;
    BeginMove();
}

void TsunamiModel::BeginMove() {
    if (!modelMove || !startPos || !endPos) return;
    // The places are copied, so moving the points later does not bend a run under way.
    _from = startPos->Position();
    _to = endPos->Position();
    modelMove->SetPosition(_from);
    _isMoving = _forward = true;
}

void TsunamiModel::Start() {
    if (isAutoMove) BeginMove();
}

void TsunamiModel::Update() {
    if (!_isMoving) return;
    const Vec3 target = _forward ? _to : _from;
    // The step is capped at the target, so a fast wave cannot overshoot: 30 units a second over
    // 0.02 seconds is 0.6 units at most.
    modelMove->SetPosition(MoveTowards(modelMove->Position(), target, speed * Time::Delta()));
    if (Distance(modelMove->Position(), target) >= kWaveArrivalGap) return;
    if (isAutoMove) {
        _forward = !_forward;
    } else {
        _isMoving = false;
        // Inactive, the object is free for the manager to send out again.
        SetActive(false);
    }
}

}  // namespace game
