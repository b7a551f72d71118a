#pragma once

#include <functional>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Handle.h"

namespace engine {

/// An event with listeners, called in the order they connected. A listener ends with its owner. Listeners may connect,
/// stop, or destroy the signal while it is being emitted; one that throws is a fault and the others still run.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(const Args&...)>;

    Handle Connect(const Referable& owner, Callback callback) {
        std::erase_if(_listeners, [](const auto& listener) { return !listener->IsRunning(); });
        return Handle(_listeners.emplace_back(std::make_shared<Listener>(owner, std::move(callback))));
    }

    /// Connects a method of the owner: `button->onClick.Connect(*this, &Shop::Buy)`.
    template <class Owner, class Class, class... Params>
    Handle Connect(Owner& owner, void (Class::*method)(Params...)) {
        return Connect(owner, [&owner, method](const Args&... args) { (owner.*method)(args...); });
    }

    void Emit(const Args&... args) const {
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            if (listener->IsRunning()) Guarded([&] { listener->callback(args...); });
        }
    }

private:
    struct Listener : Activity {
        Listener(const Referable& owner, Callback function) : Activity(owner), callback(std::move(function)) {}
        Callback callback;
    };

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace engine
