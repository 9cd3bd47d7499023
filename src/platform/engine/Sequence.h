#pragma once
// Timed sequences: C++20 coroutines that a component starts and the engine resumes.
//
// A sequence runs at once, inside StartSequence, up to its first wait. A WaitForSeconds{S} ends in
// the first later frame whose game time since the wait began is at least S (1e-6 s tolerance); a
// NextFrame{} ends in the next frame. While the time scale is 0 no wait ends. Switching the owning
// component's object off, or destroying it, cancels the sequence: a step that is running goes on to
// its next wait, and a cancelled sequence is never resumed. The engine owns every coroutine frame and
// destroys it only from outside the coroutine.
//
// Await only the two awaiters below; keep coroutine parameters by value (g++ 12 coroutine traps).
#include <coroutine>
#include <exception>
#include <utility>

namespace s30 {

enum class WaitKind { None, Seconds, NextFrame };

class Sequence {
public:
    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double waitSeconds = 0.0;

        Sequence get_return_object() {
            return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle(h) {}
    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(handle, {}); }

private:
    void Reset() {
        if (handle) {
            handle.destroy();
            handle = {};
        }
    }
    Handle handle;
};

struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().waitKind = WaitKind::Seconds;
        h.promise().waitSeconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().waitKind = WaitKind::NextFrame;
        h.promise().waitSeconds = 0.0;
    }
    void await_resume() const noexcept {}
};

} // namespace s30
