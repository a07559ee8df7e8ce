#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/base/object.h"

namespace engine {

/// What tells one delegate from another: its target and method, or a serial number for a lambda.
struct DelegateId {
    const void* target = nullptr;
    std::array<uintptr_t, 2> function{};

    static uintptr_t NextSerial();
    bool operator==(const DelegateId&) const = default;
};

/// A callback that can be compared, so that `{this, &Form::OnClick}` can be removed by naming it
/// again. A lambda equals only its own copies. When the target is an Object, the delegate reads
/// empty once that is destroyed. Calling an empty delegate does nothing.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// A free function or a lambda.
    template <std::invocable<Args...> Function>
    Delegate(Function function) requires(!std::is_same_v<Function, Delegate>) {
        if constexpr (std::is_pointer_v<Function>)
            m_Id.function[0] = reinterpret_cast<uintptr_t>(function);
        else
            m_Id.function[1] = DelegateId::NextSerial();
        m_Call = std::move(function);
    }

    /// A lambda that belongs to `target`.
    template <class Target, std::invocable<Args...> Function>
    Delegate(Target* target,
             Function function) requires(!std::is_member_function_pointer_v<Function>)
        : m_Call(std::move(function)), m_Id{WholeObject(target), {0, DelegateId::NextSerial()}} {
        if constexpr (std::is_base_of_v<Object, Target>) m_Owner = target;
    }

    /// A method of `target`.
    template <class Target, class Method>
    Delegate(Target* target, Method method) requires std::is_member_function_pointer_v<Method>
        : Delegate(target, method, [target, method](Args... args) { (target->*method)(args...); }) {
    }

    /// Equals `{target, method}`, but runs `adapter`: for a method that takes other arguments.
    template <class Target, class Method, class Adapter>
    Delegate(Target* target, Method method, Adapter adapter)
        : Delegate(target, std::move(adapter)) {
        static_assert(sizeof method == sizeof m_Id.function);
        std::memcpy(m_Id.function.data(), &method, sizeof method);
    }

    explicit operator bool() const { return m_Call && !m_Owner.Expired(); }
    bool operator==(const Delegate& other) const { return m_Id == other.m_Id; }

    template <class Target>
    bool BelongsTo(const Target* target) const {
        return m_Id.target == WholeObject(target);
    }

    void operator()(Args... args) const {
        if (*this) m_Call(args...);
    }

private:
    template <class Target>
    static const void* WholeObject(const Target* target) {
        if constexpr (std::is_polymorphic_v<Target>)
            return dynamic_cast<const void*>(target);
        else
            return target;
    }

    std::function<void(Args...)> m_Call;
    DelegateId m_Id;
    Ref<const Object> m_Owner;
};

}  // namespace engine
