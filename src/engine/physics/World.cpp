/*
 * Files colliders in two Bullet bounding-volume trees, one for solids and one for triggers, and
 * answers searches from them. A changed collider waits in a queue that is emptied before each
 * search and between the two halves of the physics step. Searches test filed bounds, not shapes,
 * so callers get candidates to examine further. Filing also picks out the visitors, the colliders
 * that the contacts step is given.
 */
#include "engine/physics/World.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/core/App.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/RigidBody.h"

namespace engine::physics {
namespace {

/// A collider that moves is filed this much larger, so that most of its moves leave the tree alone.
constexpr float kMoverSlack = 0.5f;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

template <class Reaches>
void Collect(const btDbvtNode* node, const Reaches& reaches, LayerMask layers, std::vector<Collider*>& found) {
    // A node's volume encloses its children's, so one failed test rules out the whole subtree. The
    // volume of a collider that has moved may include the slack, so near misses can be found too.
    if (!node || !reaches(Bounds{FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs())})) return;
    if (node->isinternal()) {
        for (const btDbvtNode* child : node->childs) Collect(child, reaches, layers, found);
    } else if (auto* collider = static_cast<Collider*>(node->data); layers.Has(collider->GetObject().layer)) {
        found.push_back(collider);
    }
}

template <class Reaches>
std::vector<Collider*> Search(const btDbvt& tree, const btDbvt* secondTree, LayerMask layers, const Reaches& reaches) {
    std::vector<Collider*> found;
    Collect(tree.m_root, reaches, layers, found);
    if (secondTree) Collect(secondTree->m_root, reaches, layers, found);
    // The order of a tree walk depends on how the tree was built; sorting by serial makes results
    // repeatable.
    std::ranges::sort(found, {}, &Collider::Serial);
    return found;
}

}  // namespace

World::World()
    : dynamics(std::make_unique<Dynamics>()),
      _solids(std::make_unique<btDbvt>()),
      _triggers(std::make_unique<btDbvt>()) {
    OnPhase(Phase::Physics).Connect(*this, &World::Step);
}

// Defined here because the unique pointers need the complete types that the header only declares.
World::~World() = default;

void World::Remove(Collider& collider) {
    Unfile(collider);
    std::erase(_visitors, &collider);
    // A collider that is still queued stays in the queue; the zero serial makes `FileQueued` pass
    // over it.
    collider._serial = 0;
}

void World::Queue(Collider& collider) {
    if (!std::exchange(collider._queued, true)) _queue.emplace_back(collider);
}

std::vector<Collider*> World::Near(const Bounds& bounds, Filter filter) {
    FileQueued();
    return Search(*_solids, filter.triggers == Triggers::Include ? _triggers.get() : nullptr, filter.layers,
                  [&](const Bounds& other) { return bounds.Overlaps(other); });
}

std::vector<Collider*> World::Along(const Ray& ray, float radius, float distance, Filter filter) {
    FileQueued();
    // Growing each box by the radius lets a thick sweep be tested as a thin ray.
    return Search(*_solids, filter.triggers == Triggers::Include ? _triggers.get() : nullptr, filter.layers,
                  [&](const Bounds& other) { return other.Grown(radius).IsPiercedBy(ray, distance); });
}

std::vector<Collider*> World::TriggersNear(const Bounds& bounds) {
    FileQueued();
    return Search(*_triggers, nullptr, LayerMask::All(), [&](const Bounds& other) { return bounds.Overlaps(other); });
}

void World::Step() {
    dynamics->Step(*this);
    FileQueued();
    contacts.Step(*this, _visitors);
}

void World::FileQueued() {
    // Scenery arrives in rows, which makes a lopsided tree.
    constexpr int kWorthRebuilding = 200;
    const int filedBefore = _solids->m_leaves;
    for (const Ref<Collider>& collider : _queue) {
        if (!collider) continue;
        collider->_queued = false;
        if (collider->_serial) File(*collider);
    }
    _queue.clear();
    // With 50 leaves before, 200 new ones leave the tree as it is and 201 rebuild it.
    if (_solids->m_leaves > filedBefore + kWorthRebuilding) _solids->optimizeTopDown(2);
}

void World::File(Collider& collider) {
    // After a change of `isTrigger` the leaf sits in the other tree. Taking it out there also
    // clears `_leaf`, so the insertion below follows.
    if (collider._filedAsTrigger != collider.isTrigger) Unfile(collider);
    btDbvtVolume volume = VolumeOf(collider.WorldBounds());
    btDbvt& tree = Tree(collider.isTrigger);
    bool moves = false;
    if (collider._leaf) {
        // Yields false while the new bounds still fit in the filed volume; otherwise the leaf is
        // filed again with the slack added.
        moves = tree.update(collider._leaf, volume, kMoverSlack);
    } else {
        collider._leaf = tree.insert(volume, &collider);
        collider._filedAsTrigger = collider.isTrigger;
        // A first filing shows no motion yet, so a rigid body counts as the sign of a mover.
        moves = collider.Get<RigidBody>() != nullptr;
    }
    if (moves && !collider.isTrigger) collider.visitsTriggers = true;
    if (collider.visitsTriggers && std::ranges::find(_visitors, &collider) == _visitors.end()) {
        _visitors.push_back(&collider);
    }
}

void World::Unfile(Collider& collider) {
    if (collider._leaf) Tree(collider._filedAsTrigger).remove(std::exchange(collider._leaf, nullptr));
}

}  // namespace engine::physics
