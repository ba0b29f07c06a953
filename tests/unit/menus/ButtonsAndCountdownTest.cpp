// Scene-change buttons, the start voices, the loading countdown and the background's cross-fade.
#include "MenuFixture.h"

#include "art/MenuArt.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/UIFader.h"
#include "game/menus/ChangeSceneButton.h"
#include "game/menus/LevelButtonRoot.h"
#include "game/menus/MainMenuBackground.h"
#include "game/menus/UILoadCountdown.h"
#include "game/persistence/SoundManager.h"

#include <set>

using game::GameDefine;
using game::SceneTypes;
using menus_test::MenuTest;

namespace {

// A scene-change button that counts its click sounds and scene loads (into the test's counters: the
// button goes with its scene).
class CountingButton : public game::ChangeSceneButton {
public:
    // Both pointers must be set before the first click, since PlaySE and the function from
    // SceneChange write through them unchecked. They point at the fixture's ints, which are still
    // there to read once the button's scene is closed.
    int* sounds = nullptr;
    int* loads = nullptr;
    void PlaySE() override {
        ++*sounds;
        ChangeSceneButton::PlaySE();
    }
    std::function<void()> SceneChange() const override {
        // The capture copies the pointer and the base class's function, not this, so the result
        // can still run after the button is gone. Asking for the function counts nothing; only
        // running it adds to loads.
        return [loads = loads, change = ChangeSceneButton::SceneChange()] {
            ++*loads;
            change();
        };
    }
};

class Buttons : public MenuTest {
protected:
    int sounds = 0, loads = 0;
    // Sets the counters at once, so no click can come before them. The tests step a frame between
    // this and OnClick.
    CountingButton& Make() {
        auto& b = world.CreateObject("Button")->AddComponent<CountingButton>();
        b.sounds = &sounds;
        b.loads = &loads;
        b.m_sceneToLoad = SceneTypes::MainMenu;
        return b;
    }
};

TEST_F(Buttons, ADoubleClickLoadsOnceWithOneClickSound) {
    Boot();
    hw.Step(60); // the title's opening fade is over
    CountingButton& b = Make();
    hw.Step();
    b.OnClick();
    hw.Step(10);
    b.OnClick(); // 0.17 s later, while the fade runs
    // The sound comes with the first click while the load waits for the fade, so ten frames in the
    // counts are 1 and 0. A second click that got through would make sounds 2 here.
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(loads, 0) << "the scene changes when the fade ends";
    hw.Step(40);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Active(), static_cast<int>(SceneTypes::MainMenu));
    int logged = 0;
    // Counts the matching lines, because a mere search would also pass if the scene were loaded
    // twice. Each comparison adds 0 or 1.
    for (const auto& l : engine::Log::Captured())
        logged += l.text == "Loading scene MainMenu (2)";
    EXPECT_EQ(logged, 1);
}

TEST_F(Buttons, WithoutAFaderAButtonDoesNothing) {
    Boot();
    hw.Step(60);
    // The fader is switched off before the button exists, so the button has no active fader at any
    // point of its life.
    world.FindWithTag(game::TagDefine::FADER)->SetActive(false);
    CountingButton& b = Make();
    hw.Step();
    b.OnClick();
    hw.Step(60);
    // Neither counter ever goes down, so a sum of 0 proves both are 0. The 60 frames before it are
    // more than the 50 in which the double-click test completes its load.
    EXPECT_EQ(sounds + loads, 0);
    EXPECT_EQ(Active(), static_cast<int>(SceneTypes::Title));
}

TEST_F(MenuTest, TheRandomLevelIsAlwaysFiveToSixteen) {
    Boot();
    // The fixed seed makes the 400 picks the same on every run, so the check for all twelve levels
    // cannot fail by chance.
    engine::Random::Seed(7);
    auto& b = world.CreateObject("Random")->AddComponent<game::RandomButton>();
    b.m_sceneToLoad = SceneTypes::Title;
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        b.ChangeScene();
        seen.insert(Local().SelectedLevel);
    }
    // A set is sorted, so its first and last entries are the lowest and highest pick. With 16 - 5
    // + 1 = 12 distinct values between them, no level of the range is left out.
    EXPECT_EQ(*seen.begin(), 5);
    EXPECT_EQ(*seen.rbegin(), 16);
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_EQ(Local().GameMode, GameDefine::GameMode::Normal);
}

TEST_F(MenuTest, TutorialAndEndlessClearTheFirstTimeFlagOnlyEndlessSetsExhibition) {
    Boot();
    // The endless one first: the ordinary tutorial after it is ordinary again.
    for (bool endless : {true, false}) {
        // Makes each pass a first start again; without it the second pass would find the flag
        // already cleared by the first, and the assert below would stop it.
        Data().SystemData()->Clear();
        game::TutorialButton* b = endless ? &world.CreateObject("E")->AddComponent<game::EndlessModeButton>()
                                          : &world.CreateObject("T")->AddComponent<game::TutorialButton>();
        b->m_sceneToLoad = SceneTypes::Title;
        ASSERT_TRUE(Data().SystemData()->IsFirstTime());
        b->ChangeScene();
        EXPECT_FALSE(Data().SystemData()->IsFirstTime());
        // Reading the data back shows that the cleared flag was written out, not just changed in
        // memory.
        Data().LoadSystemData(); // what was saved
        EXPECT_FALSE(Data().SystemData()->IsFirstTime());
        EXPECT_EQ(Local().SelectedLevel, 0);
        EXPECT_EQ(Local().GameMode, GameDefine::GameMode::Tutorial);
        EXPECT_EQ(Local().IsExhibitionMode, endless);
    }
}

TEST_F(MenuTest, TheTutorialAfterTheEndlessOneHasItsSubtitles) {
    Boot();
    for (bool endless : {true, false}) {
        game::TutorialButton* b = endless ? &world.CreateObject("E")->AddComponent<game::EndlessModeButton>()
                                          : &world.CreateObject("T")->AddComponent<game::TutorialButton>();
        b->m_sceneToLoad = SceneTypes::Game;
        b->ChangeScene();
        // The check for the subtitle only means something inside the game scene, so the test stops
        // if these 20 frames did not reach it.
        hw.Step(20);
        ASSERT_EQ(Active(), static_cast<int>(SceneTypes::Game));
        // The endless pass runs first, so an exhibition mode left switched on would show here as a
        // missing subtitle in the ordinary pass.
        EXPECT_EQ(world.Find("TutorialSubtitle") != nullptr, !endless) << (endless ? "endless" : "ordinary");
    }
}

TEST_F(MenuTest, TheStartVoiceFollowsThePage) {
    OpenMainMenu();
    for (auto [level, base] : {std::pair{3, 1100}, {12, 1200}}) {
        // Set before the load, because the menu picks its opening page from it: level 3 is on the
        // first page, level 12 on the second, and the button has to be on the open page to be
        // pressed.
        Local().SelectedLevel = level;
        Load(SceneTypes::MainMenu, 50);
        Press(level == 3 ? "Level3" : "Level12", 10);
        auto& mode = Get<game::MainMenuGameMode>("NormalButton");
        EXPECT_EQ(mode.GetStartVoice(), base);
        auto* sound = game::SoundManager::Instance();
        mode.PlayStartVoice();
        // Which of the three voices plays is left open; exactly one must. For level 12 the loop
        // asks about 1200, 1201 and 1202 and adds up the answers.
        int playing = 0;
        for (int v = base; v < base + 3; ++v)
            playing += sound->IsPlayingVoice(static_cast<game::SoundManager::VoiceType>(v));
        EXPECT_EQ(playing, 1) << "one of " << base << ".." << base + 2;
    }
}

// The expected number is the whole part of the remaining time plus one, capped at max: 1.99 gives
// 1 + 1 = 2, 0.0 gives 1, and 3.0 with max 3 would give 4 but stays at 3. So zero is never shown.
TEST(Countdown, NumbersShown) {
    struct Case {
        float remaining;
        int max, shown;
    } cases[] = {{3.0f, 3, 3}, {2.99f, 3, 3}, {2.0f, 3, 3}, {1.99f, 3, 2}, {0.5f, 3, 1},
                 {0.0f, 3, 1}, {2.5f, 2, 2},  {3.0f, 2, 2}, {1.2f, 2, 2},  {0.9f, 2, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(game::UILoadCountdown::DisplayNumber(c.remaining, c.max), c.shown)
            << c.remaining << " of max " << c.max;
}

// The count ends on the closed ring: no "0" stands while the game arrives.
TEST_F(MenuTest, CountdownShowsThreeTwoOneThenTheGameTakesOver) {
    Boot();
    Local().SelectedLevel = 2;
    Load(SceneTypes::LoadGame, 1);
    std::vector<std::string> shown;
    // Ends as soon as the game scene is active; the limit of 400 frames keeps a stuck load from
    // hanging the test.
    for (int i = 0; i < 400 && Active() != static_cast<int>(SceneTypes::Game); ++i) {
        hw.Step();
        if (engine::SceneObject* n = world.Find("Number")) {
            const std::string& t = n->GetComponent<engine::Text>()->text();
            // Keeps a text only when it differs from the last one, so a number that stands for
            // many frames is listed once.
            if (shown.empty() || shown.back() != t) shown.push_back(t);
        }
    }
    // The empty texts are the ring before the count and after it. A "0" at the end, or a number
    // skipped, would change this list.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "3", "2", "1", ""}));
    EXPECT_EQ(Active(), static_cast<int>(SceneTypes::Game));
    EXPECT_EQ(world.GetSceneByBuildIndex(static_cast<int>(SceneTypes::LoadGame)), nullptr)
        << "the loading scene is closed";
    EXPECT_NE(world.FindWithTag(game::TagDefine::FADER), nullptr)
        << "the fader moved into the game and fades it in";
    EXPECT_TRUE(engine::Log::Contains("Loaded map name = Level2"));
}

TEST(Background, TwoQuickPageChangesStartTheSecondFromTheFirstTarget) {
    testing_support::HeadlessWorld hw;
    auto* o = hw.world().CreateObject("Background");
    o->AddComponent<engine::Image>();
    auto& bg = o->AddComponent<game::MainMenuBackground>();
    bg.m_backgroundImages = {art::TempleBackdrop(0), art::TempleBackdrop(1)};
    // The background makes its incoming picture from this template, so the object it returns must
    // carry an Image.
    bg.m_imageTemplate = engine::Prefab("Incoming", [](engine::Transform* parent) {
        auto* i = engine::World::Current().CreateObject("Incoming", parent);
        i->AddComponent<engine::Image>();
        return i;
    });
    // At 10 frames a second each step is 0.1 s, so five steps are half of a fade of 1.0 s. The
    // tolerance of 0.11 below allows for one step more or less.
    hw.world().SetTargetFrameRate(10);
    hw.Step();
    EXPECT_EQ(bg.MainImage()->sprite, art::TempleBackdrop(0));
    bg.ChangeBackgroundToIndex(1, 1.0f, 0);
    hw.Step(5); // half-way
    ASSERT_NE(bg.SecondaryImage(), nullptr);
    EXPECT_NEAR(bg.SecondaryImage()->color.a, 0.5f, 0.11f);
    EXPECT_NEAR(bg.MainImage()->color.a, 0.5f, 0.11f);
    bg.ChangeBackgroundToIndex(2, 1.0f, 0); // page 2: the even picture again
    // Checked without a step in between: the change of layers happens inside the call itself, not
    // on the next frame.
    EXPECT_EQ(bg.MainImage()->sprite, art::TempleBackdrop(1)) << "the first target, now under the new one";
    EXPECT_EQ(bg.SecondaryImage()->sprite, art::TempleBackdrop(0));
    // 1.2 s, a little more than the whole second fade, which counts from its own start and not
    // from that of the first.
    hw.Step(12);
    EXPECT_FALSE(bg.IsFading());
    EXPECT_EQ(bg.SecondaryImage(), nullptr);
    EXPECT_EQ(bg.MainImage()->sprite, art::TempleBackdrop(0));
    EXPECT_FLOAT_EQ(bg.MainImage()->color.a, 1.0f);
}

} // namespace
