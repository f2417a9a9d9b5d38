#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace mire {

/// What a routine waits for. Every wait lasts at least until the next frame.
class Wait {
public:
    bool isOver() const;

private:
    friend Wait nextFrame();
    friend Wait seconds(float);
    friend Wait realSeconds(float);
    friend Wait until(std::function<bool()>);

    std::int64_t frame_ = -1;
    double gameTime_ = 0, realTime_ = 0;
    std::function<bool()> condition_;
};

Wait nextFrame();
/// Game time, which stands still while the game is paused.
Wait seconds(float duration);
Wait realSeconds(float duration);
/// Tests `condition` once a frame. Let it capture only `this` or references: GCC 12 destroys a lambda written inside a
/// `co_await` expression twice.
Wait until(std::function<bool()> condition);

/// A timed sequence that reads top to bottom. Start one with `Behaviour::startRoutine`.
///
///     Routine Spawner::spawn() {
///         while (true) {
///             instantiate(bomb);
///             co_await seconds(1 / frequency);
///         }
///     }
///
/// It can wait for a `Wait` or for another `Routine`. Write routines as member functions and take arguments by value:
/// references, and the captures of a lambda, do not last across a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs on to the next wait if the current one is over. False once the routine has ended; rethrows what it threw.
    bool advance();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

struct Routine::promise_type {
    Wait wait;
    Routine inner;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = std::move(next);
        return {};
    }
    std::suspend_always await_transform(Routine next) {
        inner = std::move(next);
        return {};
    }
};

}  // namespace mire
