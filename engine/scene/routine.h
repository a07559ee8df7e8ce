#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// What a suspended routine waits for, and where it goes on.
struct RoutineWait {
    enum class Until { GameTime, RealTime, EndOfFrame };

    Until until = Until::GameTime;
    double time = 0;
    int64_t frame = 0;  ///< The frame in which the wait began.
    std::coroutine_handle<> resume;
};

/// A function that can wait. It does nothing until a component starts it (Component::StartRoutine)
/// or another routine awaits it:
///
///     Routine Box::Open() {
///         co_await Seconds(0.6f);
///         co_await FadeOut();
///     }
///
/// Take arguments by value, and never write one as a lambda with captures: both would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait* wait = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> me) noexcept {
                return me.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

    bool IsDone() const { return m_Handle.done(); }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        m_Handle.promise().caller = caller;
        m_Handle.promise().wait = caller.promise().wait;
        return m_Handle;
    }
    void await_resume() const {
        if (m_Handle.promise().failure) std::rethrow_exception(m_Handle.promise().failure);
    }

private:
    friend class Routines;
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

/// The result of Seconds and its relatives, to be awaited.
struct [[nodiscard]] Wait : std::suspend_always {
    RoutineWait::Until until;
    double time;

    void await_suspend(Routine::Handle routine) const;
};

/// Game time. Like RealSeconds it lasts at least until the next frame, and ends after the updates.
Wait Seconds(float seconds);

/// Unscaled time.
Wait RealSeconds(float seconds);

Wait NextFrame();

/// Ends after this frame is drawn, or after the next when it begins later than that.
Wait EndOfFrame();

}  // namespace engine
