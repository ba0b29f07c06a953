// Frame tasks: where in the frame they resume, awaiting other tasks, and stopping with their owner.
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Records the order in which frame tasks and component callbacks run. Every function and component
// here writes to this one log, which the fixture empties before each test, and the tests compare
// it with the expected sequence. A task started on the owner runs to its first await at once;
// later parts run as the world is stepped.
std::vector<std::string> g_log;

struct Owner : Component {
    void Update() override { g_log.push_back("Update"); }
    void LateUpdate() override { g_log.push_back("LateUpdate"); }
};

Task Steps(int n) {
    for (int i = 0; i < n; ++i) {
        g_log.push_back("step" + std::to_string(i));
        // The await comes after the log entry, so Steps(2) needs a second resume just to leave the
        // loop and end.
        co_await NextFrame{};
    }
}

Task Outer() {
    g_log.push_back("outer-begin");
    co_await Steps(2);
    g_log.push_back("outer-end");
}

Task AtEnd() {
    co_await EndOfFrame{};
    g_log.push_back("end-of-frame");
}

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        obj = w.CreateObject("o");
        owner = &obj->AddComponent<Owner>();
    }
    testing_support::HeadlessWorld hw;
    World& w = hw.world();
    SceneObject* obj;
    Owner* owner;
};

TEST_F(TaskTest, RunsToFirstAwaitAtOnceThenResumesAfterUpdateEachFrame) {
    TaskHandle h = owner->StartTask(Steps(2));
    EXPECT_EQ(g_log, (std::vector<std::string>{"step0"}));
    hw.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"step0", "Update", "step1", "LateUpdate"}));
    EXPECT_FALSE(h.IsDone());
    // Resumes after the last await. Nothing more is logged by the task, but it is now done.
    hw.Step();
    EXPECT_TRUE(h.IsDone());
}

TEST_F(TaskTest, AwaitingATaskRunsItInsideAndResumesWhenItEnds) {
    TaskHandle h = owner->StartTask(Outer());
    // Frame 1 logs step1. In frame 2 the inner task ends and the outer one goes on in the same
    // resume, before LateUpdate. Frame 3 shows that nothing is left to run.
    hw.Step(3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"outer-begin", "step0", "Update", "step1", "LateUpdate", "Update",
                                               "outer-end", "LateUpdate", "Update", "LateUpdate"}));
    EXPECT_TRUE(h.IsDone());
}

TEST_F(TaskTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    hw.Step();
    g_log.clear();
    struct Starter : Component {
        void Update() override {
            // Started from within Update, so that the wait begins in the middle of a frame; the
            // flag keeps it to one task.
            if (!started) StartTask(AtEnd());
            started = true;
        }
        bool started = false;
    };
    obj->AddComponent<Starter>();
    hw.Step(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Update", "LateUpdate", "end-of-frame", "Update", "LateUpdate"}));
}

TEST_F(TaskTest, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
    TaskHandle a = owner->StartTask(Steps(10));
    obj->SetActive(false);
    // Deactivating ends the task at once, with no frame in between. The destroyed object below is
    // checked after a step.
    EXPECT_TRUE(a.IsDone());
    obj->SetActive(true);
    TaskHandle b = owner->StartTask(Steps(10));
    w.Destroy(obj);
    hw.Step();
    EXPECT_TRUE(b.IsDone());
    EXPECT_EQ(w.Tasks().RunningCount(), 0u);
}

TEST_F(TaskTest, WaitSecondsFollowsTheVirtualClock) {
    bool done = false;
    // The coroutine reaches its captures through the lambda object, so that object is kept in a
    // variable that outlives the task.
    auto body = [&]() -> Task {
        co_await WaitSeconds(0.5f);
        done = true;
    };
    owner->StartTask(body());
    // At 60 frames a second, 29 frames are 0.483 s and 31 are 0.517 s. The exact 30 is passed
    // over, since rounding could decide it either way.
    hw.Step(29);
    EXPECT_FALSE(done);
    hw.Step(2);
    EXPECT_TRUE(done);
}

TEST_F(TaskTest, AFailingTaskIsLoggedAndEnds) {
    auto body = []() -> Task {
        // Puts the exception into a later frame, so it is raised while the world steps and not
        // inside StartTask.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    TaskHandle h = owner->StartTask(body());
    hw.Step();
    EXPECT_TRUE(h.IsDone());
    EXPECT_TRUE(Log::Contains("Frame task failed: boom"));
}

} // namespace
