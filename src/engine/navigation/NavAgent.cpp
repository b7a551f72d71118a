#include "engine/navigation/NavAgent.h"

#include "engine/core/App.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/Surface.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

constexpr float kSamePlace = 0.01f;
/// A destination may drift by this share of its distance before the path is found again.
constexpr float kDestinationDrift = 0.05f;
/// The share of a step that may go to making room for another agent.
constexpr float kSidestepShare = 0.5f;

float LevelDistance(Vec3 a, Vec3 b) {
    return Length(Flat(a - b));
}

/// The way from `start` through corners that are listed last first.
float LengthOf(const std::vector<nav::Place>& corners, Vec3 start) {
    float length = 0;
    for (auto corner = corners.rbegin(); corner != corners.rend(); ++corner) {
        length += LevelDistance(start, corner->point);
        start = corner->point;
    }
    return length;
}

const nav::Surface* CurrentSurface() {
    return nav::Navigation::Get().CurrentSurface();
}

}  // namespace

void NavAgent::OnEnable() {
    nav::Navigation::Get().agents.push_back(this);
    _stepping = OnPhase(Phase::Navigation).Connect(*this, &NavAgent::Advance);
    _meshVersion = -1;
    for (const auto& component : GetObject().Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) {
            collider->visitsTriggers = true;
            collider->Refresh();
        }
    }
}

void NavAgent::OnDisable() {
    std::erase(nav::Navigation::Get().agents, this);
    _stepping.Stop();
    ResetPath();
    velocity = {};
}

bool NavAgent::SetDestination(Vec3 destination) {
    if (!IsEnabled() || !IsActive()) return false;
    _destination = destination;
    if (!Settle()) return false;
    const bool planned = HasPath() || _status == nav::PathStatus::Partial;
    if (!planned || Distance(destination, _plannedFor) > Distance(destination, _place.point) * kDestinationDrift)
        Plan();
    return _status != nav::PathStatus::Invalid;
}

void NavAgent::ResetPath() {
    _destination.reset();
    _corners.clear();
    _status = nav::PathStatus::Complete;
}

bool NavAgent::Warp(Vec3 position) {
    const auto place = nav::SamplePosition(position, nav::kSnapDistance);
    if (!place) return false;
    ResetPath();
    velocity = {};
    GetObject().SetPosition(*place);
    _meshVersion = -1;
    return true;
}

float NavAgent::RemainingDistance() const {
    return LengthOf(_corners, _place.point);
}

bool NavAgent::HasArrived() const {
    return !PathPending() && RemainingDistance() <= stoppingDistance && (!HasPath() || velocity == Vec3(0));
}

bool NavAgent::Settle() {
    if (!IsLive()) return false;
    const nav::Surface* surface = CurrentSurface();
    const int version = nav::Navigation::Get().Version();
    if (version == _meshVersion && Distance(Position(), _place.point) < kSamePlace) return HasFooting();

    _meshVersion = version;
    const auto place = surface ? surface->Locate(Position(), nav::kSnapDistance) : std::nullopt;
    MoveTo(place.value_or(nav::Place{.point = Position()}));
    _corners.clear();
    if (place && _destination) Plan();
    return HasFooting();
}

void NavAgent::Plan() {
    _plannedFor = *_destination;
    const nav::Surface& surface = *CurrentSurface();
    const nav::Route fresh = surface.FindRoute(_place, _plannedFor);
    std::vector<nav::Place> corners(fresh.corners.rbegin(), fresh.corners.rend());
    // The search is only nearly right, and may pick another way from every other spot. Keeping the old way up to its
    // last bend, unless the new one is really shorter, stops a chaser from dithering between the two.
    if (_corners.size() > 1 && fresh.status == nav::PathStatus::Complete) {
        const nav::Route ending = surface.FindRoute(_corners[1], _plannedFor);
        std::vector<nav::Place> mended(ending.corners.rbegin(), ending.corners.rend());
        mended.insert(mended.end(), _corners.begin() + 1, _corners.end());
        if (ending.status == fresh.status && LengthOf(mended, _place.point) < LengthOf(corners, _place.point)) {
            corners = std::move(mended);
        }
    }
    _status = fresh.status;
    _corners = std::move(corners);
    while (HasPath() && LevelDistance(_place.point, _corners.back().point) < kSamePlace) PassCorner();
}

void NavAgent::PassCorner() {
    MoveTo(_corners.back());
    _corners.pop_back();
}

void NavAgent::Advance() {
    const float deltaTime = Time::Delta();
    if (!Settle() || deltaTime <= 0) return;
    if (HasPath() && Distance(*_destination, _plannedFor) > RemainingDistance() * kDestinationDrift) Plan();
    // The velocity outlasts the arrival by a frame, so that a chaser who is sent on at once keeps its pace.
    if (std::exchange(_arrived, false) && !HasPath()) velocity = {};
    if (HasPath() && !isStopped && !IsSkidding()) {
        FollowPath(deltaTime);
    } else {
        Coast(deltaTime);
    }
    if (velocity == Vec3(0) || angularSpeed <= 0) return;
    const float yaw = GetObject().Yaw(), mostTurn = angularSpeed * deltaTime;
    GetObject().SetYaw(yaw + std::clamp(DeltaAngle(yaw, YawOf(velocity)), -mostTurn, mostTurn));
}

void NavAgent::FollowPath(float deltaTime) {
    // It takes the path's direction at once, so that it never circles a corner, and pays for a sharp turn in speed.
    const Vec3 heading = Normalized(Flat(_corners.back().point - _place.point));
    const float keptPace = (Length(velocity) + glm::dot(velocity, heading)) / 2;
    const float pace = MoveTowards(keptPace, speed, acceleration * deltaTime);
    const float room = RemainingDistance() - stoppingDistance;
    // Going a hair further makes sure that the remaining distance ends within the stopping distance.
    const float step = room > 0 ? std::min(pace * deltaTime, room + kSamePlace) : 0;

    float left = step;
    while (HasPath() && left > 0) {
        const Vec3 toCorner = Flat(_corners.back().point - _place.point);
        if (Length(toCorner) - left >= kSamePlace) {
            const Vec3 intended = _place.point + Normalized(toCorner) * left;
            SlideBy(intended - _place.point);
            // Having coasted or been pushed off its line, it has met a wall.
            if (LevelDistance(_place.point, intended) > kSamePlace) {
                _corners.clear();
                Plan();
            }
            break;
        }
        PassCorner();
        left -= Length(toCorner);
    }

    velocity = heading * (step / deltaTime);
    if (HasPath()) {
        GiveWay(step * kSidestepShare);
    } else {
        _arrived = true;
    }
}

bool NavAgent::IsSkidding() const {
    return skids && glm::dot(velocity, _corners.back().point - _place.point) < 0;
}

void NavAgent::Coast(float deltaTime) {
    velocity = MoveTowards(Flat(velocity), Vec3(0), acceleration * deltaTime);
    if (velocity != Vec3(0)) SlideBy(velocity * deltaTime);
}

void NavAgent::GiveWay(float limit) {
    const Vec3 right = glm::cross(kUp, Normalized(velocity));
    float shift = 0;
    for (const NavAgent* other : nav::Navigation::Get().agents) {
        const float overlap = radius + other->radius - Distance(_place.point, other->Position());
        if (other != this && overlap > 0)
            shift += glm::dot(_place.point - other->Position(), right) < 0 ? -overlap : overlap;
    }
    shift = std::clamp(shift, -limit, limit);
    if (shift == 0) return;
    const nav::Surface& surface = *CurrentSurface();
    const nav::Place aside = surface.Slide(_place, _place.point + right * shift);
    if (surface.IsInSight(aside, _corners.back())) MoveTo(aside);
}

void NavAgent::SlideBy(Vec3 motion) {
    MoveTo(CurrentSurface()->Slide(_place, _place.point + motion));
}

void NavAgent::MoveTo(const nav::Place& place) {
    _place = place;
    if (Position() != place.point) GetObject().SetPosition(place.point);
}

}  // namespace engine
