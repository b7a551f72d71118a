#pragma once

#include "engine/physics/Collider.h"

namespace engine::physics {

/// Keeps track of who is in which trigger and what each character touches, and tells both sides of changes.
class Contacts {
public:
    /// Counts a trigger that a character has passed through as touched at the next step.
    void AddCrossing(Collider& character, Collider& trigger) { _found.emplace_back(character, trigger); }
    /// Finds the step's contacts, then sends exits, followed by enters and stays, in the order of the serials.
    void Step(World& world, std::span<Collider* const> visitors);

private:
    struct Pair {
        Pair(Collider& one, Collider& other);

        /// Whether both are still in the life in which they met.
        bool IsCurrent() const;
        void Send(void (Component::*message)(Collider&)) const;

        Ref<Collider> first;
        Ref<Collider> second;
        std::pair<uint32_t, uint32_t> serials;  ///< The lower one first.
        bool isTrigger;
    };

    void Find(World& world, Collider& visitor);

    std::vector<Pair> _found;
    std::vector<Pair> _announced;
};

}  // namespace engine::physics
