#pragma once

#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"

struct btDbvt;

namespace engine::physics {

class Dynamics;

/// Files the live colliders by place and runs the physics step. Game code uses the components and Physics.h instead.
class World : public Referable {
public:
    static World& Get() { return RunLocal<World>(); }
    World();
    ~World();

    void Add(Collider& collider) { collider._serial = ++_lastSerial; }
    void Remove(Collider& collider);
    /// Has the collider filed anew before the next search.
    void Queue(Collider& collider);

    // Candidates, judged by their bounds alone and ordered by serial.
    std::vector<Collider*> Near(const Bounds& bounds, Filter filter);
    std::vector<Collider*> Along(const Ray& ray, float radius, float distance, Filter filter);
    std::vector<Collider*> TriggersNear(const Bounds& bounds);

    Contacts contacts;
    const std::unique_ptr<Dynamics> dynamics;

private:
    void Step();
    void FileQueued();
    void File(Collider& collider);
    void Unfile(Collider& collider);
    btDbvt& Tree(bool triggers) { return triggers ? *_triggers : *_solids; }

    std::unique_ptr<btDbvt> _solids;
    std::unique_ptr<btDbvt> _triggers;
    std::vector<Ref<Collider>> _queue;
    std::vector<Collider*> _visitors;
    uint32_t _lastSerial = 0;
};

}  // namespace engine::physics
