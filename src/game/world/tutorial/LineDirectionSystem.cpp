/*
 * Keeps a guide line laid between two objects. Show stores the ends and lays the line at once;
 * from then on LateUpdate scrolls its texture, lays it again when an end has moved enough, and
 * hides it when the ends are close or no longer active. Hiding drops both ends, so a later Show
 * has to supply them again.
 */
#include "game/world/tutorial/LineDirectionSystem.h"

#include "engine/graphics/LineRenderer.h"

namespace game {
namespace {

constexpr float kHideDistance = 5;
constexpr float kLineLift = 1;

}  // namespace

Ref<LineDirectionSystem> LineDirectionSystem::Instance() {
    return RunLocal<Ref<LineDirectionSystem>>();
}

void LineDirectionSystem::OnCreate() {
    RunLocal<Ref<LineDirectionSystem>>() = this;
    Hide();
}

void LineDirectionSystem::Show(Object& from, Object& to) {
    _from = from;
    _to = to;
    Activate();
}

void LineDirectionSystem::Activate() {
    SetShown(true);
    UpdateLine();
}

void LineDirectionSystem::Hide() {
    SetShown(false);
    _from = _to = nullptr;
}

void LineDirectionSystem::SetShown(bool shown) {
    _active = shown;
    if (line) line->SetActive(shown);
    if (arrowHead) arrowHead->SetActive(shown);
}

void LineDirectionSystem::LateUpdate() {
    if (!_active) return;
    const bool endsExist = _from && _to && _from->IsActive() && _to->IsActive();
    if (!endsExist || Distance(_from->Position(), _to->Position()) <= kHideDistance) {
        Hide();
        return;
    }
    // fmod keeps the offset between -1 and 1, so it doesn't lose precision as time passes: -0.9
    // less 0.2 gives -1.1, stored as -0.1.
    if (line) line->textureOffset = std::fmod(line->textureOffset - Time::Delta() * scrollSpeed, 1.f);
    // Measured from where the line was last laid, not from the last frame, so slow drift adds up:
    // with a threshold of 0.05, steps of 0.02 lay it anew on the third.
    const float moved = std::max(Distance(_from->Position(), _lastFromPos), Distance(_to->Position(), _lastToPos));
    if (moved > updateThreshold) UpdateLine();
}

void LineDirectionSystem::UpdateLine() {
    if (_from && _to) UpdateLine(_from->Position(), _to->Position());
}

void LineDirectionSystem::UpdateLine(Vec3 start, Vec3 end) {
    _lastFromPos = start;
    _lastToPos = end;
    const Vec3 lift = kUp * kLineLift;
    if (line) line->points = {start + lift, end + lift};
    if (arrowHead) arrowHead->SetPosition(end + lift).SetRotation(LookRotation(end - start));
}

}  // namespace game
