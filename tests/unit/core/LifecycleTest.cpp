// Component hooks, their order within a frame and across objects, and execution order.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_seen;

class Recorder : public Component {
public:
    explicit Recorder(std::string name, int order = 0) : m_name(std::move(name)), m_order(order) {}
    int ExecutionOrder() const override { return m_order; }

protected:
    void Awake() override { g_seen.push_back(m_name + ".Awake"); }
    void OnEnable() override { g_seen.push_back(m_name + ".OnEnable"); }
    void Start() override { g_seen.push_back(m_name + ".Start"); }
    void Update() override { g_seen.push_back(m_name + ".Update"); }
    void LateUpdate() override { g_seen.push_back(m_name + ".LateUpdate"); }
    void OnDisable() override { g_seen.push_back(m_name + ".OnDisable"); }
    void OnDestroy() override { g_seen.push_back(m_name + ".OnDestroy"); }

private:
    std::string m_name;
    int m_order;
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_seen.clear(); }
    testing_support::HeadlessWorld hw;
    World& w = hw.world();
};

TEST_F(Lifecycle, HooksRunInFrameOrderFromAddToDestroy) {
    SceneObject* o = w.CreateObject("o");
    o->AddComponent<Recorder>("a");
    hw.Step();
    w.Destroy(o);
    EXPECT_TRUE(o->IsPendingDestroy());
    hw.Step();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                                "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, ExecutionOrderDecidesAcrossObjectsThenCreationOrder) {
    w.CreateObject("late")->AddComponent<Recorder>("late", 5);
    w.CreateObject("first")->AddComponent<Recorder>("first", -100);
    w.CreateObject("plain")->AddComponent<Recorder>("plain", 0);
    g_seen.clear();
    hw.Step();
    std::vector<std::string> starts(g_seen.begin(), g_seen.begin() + 3);
    EXPECT_EQ(starts, (std::vector<std::string>{"first.Start", "plain.Start", "late.Start"}));
}

TEST_F(Lifecycle, ConstructionScopeDefersAwakeUntilTheTreeIsComplete) {
    {
        World::ConstructionScope scope(w);
        SceneObject* root = w.CreateObject("root");
        root->AddComponent<Recorder>("root");
        SceneObject* child = w.CreateObject("child", &root->transform());
        EXPECT_TRUE(g_seen.empty());
        child->AddComponent<Recorder>("child");
    }
    EXPECT_EQ(g_seen, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationAndDisablesWithItsParent) {
    SceneObject* parent = w.CreateObject("parent");
    SceneObject* child = w.CreateObject("child", &parent->transform());
    child->SetActive(false);
    child->AddComponent<Recorder>("c");
    hw.Step();
    EXPECT_TRUE(g_seen.empty());
    child->SetActive(true);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    g_seen.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    hw.Step();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(Lifecycle, DisabledComponentIsAwakeButNeverStartsOrUpdates) {
    SceneObject* o = w.CreateObject("o");
    {
        World::ConstructionScope scope(w);
        o->AddComponent<Recorder>("d").SetEnabled(false);
    }
    hw.Step(2);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"d.Awake"}));
    o->GetComponent<Recorder>()->SetEnabled(true);
    hw.Step();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"d.Awake", "d.OnEnable", "d.Start", "d.Update", "d.LateUpdate"}));
}

TEST_F(Lifecycle, RefReadsEmptyOnlyOnceTheDeferredDestroyHasRun) {
    SceneObject* o = w.CreateObject("o");
    Ref<Recorder> ref(&o->AddComponent<Recorder>("r"));
    Ref<SceneObject> objRef(o);
    w.Destroy(o);
    EXPECT_TRUE(ref);
    hw.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    EXPECT_EQ(ref.Get(), nullptr);
}

// A callback kept by something that outlives its owner (a fade, a tween, another object's event):
// it runs while the owner exists and never once the owner is gone.
TEST_F(Lifecycle, ACallbackBoundToItsOwnerStopsWithTheOwner) {
    SceneObject* o = w.CreateObject("o");
    auto& owner = o->AddComponent<Recorder>("r");
    int calls = 0;
    float last = 0;
    std::function<void(float)> cb = WhileAlive(owner, [&calls, &last, &owner](float v) {
        ++calls;
        last = v;
        g_seen.push_back(owner.gameObject().Name()); // would read freed memory without the guard
    });
    cb(1.5f);
    w.Destroy(o);
    cb(2.5f); // destroyed at the end of the frame, not yet
    hw.Step();
    cb(3.5f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(last, 2.5f);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    SceneObject* o = w.CreateObject("o");
    auto& r = o->AddComponent<Recorder>("r");
    w.Destroy(&r);
    hw.Step();
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(w.Find("o"), o);
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        void Update() override {
            if (!spawned) {
                spawned = true;
                gameObject().GetWorld().CreateObject("spawned")->AddComponent<Recorder>("s");
            }
        }
        bool spawned = false;
    };
    w.CreateObject("spawner")->AddComponent<Spawner>();
    hw.Step();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    hw.Step();
    EXPECT_EQ(g_seen.back(), "s.LateUpdate");
}

TEST_F(Lifecycle, LookupsByTagAndTypeSkipInactiveObjects) {
    SceneObject* a = w.CreateObject("a");
    a->SetTag("Player");
    a->AddComponent<Recorder>("a");
    SceneObject* b = w.CreateObject("b");
    b->SetTag("Player");
    a->SetActive(false);
    EXPECT_EQ(w.FindWithTag("Player"), b);
    EXPECT_EQ(w.FindObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(w.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(w.FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(w.FindWithTag("Nobody"), nullptr);
    // Below an inactive object nothing is found, though its own flag is on; the first in scene
    // order (parents before children, earlier siblings first) is the one found.
    SceneObject* under = w.CreateObject("under", &a->transform());
    under->SetTag("Guide");
    under->AddComponent<Recorder>("under");
    SceneObject* later = w.CreateObject("later");
    SceneObject* child = w.CreateObject("child", &later->transform());
    child->SetTag("Guide");
    later->SetTag("Guide");
    EXPECT_EQ(w.FindWithTag("Guide"), later);
    EXPECT_EQ(w.Find("under"), nullptr);
    EXPECT_EQ(w.Find("child"), child);
    a->SetActive(true);
    EXPECT_EQ(w.FindWithTag("Guide"), under);
    EXPECT_EQ(w.FindObjectOfType<Recorder>()->gameObject().Name(), "a");
}

} // namespace

namespace {
class Louder : public Recorder {
public:
    Louder() : Recorder("loud") {}
};
class Marker : public EngineModule {};
// Asks its object for a Recorder as it is destroyed.
class Prober : public Component {
public:
    explicit Prober(const Recorder*& seen) : m_seen(seen) {}
    void OnDestroy() override { m_seen = gameObject().GetComponent<Recorder>(); }

private:
    const Recorder*& m_seen;
};
} // namespace

// Lookups by type are kept between calls; every change of an object's components is seen at once:
// a type asked before it was there, a component destroyed or taken away, one of a derived type.
TEST_F(Lifecycle, LookupsByTypeFollowEveryChangeOfTheComponents) {
    SceneObject* o = w.CreateObject("o");
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    auto& loud = o->AddComponent<Louder>();
    EXPECT_EQ(o->GetComponent<Recorder>(), &loud); // asked as its base
    EXPECT_EQ(o->GetComponent<Louder>(), &loud);
    auto& plain = o->AddComponent<Recorder>("plain");
    EXPECT_EQ(o->GetComponent<Recorder>(), &loud); // still the first
    w.DestroyImmediate(&loud);
    EXPECT_EQ(o->GetComponent<Recorder>(), &plain);
    EXPECT_EQ(o->GetComponent<Louder>(), nullptr);
    w.Destroy(&plain);
    hw.Step();
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    // While its object is being destroyed, a component whose hook has run is no longer found.
    auto& last = o->AddComponent<Recorder>("last");
    const Recorder* seen = &last;
    o->AddComponent<Prober>(seen);
    EXPECT_EQ(o->GetComponent<Recorder>(), &last);
    w.DestroyImmediate(o);
    EXPECT_EQ(seen, nullptr);
    // Modules too.
    EXPECT_EQ(w.GetModule<Marker>(), nullptr);
    auto& m = w.AddModule<Marker>();
    EXPECT_EQ(w.GetModule<Marker>(), &m);
}
