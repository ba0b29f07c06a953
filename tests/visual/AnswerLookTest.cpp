// The answer phase of level 1 as a player sees it: the papyrus map with the adventurer mid-walk,
// the camera image of the 3D adventurer and a subtitle; the level-clear window; then the treasure
// after a yes.
#include "TestSupport.h"
#include "VisualSupport.h"
#include "engine/app/Device.h"
#include "engine/core/World.h"
#include "game/gameflow/AnswerMenu.h"
#include "game/gameflow/AnswerState.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/Subtitle.h"
#include "game/gameflow/UILevelClearWindow.h"
#include "game/gameflow/WaitAnswerButton.h"
#include "game/gameflow/WaitAnswerState.h"
#include "scenes/Scenes.h"
#include "scenes/answer/AnswerLayout.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using States = game::GameStateManager::States;

// Skips the viewing (as the shortcut does), presses the wait-answer button as soon as it can, answers
// yes when asked, and holds the game still (as the pause does) once the moment to look at has come.
class AnswerDirector : public engine::Component {
public:
    bool answerYes = false;
    std::function<bool(const game::AnswerState&)> holdWhen;
    game::AnswerState* answer = nullptr;
    std::string lastSubtitle;
    game::AnswerState::States heldState = game::AnswerState::States::Fade;
    bool held = false;
    int framesHeld = 0; // the picture is taken a second after the hold, once animations settled

    bool Settled() const { return held && framesHeld >= 60; }

protected:
    void Update() override {
        if (held) ++framesHeld;
        auto* gsm = gameObject().GetWorld().FindObjectOfType<game::GameStateManager>(true);
        if (!gsm) return;
        if (gsm->CurrentState() == States::WaitingForInput) gsm->ChangeState(States::WaitAnswer);
        if (auto* wait = gsm->State<game::WaitAnswerState>();
            wait && gsm->CurrentState() == States::WaitAnswer && wait->IsReady())
            if (auto* button = gameObject().GetWorld().FindObjectOfType<game::WaitAnswerButton>()) button->OnClick();
        answer = gsm->State<game::AnswerState>();
        if (!answer || !answer->Menu()) return;
        if (auto* s = answer->Menu()->m_subtitle.Get(); s && !s->Text().empty()) lastSubtitle = s->Text();
        if (answerYes)
            if (auto* window = gameObject().GetWorld().FindObjectOfType<game::UILevelClearWindow>()) window->OnSelected(true);
        if (!held && holdWhen && holdWhen(*answer)) {
            held = true;
            heldState = answer->State();
            gsm->SetEnabled(false);
        }
    }
};

struct AnswerRun {
    visual::Frame frame;
    bool held = false;
    game::AnswerState::States state = game::AnswerState::States::Fade;
    std::string subtitle;
};

// Runs until `holdWhen` and then a second more, so animations settle (`frames` is the limit).
AnswerRun RenderAnswer(const std::string& name, int frames, bool answerYes,
                       std::function<bool(const game::AnswerState&)> holdWhen) {
    testing_support::TempDir data;
    engine::Device::SetPersistentDataPath(data.path());
    AnswerRun run;
    AnswerDirector* director = nullptr;
    run.frame = visual::Render(
        name,
        [&](engine::World& w) {
            scenes::Launch launch;
            launch.startScene = game::SceneTypes::Game;
            launch.level = 1;
            launch.mode = game::GameDefine::GameMode::Normal;
            scenes::RegisterScenes(w, launch);
            engine::SceneObject* o = w.CreateObject("AnswerDirector");
            w.DontDestroyOnLoad(o);
            director = &o->AddComponent<AnswerDirector>();
            director->answerYes = answerYes;
            director->holdWhen = std::move(holdWhen);
            w.LoadScene(static_cast<int>(game::SceneTypes::Boot));
        },
        frames, 1280, 720, false, [&] {
            // Read while the world lives: the director goes with it when the run ends.
            if (!director) return false;
            run.held = director->held;
            run.state = director->heldState;
            run.subtitle = director->lastSubtitle;
            return director->Settled();
        });
    engine::Device::SetPersistentDataPath(std::nullopt);
    return run;
}

TEST(AnswerLook, MapMidWalkWithTheCameraImageAndASubtitle) {
    // Held on the fifth step of level 1's route, a turn after three rooms.
    const AnswerRun run = RenderAnswer("answer-mid-walk", 1200, false, [](const game::AnswerState& a) {
        return a.State() == game::AnswerState::States::MoveMap && a.VoiceIndex() == 5;
    });
    ASSERT_GT(run.frame.width, 0);
    ASSERT_TRUE(run.held);
    EXPECT_EQ(run.subtitle, "Turn left");
    // Papyrus in the map's area (the revealed tiles), the lit maze in the camera image at the top
    // right, the subtitle's white letters on their band under the map.
    const auto map = run.frame.Mean(500, 200, 620, 300);
    EXPECT_GT(map.r, 0.3f);
    const auto image = run.frame.Mean(900, 40, 1240, 220);
    EXPECT_GT(image.r, image.b + 0.1f);
    const engine::Vec2 line = scenes::answer::LayOutAnswerScreen({1280, 720}).subtitle.Centre();
    const int x = static_cast<int>(line.x), y = 720 - static_cast<int>(line.y);
    EXPECT_GT(run.frame.Mean(x - 60, y - 15, x + 60, y + 15).g, 0.15f);
}

TEST(AnswerLook, TheLevelClearWindowAsksWithYesAndNo) {
    // Held once the window is there; the frames after that let it open fully.
    const AnswerRun run = RenderAnswer("answer-level-clear", 2000, false, [](const game::AnswerState&) {
        return engine::World::Current().FindObjectOfType<game::UILevelClearWindow>() != nullptr;
    });
    ASSERT_GT(run.frame.width, 0);
    ASSERT_TRUE(run.held);
    // Docked beside the map: a night-blue panel in a gold rim (not a white box), pale letters on it.
    const scenes::answer::Area slot = scenes::answer::LayOutAnswerScreen({1280, 720}).slot;
    const int left = static_cast<int>(slot.min.x), top = 720 - static_cast<int>(slot.Max().y);
    const int right = static_cast<int>(slot.Max().x);
    const auto inner = run.frame.Mean(left + 10, top + 70, left + 22, top + 90);
    EXPECT_GT(inner.b, inner.r);
    EXPECT_LT(inner.r, 0.2f);
    const auto rim = run.frame.Mean(left + 1, top + 100, left + 4, top + 140);
    EXPECT_GT(rim.r, 0.7f);
    EXPECT_LT(rim.b, 0.4f);
    EXPECT_GT(run.frame.Mean(left + 40, top + 110, right - 40, top + 180).r, inner.r + 0.05f) << "the question";
    // The map keeps its papyrus where the old window covered it.
    EXPECT_GT(run.frame.Mean(380, 300, 460, 340).r, 0.3f);
}

TEST(AnswerLook, TreasureAfterAYes) {
    const AnswerRun run = RenderAnswer("answer-treasure", 2000, true, [](const game::AnswerState& a) {
        return a.State() == game::AnswerState::States::WaitTreasure && a.Menu() && !a.Menu()->IsTreasureAnimating();
    });
    ASSERT_GT(run.frame.width, 0);
    ASSERT_TRUE(run.held);
    // The golden chest in the middle over the darkened maze.
    const auto chest = run.frame.Mean(560, 260, 720, 420);
    EXPECT_GT(chest.r, chest.b + 0.15f);
    EXPECT_GT(run.frame.DistinctColours(), 40);
}

} // namespace
