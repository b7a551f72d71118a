/*
 * Moves a character by handing the solids around it to a Walker, then applies what comes back. The
 * walker's trail is a list of offsets from the starting position; it serves to report triggers, to
 * place the object and to work out the velocity. The ground height passes from one move to the
 * next, unless the character was displaced or disabled in between.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/Walker.h"
#include "engine/physics/World.h"

namespace engine {
namespace {

using namespace physics;

/// Reports the triggers that the capsule entered along a trail of offsets.
void ReportCrossings(Collider& character, const Capsule& capsule, const std::vector<Vec3>& trail) {
    Bounds reach = capsule.GetBounds();
    for (const Vec3 offset : trail) reach = reach.Joined(capsule.Moved(offset).GetBounds());
    const auto enters = [&](const Convex& shape) {
        for (size_t i = 1; i < trail.size(); ++i) {
            const Vec3 leg = trail[i] - trail[i - 1];
            const auto touch = Sweep(capsule.Moved(trail[i - 1]), Normalized(leg), Length(leg), shape);
            // A touch at distance zero was there when the leg began, so it is no entry.
            if (touch && touch->distance > 0) return true;
        }
        return false;
    };
    World& world = World::Get();
    for (Collider* trigger : world.TriggersNear(reach)) {
        if (!trigger->GetObject().IsUnder(character.GetObject()) && std::ranges::any_of(trigger->Shapes(), enters)) {
            world.contacts.AddCrossing(character, *trigger);
        }
    }
}

}  // namespace

CharacterController::CharacterController() : CapsuleCollider(1, 5, {0, 2.5f, 0}) {
    visitsTriggers = true;
}

// Contacts asks this too, so a character reports touching only what could also stop it.
bool CharacterController::IsStoppedBy(const Collider& other) const {
    const Object& object = other.GetObject();
    return !other.isTrigger && collidesWith.Has(object.layer) && !object.IsUnder(GetObject());
}

void CharacterController::Move(Vec3 displacement) {
    // Upright whatever the object's rotation, as in AddShapes, so that walking and queries agree
    // on the shape.
    const Capsule capsule = Shape(kNoRotation).AsCapsule();
    if (!IsLive() || capsule.radius <= 0) return;
    const Vec3 start = Position();
    // Further than a step from where the last move left it, it has been teleported, and the old
    // ground means nothing. Smaller shifts keep it.
    if (Distance(start, _lastPosition) > stepOffset) _groundHeight.reset();

    // Slopes and steps may take it further than it was asked to go, and so may being pushed out of something.
    const Bounds reach = capsule.GetBounds().Grown(Length(displacement) * 2 + stepOffset + capsule.radius * 2);
    // Gathered once for the whole move, hence the wide margin: a displacement of 0.5 with a radius
    // of 1 and a step of 1.3 grows the bounds by 4.3.
    std::vector<Collider*> solids = World::Get().Near(reach, {});
    std::erase_if(solids, [&](const Collider* solid) { return !IsStoppedBy(*solid); });

    Walker walker({capsule, stepOffset, slopeLimit, _groundHeight}, solids);
    walker.Move(displacement);
    const std::vector<Vec3>& trail = walker.Trail();
    ReportCrossings(*this, capsule, trail);
    GetObject().SetPosition(start + trail.back());
    _lastPosition = Position();
    _groundHeight = walker.GroundHeight();
    // The trail begins where it was pushed out to, which is no motion of its own.
    if (Time::Delta() > 0) _velocity = (trail.back() - trail.front()) / Time::Delta();

    // Sent last, so that a listener finds position, velocity and ground already up to date.
    for (const Hit& hit : walker.Hits()) {
        GetObject().Send([&](Component& listener) { listener.OnControllerHit({*hit.collider, hit.normal}); });
    }
}

// Until it moves again, Velocity gives zero and IsGrounded false.
void CharacterController::OnDisable() {
    Collider::OnDisable();
    _velocity = {};
    _groundHeight.reset();
}

void CharacterController::AddShapes(std::vector<Convex>& shapes) const {
    shapes.emplace_back(Shape(kNoRotation));
}

}  // namespace engine
