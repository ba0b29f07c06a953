/*
 * Links nested coroutines to the one scheduler entry of their root task. A frame wait parks the
 * innermost coroutine in that entry, and a finished coroutine hands control straight to the one
 * awaiting it, or marks the entry done if there is none.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    if (auto c = h.promise().continuation) return c;
    if (TaskEntry* root = h.promise().root) root->done = true;
    return std::noop_coroutine();
}

static void Park(std::coroutine_handle<Task::promise_type> h, TaskWait wait) {
    TaskEntry* root = h.promise().root;
    if (!root) {
        Log::Error("A frame task waited for a frame without being started by a component");
        return;
    }
    root->resumePoint = h;
    root->wait = wait;
}

void NextFrame::await_suspend(std::coroutine_handle<Task::promise_type> h) noexcept {
    Park(h, TaskWait::NextFrame);
}
void EndOfFrame::await_suspend(std::coroutine_handle<Task::promise_type> h) noexcept {
    Park(h, TaskWait::EndOfFrame);
}

Task WaitFor(TaskHandle handle) {
    while (!handle.IsDone()) co_await NextFrame{};
}

// Time is added after each resume, so the wait ends on the first frame reaching the total: 0.5 s
// at 0.2 s per frame takes three.
Task WaitSeconds(float seconds) {
    float waited = 0;
    while (waited < seconds) {
        co_await NextFrame{};
        waited += World::Current().GetTime().deltaTime;
    }
}

Task WaitFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
}

} // namespace engine
