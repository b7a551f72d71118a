/*
 * Turns the colliders of a scene into footholds on a grid and searches them as a graph. The
 * constructor samples the ground and notes the ladders, SetOutFrom floods outward along the
 * possible moves, and UseJetpack adds landings from the air and floods on from them. HasReached
 * and Traps then read the marks that the floods left. SetOutFrom has to find ground before
 * UseJetpack is called, which flies from the first start.
 */
#include "support/MapSurvey.h"

#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/world/base/LadderController.h"
#include "game/world/props/BounceModel.h"
#include "harness/Target.h"

namespace test {
namespace {

using namespace game;

constexpr float kCell = 2.5f;
// This is 3.75 units: enough for the diagonal neighbour at 3.54, too little for the second column
// at 5.
constexpr float kNextCell = 1.5f * kCell;
constexpr float kStep = 1.3f, kHeight = 5, kSteepest = 0.65f;
// A plain jump peaks after 34.5 / 90 = 0.38 s, at 34.5 * 34.5 / 180 = 6.6 units.
constexpr float kGravity = 90, kJumpSpeed = 34.5f, kRunSpeed = 27, kLongestLeap = 24;
const physics::Filter kSolidThings{layers::kSolid};

bool IsClear(Vec3 from, Vec3 to) {
    const float distance = Distance(from, to);
    // Points that nearly coincide count as clear, which also keeps the direction from being
    // divided by zero.
    return distance < 0.01f || !physics::Raycast({from, (to - from) / distance}, distance, kSolidThings);
}

bool HasStandingRoom(Vec3 place) {
    // Up to step height only a thin ray looks for obstacles, so a low kerb beside the place does
    // not rule it out. The box covers the rest of the body, centred at (1.3 + 5) / 2 = 3.15.
    return IsClear(place + kUp * 0.05f, place + kUp * kStep) &&
           physics::OverlapBox(place + kUp * (kStep + kHeight) / 2.f, {1.4f, kHeight - kStep, 1.4f}, kNoRotation,
                               kSolidThings)
               .empty();
}

}  // namespace

// The extra column takes in the far edge: an area 100 wide gives 100 / 2.5 + 1 = 41 columns.
MapSurvey::MapSurvey(const Bounds& area)
    : _area(area), _width(area.Size().x / kCell + 1), _depth(area.Size().z / kCell + 1), _columns(_width * _depth) {
    for (int column = 0; column < _width * _depth; ++column) {
        const Vec3 top{area.min.x + column % _width * kCell, area.max.y, area.min.z + column / _width * kCell};
        const auto tops = physics::RaycastAll({top, -kUp}, area.Size().y, kSolidThings);
        const auto bottoms = physics::RaycastAll({top - kUp * area.Size().y, kUp}, area.Size().y, kSolidThings);
        // A height is enclosed if one and the same collider has an underside below it and a top
        // above it. A floor under a separate roof is therefore not enclosed.
        const auto isEnclosed = [&](float y) {
            return std::ranges::any_of(bottoms, [&](const auto& bottom) {
                return bottom.point.y < y && std::ranges::any_of(tops, [&](const auto& hit) {
                           return hit.collider == bottom.collider && hit.point.y > y;
                       });
            });
        };
        for (const auto& hit : tops) {
            if (hit.normal.y < kSteepest || !HasStandingRoom(hit.point)) continue;
            // Tops less than 0.1 apart become one foothold, the upper. This counts on hits that
            // come from the top down.
            if (!_columns[column].empty() && _footholds.back().place.y - hit.point.y < 0.1f) continue;
            const auto* pad = hit.collider->Get<BounceModel>();
            _columns[column].push_back(static_cast<int>(_footholds.size()));
            _footholds.push_back({hit.point, pad ? pad->force : kJumpSpeed, isEnclosed(hit.point.y + kStep), {}});
        }
    }
    for (Object* ladder : harness::FindAll("#LadderController")) {
        const Bounds bounds = ladder->Require<BoxCollider>().WorldBounds();
        const Vec3 ahead = YawDirection(ladder->Yaw());
        // The foot is 1.6 units behind the ladder's centre and the climb ends 4 units further
        // ahead, so 2.4 past the centre.
        const Vec3 foot = Flat(bounds.Centre()) + kUp * bounds.min.y - ahead * 1.6f, rise = kUp * bounds.Size().y;
        if (!IsClear(foot + kUp, foot + rise + kUp * kHeight)) continue;
        for (const int i : Underfoot(foot)) _footholds[i].climbs.push_back(foot + rise + ahead * 4.f);
    }
    _reached.resize(_footholds.size());
}

std::vector<int> MapSurvey::Near(Vec3 place, float radius) const {
    // Rounded up to the first column inside the radius. At 10 units from the edge with radius
    // 3.75, low is 6.25 / 2.5 = 2.5, so 3, and high is 5.5, which gives columns 3 to 5. Height
    // plays no part: footholds of all storeys are found.
    const Vec3 low = glm::ceil((place - radius - _area.min) / kCell), high = (place + radius - _area.min) / kCell;
    std::vector<int> found;
    for (int z = std::max(low.z, 0.f); z <= high.z && z < _depth; ++z) {
        for (int x = std::max(low.x, 0.f); x <= high.x && x < _width; ++x) {
            for (const int i : _columns[z * _width + x]) {
                if (Length(Flat(_footholds[i].place - place)) <= radius) found.push_back(i);
            }
        }
    }
    return found;
}

std::vector<int> MapSurvey::Underfoot(Vec3 place) const {
    std::vector<int> found = Near(place, kCell);
    std::erase_if(found, [&](int i) { return std::abs(_footholds[i].place.y - place.y) > kStep + 0.3f; });
    return found;
}

bool MapSurvey::IsBrink(int from) const {
    // On level ground the radius holds the foothold itself and its eight neighbours. Fewer at
    // about the same height means an edge, a wall or the border of the area.
    constexpr int kWholeNeighbourhood = 9;
    const Vec3 place = _footholds[from].place;
    const auto level = [&](int i) { return std::abs(_footholds[i].place.y - place.y) <= kStep; };
    return std::ranges::count_if(Near(place, kNextCell), level) < kWholeNeighbourhood;
}

bool MapSurvey::CanHop(int from, int to) const {
    // The way out of an enclosed place is allowed, the way in is not.
    if (_footholds[to].enclosed && !_footholds[from].enclosed) return false;
    const Vec3 a = _footholds[from].place, b = _footholds[to].place;
    const float speed = _footholds[from].launchSpeed;
    // The flight lasts at least until the peak of the jump, however near the goal is. A leap of 24
    // units takes 24 / 27 = 0.89 s, by when a plain jump is 4.9 units below its start, so the goal
    // must lie at least that much lower.
    const float time = std::max(Length(Flat(b - a)) / kRunSpeed, speed / kGravity);
    if (b.y - a.y > speed * time - kGravity * time * time / 2) return false;

    // Straight up, across and straight down.
    const float level = std::max(a.y, b.y);
    const auto at = [&](Vec3 place, float height) { return Flat(place) + kUp * (level + height); };
    return IsClear(at(a, kStep), at(b, kStep)) && IsClear(at(a, kHeight), at(b, kHeight)) &&
           IsClear(a + kUp, at(a, kHeight)) && IsClear(at(b, kHeight), b + kUp);
}

std::vector<int> MapSurvey::Moves(int from, const std::function<bool(int)>& wanted) const {
    // Amid level ground only the neighbours are tried, as walking leads to the brink from which
    // the long leaps are tried.
    std::vector<int> moves = Near(_footholds[from].place, IsBrink(from) ? kLongestLeap : kNextCell);
    if (_footholds[from].launchSpeed > kJumpSpeed) moves = Near(_footholds[from].place, kLongestLeap);
    std::erase_if(moves, [&](int to) { return !wanted(to) || !CanHop(from, to); });
    // Ladders bypass CanHop, since the constructor has already checked that the climb is clear.
    for (const Vec3 top : _footholds[from].climbs) std::ranges::copy_if(Underfoot(top), back_inserter(moves), wanted);
    return moves;
}

void MapSurvey::Spread(std::vector<int> front) {
    for (const int i : front) _reached[i] = true;
    // Goes by index because the front grows inside the loop, which may move its elements. Marking
    // a foothold as it is added keeps it from being added twice.
    for (size_t next = 0; next < front.size(); ++next) {
        for (const int to : Moves(front[next], [&](int i) { return !_reached[i]; })) {
            _reached[to] = true;
            front.push_back(to);
        }
    }
}

void MapSurvey::SetOutFrom(Vec3 place) {
    const std::vector<int> ground = Underfoot(place);
    _starts.insert(_starts.end(), ground.begin(), ground.end());
    Spread(ground);
}

void MapSurvey::UseJetpack() {
    // The ceiling of the flight is whatever lid lies over the first start.
    const Vec3 start = _footholds[_starts.front()].place + kUp;
    const auto lid = physics::Raycast({start, kUp}, _area.Size().y, {{layers::kBoundary, layers::kWall}});
    // Flies a body's height below the lid.
    const float ceiling = lid ? lid->point.y - kHeight : _area.max.y;
    std::vector<int> landings;
    for (size_t i = 0; i < _footholds.size(); ++i) {
        const Vec3 place = _footholds[i].place, above = Flat(place) + kUp * ceiling;
        if (_reached[i] || place.y > ceiling) continue;
        // A sheltered ledge is flown into from one side.
        for (const Vec3 side : {Vec3(0), kRight, -kRight, kForward, -kForward}) {
            const Vec3 chest = place + kUp * 3.f, out = side * 12.f;
            // The flight goes across at the ceiling, down to chest height and then in. The zero
            // side comes first and is a plain drop; the others come down 12 units away.
            if (IsClear(Flat(start) + kUp * ceiling, above + out) && IsClear(above + out, chest + out) &&
                IsClear(chest + out, chest)) {
                landings.push_back(static_cast<int>(i));
                break;
            }
        }
    }
    Spread(landings);
}

bool MapSurvey::HasReached(Vec3 place) const {
    return std::ranges::any_of(Underfoot(place), [&](int i) { return _reached[i]; });
}

std::vector<Vec3> MapSurvey::Traps() const {
    std::vector<bool> safe(_footholds.size());
    std::vector<int> front = _starts;
    std::vector<Vec3> traps;
    // Searches backward from the starts. Each round first spreads over short hops into safe
    // ground, then tries the full moves of what is left; those that get to safe ground begin the
    // next round. The traps of the last round stand, when no more can be saved.
    while (!front.empty()) {
        for (const int i : front) safe[i] = true;
        for (size_t next = 0; next < front.size(); ++next) {
            for (const int from : Near(_footholds[front[next]].place, kNextCell)) {
                if (safe[from] || !CanHop(from, front[next])) continue;
                safe[from] = true;
                front.push_back(from);
            }
        }
        // What is left needs a leap, a ladder or a pad.
        front.clear();
        traps.clear();
        for (int i = 0; i < std::ssize(_footholds); ++i) {
            if (!_reached[i] || safe[i]) continue;
            traps.push_back(_footholds[i].place);
            if (!Moves(i, [&](int to) { return safe[to]; }).empty()) front.push_back(i);
        }
    }
    return traps;
}

}  // namespace test
