// The generic state machine: deferred changes, hook order, first state.
#include "game/gameflow/StateManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace game;

namespace {

enum class S { A, B, C };

// Shared by all probes, so the calls of different states stand in one list in the order they
// happened.
std::vector<std::string> g_calls;

// Logs each hook as its name, the hook and the number of the other state: "a.Exit2" means A was
// left for C.
struct Probe : IState<S> {
    Probe(StateManager<S>& m, char name) : IState(m), n(name) {}
    void Update(float) override { g_calls.push_back(std::string(1, n) + ".Update"); }
    void Initialize() override {}
    void Shutdown() override { g_calls.push_back(std::string(1, n) + ".Shutdown"); }
    void OnEnter(S prev) override { g_calls.push_back(std::string(1, n) + ".Enter" + std::to_string(int(prev))); }
    void OnExit(S next) override { g_calls.push_back(std::string(1, n) + ".Exit" + std::to_string(int(next))); }
    char n;
};

class StateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the states are added, because adding the first one already enters it
        // and logs "a.Enter0".
        g_calls.clear();
        sm.AddState(S::A, std::make_unique<Probe>(sm, 'a'));
        sm.AddState(S::B, std::make_unique<Probe>(sm, 'b'));
        sm.AddState(S::C, std::make_unique<Probe>(sm, 'c'));
    }
    StateManager<S> sm;
};

TEST_F(StateManagerTest, FirstStateIsEnteredWithItselfAsPrevious) {
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Enter0"}));
    EXPECT_EQ(sm.CurrentState(), S::A);
}

TEST_F(StateManagerTest, AChangeTakesEffectAtTheNextUpdateAndTheLaterRequestWins) {
    g_calls.clear();
    sm.ChangeState(S::B);
    sm.ChangeState(S::C);
    EXPECT_EQ(sm.CurrentState(), S::A);
    sm.Update(0.1f);
    // B leaves no trace, since the second request replaced it before any update. The old state
    // exits before the new one enters, and the new one is updated in the same call.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Exit2", "c.Enter0", "c.Update"}));
}

TEST_F(StateManagerTest, ChangingToTheCurrentStateRunsBothHooks) {
    g_calls.clear();
    sm.ChangeState(S::A);
    sm.Update(0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Exit0", "a.Enter0", "a.Update"}));
}

TEST_F(StateManagerTest, WritingTheCurrentStateCallsNoHookAndDuplicatesAreIgnored) {
    g_calls.clear();
    sm.SetCurrentState(S::B);
    // Had this replaced the first probe for B, the update would log "x.Update".
    sm.AddState(S::B, std::make_unique<Probe>(sm, 'x'));
    sm.Update(0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Update"}));
    // With false the request does not take: B is still current after the update.
    sm.ChangeState(S::C, false);
    sm.Update(0);
    EXPECT_EQ(sm.CurrentState(), S::B);
    EXPECT_TRUE(sm.RemoveState(S::C));
    EXPECT_FALSE(sm.RemoveState(S::C));
    sm.Clear();
    EXPECT_EQ(sm.GetState(S::A), nullptr);
}

} // namespace
