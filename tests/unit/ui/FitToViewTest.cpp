// A text on a wall read from the middle of a room keeps within the view of any screen: its lines
// wrap to what the camera shows at its distance, and a word too long even for that sets it smaller.
#include "FixedGlyphs.h"
#include "TestSupport.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "scenes/style/FitToView.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using testing_support::FixedGlyphs;

// Lays out each text as the component left it and compares the block's width with what the camera
// sees at that distance. The cases cover wide, tall and viewer screens, with a single word that
// can't be wrapped among them.
TEST(FitToView, AWallTextStaysWithinTheViewOfEveryScreenShape) {
    // The glyph source is static and shared by every TextMesh, so it is set once for all cases and
    // cleared at the end, or later tests would inherit it.
    engine::TextMesh::SetGlyphSource(std::make_shared<FixedGlyphs>());
    const struct {
        int width, height;
        bool viewer;
        const char* text;
    } cases[] = {
        {800, 480, false, "Schau nach oben und halte den Blick. Dann geht es los."},
        {1920, 1080, false, "Schau nach oben und halte den Blick. Dann geht es los."},
        {720, 1280, false, "Pfeiltasten oder mit der rechten Maustaste ziehen: umsehen. Klick: Ansicht starten"},
        {720, 1280, false, "Blickpunktwechselgeschwindigkeitsanzeigeneinstellungsmöglichkeiten"}, // wider than the view
        {720, 1280, true, "Regarde en haut et garde le regard pour commencer."},
    };
    constexpr float kDistance = 2.05f, kFieldOfView = 70, kBuiltWidth = 1.6f, kBuiltSize = 0.022f;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.viewer ? " viewer " : " ") + c.text);
        // A new world for each case, so no camera, wall or viewer setting carries over to the
        // next.
        testing_support::HeadlessWorld hw;
        engine::World& w = hw.world();
        w.GetModule<engine::InputSystem>()->SetHeadMountedViewer(c.viewer);
        auto& camera = w.CreateObject("Camera")->AddComponent<engine::Camera>();
        camera.fieldOfView = kFieldOfView;
        hw.renderer().SetFrameSize(c.width, c.height);
        engine::SceneObject* wall = w.CreateObject("Message");
        wall->transform().SetPosition({0, 0, kDistance});
        auto& text = wall->AddComponent<engine::TextMesh>();
        engine::TextLayoutOptions built;
        built.characterSize = kBuiltSize;
        built.maxLineWidth = kBuiltWidth;
        // These options are the size the text was built with; fitting may reduce them but must
        // never exceed them.
        text.SetOptions(built);
        text.SetText(c.text);
        wall->AddComponent<scenes::style::FitToView>();
        hw.Step(2);
        // In a viewer each eye gets half the frame's width, so 720 x 1280 drops from an aspect of
        // 0.5625 to about 0.281.
        const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height) * (c.viewer ? 0.5f : 1.0f);
        const float view = scenes::style::FitToView::VisibleWidth(kDistance, kFieldOfView, aspect);
        engine::Mesh mesh;
        // Measures with the options as they are after fitting; the mesh is only needed as an
        // output.
        const engine::Vec2 block = engine::LayoutText(*engine::TextMesh::GetGlyphSource(), c.text, text.Options(), mesh);
        EXPECT_LT(block.x, view * 0.95f) << "it keeps a margin at the sides";
        EXPECT_LE(block.x, kBuiltWidth + 1e-4f) << "never wider than it was built";
        EXPECT_LE(text.Options().characterSize, kBuiltSize);
        // The limit is 1.6 / 0.8 = 2 units: in a wider view, 80 % of the width already holds the
        // built line, so nothing may shrink. In a narrower one a smaller size is allowed but not
        // required.
        if (view > kBuiltWidth / 0.8f) {
            EXPECT_FLOAT_EQ(text.Options().characterSize, kBuiltSize) << "room enough: its full size";
        }
    }
    engine::TextMesh::SetGlyphSource(nullptr);
}

} // namespace
