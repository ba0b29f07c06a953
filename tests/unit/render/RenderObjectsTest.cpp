// The renderer's objects in a headless world: what reaches the device, materials per renderer,
// tinting a tree of meshes, particles that code retunes, the animator stand-in, room shapes.
#include "TestSupport.h"
#include "art/RoomModel.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Renderer.h"
#include "game/foundation/Utility.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Vec3;

// Writes "c", "r" and "p" as the camera's pre-cull, pre-render and post-render hooks run.
void RecordHooks(engine::Camera& cam, std::string& calls) {
    // The listeners keep a reference to the string, so it must outlive every frame this camera
    // renders. One frame adds "crp".
    cam.onPreCull.AddListener([&calls](engine::Camera&) { calls += "c"; });
    cam.onPreRender.AddListener([&calls](engine::Camera&) { calls += "r"; });
    cam.onPostRender.AddListener([&calls](engine::Camera&) { calls += "p"; });
}

// Fixture for tests that need draws to be collected: it passes in a draw-list device, where a
// plain HeadlessWorld would leave the drawn and culled counts at zero. The renderer pointer is
// taken from hw and therefore has to be declared after it.
class RenderObjects : public ::testing::Test {
protected:
    testing_support::HeadlessWorld hw{engine::CreateDrawListRenderDevice()};
    engine::Renderer* renderer = &hw.renderer();

    engine::MeshRenderer& Cube(const char* name, engine::Transform* parent, std::shared_ptr<engine::Material> mat) {
        // Built on the first call and shared by all cubes of all tests in this fixture, so a test
        // must not alter the mesh.
        static auto mesh = [] {
            auto m = std::make_shared<engine::Mesh>("Cube");
            m->AddBox({0, 0, 0}, {1, 1, 1});
            return m;
        }();
        auto* o = hw.world().CreateObject(name, parent);
        return o->AddComponent<engine::MeshRenderer>(mesh, std::move(mat));
    }
};

TEST_F(RenderObjects, OnlyWhatACameraSeesIsDrawn) {
    auto mat = std::make_shared<engine::Material>();
    // The camera stands at the origin and looks along +z, so z = 5 is in view and z = -5 is behind
    // it. The inactive cube at z = 6 adds to neither count, which leaves one drawn and one culled.
    Cube("Ahead", nullptr, mat).transform().SetPosition({0, 0, 5});
    Cube("Behind", nullptr, mat).transform().SetPosition({0, 0, -5});
    auto& hidden = Cube("Hidden", nullptr, mat);
    hidden.transform().SetPosition({0, 0, 6});
    hidden.gameObject().SetActive(false);
    auto* cam = hw.world().CreateObject("Cam");
    cam->AddComponent<engine::Camera>();
    hw.Step();
    EXPECT_EQ(renderer->LastFrame().cameras, 1);
    EXPECT_EQ(renderer->LastFrame().drawn, 1);
    EXPECT_EQ(renderer->LastFrame().culled, 1);
    // A culling mask without layer 0 leaves nothing to draw.
    cam->GetComponent<engine::Camera>()->cullingMask = ~1u;
    hw.Step();
    EXPECT_EQ(renderer->LastFrame().drawn, 0);
}

// The headless device has no picture: no drawable is asked for draws, nothing is culled or sent,
// while cameras still get their size (screen conversions) and their hooks.
TEST(HeadlessRenderer, AsksNoDrawableForDrawsYetCamerasKeepTheirSizeAndHooks) {
    // Counts how often the renderer asks for draws and adds no item itself, so a zero shows that
    // the collecting step was skipped and not merely that it came back empty.
    struct Counting : engine::RenderComponent {
        int asked = 0;
        void CollectDraws(const engine::Camera&, std::vector<engine::DrawItem>&) override { ++asked; }
    };
    testing_support::HeadlessWorld hw;
    auto& renderer = hw.renderer();
    renderer.SetFrameSize(640, 360);
    auto& drawable = hw.world().CreateObject("Thing")->AddComponent<Counting>();
    drawable.transform().SetPosition({0, 0, 5});
    auto& cam = hw.world().CreateObject("Cam")->AddComponent<engine::Camera>();
    std::string calls;
    RecordHooks(cam, calls);
    hw.Step(2);
    EXPECT_EQ(drawable.asked, 0);
    // The statistics cover a single frame: after two steps the camera count is still 1, while the
    // hook string has grown by both frames.
    EXPECT_EQ(renderer.LastFrame().cameras, 1);
    EXPECT_EQ(renderer.LastFrame().drawn, 0);
    EXPECT_EQ(renderer.LastFrame().culled, 0);
    EXPECT_EQ(calls, "crpcrp");
    EXPECT_FLOAT_EQ(cam.PixelRect().width, 640);
}

// A device that draws nothing but writes down where each draw's model stands.
class DrawOrderDevice : public engine::RenderDevice {
public:
    // Borrowed, not owned: the vector must live longer than the world that owns this device, so
    // the test declares it before the world.
    std::vector<float>* depths;
    explicit DrawOrderDevice(std::vector<float>* out) : depths(out) {}
    // Clearing here leaves just the latest frame's draws in the list.
    void BeginFrame(int, int, const Color&) override { depths->clear(); }
    void Draw(const engine::Mesh&, const engine::Material& m, const engine::Mat4& model,
              std::span<const engine::GpuLight>) override {
        // Matrices are indexed by column first, so [3][2] is the z of the translation. With the
        // camera at the origin looking along +z, that equals the depth.
        depths->push_back(m.transparent ? model[3][2] : -model[3][2]); // opaque ones marked negative
    }
    bool ReadPixels(int, int, std::vector<uint8_t>&) override { return false; }
};

TEST(RenderOrder, OpaqueNearToFarThenTransparentFarToNear) {
    std::vector<float> depths;
    testing_support::HeadlessWorld hw{std::make_unique<DrawOrderDevice>(&depths)};
    auto mesh = std::make_shared<engine::Mesh>("Cube");
    mesh->AddBox({0, 0, 0}, {1, 1, 1});
    auto opaque = std::make_shared<engine::Material>();
    auto glass = std::make_shared<engine::Material>();
    glass->transparent = true;
    // The depths are given out of order and the two kinds alternate, so creation order cannot pass
    // for sorting.
    for (float z : {6.0f, 3.0f, 9.0f}) {
        hw.world().CreateObject("Glass")->AddComponent<engine::MeshRenderer>(mesh, glass).transform().SetPosition({0, 0, z});
        hw.world().CreateObject("Stone")->AddComponent<engine::MeshRenderer>(mesh, opaque).transform().SetPosition({2, 0, z + 1});
    }
    hw.world().CreateObject("Cam")->AddComponent<engine::Camera>();
    hw.Step();
    // The stones stand at 7, 4 and 10 and come out as -4, -7, -10; the glass at 6, 3 and 9 follows
    // as 9, 6, 3. The stone at 10 is drawn before the glass at 9, so the split by transparency
    // comes before any comparison of depth.
    EXPECT_EQ(depths, (std::vector<float>{-4, -7, -10, 9, 6, 3}));
}

TEST_F(RenderObjects, CameraHooksRunInOrderEveryFrame) {
    auto& cam = hw.world().CreateObject("Cam")->AddComponent<engine::Camera>();
    std::string calls;
    RecordHooks(cam, calls);
    hw.Step(2);
    EXPECT_EQ(calls, "crpcrp");
}

TEST_F(RenderObjects, OwnMaterialLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<engine::Material>();
    auto& a = Cube("A", nullptr, shared);
    auto& b = Cube("B", nullptr, shared);
    // Asking for the renderer's own material gives it a separate copy, and the colour goes into
    // that copy.
    a.GetMaterial()->SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(a.GetMaterial()->GetColor(), Color(1, 0, 0, 1));
    // Read through SharedMaterial, since GetMaterial would give b a copy of its own and prove
    // nothing about the shared one.
    EXPECT_EQ(b.SharedMaterial()->GetColor(), Color(1, 1, 1, 1));
    EXPECT_EQ(a.GetMaterial(), a.GetMaterial()); // made once
}

TEST_F(RenderObjects, ChangeColourInChildMeshTintsActiveMeshesWithAColour) {
    auto tinted = std::make_shared<engine::Material>();
    tinted->SetColor(Color(0.5f, 1, 1, 1));
    auto plain = std::make_shared<engine::Material>();
    // Without the colour property this material has nothing to tint, and the tinting must not add
    // the property.
    plain->RemoveProperty(engine::Material::kColor);
    auto* root = hw.world().CreateObject("Item");
    auto& self = Cube("Self", &root->transform(), tinted);
    auto& noColour = Cube("NoColour", &root->transform(), plain);
    auto& inactive = Cube("Inactive", &root->transform(), tinted);
    inactive.gameObject().SetActive(false);

    // With false the colour is multiplied into the present one: red 0.5 * 0.35 = 0.175, green 1 *
    // 0.35 = 0.35, alpha 1 * 1 = 1.
    game::Utility::ChangeColourInChildMesh(*root, Color(0.35f, 0.35f, 0.35f, 1), false);
    const Color c = self.GetMaterial()->GetColor();
    EXPECT_FLOAT_EQ(c.r, 0.175f);
    EXPECT_FLOAT_EQ(c.g, 0.35f);
    EXPECT_FLOAT_EQ(c.a, 1);
    EXPECT_FALSE(noColour.GetMaterial()->HasProperty(engine::Material::kColor));
    EXPECT_EQ(inactive.SharedMaterial()->GetColor(), Color(0.5f, 1, 1, 1));
    EXPECT_EQ(tinted->GetColor(), Color(0.5f, 1, 1, 1)); // the shared material is untouched

    // With true the colour replaces the old one. Multiplying would have given green 0.35 and left
    // the alpha at 0.5 by chance, so green tells the two apart.
    game::Utility::ChangeColourInChildMesh(*root, Color(0, 1, 0, 0.5f), true);
    EXPECT_EQ(self.GetMaterial()->GetColor(), Color(0, 1, 0, 0.5f));
}

TEST_F(RenderObjects, ParticlesFollowTheEmissionRateCodeSets) {
    auto& ps = hw.world().CreateObject("Sparks")->AddComponent<engine::ParticleSystem>();
    ps.startLifetime = 100; // none die during the test
    ps.emissionRate = 30;
    hw.Step(60); // one second
    // The tolerance allows for a particle that falls just to either side of the last frame.
    EXPECT_NEAR(ps.ParticleCount(), 30, 1);
    ps.emissionRate = 75;
    hw.Step(60);
    // The first 30 are still alive and the new rate adds 75 in the second second, which makes 105.
    EXPECT_NEAR(ps.ParticleCount(), 105, 2);
    ps.Stop();
    hw.Step(10);
    // Stopping ends the emission but keeps living particles. Ten more frames at 75 a second would
    // have added about 12, well outside the tolerance.
    EXPECT_NEAR(ps.ParticleCount(), 105, 2);
}

TEST_F(RenderObjects, AnimatorControllerBobsAroundTheRestingPlace) {
    auto* ghost = hw.world().CreateObject("Ghost");
    ghost->transform().SetLocalPosition({1, 2, 3});
    auto& anim = ghost->AddComponent<engine::Animator>();
    auto bob = std::make_shared<engine::BobSwayController>();
    anim.SetController(bob);
    float lo = 1e9f, hi = -1e9f;
    // Two seconds of frames, sampled one by one, have to take in both the highest and the lowest
    // point of the bob.
    for (int i = 0; i < 120; ++i) {
        hw.Step();
        const float y = ghost->transform().LocalPosition().y;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
        EXPECT_FLOAT_EQ(ghost->transform().LocalPosition().x, 1);
    }
    // The resting height is 2, so equal distances up and down show that the motion is centred
    // there and does not start from one end.
    EXPECT_NEAR(hi - 2, bob->bobHeight, 0.01f);
    EXPECT_NEAR(2 - lo, bob->bobHeight, 0.01f);
}

} // namespace
