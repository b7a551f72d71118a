/*
 * Finds the pairs in touch at each physics step and tells both sides what began, lasts or ended.
 * Step takes everything gathered in _found, sorts it and compares it with the pairs announced last
 * time. Both lists must stay sorted by serials, since they are looked up by binary search.
 */
#include "engine/physics/Contacts.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/World.h"

namespace engine::physics {
namespace {

/// A character touches what is this close, so that sliding along a ladder does not let go of it.
constexpr float kReach = 0.15f;

}  // namespace

Contacts::Pair::Pair(Collider& one, Collider& other)
    : first(one), second(other), serials(one.Serial(), other.Serial()), isTrigger(one.isTrigger || other.isTrigger) {
    // The lower serial goes first, so that 7 meeting 3 and 3 meeting 7 make the same pair.
    if (serials.first < serials.second) return;
    std::swap(first, second);
    std::swap(serials.first, serials.second);
}

bool Contacts::Pair::IsCurrent() const {
    // Serials are new in each life, so a collider that was switched off and on again fails here
    // although it still exists. Its old pair then exits and a new one enters.
    return first && second && serials == std::pair(first->Serial(), second->Serial());
}

void Contacts::Pair::Send(void (Component::*message)(Collider&)) const {
    if (!first || !second) return;
    first->GetObject().Send([&](Component& listener) { (listener.*message)(*second); });
    second->GetObject().Send([&](Component& listener) { (listener.*message)(*first); });
}

void Contacts::Find(World& world, Collider& visitor) {
    const auto shapes = visitor.Shapes();
    const auto* box = shapes.empty() ? nullptr : std::get_if<RoundedBox>(&shapes.front());
    // Only a visitor whose first piece is a rounded box is tested; the triangles of a mesh find
    // nothing.
    if (!box) return;
    for (Collider* trigger : world.TriggersNear(visitor.WorldBounds())) {
        if (&trigger->GetObject() != &visitor.GetObject() && trigger->Overlaps(*box)) {
            _found.emplace_back(visitor, *trigger);
        }
    }

    const auto* character = dynamic_cast<CharacterController*>(&visitor);
    if (!character) return;
    RoundedBox reach = *box;
    // Only solids get the longer reach; triggers were tested with the true shape above.
    reach.radius += kReach;
    for (Collider* solid : world.Near(BoundsOf(reach), {})) {
        if (character->IsStoppedBy(*solid) && solid->Overlaps(reach)) _found.emplace_back(visitor, *solid);
    }
}

void Contacts::Step(World& world, std::span<Collider* const> visitors) {
    for (Collider* visitor : visitors) Find(world, *visitor);
    // Leaves the list empty, so that pairs added while listeners run wait for the next step.
    std::vector<Pair> now = std::exchange(_found, {});
    std::erase_if(now, [](const Pair& pair) { return !pair.IsCurrent(); });
    std::ranges::sort(now, {}, &Pair::serials);
    // Two characters in touch each find the other, which would otherwise be announced twice.
    now.erase(std::ranges::unique(now, {}, &Pair::serials).begin(), now.end());

    const std::vector<Pair> before = std::exchange(_announced, {});
    const auto holds = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::binary_search(pairs, pair.serials, {}, &Pair::serials);
    };
    for (const Pair& pair : before) {
        // Sent without asking IsCurrent, so that a collider which was merely switched off still
        // brings its exit.
        if (!holds(now, pair)) pair.Send(pair.isTrigger ? &Component::OnTriggerExit : &Component::OnCollisionExit);
    }
    // A listener may switch off a collider whose turn is still to come.
    for (const Pair& pair : now) {
        if (holds(before, pair)) {
            // Stays listed even if a listener has just ended it, so that the next step misses it
            // and sends the exit. A new pair that ends before its turn is not listed and hears
            // neither enter nor exit.
            _announced.push_back(pair);
            if (pair.isTrigger && pair.IsCurrent()) pair.Send(&Component::OnTriggerStay);
        } else if (pair.IsCurrent()) {
            _announced.push_back(pair);
            pair.Send(pair.isTrigger ? &Component::OnTriggerEnter : &Component::OnCollisionEnter);
        }
    }
}

}  // namespace engine::physics
