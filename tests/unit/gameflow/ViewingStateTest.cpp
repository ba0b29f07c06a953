// The timed viewing on the real game scene: the count-down voices, the music steps, the count-up
// after added time, time trial's one budget, unlimited viewing.
#include "ViewingPassSupport.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/gameflow/TimerReadout.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace viewing_test;

namespace {

// Gives an empty string both when there is no timer object and when its text is empty, so a test
// that expects no time shown accepts either.
std::string TimerText(Level& l) {
    engine::SceneObject* t = l.Find("TimerText");
    return t ? t->GetComponent<engine::TextMesh>()->Text() : "";
}

struct CountDownCase {
    const char* name;
    int level;
    Mode mode;
    float secondsLeftOnEntry; // < 0: the mode's own
    std::vector<Voice> voices;
    std::vector<Bgm> music;
};

// Each row plays one viewpoint to its end and compares the voices, the music steps and the length.
// Announcements above the starting time must be missing: a start at 25 s has no Count_30, and one
// at 0.5 s has no voice at all.
TEST(ViewingCountDown, VoicesAndMusicStepsOfAViewpoint) {
    const std::vector<CountDownCase> cases = {
        {"60 s viewpoint", 1, Mode::Normal, -1,
         {Voice::Count_30, Voice::Count_10, Voice::Count_5, Voice::Count_4, Voice::Count_3, Voice::Count_2, Voice::Count_1},
         {Bgm::Play0, Bgm::Play1, Bgm::Play2}},
        {"30 s reverse viewpoint", 1, Mode::Reverse, -1,
         {Voice::Count_10, Voice::Count_5, Voice::Count_4, Voice::Count_3, Voice::Count_2, Voice::Count_1},
         {Bgm::Play0, Bgm::Play1, Bgm::Play2}},
        {"time trial entered with 25 s left", 5, Mode::Time, 25,
         {Voice::Count_10, Voice::Count_5, Voice::Count_4, Voice::Count_3, Voice::Count_2, Voice::Count_1},
         {Bgm::Play0, Bgm::Play1, Bgm::Play2}},
        // Both music steps fall in its first frame: what is heard goes straight to Play2.
        {"time trial entered with 0.5 s left", 5, Mode::Time, 0.5f, {}, {Bgm::Play0, Bgm::Play2}},
    };
    for (const CountDownCase& c : cases) {
        SCOPED_TRACE(c.name);
        Level l(c.level, c.mode);
        // Set before the viewpoint is entered, so that the time-trial rows start from this
        // remaining time and not from the level's full budget.
        if (c.secondsLeftOnEntry >= 0) l.Viewing()->GetTimer().SetDuration(c.secondsLeftOnEntry, true);
        l.StartViewing();
        // Clears what was heard in the waiting place and on entry, so the lists below belong to
        // the viewing alone.
        l.voices.clear();
        l.music.clear();
        const int frames = l.StepUntil([&] { return l.State() != States::Viewing; });
        EXPECT_EQ(l.voices, c.voices);
        // The music of the viewpoint (before the fade-out at its end).
        std::vector<Bgm> heard;
        // Drops the silence of the fade-out and joins repeats, leaving only the changes of track.
        for (Bgm b : l.music)
            if (b != Bgm::None && (heard.empty() || heard.back() != b)) heard.push_back(b);
        // Play0 may have begun before the lists were cleared, or never be caught when both steps
        // fall in one frame. Putting it in front makes the rows comparable: a heard list of only
        // Play2 becomes Play0, Play2.
        if (heard.empty() || heard.front() != Bgm::Play0) heard.insert(heard.begin(), Bgm::Play0);
        EXPECT_EQ(heard, c.music);
        const float expected = c.secondsLeftOnEntry >= 0 ? c.secondsLeftOnEntry : (c.mode == Mode::Reverse ? 30 : 60);
        // A 60 s viewpoint takes 3600 frames, and the tolerance of 0.05 s allows 3 frames either
        // way.
        EXPECT_NEAR(frames / 60.0f, expected, 0.05f);
        EXPECT_EQ(l.State(), States::Fading);
    }
}

TEST(ViewingCountDown, AddedTimeCountsUpAndAnnouncesAgain) {
    Level l(5, Mode::Time);
    // Starting above 30 and running down to 25 passes the 30 s announcement once before time is
    // added.
    l.Viewing()->GetTimer().SetDuration(40, true);
    l.StartViewing();
    l.StepUntil([&] { return l.Viewing()->RemainingTime() <= 25; });
    ASSERT_EQ(l.voices, std::vector<Voice>{Voice::Count_30});
    // 25 + 10 gives 35, back above 30, so the 30 s voice has to be heard a second time.
    l.Viewing()->AddTime(10);
    std::vector<float> shown;
    // Collects the number shown in each frame while the display catches up. It must never fall,
    // must take at most 25 frames and must finish on the real time.
    while (l.Viewing()->IsIncreasingScore()) {
        l.Step();
        shown.push_back(std::stof(TimerText(l)));
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(shown.size(), 25u);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "the display counts up";
    EXPECT_GE(shown.front(), 25) << "whole seconds, rounded up";
    EXPECT_EQ(TimerText(l), game::ViewingState::WholeSeconds(l.Viewing()->RemainingTime()))
        << "it ends on the real remaining time";
    EXPECT_TRUE(engine::Log::Contains("End Increment"));
    l.StepUntil([&] { return l.State() != States::Viewing; });
    // The list was not cleared after the first part, so its first Count_30 comes from before the
    // added time.
    EXPECT_EQ(l.voices, (std::vector<Voice>{Voice::Count_30, Voice::Count_30, Voice::Count_10, Voice::Count_5, Voice::Count_4,
                                            Voice::Count_3, Voice::Count_2, Voice::Count_1}))
        << "above 30 s again, the announcements start over";
}

TEST(ViewingCountDown, TimeTrialCarriesItsBudgetAndRunningOutIsTheGameOver) {
    Level l(5, Mode::Time);
    const int viewpoints = l.Setter()->LocationCount();
    // For this level of 7 viewpoints the budget is 420 s.
    EXPECT_FLOAT_EQ(l.Viewing()->RemainingTime(), 60.0f * viewpoints) << "one budget of 60 s per viewpoint";
    l.StartViewing();
    // 600 frames use up 10 s, so ending the view here must leave 410 s for the next viewpoint.
    l.Step(600);
    l.Viewing()->EndView();
    l.StepUntil([&] { return l.State() == States::WaitingForInput; });
    EXPECT_NEAR(l.Viewing()->RemainingTime(), 60.0f * viewpoints - 10, 0.1f) << "the time left carries over";
    EXPECT_FALSE(l.Local()->IsGameOver) << "a skip is not a time-up";
    l.StartViewing();
    EXPECT_NEAR(l.Viewing()->RemainingTime(), 60.0f * viewpoints - 10, 0.1f) << "the next viewpoint starts from it";
    l.Viewing()->GetTimer().SetDuration(1, true);
    // Fading is waited out as well, because the game over comes only after the fade at the end of
    // the viewpoint.
    l.StepUntil([&] { return l.State() != States::Viewing && l.State() != States::Fading; });
    EXPECT_TRUE(l.Local()->IsGameOver);
    EXPECT_EQ(l.State(), States::Gameover);
}

TEST(ViewingCountDown, UnlimitedViewingShowsNoTimeAndNeverEndsByItself) {
    Level l(0, Mode::Tutorial);
    l.StartViewing();
    EXPECT_TRUE(l.Viewing()->IsPermanentLevel());
    // 90 s, longer than the 60 s a limited viewpoint lasts, so a limit applied by mistake would
    // have ended it.
    l.Step(60 * 90);
    EXPECT_EQ(l.State(), States::Viewing);
    EXPECT_EQ(TimerText(l), "");
    EXPECT_TRUE(l.voices.empty());
}

// The timer reads in whole seconds; a time trial's last ten turn the warning colour and beat.
TEST(ViewingTimer, ATimeTrialsLastTenSecondsTurnTheTimerTheWarningColourAndBeat) {
    const struct {
        Mode mode;
        float secondsLeft;
        bool warns;
        // Times are rounded up, so 12.5 reads "13" and 9.5 reads "10". The Normal row is below ten
        // seconds too but must not warn, which ties the warning to the time trial.
        const char* shown;
    } cases[] = {{Mode::Time, 12.5f, false, "13"}, {Mode::Time, 9.5f, true, "10"}, {Mode::Normal, 5.5f, false, "6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        Level l(1, c.mode);
        l.StartViewing();
        // The extra sixtieth of a second is used up by the step below, so the timer stands at
        // exactly the row's value when it is read.
        l.Viewing()->GetTimer().SetDuration(c.secondsLeft + 1.0f / 60, true);
        l.Step();
        engine::SceneObject* timer = l.Find("TimerText");
        auto* readout = timer->GetComponent<game::TimerReadout>();
        EXPECT_EQ(TimerText(l), c.shown);
        EXPECT_EQ(readout->IsWarning(), c.warns);
        EXPECT_EQ(timer->GetComponent<engine::TextMesh>()->Colour(), c.warns ? readout->m_warningColour : readout->m_colour);
        // Start values outside any scale expected here, so the first frame sampled replaces both.
        float smallest = 100, largest = 0;
        // One second holds a whole beat. The 12.5 s row only gets down to 11.5 in that time, so it
        // stays clear of the warning.
        for (int i = 0; i < 60; ++i) {
            l.Step();
            smallest = std::min(smallest, timer->transform().LocalScale().x);
            largest = std::max(largest, timer->transform().LocalScale().x);
        }
        if (c.warns)
            EXPECT_GT(largest, smallest * 1.1f) << "it beats once a second";
        else
            EXPECT_EQ(largest, smallest) << "it stays still";
    }
}

// The warning colour reads clearly on the timer's night plate: a contrast of at least 4.5:1 (the
// relative luminance of sRGB colours), and vivid rather than a washed-out pink.
double Luminance(const engine::Color& c) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
// The lighter colour is always the one divided, so the order of the arguments does not matter.
// Equal colours give 1, and black with white gives 1.05 / 0.05 = 21.
double Contrast(const engine::Color& a, const engine::Color& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ViewingTimer, TheWarningColourStandsOutOnTheTimersPlate) {
    Level l(1, Mode::Time);
    l.StartViewing();
    l.Step();
    auto* readout = l.Find("TimerText")->GetComponent<game::TimerReadout>();
    ASSERT_TRUE(readout->m_plate);
    auto* plate = readout->m_plate->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(plate && plate->mesh && !plate->mesh->vertices.empty());
    const engine::Color face = plate->mesh->vertices.front().color; // the night face, before the rim
    const engine::Color warning = readout->m_warningColour;
    EXPECT_GE(Contrast(warning, face), 4.5);
    EXPECT_GE(Contrast(readout->m_colour, face), 4.5);
    const float brightest = std::max({warning.r, warning.g, warning.b});
    const float dullest = std::min({warning.r, warning.g, warning.b});
    // The spread of the components as a share of the strongest one: (1, 0.25, 0.25) just passes
    // with 0.75, while a pink of (1, 0.7, 0.7) gives 0.3 and fails.
    EXPECT_GE((brightest - dullest) / brightest, 0.75f) << "a saturated colour, not a pale one";
}

} // namespace
