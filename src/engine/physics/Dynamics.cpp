/*
 * Steps the loose rigid bodies through a Bullet world. `Step` first has `Prepare` carry each
 * component's settings and the changes the game made into Bullet, then ties joints, brings in the
 * scenery around the bodies, simulates, and copies poses and velocities back. A `Solid` is in
 * Bullet's world from construction to destruction, so making or resetting one is how shapes enter
 * and leave. Each body remembers what was last written back, and a difference from it at the next
 * step is taken as the game's doing.
 */
#include "engine/physics/Dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/World.h"

namespace engine::physics {
namespace {

constexpr float kGravity = 40;  ///< Units/s². Characters bring their own.
constexpr float kFriction = 0.8f;
constexpr float kSceneryMargin = 0.5f;

/// What a body cannot change without being made anew.
struct Recipe {
    uint32_t collider = 0;
    Vec3 halfSize{};
    float radius = 0;
    float mass = 0;
    Vec3 gravity{};
    bool freezeRotation = false;

    bool operator==(const Recipe&) const = default;
};

std::unique_ptr<btCollisionShape> MakeShape(const RoundedBox& box) {
    if (box.radius == 0) return std::make_unique<btBoxShape>(ToBullet(box.halfSize));
    if (box.halfSize.y == 0) return std::make_unique<btSphereShape>(box.radius);
    // Bullet measures a capsule between the centres of its caps: half height 1 and radius 0.5 give
    // 2 here and 3 overall.
    return std::make_unique<btCapsuleShape>(box.radius, box.halfSize.y * 2);
}

std::unique_ptr<btCollisionShape> MakeShape(const Triangle& triangle) {
    return std::make_unique<btConvexHullShape>(&triangle[0].x, 3, sizeof(Vec3));
}

const RoundedBox& BoxOf(Collider& collider) {
    // Holds because `ShapeGiver` passes over mesh colliders; `std::get` would throw on a triangle.
    return std::get<RoundedBox>(collider.Shapes().front());
}

Collider* ShapeGiver(const Object& object) {
    for (const auto& component : object.Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && collider->IsLive() && !collider->isTrigger && !dynamic_cast<MeshCollider*>(collider)) {
            return collider;
        }
    }
    return nullptr;
}

int Depth(const Object& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

/// The rotation that takes the x axis, about which Bullet's joints twist, to `axis`.
Quat TwistFrame(Vec3 axis) {
    return FromBullet(shortestArcQuat({1, 0, 0}, ToBullet(Normalized(axis))));
}

}  // namespace

/// A shape that is in Bullet's world for as long as this lives.
struct Dynamics::Solid {
    Solid(btDynamicsWorld& owner, const Convex& convex, float mass, Layer ownLayer, LayerMask mask)
        : world(owner),
          source(convex),
          layer(ownLayer),
          collidesWith(mask),
          shape(std::visit([](const auto& kind) { return MakeShape(kind); }, convex)),
          rigid(mass, nullptr, shape.get(), Inertia(mass)) {
        if (const auto* box = std::get_if<RoundedBox>(&convex)) Place(*box);
        // Must come before the body is added, since adding can already call the pair filter, which
        // reaches this solid through the pointer.
        rigid.setUserPointer(this);
        rigid.setFriction(kFriction);
        world.addRigidBody(&rigid);
    }
    ~Solid() { world.removeRigidBody(&rigid); }

    btVector3 Inertia(float mass) const {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        return inertia;
    }
    void Place(const RoundedBox& box) { rigid.setCenterOfMassTransform(ToBullet(box.centre, box.rotation)); }

    btDynamicsWorld& world;
    Convex source;  ///< The collider's shape when the two were last in step.
    Layer layer;
    LayerMask collidesWith;
    // Declared before `rigid`, which is built from it and has to be destroyed first.
    std::unique_ptr<btCollisionShape> shape;
    btRigidBody rigid;
    bool needed = true;
};

struct Dynamics::Solver : btOverlapFilterCallback {
    Solver() {
        world.getPairCache()->setOverlapFilterCallback(this);
        world.getDispatchInfo().m_deterministicOverlappingPairs = true;
        // Bullet then refreshes the bounds of active bodies only, so a static piece that moves has
        // to be made anew, as `GatherScenery` does.
        world.setForceUpdateAllAabbs(false);
    }

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const Solid &a = SolidOf(first), &b = SolidOf(second);
        return !(a.rigid.isStaticObject() && b.rigid.isStaticObject()) && a.collidesWith.Has(b.layer) &&
               b.collidesWith.Has(a.layer);
    }
    static const Solid& SolidOf(const btBroadphaseProxy* proxy) {
        return *static_cast<Solid*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    }

    /// Bullet's own pools, which take megabytes, suit thousands of bodies. Beyond these it uses the heap.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 128;
        return pools;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

struct Dynamics::Body {
    RigidBody& component;
    Ref<Collider> collider;
    Recipe recipe;
    std::unique_ptr<Solid> solid;  ///< Only while it is loose.
    std::unique_ptr<btConeTwistConstraint> joint;
    int depth = 0;
    Vec3 origin{};  ///< The object's, in the space of the shape.
    // The velocities as last written to the component; a difference is the game's doing.
    Vec3 velocity{};
    Vec3 angularVelocity{};
};

Dynamics::Dynamics() = default;
// `_solver` is declared first and so destroyed last: the solids in `_bodies` and `_scenery` remove
// themselves from its world as they go.
Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) {
    if (!_solver) _solver = std::make_unique<Solver>();
    _bodies.push_back(std::make_unique<Body>(body));
}

void Dynamics::Remove(RigidBody& body) {
    const auto found = std::ranges::find_if(_bodies, [&](const auto& entry) { return &entry->component == &body; });
    Release(**found);
    _bodies.erase(found);
}

void Dynamics::Step(World& world) {
    _loose.clear();
    for (const auto& body : _bodies) Prepare(*body);
    // `WriteBack` sets poses in this order, and a parent that moved after its child would carry
    // the child off. Ties keep the order of `_bodies`.
    std::ranges::stable_sort(_loose, {}, &Body::depth);
    for (Body* body : _loose) Connect(*body);
    GatherScenery(world);
    // This follows the gathering, which can wake sleepers. It also returns for an empty list, when
    // there may be no solver yet.
    if (std::ranges::none_of(_loose, [](const Body* body) { return body->solid->rigid.isActive(); })) return;
    // Zero substeps tells Bullet to take one step of exactly this length, without interpolation.
    _solver->world.stepSimulation(Time::kFixedStep, 0);
    WriteBack();
}

void Dynamics::Prepare(Body& body) {
    RigidBody& settings = body.component;
    const Object& object = settings.GetObject();
    if (!settings.isKinematic && (!body.collider || !body.collider->IsLive())) body.collider = ShapeGiver(object);
    if (settings.isKinematic || !body.collider) {
        settings.velocity = settings.angularVelocity = {};
        return Release(body);
    }

    const RoundedBox& box = BoxOf(*body.collider);
    const Recipe recipe{body.collider->Serial(),
                        box.halfSize,
                        box.radius,
                        settings.mass,
                        settings.useGravity ? -kUp * kGravity : Vec3(0),
                        settings.freezeRotation};
    // For a box this is half its smallest extent: half size (1, 0.1, 2) gives 0.1. Spheres and
    // capsules have no width, so it is their radius.
    const float thickness = box.radius + std::min({box.halfSize.x, box.halfSize.y, box.halfSize.z});
    if (recipe != body.recipe) Release(body);
    if (thickness <= 0) return;
    const bool isNew = !body.solid;
    if (isNew) {
        body.recipe = recipe;
        body.solid = std::make_unique<Solid>(_solver->world, box, settings.mass, object.layer, settings.collidesWith);
    }

    btRigidBody& rigid = body.solid->rigid;
    // Only news is pushed into Bullet. Doing so at each step would activate the body again and
    // again and keep it from falling asleep.
    if (isNew || body.solid->source != Convex(box) || settings.velocity != body.velocity ||
        settings.angularVelocity != body.angularVelocity) {
        body.solid->Place(box);
        body.depth = Depth(object);
        // For a box whose centre is 1 above the object's origin this is (0, -1, 0). `WriteBack`
        // uses it to get from the body's pose back to the object's position.
        body.origin = glm::conjugate(box.rotation) * (object.Position() - box.centre);
        // Adding a body gives it the gravity of Bullet's world, so its own has to be set
        // afterwards.
        rigid.setGravity(ToBullet(recipe.gravity));
        rigid.setAngularFactor(recipe.freezeRotation ? 0 : 1);
        // A body that moves farther than its thickness in one step is swept as a sphere of half
        // that radius, so that it does not jump through thin scenery.
        rigid.setCcdMotionThreshold(thickness);
        rigid.setCcdSweptSphereRadius(thickness / 2);
        rigid.setLinearVelocity(ToBullet(settings.velocity));
        rigid.setAngularVelocity(ToBullet(settings.angularVelocity * (recipe.freezeRotation ? 0 : Radians(1))));
        rigid.activate();
    }
    // Bullet's damping is the share lost in a second.
    rigid.setDamping(1 - std::exp(-settings.linearDamping), 1 - std::exp(-settings.angularDamping));
    body.solid->layer = object.layer;
    body.solid->collidesWith = settings.collidesWith;
    _loose.push_back(&body);
}

void Dynamics::Connect(Body& body) {
    if (body.joint || !body.solid->rigid.isActive()) return;
    const Joint* joint = body.component.Get<Joint>();
    if (!joint || !joint->IsLive()) return;
    const auto other =
        std::ranges::find_if(_loose, [&](const Body* loose) { return joint->connectedBody == &loose->component; });
    // While the other body is not loose no joint is made, and a later step tries again.
    if (other == _loose.end()) return;

    // Gives the same point and axis as seen from either side. The connected side adds the rest
    // rotation, so that both limits count from the pose at creation.
    const auto frameIn = [&](Body& side, Quat rotation) {
        const RoundedBox& box = BoxOf(*side.collider);
        return ToBullet(glm::conjugate(box.rotation) * (joint->Position() - box.centre),
                        rotation * TwistFrame(joint->axis));
    };
    // The connected body has to be the first of the two: `Release` finds the joints that hang from
    // a body by `getRigidBodyA`.
    body.joint = std::make_unique<btConeTwistConstraint>(
        (*other)->solid->rigid, body.solid->rigid, frameIn(**other, joint->RestRotation()), frameIn(body, kNoRotation));
    body.joint->setLimit(Radians(joint->swingLimit), Radians(joint->swingLimit), Radians(joint->twistLimit));
    _solver->world.addConstraint(body.joint.get(), true);
}

void Dynamics::Release(Body& body) {
    if (!body.solid) return;
    // A constraint refers to both bodies, so it must leave the world before either solid does.
    for (const auto& other : _bodies) {
        if (other->joint && (other.get() == &body || &other->joint->getRigidBodyA() == &body.solid->rigid)) {
            _solver->world.removeConstraint(other->joint.get());
            other->joint.reset();
        }
    }
    // Whatever fell asleep resting on this body would otherwise hang in the air.
    WakeAround(body.solid->source);
    body.solid.reset();
}

void Dynamics::GatherScenery(World& world) {
    const auto isScenery = [&](const Collider* collider) {
        // A collider that visits triggers is still an obstacle, unless it is a character or
        // belongs to a loose body, which Bullet already has. So the collider of a kinematic body
        // counts as scenery.
        if (!collider->visitsTriggers) return true;
        return !dynamic_cast<const CharacterController*>(collider) &&
               std::ranges::none_of(_loose, [&](const Body* body) { return body->collider == collider; });
    };
    for (const Body* body : _loose) {
        const Bounds reach =
            body->collider->WorldBounds().Swept(body->component.velocity * Time::kFixedStep).Grown(kSceneryMargin);
        for (Collider* collider : world.Near(reach, {body->component.collidesWith})) {
            if (!isScenery(collider) || collider->GetObject().IsUnder(body->component.GetObject())) continue;
            const auto shapes = collider->Shapes();
            for (size_t i = 0; i < shapes.size(); ++i) {
                if (shapes.size() > 1 && !BoundsOf(shapes[i]).Overlaps(reach)) continue;
                auto& piece = _scenery[{collider->Serial(), i}];
                if (!piece || piece->source != shapes[i]) {
                    WakeAround(shapes[i]);
                    piece = std::make_unique<Solid>(_solver->world, shapes[i], 0, collider->GetObject().layer,
                                                    LayerMask::All());
                }
                piece->needed = true;
            }
        }
    }
    std::erase_if(_scenery, [&](const auto& entry) {
        // Reads this step's mark and clears it for the next, so a piece that no loose body reached
        // is dropped. Sleeping bodies are in `_loose` too and so keep their floor.
        if (std::exchange(entry.second->needed, false)) return false;
        WakeAround(entry.second->source);
        return true;
    });
}

void Dynamics::WakeAround(const Convex& shape) {
    const Bounds bounds = BoundsOf(shape).Grown(kSceneryMargin);
    for (const auto& body : _bodies) {
        if (!body->solid || body->solid->rigid.isActive()) continue;
        if (BoundsOf(body->solid->source).Overlaps(bounds)) body->solid->rigid.activate();
    }
}

void Dynamics::WriteBack() {
    for (Body* body : _loose) {
        const btRigidBody& rigid = body->solid->rigid;
        // Both copies get the same value, so `Prepare` sees a difference only if something else
        // has written to the component.
        body->component.velocity = body->velocity = FromBullet(rigid.getLinearVelocity());
        body->component.angularVelocity = body->angularVelocity = FromBullet(rigid.getAngularVelocity()) * Degrees(1);
        if (!rigid.isActive()) continue;
        Object& object = body->component.GetObject();
        if (!body->recipe.freezeRotation) object.SetRotation(FromBullet(rigid.getOrientation()));
        object.SetPosition(FromBullet(rigid.getWorldTransform() * ToBullet(body->origin)));
        // Read from the collider after the object has moved, not from Bullet, or rounding alone
        // could look like a move by the game at the next step.
        body->solid->source = BoxOf(*body->collider);
    }
}

}  // namespace engine::physics
