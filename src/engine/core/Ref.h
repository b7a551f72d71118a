#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

/// Base of everything that a `Ref` can point at, and so of everything that can own a callback.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable();

private:
    template <class T>
    friend class Ref;

    uint32_t* _generation;  ///< A counter that outlives this object and moves on when it dies.
};

[[noreturn]] void ThrowAbsentRef();

/// A non-owning handle that reads as absent once its target is destroyed, and throws if it is followed then.
/// `T` may be incomplete wherever the handle is only held, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : _target(target) {
        if (!target) return;
        _counter = static_cast<const Referable*>(target)->_generation;
        _generation = *_counter;
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null when there is none.
    T* Get() const { return _counter && *_counter == _generation ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const {
        if (!*this) ThrowAbsentRef();
        return *_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    const uint32_t* _counter = nullptr;
    uint32_t _generation = 0;
};

}  // namespace engine
