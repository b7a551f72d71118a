#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "game/core/ServiceLocator.h"

namespace game {

/// Base of a component that exists once: the first one created is the instance, and a later one destroys its object
/// without ever starting. A subclass that overrides `OnCreate` calls this one first and then tests `IsInstance`.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    using Base::Base;

    bool dontDestroyOnLoad = false;  ///< Outlives its scene.

    /// Absent before the first one is created and after it is destroyed.
    static Ref<T> Instance() { return RunLocal<Slot>().instance; }

protected:
    void OnCreate() override {
        if (Instance()) {
            this->SetActive(false);
            this->GetObject().Destroy();
            return;
        }
        RunLocal<Slot>().instance = static_cast<T*>(this);
        if (dontDestroyOnLoad) this->GetObject().KeepAcrossScenes();
        Base::OnCreate();
    }

    bool IsInstance() const { return Instance().Get() == this; }

private:
    struct Slot {
        Ref<T> instance;
    };
};

/// A singleton that lasts for the whole run and is never absent.
template <class T>
class PersistentSingleton : public Singleton<T> {
public:
    PersistentSingleton() { this->dontDestroyOnLoad = true; }

    /// When there is none yet, this takes the one that the scene is about to create, or else makes one.
    static Ref<T> Instance() {
        if (const Ref<T> instance = Singleton<T>::Instance()) return instance;
        if (T* waiting = scenes::Find<T>()) return waiting;
        return Object::Create(ShortTypeName(typeid(T))).template Add<T>();
    }
};

}  // namespace game
