// Between viewpoints and after the last: the fading table, the wait for the answer with its
// button, the game over of a time trial that ran out, and time gained by gazing at items.
#include "ViewingPassSupport.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/foundation/Fader.h"
#include "game/foundation/TagDefine.h"
#include "game/gameflow/GameoverUI.h"
#include "game/gameflow/InGameUI.h"
#include "game/gameflow/ViewInput.h"
#include "game/gameflow/WaitAnswerButton.h"
#include "game/gameflow/WaitAnswerState.h"
#include "game/menus/UITextSize.h"

#include <gtest/gtest.h>

using namespace viewing_test;
using SE = game::SoundManager::SEType;

namespace {

// Reads the alpha of the fader's own material, so a test judges the black that is drawn and not
// just the fader's flags; 1 is fully opaque. The level must already have its fader and the fader
// its mesh renderer, since neither is checked here.
float FaderAlpha(Level& l) {
    auto* fader = l.Manager()->m_fader.Get();
    return fader->gameObject().GetComponent<engine::MeshRenderer>()->GetMaterial()->GetColor().a;
}

TEST(Fading, ASkippedViewpointBlacksOutAtOnceAndTheNextFollowsAFrameLater) {
    Level l(1);
    l.StartViewing();
    l.Step(30);
    l.Viewing()->EndView();
    // EndView is called between frames, so one step lets the state machine act on it. Stepping
    // further here would run past Fading, which the second step below already leaves.
    l.Step();
    ASSERT_EQ(l.State(), States::Fading);
    EXPECT_EQ(FaderAlpha(l), 1) << "black in the first frame";
    // Opaque while no fade is running means the black was set at once. Alpha alone could not tell
    // this from a very quick fade.
    EXPECT_FALSE(l.Manager()->m_fader->IsFading());
    l.Step();
    EXPECT_EQ(l.State(), States::WaitingForInput);
    EXPECT_TRUE(l.Playing(SE::SE_End_View));
}

TEST(Fading, ATimeUpFadesToBlackOverTheFadersTime) {
    Level l(1);
    // A duration of 1 makes the time run out by itself soon after viewing starts. No EndView is
    // called, and that is what selects the gradual fade instead of the instant black of a skip.
    l.Viewing()->GetTimer().SetDuration(1, true);
    l.StartViewing();
    l.StepUntil([&] { return l.State() == States::Fading; });
    // Counting starts in the first frame of Fading. The expected time is read from the fader, so
    // changing its duration does not break the test, and 0.04 leaves room for two frames at 60 per
    // second (about 0.033 s).
    EXPECT_NEAR(l.SecondsUntil([&] { return l.State() != States::Fading; }), l.Manager()->m_fader->m_fadeDuration, 0.04f);
    EXPECT_EQ(l.State(), States::WaitingForInput);
}

TEST(Fading, ATimeTrialRunningOutOnTheLastViewpointStillGoesToTheAnswer) {
    Level l(5, Mode::Time);
    // Skips viewpoints until one is left, so that the time-out below falls on the last. Waiting
    // for WaitingForInput in each round makes sure the next StartViewing begins from the waiting
    // place.
    while (l.Setter()->RemainingLocationCount() > 1) {
        l.StartViewing();
        l.Viewing()->EndView();
        l.StepUntil([&] { return l.State() == States::WaitingForInput; });
    }
    l.Viewing()->GetTimer().SetDuration(1, true);
    l.StartViewing();
    // Stops at either outcome, so a wrong turn into Gameover shows up in the next check instead of
    // as a wait for a state that does not come.
    l.StepUntil([&] { return l.State() == States::WaitAnswer || l.State() == States::Gameover; });
    EXPECT_EQ(l.State(), States::WaitAnswer);
    // The flag records that the time ran out, while the state says where the game goes next. Here
    // the two differ, so IsGameOver must not be read as being in the Gameover state.
    EXPECT_TRUE(l.Local()->IsGameOver);
    EXPECT_TRUE(l.Playing(SE::SE_End_All_View));
    EXPECT_EQ(l.voices.back(), Voice::EndAll);
}

// A time trial that ran out fades in its game over, says it, and waits for the player's choice:
// the level once more with a whole budget, or the menu.
TEST(GameOver, FadesInSaysWhyAndWaitsForTheChoiceOfTryAgainOrTheMenu) {
    const struct {
        const char* button;
        game::SceneTypes scene;
    } cases[] = {{"TryAgainButton", game::SceneTypes::Game}, {"GameOverMenuButton", game::SceneTypes::MainMenu}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Level l(5, Mode::Time);
        l.Viewing()->GetTimer().SetDuration(1, true);
        l.StartViewing();
        // Viewpoints are still unseen here, so the same time-out that led to the answer on the
        // last viewpoint now ends in Gameover.
        l.StepUntil([&] { return l.State() == States::Gameover; });
        EXPECT_TRUE(l.Playing(SE::SE_End_View));
        // Drops what was spoken during viewing, so the exact comparison below covers just the
        // voices from the game over on.
        l.voices.clear();
        auto* ui = l.hw.world().FindObjectOfType<game::GameoverUI>();
        ASSERT_NE(ui, nullptr);
        // While it fades in its buttons already look pressable (not greyed out), though nothing is chosen yet.
        bool greyed = false;
        // The condition runs once a step and also gathers evidence: greyed stays true once set, so
        // a button disabled for a single frame of the fade is caught.
        EXPECT_NEAR(l.SecondsUntil([&] {
            for (const char* name : {"TryAgainButton", "GameOverMenuButton"})
                if (const auto* b = l.Find(name)->GetComponent<engine::Button>())
                    greyed = greyed || b->CurrentState() == engine::Selectable::State::Disabled;
            return ui->State() == game::GameoverUI::States::Choosing;
        }), 1.0f, 0.1f);
        EXPECT_FALSE(greyed);
        EXPECT_EQ(l.voices, std::vector<Voice>{Voice::Gameover});
        EXPECT_EQ(l.Find("Reason")->GetComponent<engine::Text>()->text(), "Time ran out.");
        // 600 frames are 10 s at 60 per second, long enough to expose a choice made by a timer.
        l.Step(600);
        EXPECT_EQ(l.State(), States::Gameover) << "it waits for the player";
        // It fits every screen at every text size (the largest chosen while it shows).
        for (const game::TextSize size : {game::TextSize::Normal, game::TextSize::Largest}) {
            l.Local()->Accessibility.textSize = size;
            // The texts already exist when the setting changes, so the new size has to be applied
            // to them before the layout is checked.
            game::UITextSize::ApplyToAll();
            for (const engine::Vec2 screen : {engine::Vec2(1280, 720), engine::Vec2(800, 480), engine::Vec2(720, 1280)}) {
                engine::UISystem::Get(l.hw.world()).SetScreenSize(screen);
                l.Step();
                const engine::LayoutReport layout = engine::CheckLayout(l.hw.world());
                EXPECT_TRUE(layout.Passed()) << screen.x << "x" << screen.y << " text x" << l.Local()->Accessibility.TextScale()
                                             << ": " << layout.coveredBy << (layout.problems.empty() ? "" : layout.problems.front());
            }
        }
        // The loop ends with the largest text on a 720 × 1280 screen. Going back to the normal
        // size and 1280 × 720 keeps the press below independent of that last combination.
        l.Local()->Accessibility.textSize = game::TextSize::Normal;
        engine::UISystem::Get(l.hw.world()).SetScreenSize({1280, 720});
        // Marks the end of the log so far, so that a scene loaded while the level was set up is
        // not taken for the result of the press.
        const size_t logged = engine::Log::Captured().size();
        std::string loaded;
        // The press is scripted for the coming frame, as the current one has already run.
        l.hw.script().Press(l.hw.world().GetTime().frameCount + 1, c.button);
        l.StepUntil([&] {
            const auto& lines = engine::Log::Captured();
            // Keeps the first load reported after the mark. If none comes within the limit of 200,
            // loaded stays empty and the check on its beginning fails for both cases.
            for (size_t i = logged; i < lines.size() && loaded.empty(); ++i)
                if (lines[i].text.starts_with("Loading scene")) loaded = lines[i].text;
            return !loaded.empty();
        }, 200);
        EXPECT_EQ(l.hw.script().Unfinished(), "");
        const bool again = c.scene == game::SceneTypes::Game;
        EXPECT_TRUE(loaded.starts_with(again ? "Loading scene Game" : "Loading scene MainMenu")) << loaded;
        // This binds the try-again case alone; for the menu the first half is true and the flag
        // may have either value.
        EXPECT_TRUE(!again || !l.Local()->IsGameOver) << "a fresh game";
        EXPECT_EQ(l.Local()->GameMode, Mode::Time);
        EXPECT_EQ(l.Local()->SelectedLevel, 5);
    }
}

// Reaches the wait for the answer through the last viewpoint.
void ToWaitAnswer(Level& l) {
    // The state reached after a skip decides whether to go on: WaitingForInput means viewpoints
    // remain, WaitAnswer that the last is done. No count is needed, so this works for a level of
    // any length.
    while (l.State() != States::WaitAnswer) {
        l.StartViewing();
        l.Viewing()->EndView();
        l.StepUntil([&] { return l.State() == States::WaitingForInput || l.State() == States::WaitAnswer; });
    }
}

TEST(WaitAnswer, AnEarlyPressIsRefusedAndTheButtonStaysForTheNextOne) {
    Level l(1);
    ToWaitAnswer(l);
    auto* wait = l.Manager()->State<game::WaitAnswerState>();
    ASSERT_FALSE(wait->IsReady()) << "the hand-off to the answer takes two frames";
    auto* button = l.hw.world().FindObjectOfType<game::WaitAnswerButton>();
    ASSERT_NE(button, nullptr);
    button->OnClick();
    l.Step();
    EXPECT_TRUE(engine::Log::Contains("2DMap is NOT ready!"));
    EXPECT_EQ(l.State(), States::WaitAnswer);
    // Looked up again because the old pointer would dangle if the refused press had removed the
    // button.
    button = l.hw.world().FindObjectOfType<game::WaitAnswerButton>();
    ASSERT_NE(button, nullptr) << "the way to the answer stays open";
    // Together with the step after the refused press this makes the two frames of the hand-off, so
    // the same button now works.
    l.Step();
    ASSERT_TRUE(wait->IsReady());
    button->OnClick();
    l.Step();
    EXPECT_EQ(l.State(), States::Answer);
    EXPECT_EQ(l.hw.world().FindObjectOfType<game::WaitAnswerButton>(), nullptr) << "the interface has gone";
    EXPECT_EQ(l.hw.world().TargetFrameRate(), 60);
}

TEST(WaitAnswer, AFlatScreenFacesTheMapAndSlowsDownTheViewerKeepsItsView) {
    for (bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "head-mounted viewer" : "flat screen");
        Level l(1);
        l.hw.world().GetModule<engine::InputSystem>()->SetHeadMountedViewer(viewer);
        // A turned view makes a reset visible; had the camera looked straight ahead, keeping and
        // resetting its rotation would look the same.
        l.Look({20, 30, 0});
        ToWaitAnswer(l);
        engine::Transform& cam = l.hw.world().FindWithTag(game::TagDefine::CAMERA_MAIN)->transform();
        // A quaternion and its negative are the same rotation, hence the absolute value. The look
        // set above gives cos 10° × cos 15°, about 0.95, well under the limit, so the test
        // separates a kept view from a reset one.
        EXPECT_EQ(std::abs(glm::dot(cam.LocalRotation(), engine::math::Identity())) > 0.9999f, !viewer);
        EXPECT_EQ(l.hw.world().TargetFrameRate(), viewer ? 60 : 17);
        // The rig moves to the teleport locator in both cases; the viewer differs in its rotation
        // and frame rate.
        EXPECT_TRUE(engine::math::Approximately(l.Setter()->transform().Position(), l.Manager()->m_teleportLocator->transform().Position()));
    }
}

TEST(ViewInput, OffByTheSwitchItRemovesItself) {
    Level l(5, Mode::Time);
    auto& input = l.hw.world().CreateObject("ViewInput")->AddComponent<game::ViewInput>();
    // Read before stepping, because the component removes itself and the reference is then no
    // longer valid.
    EXPECT_FALSE(input.m_isRecoveryEnabled);
    l.Step(2);
    EXPECT_EQ(l.hw.world().FindObjectOfType<game::ViewInput>(), nullptr);
}

TEST(ViewInput, TurnedOnGazingAtAnItemForTheGaugeTimeAddsTenSeconds) {
    Level l(5, Mode::Time);
    engine::SceneObject* camera = l.hw.world().FindWithTag(game::TagDefine::CAMERA_MAIN);
    auto& input = l.hw.world().CreateObject("ViewInput")->AddComponent<game::ViewInput>();
    // Must be set before the first step, or the component would remove itself as in the test
    // above.
    input.m_isRecoveryEnabled = true;
    input.m_camera = camera;
    l.StartViewing();
    l.Step(2);
    // An item straight ahead of the view.
    engine::SceneObject* item = l.hw.world().CreateObject("Vase");
    item->SetTag(game::TagDefine::ITEM);
    item->transform().SetPosition(camera->transform().Position() + camera->transform().Forward() * 2.0f);
    item->AddComponent<engine::BoxCollider>().size = engine::Vec3(0.5f);
    bool watched = false;
    input.m_onWatched = [&](engine::SceneObject& o) { watched = &o == item; };
    l.Step(2);
    EXPECT_EQ(input.Target(), item);
    EXPECT_TRUE(game::InGameUI::Find()->IsGaugeVisible());
    const float before = l.Viewing()->RemainingTime();
    l.StepUntil([&] { return watched; }, 400);
    // The gauge takes 3 s and pays 10, so the balance is before + 7. The few frames of gaze spent
    // before the reading fit in the tolerance.
    EXPECT_NEAR(l.Viewing()->RemainingTime(), before - 3 + 10, 0.1f) << "3 s of gaze for 10 s more";
    EXPECT_TRUE(l.Playing(SE::SE_RECOVER));
    EXPECT_FALSE(game::InGameUI::Find()->IsGaugeVisible());
    l.Step(200);
    // 200 frames are about 3.3 s, longer than one filling of the gauge. A second reward would
    // therefore show as 10 s too many.
    EXPECT_NEAR(l.Viewing()->RemainingTime(), before + 7 - 200 / 60.0f, 0.1f) << "a watched item gives time once";
}

} // namespace
