/*
 * Keeps the scene tree, its active flags and its cached world poses. Creation, destruction and the
 * effects of activity changes go through the stage. Setters change only the local pose and mark
 * the subtree stale; the next read of a world pose computes it from the parent's, refreshing stale
 * ancestors on the way.
 */
#include "engine/scene/Object.h"

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// Divides by a scale, whose parts may be zero while something pops in.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    // A zero scale gives zero instead of a division: (4, 6, 5) by (2, 0, 1) becomes (2, 0, 5).
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

void CollectComponents(const Object& object, Inactive inactive, std::vector<Component*>& found) {
    for (const auto& component : object.Components()) found.push_back(component.get());
    for (const Object* child : object.Children()) {
        if (child->IsActiveSelf() || inactive == Inactive::Include) CollectComponents(*child, inactive, found);
    }
}

}  // namespace

Object::Object(std::string objectName, uint32_t id) : name(std::move(objectName)), _id(id) {}

// Each child's destructor removes it from `_children`, which is what ends the first loop.
// Components go last to first, each off the list before its own destructor runs, so a lookup made
// from there does not find it.
Object::~Object() {
    while (!_children.empty()) delete _children.back();
    while (!_components.empty()) {
        const auto last = std::move(_components.back());
        _components.pop_back();
    }
    std::erase(Siblings(), this);
}

Object& Object::Create(std::string name, Vec3 position) {
    return Stage::Get().NewObject(std::move(name), nullptr).SetLocalPosition(position);
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
    return Stage::Get().NewObject(std::move(childName), this).SetLocalPosition(localPosition);
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + "/" + name : name;
}

void Object::SetLayerRecursively(Layer value) {
    layer = value;
    for (Object* child : _children) child->SetLayerRecursively(value);
}

void Object::Destroy() {
    Stage::Get().Doom(*this);
}

void Object::KeepAcrossScenes() {
    SetParent(nullptr);
    // Has to follow `SetParent`, which clears the flag when it moves the object.
    _kept = true;
}

void Object::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Stage::Get().ApplyActive(*this);
}

void Object::RefreshActive() {
    _active = _activeSelf && (!_parent || _parent->_active);
    for (Object* child : _children) {
        // A child that is switched off stays inactive whatever its ancestors do, so its subtree
        // needs no refresh.
        if (child->_activeSelf) child->RefreshActive();
    }
}

std::vector<Object*>& Object::Siblings() {
    return _parent ? _parent->_children : Stage::Get().roots;
}

void Object::SetParent(Object* parent, KeepPose keep) {
    if (parent == _parent) return;
    // `IsUnder` counts the object itself, so making it its own parent throws too.
    if (parent && parent->IsUnder(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    // A copy, taken while the old parent is still linked; the cache behind it is recomputed under
    // the new one.
    const Pose world = World();
    std::erase(Siblings(), this);
    _parent = parent;
    _kept = false;
    Siblings().push_back(this);
    InvalidatePose();
    if (keep == KeepPose::World) {
        SetPosition(world.position).SetRotation(world.rotation);
        SetLocalScale(parent ? Unscale(world.scale, parent->WorldScale()) : world.scale);
    }
    Stage::Get().ApplyActive(*this);
}

void Object::SetSiblingIndex(size_t index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places after the removal, and one past the end means last. In A, B, C,
    // moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), this);
}

Object* Object::Find(std::string_view descendantName) const {
    for (Object* child : _children) {
        if (child->name == descendantName) return child;
        if (Object* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

Object& Object::SetLocalPosition(Vec3 position) {
    _local.position = position;
    return InvalidatePose();
}

Object& Object::SetLocalRotation(Quat rotation) {
    _local.rotation = rotation;
    return InvalidatePose();
}

Object& Object::SetLocalScale(Vec3 scale) {
    _local.scale = scale;
    return InvalidatePose();
}

Object& Object::SetPosition(Vec3 position) {
    return SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation because rotations are kept at unit length;
    // normalizing stops rounding errors from building up.
    return SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    return Position() + Rotation() * (WorldScale() * localPoint);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // Undoes `ToWorld` in reverse order: position, rotation, scale. Unrotated at (10, 0, 0) with
    // scale 2, the world point (14, 0, 0) becomes (2, 0, 0). An axis of zero scale cannot be
    // recovered and gives 0.
    return Unscale(glm::conjugate(Rotation()) * (worldPoint - Position()), WorldScale());
}

void Object::RefreshPose() const {
    _world = _local;
    if (_parent) {
        _world = {_parent->ToWorld(_local.position), _parent->Rotation() * _local.rotation,
                  _parent->WorldScale() * _local.scale};
    }
    _poseStale = false;
}

Object& Object::InvalidatePose() {
    // This holds because refreshing a pose refreshes its ancestors first, so a fresh object never
    // sits below a stale one. It also limits `OnMoved` to one call until the pose is read again.
    if (_poseStale) return *this;  // Its descendants are stale too.
    _poseStale = true;
    if (_reportsMoves) {
        for (const auto& component : _components) component->OnMoved();
    }
    for (Object* child : _children) child->InvalidatePose();
    return *this;
}

std::vector<Component*> Object::ComponentsInTree(Inactive inactive) const {
    std::vector<Component*> found;
    CollectComponents(*this, inactive, found);
    return found;
}

void Object::Adopt(Component* component) {
    _components.emplace_back(component);
    Stage::Get().Attach(*component, *this);
}

void Object::Deliver(void (*call)(void*, Component&), void* message) {
    // The size and the frozen state are checked again on each pass, since a handler may add
    // components or change the object's state. Going by index survives a reallocation of the list,
    // which iterators would not.
    for (size_t i = 0; i < _components.size() && !Stage::Get().IsFrozen(*this); ++i) {
        Component& component = *_components[i];
        if (component.IsCreated()) Stage::Call(component, [&] { call(message, component); });
    }
}

void Object::ThrowMissingComponent() const {
    throw std::logic_error(Path() + " lacks a required component");
}

}  // namespace engine
