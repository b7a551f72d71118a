#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {

class Component;

enum class KeepPose { Local, World };
enum class Inactive { Skip, Include };

/// A node of the scene: a name, a pose relative to its parent, children and components. The scene owns it. Since
/// destruction waits for the end of the frame, a plain reference is good for one frame; hold a `Ref` for longer.
class Object final : public Referable {
public:
    /// A new object at the root of the active scene.
    static Object& Create(std::string name, Vec3 position = {});
    Object& AddChild(std::string childName, Vec3 localPosition = {});
    ~Object();

    std::string name;
    std::string tag;
    Layer layer = kDefaultLayer;

    /// Unique within the run, and rising in the order of creation.
    uint32_t Id() const { return _id; }
    /// The names from the root down, joined by '/'.
    std::string Path() const;
    /// Sets the layer of this object and all its descendants.
    void SetLayerRecursively(Layer value);

    /// Destroys this object and its descendants at the end of the frame.
    void Destroy();
    /// Moves this object to the root and lets it outlive its scene.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const { return Root()._kept; }

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    /// Whether it and all its ancestors are active.
    bool IsActive() const { return _active; }

    // Hierarchy

    Object* Parent() const { return _parent; }
    const Object& Root() const { return _parent ? _parent->Root() : *this; }
    /// Makes it the last child of `parent`, or a root of the active scene for null.
    void SetParent(Object* parent, KeepPose keep = KeepPose::World);
    /// Copy the list before a walk that may re-parent, add or despawn.
    const std::vector<Object*>& Children() const { return _children; }
    /// Throws when there is no such child.
    Object& Child(size_t index) const { return *_children.at(index); }
    void SetSiblingIndex(size_t index);
    /// The first descendant of that name, depth first, inactive ones included.
    Object* Find(std::string_view descendantName) const;
    /// True for `ancestor` itself too.
    bool IsUnder(const Object& ancestor) const;

    // Pose

    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalScale() const { return _local.scale; }
    Object& SetLocalPosition(Vec3 position);
    Object& SetLocalRotation(Quat rotation);
    Object& SetLocalScale(Vec3 scale);
    Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    /// The product of the scales from the root down. Shear is not kept.
    Vec3 WorldScale() const { return World().scale; }
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    float Yaw() const { return YawOf(Forward()); }
    Object& SetYaw(float yaw) { return SetRotation(Euler(0, yaw, 0)); }
    Object& LookAt(Vec3 point) { return SetRotation(LookRotation(point - Position())); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 WorldMatrix() const { return Compose(Position(), Rotation(), WorldScale()); }
    /// From now on its components hear `OnMoved`, so that a system need not poll what seldom moves.
    void ReportMoves() { _reportsMoves = true; }

    // Components

    /// Inside a scene or template builder the component comes to life when the whole is built; otherwise at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// As `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) ThrowMissingComponent();
        return *component;
    }
    /// Searches this object, then its ancestors.
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !_parent ? component : _parent->GetInParents<T>();
    }
    /// Searches this object, then its descendants depth first.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* component = Get<T>()) return component;
        for (const Object* child : _children) {
            if (!child->_activeSelf && inactive == Inactive::Skip) continue;
            if (T* component = child->GetInChildren<T>(inactive)) return component;
        }
        return nullptr;
    }
    /// Every `T` on this object and its descendants, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        for (Component* component : ComponentsInTree(inactive)) {
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    std::vector<Component*> ComponentsInTree(Inactive inactive) const;

    /// Calls `message` on each component that has been created, enabled or not; an exception becomes a fault. This is
    /// how systems deliver contacts: `object.Send([&](Component& c) { c.OnTriggerEnter(other); })`.
    template <class Message>
    void Send(Message message) {
        Deliver([](void* call, Component& component) { (*static_cast<Message*>(call))(component); }, &message);
    }

private:
    friend class Stage;

    struct Pose {
        Vec3 position{};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };

    Object(std::string objectName, uint32_t id);

    const Pose& World() const {
        if (_poseStale) RefreshPose();
        return _world;
    }
    void RefreshPose() const;
    Object& InvalidatePose();
    std::vector<Object*>& Siblings();
    void RefreshActive();
    void Adopt(Component* component);
    void Deliver(void (*call)(void*, Component&), void* message);
    [[noreturn]] void ThrowMissingComponent() const;

    uint32_t _id;
    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Pose _local;
    mutable Pose _world;
    mutable bool _poseStale = true;
    bool _reportsMoves = false;
    bool _activeSelf = true;
    bool _active = true;
    bool _kept = false;
};

}  // namespace engine
