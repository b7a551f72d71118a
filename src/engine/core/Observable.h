#pragma once

#include "engine/core/Signal.h"

namespace engine {

/// A value that tells its observers when it changes.
template <class T>
class Observable {
public:
    explicit Observable(T value = {}) : _value(std::move(value)) {}

    const T& Get() const { return _value; }
    void Set(T value) {
        if (value == _value) return;
        _value = value;
        _changed.Emit(value);
    }

    /// Calls `observer` with the present value at once, and then with every change.
    Handle Observe(const Referable& owner, std::function<void(const T&)> observer) {
        Handle handle = _changed.Connect(owner, observer);
        observer(T(_value));
        return handle;
    }

private:
    T _value;
    Signal<T> _changed;
};

}  // namespace engine
