#pragma once
// Owns the running frame tasks of a World and resumes them at their points of the frame.
#include "engine/core/Task.h"

#include <memory>
#include <vector>

namespace engine {

class Component;

class TaskScheduler {
public:
    ~TaskScheduler();

    // Starts `task` for `owner` (may be null: a task of nobody, stopped only by Stop or Clear).
    TaskHandle Start(Component* owner, Task task, int frame);
    // Resumes every task that waits for `wait` and suspended before `frame`.
    void Resume(TaskWait wait, int frame);
    // Stops the tasks of one owner.
    void StopOwnedBy(const Component* owner);
    // Stops tasks whose owner is gone or whose owner's object is inactive.
    void StopOrphans();
    void Clear();
    size_t RunningCount() const;

private:
    void Run(TaskEntry& e);
    void Sweep();
    std::vector<std::shared_ptr<TaskEntry>> m_entries;
};

} // namespace engine
