// Screen faders, entry animations and fade-loop texts, on real UI elements in a headless world.
#include "UiFixture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

#include <optional>
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/foundation/Fader.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/UIFader.h"
#include "game/menus/UIFadeLoopText3D.h"
#include "game/menus/UIFadeLoopText.h"
#include "game/menus/UIImageEntryAnimation.h"
#include "game/menus/UITextEntryAnimation.h"

using namespace engine;
using game::ColorDefine;
using ui_test::UiTest;

namespace {
// Fixture for the tests below. They add real components to elements of one headless world and step
// it frame by frame, so at ten frames a second a frame count reads directly as time: StepFrames(6)
// is 0.6 s.
class Animations : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        world.SetTargetFrameRate(10); // 0.1 s frames
    }
};
} // namespace

// Follows one start fade through its phases: two waiting frames, a frame that starts the fade,
// then frames that move the colour. The fade's length isn't set here; the expected alpha rests on
// the component's own 0.65 s.
TEST_F(Animations, AFaderWaitsItsFramesThenFadesInFromBlackAndHidesItself) {
    auto* o = Element("Fader", {0, 0}, {1280, 720});
    auto& img = o->AddComponent<Image>();
    img.color = ColorDefine::BLACK;
    auto& fader = o->AddComponent<game::UIFader>();
    fader.m_waitFrameOnStart = 2;
    int ended = 0;
    fader.m_onStartFadeEnd.AddListener([&] { ++ended; });
    world.StepFrames(2);
    EXPECT_EQ(fader.FrameCount(), 2);
    EXPECT_FALSE(fader.IsFading());
    world.StepFrames(1); // the third frame starts the fade
    EXPECT_TRUE(fader.IsFading());
    // The starting frame shows the first colour without spending any fade time, so the image is
    // still fully black here.
    EXPECT_EQ(img.color, ColorDefine::BLACK);
    world.StepFrames(1); // the fourth moves the colour
    // One 0.1 s step of 0.65 s leaves alpha at 1 - 0.1 / 0.65, about 0.846.
    EXPECT_NEAR(img.color.a, 1 - 0.1f / 0.65f, 1e-4f);
    // With these six the fade has had 0.7 s, just past its 0.65 s. The end event must have run
    // once, and the object is inactive although its colour still reached the final value.
    world.StepFrames(6);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(img.color, ColorDefine::TRANSPARENT_BLACK);
}

TEST_F(Animations, SkipToEndFinishesAFadeAndReappliesTheColourOtherwise) {
    auto* o = Element("Fader", {0, 0}, {1280, 720});
    auto& img = o->AddComponent<Image>();
    auto& fader = o->AddComponent<game::UIFader>();
    // Without this the component would begin its own fade on start and mix with the ones the test
    // starts by hand.
    fader.m_isFadeOnStart = false;
    world.StepFrames(1);
    int done = 0;
    fader.StartFade(ColorDefine::TRANSPARENT_BLACK, ColorDefine::BLACK, 2, [&] { ++done; });
    // StartFade applies the first colour at once, before any frame is stepped, so a fade never
    // shows one frame of the previous colour.
    EXPECT_EQ(img.color, ColorDefine::TRANSPARENT_BLACK);
    fader.SkipToEnd();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(img.color, ColorDefine::BLACK);
    // An outside change to the image, which the next SkipToEnd has to overwrite.
    img.color = {0.5f, 0, 0, 1};
    fader.SkipToEnd(); // not fading: the tween's colour is shown again
    EXPECT_EQ(img.color, ColorDefine::BLACK);
    // Reapplying the colour must not run the end callback a second time.
    EXPECT_EQ(done, 1);
    // The reverse fade reuses the colours of the last StartFade, swapped: from black back to
    // transparent. Five frames are half of its 1 s, hence alpha 0.5.
    fader.StartReverseFade(1, nullptr);
    world.StepFrames(5);
    EXPECT_NEAR(img.color.a, 0.5f, 1e-4f);
    EXPECT_EQ(fader.CurrentColour(), img.color);
}

TEST_F(Animations, AnImageEntrySlidesInAndFadesAfterItsWait) {
    // Built as a scene builder does: the fields are set before the component wakes.
    std::optional<World::ConstructionScope> building(world);
    auto* o = Element("Panel", {100, 50}, {200, 100});
    auto& img = o->AddComponent<Image>();
    auto& child = ImageAt("Icon", {0, 0}, {20, 20}, o);
    auto& gold = ImageAt("Rim", {0, 0}, {30, 30}, o);
    // A colour other than white, so that the test can tell a fade that multiplies each graphic's
    // own colour from one that overwrites it with white.
    gold.color = {0.9f, 0.7f, 0.2f, 1};
    auto& entry = o->AddComponent<game::UIImageEntryAnimation>();
    entry.m_location = {-500, 50};
    entry.m_duration = 0.5f;
    entry.m_waitDuration = 1;
    entry.m_easyType = EaseType::Linear;
    entry.m_isOnStart = true;
    // Closing the scope lets the components wake, so every field they read on waking has to be set
    // above this line.
    building.reset();
    // The move and the fade run side by side, but the fade first waits: 1 s of waiting plus 0.5 s
    // of fading gives 1.5 s.
    EXPECT_FLOAT_EQ(entry.TotalDuration(), 1.5f);
    world.StepFrames(1); // starts at the far point (and takes its first step), transparent
    // The slide covers 600 units, from -500 to 100, in 0.5 s. Linear easing makes that 120 units a
    // frame, so the first step ends at -380.
    EXPECT_NEAR(o->transform().LocalPosition().x, -500 + 120, 1e-3f);
    EXPECT_EQ(img.color, ColorDefine::TRANSPARENT_WHITE);
    EXPECT_EQ(child.color, ColorDefine::TRANSPARENT_WHITE);
    // Six frames in all are 0.6 s: past the 0.5 s move, still inside the 1 s wait.
    world.StepFrames(5); // the move has arrived, the fade still waits
    EXPECT_NEAR(o->transform().LocalPosition().x, 100, 1e-3f);
    EXPECT_EQ(img.color.a, 0);
    // Sixteen frames are 1.6 s, just past the total of 1.5 s.
    world.StepFrames(10);
    EXPECT_EQ(img.color, ColorDefine::WHITE);
    EXPECT_EQ(child.color, ColorDefine::WHITE);
    EXPECT_EQ(gold.color, Color(0.9f, 0.7f, 0.2f, 1)) << "the fade tints a graphic's own colour";
    EXPECT_FALSE(entry.IsTweenEnd); // moves never report their end
    // A second enable fades without waiting again.
    o->SetActive(false);
    // Set while the object is inactive, so the activation on the next line is the first one to see
    // it.
    entry.m_isOnEnable = true;
    o->SetActive(true);
    // If the 1 s wait applied again, alpha would still be 0 after these 0.3 s.
    world.StepFrames(3);
    EXPECT_GT(img.color.a, 0.3f);
}

TEST_F(Animations, WithCalmerMotionEveryFadeIsShortAndAnEntryIsInPlaceAtOnce) {
    // The setting lives on a component in the world, not on the fader or the entry, so it is put
    // in place before either of them is created.
    world.CreateObject("Choices")->AddComponent<game::LocalData>().Accessibility.reduceMotion = true;
    auto* f = Element("Fader", {0, 0}, {1280, 720});
    f->AddComponent<Image>();
    auto& fader = f->AddComponent<game::UIFader>();
    fader.m_isFadeOnStart = false;
    world.StepFrames(1);
    fader.StartFade(ColorDefine::TRANSPARENT_BLACK, ColorDefine::BLACK, 2, nullptr);
    // The requested 2 s are replaced by the reduced length; the colours and the end state stay as
    // asked.
    EXPECT_FLOAT_EQ(fader.ColourTweener().Duration(), game::AccessibilityOptions::REDUCED_FADE_SECONDS);
    // Two frames are 0.2 s, enough for the reduced fade, while one of 2 s would still be running.
    world.StepFrames(2);
    EXPECT_FALSE(fader.IsFading());
    std::optional<World::ConstructionScope> building(world);
    auto* o = Element("Panel", {100, 50}, {200, 100});
    o->AddComponent<Image>();
    auto& entry = o->AddComponent<game::UIImageEntryAnimation>();
    entry.m_location = {-500, 50};
    entry.m_duration = 0.5f;
    entry.m_isOnStart = true;
    building.reset();
    world.StepFrames(1);
    EXPECT_NEAR(o->transform().LocalPosition().x, 100, 1e-3f) << "no slide";
}

TEST_F(Animations, MoveWinsOverScaleAndOnlyAScaleCloseDestroysItsTarget) {
    auto* o = Element("Window", {0, 0}, {200, 100});
    o->AddComponent<Image>();
    auto* doomed = world.CreateObject("Doomed");
    auto& entry = o->AddComponent<game::UIImageEntryAnimation>();
    entry.m_location = {0.2f, 0.2f};
    entry.m_duration = 0.3f;
    // The flags choose move, scale and fade in that order. With both move and scale set only the
    // move runs, which is why the scale stays at 1 below although m_location holds 0.2.
    entry.SetupTypes(true, true, false);
    world.StepFrames(1);
    entry.StartCutIn();
    EXPECT_EQ(o->transform().LocalScale(), Vec3(1, 1, 1));
    entry.StartClose(doomed); // a move-only close destroys nothing
    world.StepFrames(5);
    // A Ref tells whether its object still exists, which the raw pointer can't once the object is
    // destroyed. It has to be taken while the object is alive.
    Ref<SceneObject> alive(doomed);
    EXPECT_TRUE(alive);
    EXPECT_FALSE(entry.IsTweenEnd);
    // A scale close: the scale ends, the end event runs, the target goes.
    entry.SetupTypes(false, true, false);
    entry.StartClose(doomed);
    int ends = 0;
    // Adding the listener after StartClose is early enough, because the end is reported by a later
    // frame and not by the call itself.
    entry.m_onEntryEnd.AddListener([&] { ++ends; });
    world.StepFrames(5);
    EXPECT_TRUE(entry.IsTweenEnd);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(alive);
}

// A window that shrinks away fades as it goes: it never lingers as an opaque speck in its last frames.
TEST_F(Animations, AClosingWindowFadesOutAsItShrinks) {
    auto* o = Element("Window", {0, 0}, {200, 100});
    auto& img = o->AddComponent<Image>();
    auto& entry = o->AddComponent<game::UIImageEntryAnimation>();
    // For a scale entry m_location is the small end of the scale and not a position; zero makes
    // the window shrink away completely.
    entry.m_location = {0, 0};
    entry.m_duration = 0.5f; // 30 frames
    entry.m_easyType = EaseType::EaseOutCubic;
    entry.SetupTypes(false, true, true);
    world.StepFrames(1);
    entry.StartCutIn();
    // Four seconds are far more than the 0.5 s entry needs, so the close starts from a window that
    // is fully open and opaque.
    world.StepFrames(40);
    ASSERT_EQ(img.color, ColorDefine::WHITE);
    entry.StartClose();
    world.StepFrames(1);
    EXPECT_GT(img.color.a, 0.6f) << "the close starts from the window as it was";
    // Stepping one frame at a time stops at the first frame where the scale is small, so alpha is
    // compared with the size and not with a fixed time. The limit of 60 frames turns a close that
    // never shrinks into a failed assertion instead of an endless loop.
    for (int i = 0; i < 60 && o->transform().LocalScale().x > 0.05f; ++i) world.StepFrames(1);
    ASSERT_LE(o->transform().LocalScale().x, 0.05f);
    EXPECT_LT(img.color.a, 0.3f) << "a nearly shrunk window is nearly transparent";
}

TEST_F(Animations, ATextEntryRunsItsEndEventWhenItsFadeEnds) {
    auto* o = Element("Title", {0, 0}, {300, 60});
    auto& text = o->AddComponent<Text>();
    text.SetText("Temple");
    auto& entry = o->AddComponent<game::UITextEntryAnimation>();
    entry.m_duration = 0.3f;
    // Fade only: unlike a move, a fade does report its end, so the event can be counted.
    entry.SetupTypes(false, false, true);
    int ends = 0;
    entry.m_onEntryEnd.AddListener([&] { ++ends; });
    world.StepFrames(1);
    entry.StartCutIn();
    EXPECT_EQ(text.color.a, 0);
    // Two of the three frames that 0.3 s takes; the event must not come before the last one.
    world.StepFrames(2);
    EXPECT_EQ(ends, 0);
    world.StepFrames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(text.color, ColorDefine::WHITE);
}

TEST_F(Animations, AFadeLoopTextSwingsBetweenItsAlphasForEver) {
    auto* o = Element("Hint", {0, 0}, {300, 60});
    auto& text = o->AddComponent<Text>();
    // Red at first, so that a green of 1 below proves the loop replaces the text's own colour with
    // white.
    text.color = {1, 0, 0, 1};
    auto& loop = o->AddComponent<game::UIFadeLoopText>();
    // This is the time of one swing, not of a full cycle: alpha falls to 0 in 1 s and is back at 1
    // after 2 s.
    loop.m_fadeDuration = 1;
    loop.m_isStartOnLoad = true;
    world.StepFrames(1); // starts: white, fully visible (the frame's own update already ran)
    EXPECT_EQ(text.color.r, 1);
    EXPECT_EQ(text.color.g, 1);
    struct Case {
        int frame;
        float alpha;
    } cases[] = {{10, 0}, {15, 0.5f}, {20, 1}, {30, 0}};
    // The frames in the table are absolute, and one has already run. Keeping the last one here
    // turns them into steps of 9, 5, 5 and 10.
    int at = 1;
    for (auto c : cases) {
        world.StepFrames(c.frame - at);
        at = c.frame;
        EXPECT_NEAR(text.color.a, c.alpha, 1e-3f) << "at " << c.frame * 0.1f << " s";
    }
}

TEST_F(Animations, AMeshFaderColoursItsOwnMaterialOnly) {
    auto shared = std::make_shared<Material>("Fade", ShaderKind::Unlit);
    auto* a = world.CreateObject("Fader");
    a->AddComponent<MeshRenderer>(nullptr, shared);
    auto& fader = a->AddComponent<game::Fader>();
    fader.m_isFadeOnStart = false;
    world.StepFrames(1);
    fader.StartFade(ColorDefine::BLACK, ColorDefine::TRANSPARENT_BLACK, 0.5f, nullptr);
    world.StepFrames(2);
    // Two frames of a 0.5 s fade from opaque leave 1 - 0.2 / 0.5 = 0.6. The material is read
    // through the renderer, because the fader changes the renderer's own copy and not the one
    // passed in.
    EXPECT_NEAR(a->GetComponent<MeshRenderer>()->GetMaterial()->GetColor().a, 0.6f, 1e-4f);
    EXPECT_EQ(shared->GetColor(), Color(1, 1, 1, 1)); // the shared material is untouched
}

TEST_F(Animations, A3DFadeLoopTextPulsesItsMesh) {
    auto* o = world.CreateObject("Hint3D");
    auto& mesh = o->AddComponent<TextMesh>();
    auto& loop = o->AddComponent<game::UIFadeLoopText3D>();
    loop.m_fadeDuration = 0.5f;
    // Five frames are one whole 0.5 s swing down to 0, and the next five are the swing back up to
    // 1.
    world.StepFrames(5); // the loop starts and takes its first step in the first frame
    EXPECT_NEAR(mesh.Colour().a, 0.0f, 1e-3f);
    world.StepFrames(5);
    EXPECT_NEAR(mesh.Colour().a, 1.0f, 1e-3f);
}
