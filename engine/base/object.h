#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace engine {

/// Anything that a Ref can point at: nodes, components, assets, and plain classes that want
/// their signal handlers and tweens to end with them.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

protected:
    /// Empties every Ref made so far, ahead of the destructor.
    void ExpireRefs() { ++*m_Generation; }

private:
    template <class T>
    friend class Ref;

    uint32_t* m_Generation;  ///< A counter that outlives this object and moves on when it dies.
};

/// Thrown on going through an empty Ref. The frame logs it and goes on with the next callback.
struct EmptyRefError : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A pointer that does not own and reads null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::convertible_to<T*> Pointer>
    Ref(Pointer target) requires std::is_pointer_v<Pointer> {
        if (target) *this = Ref(*target, *target);
    }

    template <std::derived_from<T> U>
    Ref(U& target) : Ref(target, target) {}

    template <std::derived_from<T> U>
    Ref(const Ref<U>& other)
        : m_Target(other.Get()), m_Generation(other.m_Generation), m_Born(other.m_Born) {}

    /// Points at `part`, such as an interface of `whole`, for as long as `whole` lives.
    Ref(T& part, const Object& whole)
        : m_Target(&part), m_Generation(whole.m_Generation), m_Born(*m_Generation) {}

    T* Get() const { return m_Target && *m_Generation == m_Born ? m_Target : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// True when it had a target, which is gone now.
    bool Expired() const { return m_Target && !Get(); }

private:
    template <class U>
    friend class Ref;

    T* m_Target = nullptr;
    const uint32_t* m_Generation = nullptr;
    uint32_t m_Born = 0;
};

}  // namespace engine
