#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/RunLocal.h"

namespace game {

using namespace engine;

/// The class's name without its namespace.
std::string ShortTypeName(const std::type_info& type);

/// The run's plain-object services, found by the type under which they were registered.
class ServiceLocator {
public:
    /// Replaces a service that is already registered under `T`.
    template <class T>
    static void Register(std::shared_ptr<T> service) {
        RunLocal<Entry<T>>().service = std::move(service);
    }

    /// Throws for a type that was never registered.
    template <class T>
    static T& Resolve() {
        T* service = Find<T>();
        if (!service) ThrowNotRegistered(typeid(T));
        return *service;
    }

    /// Null for a type that was never registered.
    template <class T>
    static T* Find() {
        return RunLocal<Entry<T>>().service.get();
    }

private:
    template <class T>
    struct Entry {
        std::shared_ptr<T> service;
    };

    [[noreturn]] static void ThrowNotRegistered(const std::type_info& type);
};

}  // namespace game
