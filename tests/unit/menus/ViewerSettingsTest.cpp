// The head-mounted viewer's settings page in the real menu room, from a Settings.csv of the test's
// own data folder: the room and the page built at the kept text size, the kept choices marked (the
// chosen one taking no look), a new size building the room again with the page open in it, and the
// back action closing the page with the room's buttons back.
#include "MenuFixture.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "game/gameflow/GazeEventButton.h"
#include "game/gameflow/StairCursor.h"
#include "scenes/menus/ViewerSettings.h"

#include <fstream>
#include <sstream>

using menus_test::MenuTest;

namespace {

class ViewerSettingsTest : public MenuTest {
protected:
    float LevelNameSize() { return Object("LevelName").GetComponent<engine::TextMesh>()->Options().characterSize; }
    std::string ChoiceName(const char* choice) {
        engine::SceneObject* row = Object(choice).Parent();
        for (const auto& child : row->Children())
            if (child->Name() == "ChoiceName" && child->transform().LocalPosition().x == Object(choice).transform().LocalPosition().x)
                return child->GetComponent<engine::TextMesh>()->Text();
        return "(no name)";
    }
    // Three sizes, subtitles, three backgrounds, calmer motion, the hold's two steps, back.
    static constexpr size_t kPageButtons = 11, kRoomButtons = 18;
    size_t GazeButtons() { return world.FindObjectsOfType<game::StairCursor>().size(); }
    std::string SettingsFile() {
        std::stringstream s;
        s << std::ifstream(hw.dataDir() / "Settings.csv").rdbuf();
        return s.str();
    }
};

TEST_F(ViewerSettingsTest, ThePageShowsWhatIsKeptAndANewTextSizeRebuildsTheRoom) {
    std::ofstream(hw.dataDir() / "Settings.csv") << "text_size,largest\nreduce_motion,on\n";
    world.GetModule<engine::InputSystem>()->SetHeadMountedViewer(true);
    Boot();
    Load(game::SceneTypes::MainMenu, 10);
    const float largest = LevelNameSize();
    EXPECT_EQ(GazeButtons(), kRoomButtons);

    scenes::menus::OpenViewerSettings(Object("ViewerMenu"));
    hw.Step(2);
    EXPECT_EQ(GazeButtons(), kPageButtons) << "the room's buttons are away under the page";
    EXPECT_EQ(ChoiceName("TextSizeLargest").rfind("\u2713", 0), 0u) << ChoiceName("TextSizeLargest");
    EXPECT_FALSE(Object("TextSizeLargest").GetComponent<engine::Collider>()->Enabled()) << "the chosen size takes no look";
    EXPECT_EQ(ChoiceName("ReduceMotion"), "On");

    // A filled Normal: kept, and the room built again at the normal size with the page open in it.
    Get<game::GazeEventButton>("TextSizeNormal").ProcessMaxRate();
    hw.Step(2);
    EXPECT_NE(SettingsFile().find("text_size,normal"), std::string::npos) << SettingsFile();
    EXPECT_NE(SettingsFile().find("reduce_motion,on"), std::string::npos) << SettingsFile();
    EXPECT_EQ(GazeButtons(), kPageButtons) << "one page, the room's buttons away";
    EXPECT_EQ(ChoiceName("TextSizeNormal").rfind("\u2713", 0), 0u);

    hw.script().KeyPress(Frame() + 1, engine::Key::Escape);
    hw.Step(3);
    EXPECT_EQ(world.Find("ViewerSettings"), nullptr);
    EXPECT_EQ(GazeButtons(), kRoomButtons) << "the levels, Progress and Accessibility back";
    EXPECT_NEAR(LevelNameSize() * 1.5f, largest, 1e-5f) << "the room built again at the normal size";
}

} // namespace
