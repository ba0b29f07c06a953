// The order of one frame, as docs/engine.md and World.h state it, seen on a world with the real
// modules: input → physics events → Start → Update → next-frame tasks → LateUpdate → tweens →
// render → end-of-frame tasks → deferred destroys → requested scene loads.
#include "TestSupport.h"

#include "engine/app/EngineModules.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiOverlayPass.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UISystem.h"

#include <typeindex>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// What happened in the frame under watch, in the order it happened.
struct Journal {
    World* world = nullptr;
    int frame = 2;
    std::vector<std::string> steps;
    void Note(const std::string& step) {
        if (world->GetTime().frameCount == frame) steps.push_back(step);
    }
};

class JournalInput : public InputSource {
public:
    explicit JournalInput(Journal& j) : m_journal(j) {}
    void Poll(InputState&, int, float) override { m_journal.Note("input"); }

private:
    Journal& m_journal;
};

struct Noter : Component {
    Journal* journal = nullptr;
};

struct TriggerNoter : Noter {
    void OnTriggerEnter(Collider&) override { journal->Note("physics event"); }
};

struct DestroyNoter : Noter {
    void OnDestroy() override { journal->Note("destroy"); }
};

// Added during frame 1, so it starts in frame 2 and does there everything that shows the frame.
struct FrameWatcher : Noter {
    void Start() override { journal->Note("Start"); }
    void Update() override {
        if (World::Current().GetTime().frameCount != journal->frame) return;
        journal->Note("Update");
        TweenArgs args{{"x", 1.0f}, {"time", 0.0f}};
        args.Set("oncomplete", std::function<void()>([j = journal] { j->Note("tween"); }));
        Tween::MoveTo(gameObject(), args);
        SceneObject* victim = World::Current().CreateObject("victim");
        victim->AddComponent<DestroyNoter>().journal = journal;
        World::Current().Destroy(victim);
        World::Current().LoadScene(1, LoadSceneMode::Additive);
    }
    void LateUpdate() override { journal->Note("LateUpdate"); }
};

Task WatchTasks(Journal& j) {
    co_await NextFrame{};
    j.Note("next-frame task");
    co_await EndOfFrame{};
    j.Note("end-of-frame task");
}

// Frame 1: sets up the trigger pair, the watcher and the task for frame 2.
struct FirstFrame : Noter {
    void Update() override {
        if (World::Current().GetTime().frameCount != 1) return;
        World& w = World::Current();
        SceneObject* a = w.CreateObject("sensor");
        auto& sphere = a->AddComponent<SphereCollider>();
        sphere.isTrigger = true;
        a->AddComponent<TriggerNoter>().journal = journal;
        w.CreateObject("block")->AddComponent<BoxCollider>();
        w.CreateObject("watcher")->AddComponent<FrameWatcher>().journal = journal;
        StartTask(WatchTasks(*journal));
    }
};

} // namespace

TEST(FrameOrderTest, EveryStepOfAFrameComesInItsPlace) {
    testing_support::HeadlessWorld hw;
    World& w = hw.world();
    Journal journal;
    journal.world = &w;
    w.GetModule<InputSystem>()->SetSource(std::make_unique<JournalInput>(journal));
    w.RegisterScene(0, "Main", [](Scene&) {});
    w.RegisterScene(1, "Extra", [&journal](Scene&) { journal.Note("scene load"); });
    w.LoadSceneNow(0);

    w.CreateObject("camera")->AddComponent<Camera>().onPreRender.AddListener(
        [&journal](Camera&) { journal.Note("render"); });
    w.CreateObject("setup")->AddComponent<FirstFrame>().journal = &journal;

    hw.Step(3);
    EXPECT_EQ(journal.steps, (std::vector<std::string>{"input", "physics event", "Start", "Update", "next-frame task",
                                                       "LateUpdate", "tween", "render", "end-of-frame task",
                                                       "destroy", "scene load"}));
}

// The modules' hooks run in the order World.h states, the order AddEngineModules adds them in:
// the UI turns the input of the same frame into events, so it must come after the input.
TEST(FrameOrderTest, TheEngineModulesHookInTheStatedOrder) {
    World w;
    AddEngineModules(w, NullBackends());
    std::vector<std::type_index> order;
    for (const EngineModule* m : w.Modules()) {
        const EngineModule& module = *m;
        order.emplace_back(typeid(module));
    }
    EXPECT_EQ(order, (std::vector<std::type_index>{typeid(InputSystem), typeid(UISystem), typeid(PhysicsWorld),
                                                   typeid(TweenSystem), typeid(Renderer), typeid(UiRendering),
                                                   typeid(AudioSystem)}));
    EXPECT_THROW(AddEngineModules(w, NullBackends()), std::logic_error);
}

// No module joins a world on first use: a world without the engine's modules says so.
TEST(FrameOrderTest, AWorldWithoutTheModulesRefusesToHandThemOut) {
    World w;
    EXPECT_THROW(UISystem::Get(w), std::logic_error);
    EXPECT_THROW(TweenSystem::Get(w), std::logic_error);
    EXPECT_THROW(AudioSystem::Of(w), std::logic_error);
    EXPECT_THROW(Renderer::Of(w), std::logic_error);
    EXPECT_TRUE(w.Modules().empty());
}
