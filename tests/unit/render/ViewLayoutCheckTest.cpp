// The layout check of a panel in the 3D view: its texts and gaze targets whole in the view (one
// eye's half of the screen in the viewer), none overlapping, none past its wrapping line.
#include "FixedGlyphs.h"
#include "TestSupport.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ViewLayoutCheck.h"
#include "engine/render/ViewPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using testing_support::FixedGlyphs;

struct Piece {
    float x, y;          // on the panel, 2 m ahead of the eye
    const char* text;    // a text of that name, or a gaze target (a sphere of radius 0.05) without one
    float line = 0;      // the text's wrapping line
};

std::string Findings(const std::vector<std::string>& problems) {
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    return all;
}

TEST(ViewLayoutCheck, APanelHoldsWholeInTheEyesViewWithNothingOverlapping) {
    engine::TextMesh::SetGlyphSource(std::make_shared<FixedGlyphs>());
    const struct {
        const char* name;
        bool stereo;
        std::vector<Piece> pieces;
        const char* fault; // a part of the one finding, or none
    } cases[] = {
        {"a text and a target side by side", false, {{-0.3f, 0, "Text size"}, {0.3f, 0, nullptr}}, nullptr},
        {"two texts on one spot", false, {{0, 0, "Subtitles"}, {0.05f, 0.02f, "Reduce motion"}}, "overlap"},
        {"two targets on one spot", false, {{0, 0, nullptr}, {0.06f, 0, nullptr}}, "overlap"},
        {"a text beside the view", false, {{0, 0, "Back"}, {3.5f, 0, "Largest"}}, "not whole in the view"},
        {"a word past its line", false, {{0, 0, "Untertitelhintergrund", 0.2f}}, "past its line"},
        // 1.5 m to the side at 2 m is in the width of the screen, not in one eye's half of it.
        {"a wide row in one eye", true, {{0, 0, nullptr}, {1.5f, 0, nullptr}}, "not whole in the view"},
        {"the same on one screen", false, {{0, 0, nullptr}, {1.5f, 0, nullptr}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::HeadlessWorld hw;
        engine::World& w = hw.world();
        auto& camera = w.CreateObject("Camera")->AddComponent<engine::Camera>();
        camera.fieldOfView = 70;
        hw.renderer().SetFrameSize(1920, 1080);
        hw.renderer().SetStereo(c.stereo);
        engine::SceneObject* panel = w.CreateObject("Panel");
        panel->transform().SetPosition({0, 0, 2});
        panel->AddComponent<engine::ViewPanel>();
        for (const Piece& p : c.pieces) {
            engine::SceneObject* o = w.CreateObject(p.text ? p.text : "Target", &panel->transform());
            o->transform().SetLocalPosition({p.x, p.y, 0});
            if (p.text) {
                auto& text = o->AddComponent<engine::TextMesh>();
                engine::TextLayoutOptions options;
                options.characterSize = 0.02f;
                options.maxLineWidth = p.line;
                text.SetOptions(options);
                text.SetText(p.text);
            } else {
                auto& sphere = o->AddComponent<engine::SphereCollider>();
                sphere.radius = 0.05f;
                sphere.isTrigger = true;
            }
        }
        const std::vector<std::string> problems = engine::CheckViewPanels(w);
        if (!c.fault) {
            EXPECT_TRUE(problems.empty()) << Findings(problems);
        } else {
            ASSERT_EQ(problems.size(), 1u) << Findings(problems);
            EXPECT_NE(problems[0].find(c.fault), std::string::npos) << problems[0];
        }
    }
}

} // namespace
