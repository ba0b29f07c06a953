// The waiting place and the viewpoints: the frame-rate rule, the message, the viewpoint order, and
// culling from the viewpoint the player is really taken to.
#include "ViewingPassSupport.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/foundation/TagDefine.h"
#include "game/gameflow/CameraLocator.h"
#include "game/gameflow/ControlsHint.h"
#include "game/gameflow/CameraLocatorUI.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/Grid.h"
#include "game/maze/Room.h"
#include "game/maze/RoomDisabler.h"
#include "game/persistence/TableManager.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace viewing_test;

namespace {

// The device turning at a set rate (radians per second), and nothing else.
class Turning : public engine::InputSource {
public:
    // Keeps the pointer and reads it at every poll, so a test changes the turning in mid-run by
    // writing its own variable. That variable must outlive the polling.
    explicit Turning(const float* rate) : m_rate(rate) {}
    void Poll(engine::InputState& next, int, float) override { next.rotationRate = {0, *m_rate, 0}; }

private:
    const float* m_rate;
};

TEST(WaitingPlace, FrameRateDropsWhenTheDeviceLiesStillAndExactlyOneRadianPerSecondIsNotStill) {
    Level l(1);
    float rate = 1.0f;
    l.hw.world().GetModule<engine::InputSystem>()->SetSource(std::make_unique<Turning>(&rate));
    // Four seconds is longer than the three it takes for the rate to drop, so it would have
    // dropped by now if exactly 1 rad/s counted as still.
    l.Step(60 * 4);
    EXPECT_EQ(l.hw.world().TargetFrameRate(), 60) << "1 rad/s restarts the still time";
    rate = 0.5f;
    // 178 frames stop just short of three seconds, and the 3 after them go just past it, which
    // pins the drop to that moment.
    l.Step(60 * 3 - 2);
    EXPECT_EQ(l.hw.world().TargetFrameRate(), 60);
    l.Step(3);
    EXPECT_EQ(l.hw.world().TargetFrameRate(), 17) << "3 s below 1 rad/s";
    // At exactly 1 rad/s the rate stays whatever it is: 60 was kept above, and 17 is kept here.
    // Only 1.2 rad/s brings 60 back.
    rate = 1.0f;
    l.Step(30);
    EXPECT_EQ(l.hw.world().TargetFrameRate(), 17) << "only faster than 1 rad/s raises it again";
    rate = 1.2f;
    l.Step();
    EXPECT_EQ(l.hw.world().TargetFrameRate(), 60);
}

// The manager holds one message text. Its siblings under the same parent carry the copies on the
// other walls, so the tests work from the parent.
engine::Transform& Texts(Level& l) { return *l.Manager()->m_messageText->transform().Parent(); }
std::string Message(Level& l) { return Texts(l).GetChild(0)->gameObject().GetComponent<engine::TextMesh>()->Text(); }

TEST(WaitingPlace, TheMessageCountsTheViewpointsOnEveryWall) {
    Level l(1);
    // The message is empty for a while after the level has started, so wait for it before
    // comparing.
    l.StepUntil([&] { return !Message(l).empty(); });
    EXPECT_EQ(Message(l), "Look up and hold your gaze to start viewing.\nViewpoint 1 / 4");
    l.StartViewing();
    EXPECT_FALSE(Texts(l).gameObject().ActiveSelf());
    l.Viewing()->EndView();
    l.StepUntil([&] { return l.State() == States::WaitingForInput; });
    l.Step(2);
    EXPECT_EQ(Message(l), "Look up and hold your gaze to start viewing.\nViewpoint 2 / 4");
    engine::Transform& texts = Texts(l);
    ASSERT_GT(texts.ChildCount(), 1);
    int walls = 0;
    // Not every child is a message: the "Controls" object hangs here too and has no TextMesh of
    // its own to count, so children without one are passed over and the total must still be 4.
    for (int i = 0; i < texts.ChildCount(); ++i)
        if (auto* text = texts.GetChild(i)->gameObject().GetComponent<engine::TextMesh>()) {
            EXPECT_EQ(text->Text(), Message(l));
            ++walls;
        }
    EXPECT_EQ(walls, 4);
}

TEST(WaitingPlace, TimeTrialShowsItsRulesAndTheSecondsLeft) {
    Level l(5, Mode::Time);
    l.StepUntil([&] { return !Message(l).empty(); });
    // 7 viewpoints of 60 s each make the 420.
    EXPECT_EQ(Message(l), "Time trial: the time you have left carries on to the next viewpoint.\nViewpoint 1 / 7\nTime left: 420");
}

// The controls line below the message tells how to look around (and on the desktop how to
// start) with the device the player used last, and follows a change of device.
TEST(WaitingPlace, TheControlsLineFollowsTheDeviceInUse) {
    using engine::InputDevice;
    const std::string keys = "Arrow keys or drag with the right mouse button: look around";
    const struct {
        InputDevice device;
        bool viewer;
        bool withStart;
        std::string line;
    } cases[] = {
        {InputDevice::KeyboardMouse, false, true, keys + "\nClick: start viewing"},
        {InputDevice::KeyboardMouse, false, false, keys},
        {InputDevice::Gamepad, false, true, "Right stick: look around\nA button: start viewing"},
        {InputDevice::Touch, false, true, "Turn your phone to look around"},
        {InputDevice::Gamepad, true, true, "Turn your head to look around"},
    };
    Level l(1);
    // The live input state is changed directly, so the test can name the last device without
    // scripting a press, which might itself start the viewing.
    auto& input = l.hw.world().GetModule<engine::InputSystem>()->Mutable();
    const engine::Transform* controls = Texts(l).Find("Controls");
    ASSERT_NE(controls, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Every row is checked on the function that builds the line.
        EXPECT_EQ(game::ControlsHint::Line(game::TableManager::Instance()->MessageTable(), c.device, c.viewer,
                                           c.withStart, true, "\n", engine::Bindings()),
                  c.line);
        // The remaining rows are also read from the walls. Those with a viewer or without the
        // start line are checked on the function alone.
        if (c.viewer || !c.withStart) continue;
        input.lastDevice = c.device;
        l.Step(2);
        // Asserted rather than expected, because the loop below would otherwise pass without
        // looking at anything if there were no children.
        ASSERT_EQ(controls->ChildCount(), 4) << "one on every wall";
        for (int i = 0; i < controls->ChildCount(); ++i)
            EXPECT_EQ(controls->GetChild(i)->gameObject().GetComponent<engine::TextMesh>()->Text(), c.line);
    }
}

// The controls line names the keys and the button the player bound, not the defaults: on the
// waiting place's walls as soon as the bindings change.
TEST(WaitingPlace, TheControlsLineNamesTheBoundKeysAndButton) {
    using engine::Action;
    using engine::InputDevice;
    using engine::Key;
    using engine::PadButton;
    // Starts from the default bindings and changes only the actions given. Moving LookUp to W
    // therefore leaves the other three on the arrows, and the line reads "W/Left/Down/Right".
    auto bound = [](std::initializer_list<std::pair<Action, Key>> keys, std::initializer_list<std::pair<Action, PadButton>> pad) {
        engine::Bindings b;
        for (const auto& [action, key] : keys) b.BindKey(action, key);
        for (const auto& [action, button] : pad) b.BindPad(action, button);
        return b;
    };
    const std::string drag = " or drag with the right mouse button: look around\nClick: start viewing";
    const struct {
        const char* what;
        InputDevice device;
        engine::Bindings bindings;
        std::string line;
    } cases[] = {
        {"look keys on I J K L", InputDevice::KeyboardMouse,
         bound({{Action::LookUp, Key::I}, {Action::LookLeft, Key::J}, {Action::LookDown, Key::K}, {Action::LookRight, Key::L}}, {}),
         "I/J/K/L" + drag},
        {"one look key moved", InputDevice::KeyboardMouse, bound({{Action::LookUp, Key::W}}, {}), "W/Left/Down/Right" + drag},
        {"confirm on the pad's X", InputDevice::Gamepad, bound({}, {{Action::Confirm, PadButton::X}}),
         "Right stick: look around\nX button: start viewing"},
        {"confirm on the right shoulder", InputDevice::Gamepad, bound({}, {{Action::Confirm, PadButton::RightShoulder}}),
         "Right stick: look around\nRB button: start viewing"},
    };
    Level l(1);
    auto& input = l.hw.world().GetModule<engine::InputSystem>()->Mutable();
    const engine::Transform* controls = Texts(l).Find("Controls");
    ASSERT_NE(controls, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set while the level is running: the text on the wall must follow within two frames, with
        // no new scene or state.
        engine::Input::SetBindings(c.bindings);
        input.lastDevice = c.device;
        l.Step(2);
        EXPECT_EQ(controls->GetChild(0)->gameObject().GetComponent<engine::TextMesh>()->Text(), c.line);
    }
    // Puts the defaults back once the last row has been read.
    engine::Input::SetBindings(engine::Bindings());
}

// A small badge names the mode while the level is played, and is gone once the answer is asked.
TEST(WaitingPlace, TheModeBadgeNamesTheModeDuringPlay) {
    // The names are those shown to the player, which differ from the enumerators for two modes:
    // Reverse reads "Mirror" and Automatic reads "New maze".
    const struct {
        Mode mode;
        const char* name;
    } cases[] = {{Mode::Normal, "Normal"}, {Mode::Time, "Time trial"}, {Mode::Reverse, "Mirror"},
                 {Mode::Tutorial, "Tutorial"}, {Mode::Automatic, "New maze"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Level l(1, c.mode);
        l.Step(2);
        engine::SceneObject* badge = l.Find("ModeBadge");
        ASSERT_NE(badge, nullptr);
        engine::Transform* name = badge->transform().Find("Plate/Name");
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(name->gameObject().ActiveInHierarchy());
        EXPECT_EQ(name->gameObject().GetComponent<engine::Text>()->text(), c.name);
        // The other modes are checked for the name only. Normal goes on through the whole level to
        // see the badge disappear.
        if (c.mode != Mode::Normal) continue;
        // Each turn uses up one viewpoint and ends it early. After the last one the game asks for
        // the answer instead of returning to the waiting place, so the wait below must accept both
        // states or it would run to its frame limit.
        while (l.State() != States::WaitAnswer) {
            l.StartViewing();
            EXPECT_TRUE(name->gameObject().ActiveInHierarchy()) << "shown while viewing";
            l.Viewing()->EndView();
            l.StepUntil([&] { return l.State() == States::WaitingForInput || l.State() == States::WaitAnswer; });
        }
        l.Step();
        EXPECT_FALSE(name->gameObject().ActiveInHierarchy()) << "gone while the answer is asked";
    }
}

// In random order every viewpoint is culled for from where the player then stands: the room the
// player is taken to and every room its doorways open onto are lit.
TEST(WaitingPlace, RandomOrderCullsFromTheViewpointThatIsThenUsedOnEveryLevel) {
    for (int level = 1; level <= 16; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Seeded before the level is built, so that random choices made while it boots repeat on
        // every run. Each level has its own seed, from 1001 to 1016.
        engine::Random::Seed(1000 + level);
        Level l(level);
        // Without random order the test would still pass but would no longer cover what it is for.
        ASSERT_TRUE(l.Setter()->m_isRandomView);
        game::Grid* grid = game::FixedMapGenerator::Find()->GetGrid();
        while (!l.Setter()->IsAllLocationUsed()) {
            l.StartViewing();
            // Read after the viewing has begun, so it is the viewpoint the player was really taken
            // to and not one planned earlier.
            engine::SceneObject& used = l.Setter()->LastLocationUsed()->gameObject();
            // The marker sits somewhere below its room in the scene, so the room is found by going
            // up through the parents.
            game::Room* room = used.GetComponentInParent<game::Room>(true);
            ASSERT_NE(room, nullptr);
            SCOPED_TRACE("viewpoint " + std::to_string(used.GetComponent<game::CameraLocator>()->ID()));
            EXPECT_TRUE(room->gameObject().ActiveInHierarchy() && !room->IsDisabled);
            for (game::Point d : room->GetDirectionsToConnectedRooms()) {
                // The doorway's direction is in grid terms already (row + 1 lies down the map).
                game::Cell* next = grid->GetCell(room->Index().X + d.X, room->Index().Y + d.Y);
                // A doorway with no cell or no room behind it has nothing to be lit and is
                // skipped.
                if (next && next->GetRoom()) {
                    EXPECT_FALSE(next->GetRoom()->IsDisabled) << "the room through a doorway";
                }
            }
            l.Viewing()->EndView();
            // The fade is waited out too, so the loop condition is read when the game has settled
            // in the next state.
            l.StepUntil([&] { return l.State() != States::Viewing && l.State() != States::Fading; });
        }
        EXPECT_EQ(l.State(), States::WaitAnswer);
    }
}

// Viewpoint markers without a maze.
class Viewpoints : public ::testing::Test {
protected:
    // Markers are created in the order of `ids`, which is also their order in `markers`. The step
    // comes last, so that the rig, the camera and all markers exist when the setter first runs.
    // With random order, seed before calling this.
    void Build(std::vector<int> ids, bool random) {
        engine::SceneObject* rig = hw.world().CreateObject("VRCameraRig");
        rig->SetTag(game::TagDefine::VR_CAMERA_RIG);
        setter = &rig->AddComponent<game::CameraLocationSetter>();
        setter->m_isRandomView = random;
        hw.world().CreateObject("Main Camera", &rig->transform())->SetTag(game::TagDefine::CAMERA_MAIN);
        for (int id : ids) {
            engine::SceneObject* m = hw.world().CreateObject("Marker" + std::to_string(id));
            m->SetTag(game::TagDefine::CAMERA_LOCATOR);
            // Every marker gets its own place, 4 units apart by ID, so a rig moved to the wrong
            // one is caught by its position.
            m->transform().SetPosition({id * 4.0f, 0, 0});
            m->AddComponent<game::CameraLocator>().SetID(id);
            markers.push_back(m);
        }
        hw.Step();
    }
    int IdOf(engine::Transform* t) { return t->gameObject().GetComponent<game::CameraLocator>()->ID(); }
    testing_support::HeadlessWorld hw;
    game::CameraLocationSetter* setter = nullptr;
    std::vector<engine::SceneObject*> markers;
};

TEST_F(Viewpoints, OrderedModeGoesByIdAndTurnsTheRigByQuarterTurns) {
    // The IDs are out of order, so taking the markers as they were created would give 3 first and
    // fail.
    Build({3, 1, 2}, false);
    // CurrentLocation is the viewpoint that comes next, while LastLocationUsed is the one
    // SetupLocation just moved to.
    EXPECT_EQ(IdOf(setter->CurrentLocation()), 1);
    float yaw = 0;
    std::vector<int> order;
    while (!setter->IsAllLocationUsed()) {
        order.push_back(IdOf(setter->SetupLocation()));
        EXPECT_TRUE(engine::math::Approximately(setter->transform().Position(), setter->LastLocationUsed()->Position()));
        // How far the turn since the last viewpoint lies past a multiple of 90. Rounding can leave
        // it just below 90 as well as just above 0, so the check takes the nearer side: 89.9995
        // counts as 0.0005 off.
        const float off = std::fmod(std::fabs(setter->transform().EulerAngles().y - yaw), 90.0f);
        EXPECT_NEAR(std::min(off, 90 - off), 0, 1e-3) << "a turn of 0, 90, 180 or 270 degrees";
        yaw = setter->transform().EulerAngles().y;
        // After two viewpoints the next one must be the third by ID. The check sits inside the
        // loop because it holds only at this point.
        if (order.size() == 2) {
            EXPECT_EQ(IdOf(setter->CurrentLocation()), 3);
        }
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(setter->CurrentLocation(), nullptr);
}

TEST_F(Viewpoints, RandomModeUsesEachOnceAndSkipsARemovedMarker) {
    engine::Random::Seed(7);
    Build({1, 2, 3, 4, 5}, true);
    // Index 2 is the marker with ID 3. The step afterwards lets the removal take effect before any
    // viewpoint is used.
    hw.world().Destroy(markers[2]);
    hw.Step();
    std::set<int> used;
    while (!setter->IsAllLocationUsed()) used.insert(IdOf(setter->SetupLocation()));
    EXPECT_EQ(used, (std::set<int>{1, 2, 4, 5}));
    EXPECT_EQ(setter->LocationCount(), 4);
    // With all viewpoints used, a further call returns null, so a caller must check
    // IsAllLocationUsed or the result.
    EXPECT_EQ(setter->SetupLocation(), nullptr);
}

TEST_F(Viewpoints, IconsNumberTheUsedViewpointsInTheOrderOfUse) {
    Build({3, 1, 2}, false);
    // Each marker gets a template that builds a bare label, enough for the icon code to fill in a
    // number without the real scene's prefab.
    for (engine::SceneObject* m : markers)
        m->GetComponent<game::CameraLocator>()->m_uiTemplate = engine::Prefab("Label", [](engine::Transform* parent) {
            engine::SceneObject* o = engine::World::Current().CreateObject("Label", parent);
            o->AddComponent<engine::TextMesh>();
            o->AddComponent<game::CameraLocatorUI>();
            return o;
        });
    setter->SetupLocation();
    setter->SetupLocation();
    // Called after two of the three viewpoints were used, since only used ones get an icon.
    setter->CreateIconsInLocators();
    hw.Step();
    std::vector<std::string> labels;
    // The markers are visited as created, 3, 1, 2. Marker 3 has no child and adds nothing, so the
    // labels of 1 and 2 follow in turn.
    for (engine::SceneObject* m : markers)
        if (m->transform().ChildCount() > 0)
            labels.push_back(m->transform().GetChild(0)->gameObject().GetComponent<engine::TextMesh>()->Text());
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2"})) << "markers 1 and 2 were used; 3 has none";
}

} // namespace
