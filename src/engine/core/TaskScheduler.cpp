/*
 * Keeps a list of coroutine tasks, runs each up to its first suspension when it is started, and
 * continues it later in the pass for the kind of wait it is in. Stopping only sets a flag;
 * coroutine frames are destroyed in one sweep, which the orphan check and the clear both end with.
 */
#include "engine/core/TaskScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine {

TaskScheduler::~TaskScheduler() { Clear(); }

TaskHandle TaskScheduler::Start(Component* owner, Task task, int frame) {
    auto e = std::make_shared<TaskEntry>();
    if (owner) {
        e->owner = owner;
        e->ownerLife = owner->LifeToken();
    }
    e->root = task.Release();
    if (!e->root) return {};
    e->root.promise().root = e.get();
    e->resumePoint = e->root;
    m_entries.push_back(e);
    Run(*e);
    e->queuedFrame = frame;
    return TaskHandle(e);
}

void TaskScheduler::Run(TaskEntry& e) {
    e.wait = TaskWait::None;
    // The resume point is taken out before resuming, so the coroutine can store a new one when it
    // suspends again.
    std::coroutine_handle<> h = std::exchange(e.resumePoint, {});
    if (h) h.resume();
    if (e.root.done()) {
        e.done = true;
        if (auto err = e.root.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& ex) {
                Log::Error("Frame task failed: {}", ex.what());
            } catch (...) {
                Log::Error("Frame task failed");
            }
        }
    }
}

static bool OwnerGone(const TaskEntry& e) {
    if (!e.owner) return false;
    // The life token is tested before the owner pointer is followed, since that pointer may
    // outlive the component.
    if (e.ownerLife.expired()) return true;
    return !e.owner->gameObject().ActiveInHierarchy();
}

void TaskScheduler::Resume(TaskWait wait, int frame) {
    const bool sameFrame = wait == TaskWait::EndOfFrame;
    // Tasks started during the pass lie beyond this count and wait.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count && i < m_entries.size(); ++i) {
        std::shared_ptr<TaskEntry> e = m_entries[i];
        if (e->done || e->stopped || e->wait != wait) continue;
        // Queued in frame 5, a next-frame wait is skipped at 5 and resumed at 6, while an
        // end-of-frame wait is already resumed at 5.
        if (sameFrame ? e->queuedFrame > frame : e->queuedFrame >= frame) continue;
        if (OwnerGone(*e)) {
            e->stopped = true;
            continue;
        }
        Run(*e);
        e->queuedFrame = frame;
    }
}

void TaskScheduler::StopOwnedBy(const Component* owner) {
    for (auto& e : m_entries)
        if (e->owner == owner) e->stopped = true;
}

void TaskScheduler::StopOrphans() {
    for (auto& e : m_entries)
        if (!e->done && OwnerGone(*e)) e->stopped = true;
    Sweep();
}

void TaskScheduler::Sweep() {
    auto finished = [](const std::shared_ptr<TaskEntry>& e) { return e->done || e->stopped; };
    std::vector<std::shared_ptr<TaskEntry>> dead;
    for (auto& e : m_entries)
        if (finished(e)) dead.push_back(e);
    // Entries leave the list before their frames are destroyed, because destructors of a
    // coroutine's locals may call back into the scheduler.
    std::erase_if(m_entries, finished);
    for (auto& e : dead) {
        if (e->root) e->root.destroy();
        e->root = {};
    }
}

void TaskScheduler::Clear() {
    for (auto& e : m_entries) e->stopped = true;
    Sweep();
}

size_t TaskScheduler::RunningCount() const {
    return std::count_if(m_entries.begin(), m_entries.end(),
                         [](const auto& e) { return !e->done && !e->stopped; });
}

} // namespace engine
