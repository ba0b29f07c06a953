// Scene loading (single, additive, asynchronous), merging, survivors and prefabs.
#include "TestSupport.h"

#include "game/foundation/Singleton.h"
#include "scenes/Wiring.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Loads, merges and replaces small scenes on a headless world and checks which objects live on.
// The fixture registers two builders, A and B, which run only when their scene is loaded. A load
// asked for with LoadScene or LoadSceneAsync takes effect during later frames, so the tests step
// the world before they look at the result, while LoadSceneNow has its objects ready on return.
// One component type outlives its scene as a singleton, and another counts its awakenings in a
// static that the prefab test sets back to zero.
class Survivor : public game::SingletonComponent<Survivor> {
protected:
    void Awake() override { OnAwake(); }
};

struct Count : Component {
    void Awake() override { ++awakes; }
    static inline int awakes = 0;
};

class ScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.RegisterScene(0, "A", [this](Scene&) { w.CreateObject("inA"); });
        w.RegisterScene(1, "B", [this](Scene&) {
            w.CreateObject("inB");
            w.CreateObject("survivor")->AddComponent<Survivor>();
        });
    }
    testing_support::HeadlessWorld hw;
    // Bound to hw, so it must stay declared after it: members are initialised in the order they
    // are declared.
    World& w = hw.world();
};

// A builder that cannot hand a component its part stops the scene's build, naming the part.
TEST_F(ScenesTest, ABuilderWithoutAPartStopsTheLoadNamingIt) {
    w.RegisterScene(2, "Unwired", [this](Scene&) {
        SceneObject* camera = w.CreateObject("Camera");
        // Nothing adds a Count to the camera, so the lookup finds none and Required throws,
        // putting its second argument at the end of the message.
        scenes::Required(camera->GetComponent<Count>(), "the view's counter");
    });
    try {
        w.LoadSceneNow(2);
        FAIL() << "the build went on";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The scene is built without the view's counter");
    }
}

TEST_F(ScenesTest, SingleLoadHappensAtTheEndOfTheFrameAndReplacesTheScene) {
    w.LoadSceneNow(0);
    SceneObject* a = w.Find("inA");
    ASSERT_NE(a, nullptr);
    // The raw pointer may not be used once the scene is replaced. The Ref can still be asked, and
    // turns false when its object is gone.
    Ref<SceneObject> ref(a);
    w.LoadScene(1);
    // LoadScene has only queued the change, so scene 0 is still active until the step.
    EXPECT_EQ(w.GetActiveScene()->BuildIndex(), 0);
    hw.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(w.GetActiveScene()->Name(), "B");
    EXPECT_EQ(w.SceneCount(), 1);
}

TEST_F(ScenesTest, AdditiveLoadKeepsTheActiveSceneAndMergeMovesObjects) {
    Scene* a = w.LoadSceneNow(0);
    Scene* b = w.LoadSceneNow(1, LoadSceneMode::Additive);
    EXPECT_EQ(w.SceneCount(), 2);
    EXPECT_EQ(w.GetActiveScene(), a);
    ASSERT_NE(w.Find("inB"), nullptr);
    // The first scene is emptied into the second and disappears, which takes the count from 2 to
    // 1.
    w.MergeScenes(b, a);
    EXPECT_EQ(w.SceneCount(), 1);
    EXPECT_EQ(w.Find("inB")->GetScene(), a);
}

TEST_F(ScenesTest, AsyncLoadReportsProgressOverFramesThenCompletes) {
    w.LoadSceneNow(0);
    auto op = w.LoadSceneAsync(1);
    std::vector<float> progress;
    // The limit of 10 ends the loop if the load never completes.
    while (!op->isDone && progress.size() < 10) {
        hw.Step();
        progress.push_back(op->progress);
    }
    ASSERT_TRUE(op->isDone);
    EXPECT_EQ(progress.size(), static_cast<size_t>(World::kAsyncLoadFrames + 1));
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(w.GetActiveScene()->Name(), "B");
}

TEST_F(ScenesTest, AsyncLoadHoldsWhileActivationIsNotAllowed) {
    auto op = w.LoadSceneAsync(0);
    op->allowSceneActivation = false;
    // Six frames bring the load to its holding point of 0.9, where it waits for permission.
    hw.Step(6);
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    op->allowSceneActivation = true;
    hw.Step();
    EXPECT_TRUE(op->isDone);
}

TEST_F(ScenesTest, FirstSingletonSurvivesAndASecondCopyDestroysItself) {
    w.LoadSceneNow(1);
    Survivor* first = Survivor::Instance();
    ASSERT_NE(first, nullptr);
    // Living in the persistent scene is what lets the object outlast the load of A below.
    EXPECT_EQ(first->gameObject().GetScene(), &w.PersistentScene());
    w.LoadScene(0);
    hw.Step();
    EXPECT_EQ(Survivor::Instance(), first);
    w.LoadScene(1);
    // The first frame loads B and builds a second survivor; the second leaves time for that copy
    // to go.
    hw.Step(2);
    EXPECT_EQ(Survivor::Instance(), first);
    EXPECT_EQ(w.FindObjectsOfType<Survivor>().size(), 1u);
}

TEST_F(ScenesTest, UnknownSceneIsAnErrorNotALoad) {
    w.LoadSceneNow(0);
    w.LoadScene(42);
    hw.Step();
    EXPECT_EQ(w.GetActiveScene()->Name(), "A");
    EXPECT_TRUE(Log::Contains("build index 42 is not registered"));
}

TEST_F(ScenesTest, PrefabInstantiateBuildsAFreshTreeAtThePlacement) {
    Count::awakes = 0; // the counter is shared by every run of this test
    Prefab box("Box", [this](Transform* parent) {
        SceneObject* root = w.CreateObject("Box", parent);
        for (int i = 0; i < 3; ++i) w.CreateObject("part", &root->transform())->AddComponent<Count>();
        return root;
    });
    SceneObject* holder = w.CreateObject("holder");
    SceneObject* a = w.Instantiate(box, &holder->transform(), {1, 2, 3}, math::Identity());
    SceneObject* b = w.Instantiate(box);
    EXPECT_NE(a, b);
    // Two instances with three parts each: 2 x 3 = 6.
    EXPECT_EQ(Count::awakes, 6);
    EXPECT_EQ(a->transform().Parent(), &holder->transform());
    EXPECT_TRUE(math::Approximately(a->transform().Position(), {1, 2, 3}));
    EXPECT_EQ(a->transform().ChildCount(), 3);
    EXPECT_EQ(w.Instantiate(Prefab{}), nullptr);
}

} // namespace
