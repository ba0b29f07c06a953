#pragma once
// Frame tasks: C++20 coroutines that run one step per frame.
//
//   Task Blink(SceneObject& o) {
//       for (int i = 0; i < 10; ++i) { o.SetActive(i % 2 == 0); co_await NextFrame{}; }
//   }
//   component.StartTask(Blink(obj));
//
// A task runs at once up to its first co_await. `co_await NextFrame{}` resumes it in the next frame,
// after Update; `co_await EndOfFrame{}` resumes it after rendering of this frame; `co_await OtherTask()`
// runs the other task inside this one and resumes when it has finished. A task started by a component
// is stopped (its frames destroyed) when the component's object is destroyed or deactivated.
#include "engine/core/Coroutine.h"
#include <exception>
#include <memory>
#include <utility>

namespace engine {

class TaskScheduler;
struct TaskEntry;

enum class TaskWait { None, NextFrame, EndOfFrame };

class Task {
public:
    struct promise_type {
        TaskEntry* root = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : m_handle(h) {}
    Task(Task&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Destroy();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    ~Task() { Destroy(); }

    bool Done() const { return !m_handle || m_handle.done(); }

    // Awaiting a task runs it inside the awaiting one.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            child.promise().continuation = parent;
            child.promise().root = parent.promise().root;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() const& noexcept { return {m_handle}; }

    Handle Release() { return std::exchange(m_handle, {}); }

private:
    void Destroy() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

// Resume in the next frame (after Update).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

// Resume after this frame has been rendered.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};

// One running root task, owned by the scheduler.
struct TaskEntry {
    std::weak_ptr<const void> ownerLife;
    class Component* owner = nullptr;
    Task::Handle root;
    std::coroutine_handle<> resumePoint; // innermost coroutine waiting
    TaskWait wait = TaskWait::None;
    int queuedFrame = 0; // frame in which it last suspended
    bool done = false;
    bool stopped = false;
};

// A caller's view of a started task.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskEntry> e) : m_entry(std::move(e)) {}
    // True once the task has finished or was stopped (also for an empty handle).
    bool IsDone() const {
        auto e = m_entry.lock();
        return !e || e->done || e->stopped;
    }
    void Stop() {
        if (auto e = m_entry.lock()) e->stopped = true;
    }

private:
    std::weak_ptr<TaskEntry> m_entry;
};

// Waits until a started task is done.
Task WaitFor(TaskHandle handle);
// Waits the given number of seconds of frame time.
Task WaitSeconds(float seconds);
// Waits the given number of frames.
Task WaitFrames(int frames);

} // namespace engine
