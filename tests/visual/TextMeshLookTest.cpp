// 3D text drawn with the shared glyph atlas: a timer on a wall, readable and where it belongs.
#include "VisualSupport.h"
#include "art/RoomModel.h"
#include "support/RoomModels.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

TEST(TextMeshLook, TimerTextShowsBrightGlyphsAtTheAnchor) {
    const auto f = visual::Render("text-timer", [](engine::World& w) {
        auto* room = w.CreateObject("Room");
        testing_support::BuildRoomModel(w, &room->transform(), 5);
        auto* text = w.CreateObject("Timer");
        text->transform().SetPosition(Vec3(0, 2.0f, 3.9f));
        auto& t = text->AddComponent<engine::TextMesh>();
        engine::TextLayoutOptions o;
        o.fontSize = 64;
        o.characterSize = 0.15f;
        o.color = engine::Color(1.0f, 0.9f, 0.6f, 1);
        t.SetOptions(o);
        t.SetText("0:45\nTime");
        auto* cam = w.CreateObject("Main Camera");
        cam->transform().SetPosition(Vec3(0, 2.0f, 0));
        auto& c = cam->AddComponent<engine::Camera>();
        art::ApplyTempleAtmosphere(*w.GetModule<engine::Renderer>(), &c);
    });
    ASSERT_GT(f.width, 0);
    // Glyph pixels: bright and pale, in a box round the centre; none of that colour far off it.
    auto pale = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto c = f.At(x, y);
                if (c.r > 0.85f && c.g > 0.75f && c.b > 0.45f) ++n;
            }
        return n;
    };
    EXPECT_GT(pale(440, 200, 840, 520), 500);
    EXPECT_EQ(pale(0, 0, 200, 720), 0);
}

} // namespace
