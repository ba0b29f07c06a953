// A ghost's patrol: created by waypoint 0, walking the waypoints in ID order round and round,
// pausing at each while it turns towards the next.
#include "TestSupport.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/TagDefine.h"
#include "game/gameflow/Ghost.h"
#include "game/gameflow/GhostLocator.h"

#include <gtest/gtest.h>

using namespace game;
using engine::Vec3;

namespace {

// Plays a ghost in a headless world and checks its path, pauses and fading. Watch lays out three
// waypoints, steps the ghost they bring frame by frame and logs state changes into a Patrol; two
// tests compare that log with the expected route, with and without a pause. The fade test needs no
// waypoints: it builds the ghost directly, over a child whose renderer starts from a shared
// material.
struct Patrol {
    float wait;
    std::vector<int> targets;   // the waypoint of each leg, in order
    std::vector<Vec3> arrivals; // where the ghost stands at the end of each leg
    bool waited = false;
    bool turnedWhileWaiting = false;
};

// Waypoints at ID 0 (0,0,0), 1 (4,0,0), 2 (4,0,-4), created out of ID order; legs of 1 s.
Patrol Watch(float wait, int legs) {
    testing_support::HeadlessWorld hw;
    engine::World& w = hw.world();
    const Vec3 at[3] = {{0, 0, 0}, {4, 0, 0}, {4, 0, -4}};
    // Creation order 2, 0, 1 differs from ID order, so a ghost that took the waypoints as they
    // were created could not pass.
    for (int id : {2, 0, 1}) {
        engine::SceneObject* o = w.CreateObject("GhostLocator");
        o->SetTag(TagDefine::GHOST_LOCATOR);
        o->transform().SetPosition(at[id]);
        auto& locator = o->AddComponent<GhostLocator>();
        locator.ID = id;
        // All three waypoints carry the template, so the count of one ghost below shows that the
        // ID decides who uses it. The callback runs later, when a ghost is created, and so holds
        // its own copy of wait.
        locator.m_ghostTemplate = engine::Prefab("Ghost", [wait](engine::Transform* parent) {
            engine::SceneObject* g = engine::World::Current().CreateObject("Ghost", parent);
            g->SetTag(TagDefine::GHOST);
            auto& ghost = g->AddComponent<Ghost>();
            ghost.m_moveDuration = 1.0f;
            ghost.m_waitDuration = wait;
            return g;
        });
    }
    hw.Step(3);
    std::vector<Ghost*> ghosts = w.FindObjectsOfType<Ghost>();
    EXPECT_EQ(ghosts.size(), 1u) << "only waypoint 0 brings a ghost";
    Patrol p{wait, {}, {}};
    // EXPECT does not stop the function, and ASSERT cannot be used where a value is returned, so
    // this guards front().
    if (ghosts.empty()) return p;
    Ghost& ghost = *ghosts.front();
    // -2 is no waypoint index, so the first leg is logged even though its target is 0.
    int lastTarget = -2;
    Ghost::States lastState = Ghost::States::Initialize;
    float waitStartYaw = 0;
    // Stops on entering the last leg, or after 600 frames (10 s), so the last leg has no arrival:
    // 6 legs give at most 5. Five legs of 1 s with pauses of 0.5 s take 7.5 s, within the limit.
    for (int frame = 0; frame < 60 * 10 && static_cast<int>(p.targets.size()) < legs; ++frame) {
        hw.Step();
        if (ghost.State() == Ghost::States::Moving && ghost.CurrentTargetIndex() != lastTarget) {
            lastTarget = ghost.CurrentTargetIndex();
            p.targets.push_back(lastTarget);
        }
        // The comparison with lastState picks out the first frame of a pause, so one arrival is
        // logged per pause and later yaws are measured from its start.
        if (ghost.State() == Ghost::States::Waiting && lastState != Ghost::States::Waiting) {
            p.waited = true;
            p.arrivals.push_back(ghost.transform().Position());
            waitStartYaw = ghost.transform().LocalEulerAngles().y;
        }
        if (ghost.State() == Ghost::States::Waiting && std::abs(ghost.transform().LocalEulerAngles().y - waitStartYaw) > 1)
            p.turnedWhileWaiting = true;
        lastState = ghost.State();
    }
    return p;
}

TEST(GhostTest, PatrolsTheWaypointsInIdOrderForeverPausingToTurn) {
    const Patrol p = Watch(0.5f, 6);
    EXPECT_EQ(p.targets, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    ASSERT_GE(p.arrivals.size(), 4u);
    const Vec3 expected[4] = {{0, 0, 0}, {4, 0, 0}, {4, 0, -4}, {0, 0, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_LT(glm::length(p.arrivals[static_cast<size_t>(i)] - expected[i]), 1e-4f) << i;
    EXPECT_TRUE(p.turnedWhileWaiting) << "the turn towards the next waypoint is animated during the pause";
}

TEST(GhostTest, WithoutAPauseItNeverWaits) {
    const Patrol p = Watch(0.0f, 5);
    EXPECT_EQ(p.targets, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_FALSE(p.waited);
}

TEST(GhostTest, ItsVeilFadesToItsLeastOpacityAndBackWithoutTouchingTheSharedLook) {
    testing_support::HeadlessWorld hw;
    auto veil = std::make_shared<engine::Material>("Veil");
    veil->SetColor(engine::Color(0.7f, 0.85f, 1.0f, 0.5f));
    engine::SceneObject* g = hw.world().CreateObject("Ghost");
    auto& renderer = hw.world().CreateObject("Model", &g->transform())
                         ->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(), veil);
    auto& ghost = g->AddComponent<Ghost>();
    ghost.m_minAlpha = 0.4f;
    ghost.m_fadeDuration = 1.0f;
    hw.Step(1 + 60); // start, then one fade down
    // m_minAlpha scales the material's own opacity and is not an absolute value: 0.5 * 0.4 = 0.2.
    EXPECT_NEAR(renderer.GetMaterial()->GetColor().a, 0.5f * 0.4f, 0.01f);
    hw.Step(60); // and back up
    EXPECT_NEAR(renderer.GetMaterial()->GetColor().a, 0.5f, 0.01f);
    EXPECT_EQ(veil->GetColor().a, 0.5f) << "other ghosts share the look";
    EXPECT_EQ(ghost.State(), Ghost::States::Max) << "no waypoints: it stays where it is";
}

} // namespace
