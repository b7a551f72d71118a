#pragma once

#include "engine/async/Task.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Object.h"

namespace engine {

class Collider;
struct ControllerHit;
struct AnimationEvent;

/// A behaviour on an object. Builders set its public fields; the engine calls its hooks. Whatever it starts through
/// the members below ends with it.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Not available in the constructor.
    Object& GetObject() const { return *_object; }

    /// Switches this component alone.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    /// Between `OnEnable` and `OnDisable`: enabled, and on an active object.
    bool IsLive() const { return _live; }
    bool IsCreated() const { return _created; }
    bool IsStarted() const { return _started; }

    // Shorthands for the object.
    void SetActive(bool active) { _object->SetActive(active); }
    bool IsActive() const { return _object->IsActive(); }
    bool IsActiveSelf() const { return _object->IsActiveSelf(); }
    Vec3 Position() const { return _object->Position(); }
    bool HasTag(std::string_view tag) const { return _object->tag == tag; }
    template <class T>
    T* Get() const {
        return _object->Get<T>();
    }
    template <class T>
    T& Require() const {
        return _object->Require<T>();
    }

    /// Runs a routine that also ends when the object is deactivated. On an inactive object it does not begin.
    Handle StartRoutine(Routine routine);
    /// Runs a task that goes on while the object is inactive, as timers and subscriptions do.
    Handle StartTask(Task<> task) { return Launch(*this, std::move(task)); }
    Handle After(float seconds, std::function<void()> callback, Clock clock = Clock::Game) {
        return engine::After(*this, seconds, std::move(callback), clock);
    }
    Handle Repeat(float first, float interval, std::function<void()> callback) {
        return engine::Repeat(*this, first, interval, std::move(callback));
    }
    /// Listens on the message bus. The callback takes the record, or nothing.
    template <class Record, class Callback>
    Handle Subscribe(Callback callback) {
        return bus::Subscribe<Record>(*this, std::move(callback));
    }

    // Messages, sent by the engine's systems through `Object::Send`.

    /// Both the trigger's object and the visitor's hear these, each with the other's collider.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// A character begins or ceases to touch a solid collider; both sides hear it.
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}
    /// This object's character controller ran into something while moving.
    virtual void OnControllerHit(const ControllerHit& /*hit*/) {}
    /// A finger went down on this object's collider.
    virtual void OnColliderPressed() {}
    virtual void OnAnimationEvent(const AnimationEvent& /*event*/) {}
    /// The object, or an ancestor, has just gone back to the pool.
    virtual void OnDespawn() {}
    /// The pose is changing for the first time since it was last read; see `Object::ReportMoves`. Only take a note.
    virtual void OnMoved() {}

protected:
    /// Once, when the object is first active. In a scene or template all creation steps come before any `OnEnable`.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The app goes to the background, or returns.
    virtual void OnPause(bool /*paused*/) {}

private:
    friend class Stage;

    // Running the default is how the stage learns that a component has no work of that kind.
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _lateUpdates = false; }

    Object* _object = nullptr;
    std::vector<Handle> _routines;
    bool _enabled = true;
    bool _built = false;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _destroyed = false;
    bool _listed = false;  ///< In the stage's list of components to update.
    bool _updates = true;
    bool _lateUpdates = true;
};

}  // namespace engine
