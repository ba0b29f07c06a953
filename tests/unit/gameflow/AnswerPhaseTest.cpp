// The answer phase of real levels, headless: the countdown, the walk with its voices and
// subtitles, the question, the replay, what is saved, and what is unloaded when the level is left.
#include "ViewingPassSupport.h"

#include "../maze/MazeTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/UIFader.h"
#include "game/gameflow/Adventurer.h"
#include "game/gameflow/AnswerButton.h"
#include "game/gameflow/AnswerMenu.h"
#include "game/gameflow/AnswerState.h"
#include "game/gameflow/Subtitle.h"
#include "game/gameflow/UICountUpText.h"
#include "game/gameflow/UILevelClearWindow.h"
#include "game/gameflow/UIResultScoreText.h"
#include "game/gameflow/WaitAnswerButton.h"
#include "game/gameflow/WaitAnswerState.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/Grid.h"
#include "game/maze/Item.h"
#include "game/maze/Map2D.h"
#include "game/maze/MapTile2D.h"
#include "game/maze/Room.h"
#include "scenes/answer/AnswerTemplates.h"

#include <gtest/gtest.h>

namespace {

using namespace viewing_test;
using AState = game::AnswerState::States;
using engine::Vec3;

// Plays the answer phase on real levels and, further down, its parts on their own: the window that
// saves a cleared level, the count-up text and the answer state with a hand-made map. Start brings
// a level to the answer state, after which the tests step frames and compare the state, the log of
// voices played, the subtitles and the map. The accessors reach through the level's current state,
// so they are valid once Start has succeeded and while the level is still in that phase.
class AnswerPhase : public ::testing::Test {
protected:
    // The level, straight to the wait for the answer (as the shortcut goes), then the answer.
    void Start(int levelNumber, Mode mode = Mode::Normal) {
        level.reset(); // one game at a time: the old one's game data goes first
        level = std::make_unique<Level>(levelNumber, mode);
        level->Manager()->ChangeState(States::WaitAnswer);
        // The state object may not exist yet right after the change, and the button should not be
        // pressed before it reports ready, so both are polled.
        level->StepUntil([&] {
            auto* wait = level->Manager()->State<game::WaitAnswerState>();
            return wait && wait->IsReady();
        });
        level->hw.world().FindObjectOfType<game::WaitAnswerButton>()->OnClick();
        // The click's change of state is given one frame to take effect before it is checked.
        level->Step();
        ASSERT_EQ(level->State(), States::Answer);
    }
    game::AnswerState& Answer() { return *level->Manager()->State<game::AnswerState>(); }
    game::AnswerMenu& Menu() { return *Answer().Menu(); }
    int StepUntilState(AState s) { return level->StepUntil([&] { return Answer().State() == s; }); }
    game::UILevelClearWindow* Window() { return level->hw.world().FindObjectOfType<game::UILevelClearWindow>(); }
    int Frame() { return level->hw.world().GetTime().frameCount; }
    // Filters the log of the whole level down to the four route voices, dropping the counts and
    // the question. The log is not cleared between playbacks, so a replay adds to the result.
    std::vector<Voice> RouteVoices() const {
        std::vector<Voice> out;
        for (Voice v : level->voices)
            if (v == Voice::Forward || v == Voice::TurnLeft || v == Voice::TurnRight || v == Voice::Goal) out.push_back(v);
        return out;
    }
    std::unique_ptr<Level> level;
};

// Frames serve as the clock, at 60 to the second, and each count voice is noted with the time left
// when it first appears in the log.
TEST_F(AnswerPhase, TheCountdownReads321WithItsVoicesAt3And2And1SecondsLeft) {
    Start(1);
    StepUntilState(AState::Countdown);
    const int start = Frame();
    std::map<Voice, float> heardAtLeft; // seconds of countdown left when each count voice started
    std::vector<std::pair<float, std::string>> texts;
    for (;;) {
        const float left = 3.0f - static_cast<float>(Frame() - start) / 60.0f;
        // The voices are looked up before the loop can break, so one that starts on the very frame
        // the countdown ends is still recorded.
        for (Voice v : {Voice::Count_3, Voice::Count_2, Voice::Count_1})
            if (!heardAtLeft.count(v) && std::count(level->voices.begin(), level->voices.end(), v)) heardAtLeft[v] = left;
        if (Answer().State() != AState::Countdown) break;
        texts.emplace_back(left, Menu().m_countdown->text());
        level->Step();
    }
    ASSERT_EQ(heardAtLeft.size(), 3u);
    // The tolerance of 0.02 s is a little more than one frame, 1/60 = 0.0167 s.
    EXPECT_NEAR(heardAtLeft[Voice::Count_3], 3.0f, 0.02f);
    EXPECT_NEAR(heardAtLeft[Voice::Count_2], 2.0f, 0.02f);
    EXPECT_NEAR(heardAtLeft[Voice::Count_1], 1.0f, 0.02f);
    for (const auto& [left, text] : texts) {
        // Within a frame of a boundary either number may show.
        const float e = 0.02f;
        // With 2.5 s left the text must be "3", with 1.5 s "2" and with 0.5 s "1"; at 2.01 s the
        // result is null and the frame is skipped.
        const char* want = left > 2 + e ? "3" : (left > 1 + e && left < 2 - e) ? "2" : left < 1 - e ? "1" : nullptr;
        if (want) {
            EXPECT_EQ(text, want) << left << " s left";
        }
    }
    EXPECT_FALSE(Menu().m_countdown) << "the number goes when the walk starts";
    EXPECT_EQ(Answer().State(), AState::MoveMap);
}

TEST_F(AnswerPhase, Level1WalksItsRouteSpeakingEachStepWithItsSubtitleThenAsks) {
    Start(1);
    StepUntilState(AState::MoveMap);
    // Each step's subtitle, as it appears (the line is cleared in the pause between two steps).
    std::vector<std::string> subtitles;
    std::string before;
    while (Answer().State() == AState::MoveMap) {
        // A subtitle is recorded when it differs from the previous frame's. Since the line goes
        // empty between steps, two Forwards in a row are recorded as two entries and not merged
        // into one.
        const std::string s = Menu().m_subtitle->Text();
        if (!s.empty() && s != before) subtitles.push_back(s);
        before = s;
        level->Step();
    }
    auto* generator = game::FixedMapGenerator::Find();
    EXPECT_EQ(RouteVoices(), generator->VoiceList);
    // The countdown's last number is written on the same line with its voice, until the first step.
    ASSERT_FALSE(subtitles.empty());
    EXPECT_EQ(subtitles.front(), "One");
    subtitles.erase(subtitles.begin());
    // Level 1 speaks Forward TurnLeft Forward Forward TurnLeft Forward Forward TurnLeft Forward Goal.
    EXPECT_EQ(subtitles, (std::vector<std::string>{"Forward", "Turn left", "Forward", "Forward", "Turn left", "Forward",
                                                   "Forward", "Turn left", "Forward", "Goal!"}));
    EXPECT_EQ(Answer().State(), AState::Max);
    EXPECT_TRUE(Window()) << "the level-clear window asks";
    EXPECT_TRUE(std::count(level->voices.begin(), level->voices.end(), Voice::IsItCorrect));
    // The last entry of PathList is the goal, and the figure must stand on the one before it.
    const game::Point goal = generator->PathList.back();
    EXPECT_TRUE(engine::math::Approximately(Answer().Adventurer2D()->transform().Position(),
                                            Answer().Map()->GetTilePosition(generator->PathList[generator->PathList.size() - 2])))
        << "the goal is reached without a walk onto it";
    // Gives the tiles time to finish their pop-up animation, so that a tile left at a wrong scale
    // shows up in the loop below.
    level->Step(90);
    for (int y = 0; y < Answer().Map()->NumberOfRows(); ++y)
        for (int x = 0; x < Answer().Map()->NumberOfColumns(); ++x)
            if (auto* tile = Answer().Map()->GetTile(x, y)) {
                EXPECT_EQ(tile->transform().LocalScale(), Vec3(1)) << x << "," << y;
            }
    EXPECT_EQ(Answer().Map()->GetTile(goal)->transform().LocalScale(), Vec3(1));
}

TEST_F(AnswerPhase, TheOverviewShowsTheWholeMapOfTheLargestLevel) {
    // Level 16 is used for its size: if its tiles fit the picture, smaller maps have room to
    // spare.
    Start(16);
    StepUntilState(AState::MoveMap);
    level->Step(5);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_TRUE(camera);
    game::Map2D* map = Answer().Map();
    int tiles = 0;
    for (int y = 0; y < map->NumberOfRows(); ++y)
        for (int x = 0; x < map->NumberOfColumns(); ++x) {
            if (!map->GetTile(x, y)) continue;
            ++tiles;
            // Checks the four corners, half a unit from the centre along each axis, since a tile
            // can have its centre in view and still be cut off at the border.
            for (float dx : {-0.5f, 0.5f})
                for (float dz : {-0.5f, 0.5f}) {
                    const Vec3 v = camera->WorldToViewportPoint(map->GetTilePosition(x, y) + Vec3(dx, 0, dz));
                    EXPECT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1) << "tile " << x << "," << y;
                }
        }
    // Keeps the test from passing on an empty map, where the loops would check nothing.
    EXPECT_GT(tiles, 50);
    // Straight down, the map's first row at the top of the picture.
    EXPECT_TRUE(engine::math::Approximately(camera->transform().Forward(), Vec3(0, -1, 0)));
    // Viewport y grows upwards, so the first row must have the larger value.
    EXPECT_GT(camera->WorldToViewportPoint(map->GetTilePosition(0, 0)).y, camera->WorldToViewportPoint(map->GetTilePosition(0, 7)).y);
}

TEST_F(AnswerPhase, EachItemOfARoomIsMarkedInItsTilesSlot) {
    Start(16);
    auto* generator = game::FixedMapGenerator::Find();
    game::Grid* grid = generator->GetGrid();
    int marked = 0;
    for (int y = 0; y < grid->Height(); ++y)
        for (int x = 0; x < grid->Width(); ++x) {
            game::Room* room = grid->GetCell(x, y)->GetRoom();
            // Cells without a room and rooms with a unique are left out; the rule below is checked
            // for the remaining rooms.
            if (!room || room->HasUnique()) continue;
            const auto items = room->gameObject().GetComponentsInChildren<game::Item>();
            game::MapTile2D* tile = Answer().Map()->GetTile(x, y);
            for (size_t i = 0; i < items.size(); ++i) {
                // Item i belongs to child i of the tile, and a filled slot holds exactly one
                // object. The order in which the room's items are found therefore decides the
                // slot.
                EXPECT_EQ(tile->transform().GetChild(static_cast<int>(i))->ChildCount(), 1) << x << "," << y << " item " << i;
                ++marked;
            }
        }
    EXPECT_GT(marked, 0) << "level 16 has items";
}

// Goes through a first playback, a "no" in the window, a replay, and a second press in the middle
// of that replay.
TEST_F(AnswerPhase, AReplayDuringAPlaybackDoesNothingAndAfterTheEndDoesNotReopenTheWindow) {
    Start(1);
    StepUntilState(AState::Max);
    Window()->OnSelected(false);
    EXPECT_TRUE(Menu().m_answerButton->gameObject().ActiveSelf()) << "a no shows the buttons at once";
    StepUntilState(AState::Max);
    // The window takes some frames to go away after the answer, and a replay is pressed once it
    // has gone.
    level->StepUntil([&] { return !Window(); });
    EXPECT_TRUE(Answer().IsPlayable());
    Menu().m_answerButton->OnClick();
    EXPECT_EQ(Answer().State(), AState::MoveMap);
    level->Step(60);
    const int index = Answer().VoiceIndex();
    // The index has to be past 0 here, or a restart caused by the next press could not be told
    // from normal progress.
    ASSERT_GT(index, 0);
    EXPECT_FALSE(Answer().IsPlayable());
    Menu().m_answerButton->OnClick();
    EXPECT_GE(Answer().VoiceIndex(), index) << "a press in the middle does not restart";
    level->StepUntil([&] { return Answer().IsPlayable(); });
    // The extra second leaves time for a window that would open late. A finished replay stays in
    // MoveMap, unlike the first walk, which ends in Max; IsPlayable is what tells that it is over.
    level->Step(60);
    EXPECT_EQ(Answer().State(), AState::MoveMap);
    EXPECT_FALSE(Window());
    // Exactly two full routes in the log: the refused press neither cut the replay short nor added
    // voices of its own.
    EXPECT_EQ(RouteVoices().size(), 2 * game::FixedMapGenerator::Find()->VoiceList.size());
}

TEST_F(AnswerPhase, LeavingTheLevelUnloadsTheRouteAndResultVoices) {
    Start(1);
    StepUntilState(AState::Countdown);
    // This pointer is used again after the scene change, so the sound manager has to outlive the
    // level's scene.
    game::SoundManager* sound = level->Sound();
    // Shows that the voices were loaded to begin with; otherwise the check at the end would prove
    // nothing.
    ASSERT_TRUE(sound->IsVoiceLoaded(Voice::Forward));
    Menu().ReturnFromLevel();
    ASSERT_TRUE(Menu().m_screenFader);
    EXPECT_TRUE(Menu().m_screenFader->IsFading()) << "the level fades to black first";
    level->StepUntil([&] { return level->hw.world().GetActiveScene()->BuildIndex() == static_cast<int>(game::SceneTypes::MainMenu); });
    // Two further frames let the old scene's teardown finish before the voices are checked.
    level->hw.Step(2);
    // Voices are picked by their enum value, so reordering Voice would change which ones are
    // checked here.
    for (int v = 10; v <= 16; ++v) EXPECT_FALSE(sound->IsVoiceLoaded(static_cast<Voice>(v))) << v;
}

// The level-clear window's answer, pressed as a player presses it: Yes keeps level 1 as cleared (in
// memory and in its file), No keeps nothing.
TEST_F(AnswerPhase, YesSavesTheClearedLevelAndNoSavesNothing) {
    // "No" runs second, after "Yes" has written a file, so it also depends on a new Level starting
    // without the saves of the one before.
    for (const auto& [button, cleared] : {std::pair{"YesButton", true}, std::pair{"NoButton", false}}) {
        SCOPED_TRACE(button);
        Start(1);
        StepUntilState(AState::Max);
        // The press is scheduled for the next frame, because the script plays input by frame
        // number.
        level->hw.script().Press(Frame() + 1, button);
        level->StepUntil([&] { return !Window(); }, 600);
        ASSERT_FALSE(Window()) << "the answer closes the window";
        game::GameData& data = *game::GameData::Instance();
        EXPECT_EQ(data.GetScoreData(0)->IsCompleted(Mode::Normal, 0), cleared);
        // Loading replaces the data in memory with the file's contents, so the second check covers
        // what was written and not just what was set.
        data.LoadScoreData(0);
        EXPECT_EQ(data.GetScoreData(0)->IsCompleted(Mode::Normal, 0), cleared) << "as read back from its file";
    }
}

// The level-clear window's save, on the real game data of a level.
game::UILevelClearWindow& AddWindow(Level& level) {
    return level.hw.world().CreateObject("Window")->AddComponent<game::UILevelClearWindow>();
}

TEST(LevelClearSave, LevelsLandInTheirFileAndSlot) {
    struct Case {
        int level, file, slot;
    };
    // File and slot come from the level number counted from 0, in groups of eight: level 9 gives 8
    // / 8 = 1 and 8 % 8 = 0, level 16 gives 15 / 8 = 1 and 15 % 8 = 7.
    for (Case c : {Case{8, 0, 7}, Case{9, 1, 0}, Case{16, 1, 7}}) {
        Level level(c.level);
        auto& window = AddWindow(level);
        EXPECT_EQ(window.ScoreDataIndex(), c.file) << c.level;
        EXPECT_EQ(window.GetScoreIndex(c.file), c.slot) << c.level;
        ASSERT_TRUE(window.Save());
        EXPECT_TRUE(game::GameData::Instance()->GetScoreData(c.file)->IsCompleted(Mode::Normal, c.slot)) << c.level;
        // The two modes are kept apart: clearing a level in Normal must not mark it in Reverse.
        EXPECT_FALSE(game::GameData::Instance()->GetScoreData(c.file)->IsCompleted(Mode::Reverse, c.slot));
    }
}

TEST(LevelClearSave, ATimeTrialStoresTheRoundedRemainingTimeAndAWorseResultReplacesABetterOne) {
    Level level(1, Mode::Time);
    // The window takes its result from the viewing state's timer, so setting that timer decides
    // the score.
    level.Viewing()->GetTimer().SetDuration(12.5f, true);
    auto& window = AddWindow(level);
    ASSERT_TRUE(window.Save());
    game::ScoreData* data = game::GameData::Instance()->GetScoreData(0);
    // The score follows the exact time, not the rounded 12 s: 1389 / 12.5 is about 111.1 points a
    // second, the same rate that gives 222 for 2 s below. Twelve seconds would give about 1333.
    EXPECT_EQ(data->GetScore(0), 1389);

    // The result shows the same: 12 s (a half goes to the even neighbour) and 1389 points.
    engine::SceneObject* canvas = level.hw.world().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* result = level.hw.world().Instantiate(scenes::answer::ResultScoreTemplate(), &canvas->transform())
                       ->GetComponent<game::UIResultScoreText>();
    // The numbers count up to their values, so the texts are read after the animation has had time
    // to end.
    level.Step(90);
    EXPECT_TRUE(result->IsEnd());
    EXPECT_EQ(result->m_remainingTimeText->gameObject().GetComponent<engine::Text>()->text(), "12");
    EXPECT_EQ(result->m_scoreText->gameObject().GetComponent<engine::Text>()->text(), "1389");

    // A lower score replaces the 1389 already stored: Save writes the latest result without
    // keeping the best one.
    level.Viewing()->GetTimer().SetDuration(2.0f, true);
    ASSERT_TRUE(window.Save());
    EXPECT_EQ(data->GetScore(0), 222);
}

// 100 / 60 is about 1.67 a frame, but the text moves in whole steps of 2, so it passes 0, 2, 4 up
// to 98 and reaches 100 after 50 changes, before the 60 frames are used up.
TEST(CountUp, To100Over60FramesShowsEveryOtherNumberThen100AndEnds) {
    testing_support::HeadlessWorld hw;
    engine::SceneObject* o = hw.world().CreateObject("Counter");
    auto& text = o->AddComponent<engine::Text>();
    auto& counter = o->AddComponent<game::UICountUpText>();
    counter.m_durationFrames = 60;
    int ends = 0;
    counter.m_onCountupEndEvent.AddListener([&] { ++ends; });
    counter.SetTarget(100);
    counter.StartCounting();
    // Starts with the text as it stands right after StartCounting, so the 0 is part of the
    // expected list.
    std::vector<std::string> shown{text.text()};
    // The frame limit makes a counter that does not end fail the comparison instead of hanging the
    // test.
    for (int i = 0; i < 60 && ends == 0; ++i) {
        hw.Step();
        if (shown.back() != text.text()) shown.push_back(text.text());
    }
    std::vector<std::string> want;
    for (int i = 0; i < 100; i += 2) want.push_back(std::to_string(i));
    want.push_back("100");
    EXPECT_EQ(shown, want);
    EXPECT_EQ(ends, 1);
    // A negative target is raised to 0.
    counter.SetTarget(-5);
    EXPECT_EQ(counter.Target(), 0);
}

// A route of three rooms in a row, played by the answer state on its own.
TEST(AnswerRoute, AStraightRouteOfThreeRoomsWalksOneRoomThenPopsTheGoalWithoutAWalk) {
    maze_test::MazeWorld w;
    w.object->SetTag(game::TagDefine::MAP_GENERATOR);
    // One row of three rooms, with _s marking the start and _g the goal. The two moves of this
    // route become Forward and Goal, since the last move is announced as the goal rather than as
    // another Forward.
    w.Build("4_s_v0,5_v1,2_g_v2,\n");
    auto* map = w.hw.world().Instantiate(scenes::answer::Map2DTemplate())->GetComponent<game::Map2D>();
    // One frame lets the new map's components start before the answer state is initialised with
    // it.
    w.hw.Step();
    game::StateManager<game::GameStateManager::States> machine;
    // The state is built without a menu, sound or camera, so the route logic is tested alone; the
    // figure's template is the one prefab it gets.
    game::AnswerState answer(machine, {}, {}, {}, {}, {}, scenes::answer::AdventurerTemplate(nullptr));
    answer.Initialize(map);
    EXPECT_EQ(w.generator->VoiceList, (std::vector<Voice>{Voice::Forward, Voice::Goal}));
    answer.StartPlayback();
    // Nothing runs the state machine here, so the state's Update is called by hand, followed by a
    // world step that moves the figures and tiles.
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            answer.Update(1.0f / 60);
            w.hw.Step();
        }
    };
    step(1);
    EXPECT_EQ(answer.CurrentVoice(), Voice::Forward);
    step(30); // the pause after a step (no voice is heard here)
    EXPECT_EQ(answer.CurrentVoice(), Voice::Goal);
    EXPECT_TRUE(map->GetTile(2, 0)->IsScaling()) << "the goal tile pops up";
    step(60);
    // Both figures, the one on the map and the one in the maze, must stop in the middle room, one
    // short of the goal at x = 2.
    EXPECT_TRUE(engine::math::Approximately(answer.Adventurer2D()->transform().Position(), map->GetTilePosition(1, 0)));
    EXPECT_TRUE(engine::math::Approximately(answer.Adventurer3D()->transform().Position(), w.RoomAt(1, 0)->GetAdventurerPosition()));
    EXPECT_EQ(answer.State(), AState::Max);
}

} // namespace
