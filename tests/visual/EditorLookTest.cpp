// The map editor as a player sees it: a drawn maze on the grid, the 3D preview of its last save,
// and the message of a save that was refused.
#include "TestSupport.h"
#include "VisualSupport.h"
#include "engine/app/Device.h"
#include "engine/core/World.h"
#include "game/editor/UIFileLoadButton.h"
#include "game/editor/UINode.h"
#include "game/editor/UINodeConverter.h"
#include "game/editor/UINodeManager.h"
#include "game/foundation/CSVReader.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

namespace {

// Loads a small maze into the editor, saves it (the preview is built), then marks a second start
// and saves again, which is refused with its message.
class EditorSession : public engine::Component {
protected:
    void Update() override {
        auto& w = gameObject().GetWorld();
        auto* loader = w.FindObjectOfType<game::UIFileLoadButton>();
        auto* converter = w.FindObjectOfType<game::UINodeConverter>();
        auto* grid = w.FindObjectOfType<game::UINodeManager>();
        if (!loader || !converter || !grid) return;
        switch (++m_frame) {
        case 3: {
            game::CSVReader table("//");
            table.LoadText("7_s_v0,5,11,8,15,\n6,15,3_v1_m0,9,2_g,\n10_m1_u0,5,12,15,15,\n15,15,9_v2,5,4,\n");
            loader->LoadTable(table, "Maze");
            break;
        }
        case 12:
            converter->ConvertNodes();
            break;
        case 20:
            grid->GetNode(4, 3)->Data().IsStart = true;
            grid->GetNode(4, 3)->OnDataChange();
            converter->ConvertNodes();
            break;
        default:
            break;
        }
    }

private:
    int m_frame = 0;
};

TEST(EditorLook, ADrawnMazeItsPreviewAndARefusedSave) {
    testing_support::TempDir data;
    engine::Device::SetPersistentDataPath(data.path());
    const auto f = visual::Render(
        "editor",
        [](engine::World& w) {
            scenes::RegisterScenes(w); // installs the temple look the room templates build with
            scenes::BuildEditorScene(*w.GetActiveScene());
            w.CreateObject("Session")->AddComponent<EditorSession>();
        },
        40);
    engine::Device::SetPersistentDataPath(std::nullopt);
    ASSERT_GT(f.width, 0);
    // Everything below lies under the refused save's dim layer but the window itself.
    // Gold passages between the nodes of the first row.
    const auto line = f.Mean(50, 74, 76, 78);
    EXPECT_GT(line.r, 0.3f);
    EXPECT_GT(line.r, line.b + 0.2f);
    // The preview: lit sandstone rooms in the right-hand frame.
    const auto preview = f.Mean(950, 300, 1200, 480);
    EXPECT_GT(preview.r, 0.12f);
    EXPECT_GT(preview.r, preview.b + 0.05f);
    // The message window, night blue in its gold frame, in the middle of the screen.
    const auto window = f.Mean(400, 320, 880, 420);
    EXPECT_GT(window.b, window.r + 0.05f);
    const auto rim = f.Mean(362, 300, 366, 420); // the frame's gold left edge
    EXPECT_GT(rim.r, 0.4f);
    EXPECT_GT(rim.r, rim.b + 0.2f);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "Tables" / "Map" / "Maze.csv"));
}

} // namespace
