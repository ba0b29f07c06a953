// Cameras beyond the plain view: a picture in the picture through a render texture, and the two
// eyes of the head-mounted viewer.
#include "VisualSupport.h"
#include "art/RoomModel.h"
#include "support/RoomModels.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Color;
using engine::Vec3;

float Difference(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(CameraFeaturesLook, RenderTextureShowsTheOtherCamerasPictureUpright) {
    const auto f = visual::Render("camera-picture-in-picture", [](engine::World& w) {
        // A red box above a blue box in front of a small camera that draws into a texture.
        auto box = std::make_shared<engine::Mesh>("Box");
        box->AddBox({0, 0, 0}, {1, 1, 1});
        auto colour = [](Color c) {
            auto m = std::make_shared<engine::Material>("Flat", engine::ShaderKind::Unlit);
            m->SetColor(c);
            return m;
        };
        auto* red = w.CreateObject("Red");
        red->transform().SetPosition({100, 0.8f, 5});
        red->AddComponent<engine::MeshRenderer>(box, colour(Color(1, 0, 0, 1)));
        auto* blue = w.CreateObject("Blue");
        blue->transform().SetPosition({100, -0.8f, 5});
        blue->AddComponent<engine::MeshRenderer>(box, colour(Color(0, 0, 1, 1)));
        auto target = std::make_shared<engine::RenderTexture>(256, 256, "PiP");
        auto* small = w.CreateObject("SmallCamera");
        small->transform().SetPosition({100, 0, 0});
        auto& sc = small->AddComponent<engine::Camera>();
        sc.targetTexture = target;
        sc.background = Color(0, 0.3f, 0, 1);
        // The main camera looks at a screen showing that texture.
        auto* screen = w.CreateObject("Screen");
        screen->transform().SetPosition({0, 0, 3});
        auto quad = std::make_shared<engine::Mesh>("Quad");
        quad->AddQuad({-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {0, 0, -1});
        auto mat = std::make_shared<engine::Material>("Screen", engine::ShaderKind::Unlit);
        mat->texture = target;
        screen->AddComponent<engine::MeshRenderer>(quad, mat);
        auto* cam = w.CreateObject("Main Camera");
        cam->AddComponent<engine::Camera>().background = Color(0, 0, 0, 1);
    }, 3);
    ASSERT_GT(f.width, 0);
    // Upright: red above blue in the middle of the screen quad, green round them.
    const auto top = f.Mean(630, 290, 650, 310), bottom = f.Mean(630, 410, 650, 430), side = f.Mean(470, 355, 490, 365);
    EXPECT_GT(top.r, 0.8f);
    EXPECT_LT(top.b, 0.2f);
    EXPECT_GT(bottom.b, 0.8f);
    EXPECT_LT(bottom.r, 0.2f);
    EXPECT_GT(side.g, 0.2f);
    EXPECT_LT(side.r + side.b, 0.1f);
}

TEST(CameraFeaturesLook, ViewerModeDrawsTwoEyesSideBySide) {
    const auto f = visual::Render("viewer-stereo", [](engine::World& w) {
        auto* room = w.CreateObject("Room");
        testing_support::BuildRoomModel(w, &room->transform(), 6);
        auto* cam = w.CreateObject("Main Camera");
        cam->transform().SetPosition({0, 1.6f, -3});
        auto& c = cam->AddComponent<engine::Camera>();
        art::ApplyTempleAtmosphere(*w.GetModule<engine::Renderer>(), &c);
    }, 5, 1280, 720, true);
    ASSERT_GT(f.width, 0);
    // The same corridor in both halves, a little apart: matching spots are alike, and each
    // half's centre (the doorway ahead) looks like the other's.
    float worst = 0;
    for (int y = 100; y < 700; y += 60)
        for (int x = 40; x < 600; x += 80) worst = std::max(worst, Difference(f.Mean(x, y, x + 8, y + 8), f.Mean(x + 640, y, x + 648, y + 8)));
    EXPECT_LT(worst, 0.6f);
    EXPECT_LT(Difference(f.Mean(300, 340, 340, 380), f.Mean(940, 340, 980, 380)), 0.2f);
}

} // namespace
