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
/// The longest move between two looks at the ground, so that the agent keeps to its storey.
constexpr float kLongestStride = 1;

float LevelDistance(Vec3 a, Vec3 b) {
    return Length(Flat(a - b));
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
    if (!planned || Distance(destination, _plannedFor) > Distance(destination, _position) * kDestinationDrift) Plan();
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
    Place(*place);
    _meshVersion = -1;
    return true;
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = _position;
    for (auto corner = _corners.rbegin(); corner != _corners.rend(); ++corner) {
        distance += LevelDistance(std::exchange(from, *corner), *corner);
    }
    return distance;
}

bool NavAgent::Settle() {
    if (!IsLive()) return false;
    const nav::Surface* surface = CurrentSurface();
    const int version = nav::Navigation::Get().Version();
    if (version == _meshVersion && Distance(Position(), _position) < kSamePlace) return _onMesh;

    _meshVersion = version;
    const auto place = surface ? surface->Sample(Position(), nav::kSnapDistance) : std::nullopt;
    _onMesh = place.has_value();
    Place(place.value_or(Position()));
    _corners.clear();
    if (_onMesh && _destination) Plan();
    return _onMesh;
}

void NavAgent::Plan() {
    _plannedFor = *_destination;
    const nav::Path path = nav::FindPath(_position, _plannedFor);
    _status = path.status;
    _corners.assign(path.corners.rbegin(), path.corners.rend());
    while (HasPath() && LevelDistance(_position, _corners.back()) < kSamePlace) _corners.pop_back();
}

void NavAgent::Advance() {
    const float deltaTime = Time::Delta();
    if (!Settle() || deltaTime <= 0) return;
    if (HasPath() && Distance(*_destination, _plannedFor) > RemainingDistance() * kDestinationDrift) Plan();
    // The velocity outlasts the arrival by a frame, so that a chaser who is sent on at once keeps its pace.
    if (std::exchange(_arrived, false) && !HasPath()) velocity = {};
    if (HasPath() && !isStopped) {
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
    const Vec3 heading = Normalized(Flat(_corners.back() - _position));
    const float keptPace = (Length(velocity) + glm::dot(velocity, heading)) / 2;
    const float pace = MoveTowards(keptPace, speed, acceleration * deltaTime);
    const float room = RemainingDistance() - stoppingDistance;
    // Going a hair further makes sure that the remaining distance ends within the stopping distance.
    const float step = room > 0 ? std::min(pace * deltaTime, room + kSamePlace) : 0;

    const nav::Surface& surface = *CurrentSurface();
    Vec3 position = _position;
    for (float left = step; left > 0 && HasPath();) {
        const Vec3 toCorner = Flat(_corners.back() - position);
        const float stride = std::min({left, Length(toCorner), kLongestStride});
        left -= stride;
        if (Length(toCorner) - stride < kSamePlace) {
            position = _corners.back();
            _corners.pop_back();
        } else {
            const Vec3 next = position + Normalized(toCorner) * stride;
            position = surface.Sample(next, nav::kSnapDistance).value_or(next);
        }
    }
    Place(position);

    velocity = heading * (step / deltaTime);
    if (HasPath()) {
        GiveWay(step * kSidestepShare);
    } else {
        _arrived = true;
    }
}

void NavAgent::Coast(float deltaTime) {
    velocity = MoveTowards(Flat(velocity), Vec3(0), acceleration * deltaTime);
    if (velocity != Vec3(0)) Place(CurrentSurface()->Slide(_position, _position + velocity * deltaTime));
}

void NavAgent::GiveWay(float limit) {
    const Vec3 right = glm::cross(kUp, Normalized(velocity));
    float shift = 0;
    for (const NavAgent* other : nav::Navigation::Get().agents) {
        const float overlap = radius + other->radius - Distance(_position, other->Position());
        if (other != this && overlap > 0)
            shift += glm::dot(_position - other->Position(), right) < 0 ? -overlap : overlap;
    }
    shift = std::clamp(shift, -limit, limit);
    if (shift != 0) Place(CurrentSurface()->Slide(_position, _position + right * shift));
}

void NavAgent::Place(Vec3 position) {
    _position = position;
    if (Position() != position) GetObject().SetPosition(position);
}

}  // namespace engine
