// Frames of the largest packaged level (every room on) compared with reference pictures kept in
// tests/visual/reference: how the rooms are put together for drawing may change, the picture may
// not (beyond rounding), in either GL profile (desktop 3.3 core and ES 3.0). Run with WAYMARK_WRITE_REFERENCE=1 to write new references on purpose.
#include "VisualSupport.h"
#include "scenes/maze/MazePreview.h"
#include "art/RoomModel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/VisibilityCell.h"
#include "game/maze/Room.h"
#include "game/foundation/CSVReader.h"
#include "game/maze/MapData.h"

#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

namespace engine {
// Test names and failure messages say "core" or "es".
void PrintTo(GlProfile profile, std::ostream* os) { *os << GlProfileName(profile); }
} // namespace engine

namespace {

using engine::Vec3;

constexpr int kWidth = 640, kHeight = 360;

// Mesa's llvmpipe draws the same geometry on arm64, but its shader arithmetic there comes out a few
// per cent darker in the mid-tones (measured: hardly a pixel more than 12 off the x86-64 picture,
// the mean a few times the tolerance, core and ES alike), so arm64 keeps pictures of its own, written by the
// cross build (scripts/cross-arm64 references), and is held to the same tolerance against them.
#if defined(__aarch64__)
constexpr const char* kReferenceFolder = "/tests/visual/reference/aarch64/";
#else
constexpr const char* kReferenceFolder = "/tests/visual/reference/";
#endif

std::string ReferencePath(const std::string& name) {
    return std::string(WAYMARK_SOURCE_DIR) + kReferenceFolder + name + ".png";
}

// Level16 with every room on, and the main camera in the temple's atmosphere.
scenes::maze::MazePreview BuildLevel16(engine::World& w, engine::Camera*& camera) {
    game::CSVReader reader("//");
    reader.Load("Tables/Map/Level16");
    const auto maze = scenes::maze::BuildMazePreview(w, game::MapData(reader, game::GameDefine::GameMode::Normal));
    auto* cam = w.CreateObject("Main Camera");
    cam->SetTag(engine::Camera::kMainTag);
    camera = &cam->AddComponent<engine::Camera>();
    art::ApplyTempleAtmosphere(*w.GetModule<engine::Renderer>(), camera);
    return maze;
}

// Puts the camera in the first doorway of a viewpoint's room once the rooms have built their
// doorways.
class StandInDoorway : public engine::Component {
public:
    game::Room* room = nullptr;
    float back = 0; // from the opening's plane into the room
    float turn = 0; // from the way out, degrees

protected:
    void Update() override {
        auto* cell = room->gameObject().GetComponentInChildren<engine::VisibilityCell>(true);
        if (!cell || cell->portals.empty()) return;
        const engine::Mat4 m = cell->transform().LocalToWorld();
        Vec3 middle(0);
        for (const Vec3& c : cell->portals[0].corners) middle += Vec3(m * engine::Vec4(c, 1)) * 0.25f;
        Vec3 out = middle - room->transform().Position();
        out.y = 0;
        out = glm::normalize(out);
        transform().SetPosition(Vec3(middle.x, 1.6f, middle.z) - out * back);
        transform().SetEulerAngles({0, glm::degrees(std::atan2(out.x, out.z)) + turn, 0});
        SetEnabled(false);
    }
};

visual::Frame Level16(const std::string& name, bool fromAbove, engine::GlProfile gl) {
    return visual::Render(name, [fromAbove](engine::World& w) {
        engine::Camera* camera = nullptr;
        const auto maze = BuildLevel16(w, camera);
        engine::Camera& c = *camera;
        engine::SceneObject* cam = &c.gameObject();
        if (fromAbove) {
            scenes::maze::ViewFromAbove(w, c, maze, static_cast<float>(kWidth) / kHeight);
            return;
        }
        // A corner, looking diagonally across the maze through the fog.
        cam->transform().SetPosition(maze.centre + Vec3(-maze.extent.x * 0.5f + 1, 1.6f, -maze.extent.y * 0.5f + 1));
        cam->transform().SetEulerAngles({0, 45, 0});
    }, 10, kWidth, kHeight, false, {}, gl);
}

// Same size, and every pixel within rounding of the reference: the mean difference tiny, hardly
// any pixel visibly off.
void ExpectMatchesReference(const visual::Frame& f, const std::string& name, const std::string& artifact) {
    ASSERT_EQ(f.width, kWidth);
    if (std::getenv("WAYMARK_WRITE_REFERENCE")) {
        std::filesystem::create_directories(std::filesystem::path(ReferencePath(name)).parent_path());
        std::vector<uint8_t> opaque = f.rgba;
        for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
        ASSERT_TRUE(stbi_write_png(ReferencePath(name).c_str(), f.width, f.height, 4, opaque.data(), f.width * 4));
        GTEST_SKIP() << "reference written: " << ReferencePath(name);
    }
    const visual::Frame ref = visual::LoadPng(ReferencePath(name));
    ASSERT_FALSE(ref.rgba.empty()) << "no reference picture " << ReferencePath(name);
    ASSERT_EQ(ref.width, f.width);
    ASSERT_EQ(ref.height, f.height);
    const int w = f.width, h = f.height;
    double sum = 0;
    int off = 0;
    for (size_t i = 0; i < static_cast<size_t>(w * h); ++i) {
        int worst = 0;
        for (size_t k = 0; k < 3; ++k) {
            const int d = std::abs(int(ref.rgba[i * 4 + k]) - int(f.rgba[i * 4 + k]));
            sum += d;
            worst = std::max(worst, d);
        }
        if (worst > 12) ++off;
    }
    const double meanDiff = sum / (3.0 * w * h);
    EXPECT_LT(meanDiff, 0.5) << "mean difference per channel (of 255); see " << visual::ArtifactPath(artifact);
    EXPECT_LT(off, w * h / 500) << "pixels off by more than 12 (of 255); see " << visual::ArtifactPath(artifact);
}

// The same references for both profiles: one set of shaders, one picture.
class Level16Profile : public testing::TestWithParam<engine::GlProfile> {
protected:
    void ExpectMatches(const std::string& artifact, bool fromAbove, const std::string& reference) {
        const std::string name = artifact + "-" + engine::GlProfileName(GetParam());
        const visual::Frame f = Level16(name, fromAbove, GetParam());
        ASSERT_EQ(engine::GlProfileName(f.gl), std::string(engine::GlProfileName(GetParam())));
        ExpectMatchesReference(f, reference, name);
    }
};

TEST_P(Level16Profile, FromInsideWithFogMatchesTheReference) {
    ExpectMatches("level16-inside-fog", false, "level16-inside-fog");
}

// In a doorway the room beyond is drawn: half through it, turned so the opening crosses the eye's
// plane (what lies beyond shows through the part in front of the eye), and right in the opening's
// plane looking through, where the opening is seen edge-on.
TEST_P(Level16Profile, FromADoorwayMatchesTheReference) {
    struct Pose {
        const char* name;
        float back, turn;
    };
    for (const Pose& pose : {Pose{"level16-doorway", 0.15f, 60}, Pose{"level16-doorway-plane", 0, 0}}) {
        const std::string artifact = std::string(pose.name) + "-" + engine::GlProfileName(GetParam());
        const auto f = visual::Render(artifact, [&](engine::World& w) {
            engine::Camera* camera = nullptr;
            const auto maze = BuildLevel16(w, camera);
            auto& stand = camera->gameObject().AddComponent<StandInDoorway>();
            stand.room = maze.viewpoints[0].room;
            stand.back = pose.back;
            stand.turn = pose.turn;
        }, 10, kWidth, kHeight, false, {}, GetParam());
        ASSERT_EQ(engine::GlProfileName(f.gl), std::string(engine::GlProfileName(GetParam())));
        ExpectMatchesReference(f, pose.name, artifact);
    }
}

TEST_P(Level16Profile, FromAboveMatchesTheReference) {
    ExpectMatches("level16-above-small", true, "level16-above");
}

// A driver without OpenGL 3.3 core (level16_gl_fallback_to_es holds Mesa at 3.2): the window that
// may take either profile falls back to ES 3.0 and draws the same picture.
TEST(Level16Fallback, WithoutCoreTheWindowTakesEsAndDrawsTheReference) {
    if (!std::getenv("MESA_GL_VERSION_OVERRIDE"))
        GTEST_SKIP() << "run by the test level16_gl_fallback_to_es, with Mesa held below OpenGL 3.3";
    const visual::Frame f = Level16("level16-above-fallback", true, engine::GlProfile::Auto);
    ASSERT_FALSE(f.rgba.empty()) << "no window at all";
    EXPECT_EQ(engine::GlProfileName(f.gl), std::string("es"));
    ExpectMatchesReference(f, "level16-above", "level16-above-fallback");
}

INSTANTIATE_TEST_SUITE_P(Level16Frame, Level16Profile, testing::Values(engine::GlProfile::Core, engine::GlProfile::Es),
                         [](const auto& p) { return std::string(engine::GlProfileName(p.param)); });

} // namespace

// Leaving out the rooms no doorway shows changes nothing in the picture: from several viewpoints
// of the level, looking several ways, the frame with occlusion culling is the frame without.
TEST(Level16Frame, RoomsLeftOutByTheirDoorwaysChangeNoPixel) {
    for (int i = 0; i < 4; ++i) {
        visual::Frame frames[2];
        int unseen = 0;
        for (int culled = 0; culled < 2; ++culled)
            frames[culled] = visual::Render("level16-cells-" + std::to_string(i) + (culled ? "-culled" : "-all"),
                                            [i, culled, &unseen](engine::World& w) {
                engine::Camera* camera = nullptr;
                const auto maze = BuildLevel16(w, camera);
                engine::Camera& c = *camera;
                engine::SceneObject* cam = &c.gameObject();
                c.useOcclusionCulling = culled != 0;
                auto* renderer = w.GetModule<engine::Renderer>();
                c.onPostRender.AddListener([renderer, &unseen](engine::Camera&) { unseen = renderer->LastFrame().unseen; });
                // Viewpoints spread over the maze, each looking another way, one of them without fog.
                const auto& vp = maze.viewpoints[static_cast<size_t>(i * 5) % maze.viewpoints.size()];
                cam->transform().SetPosition(vp.eye + Vec3(0.4f * static_cast<float>(i % 2), 0, -0.3f));
                cam->transform().SetEulerAngles({i == 3 ? -12.0f : 0.0f, 30.0f + 77.0f * static_cast<float>(i), 0});
                if (i == 2) w.GetModule<engine::Renderer>()->Settings().fog = false;
            }, 3, kWidth, kHeight);
        ASSERT_FALSE(frames[0].rgba.empty());
        EXPECT_GT(unseen, 100) << "viewpoint " << i << ": hardly anything left out";
        ASSERT_EQ(frames[0].rgba.size(), frames[1].rgba.size());
        int differing = 0;
        for (size_t p = 0; p + 3 < frames[0].rgba.size(); p += 4)
            for (size_t k = 0; k < 3; ++k)
                if (frames[0].rgba[p + k] != frames[1].rgba[p + k]) {
                    ++differing;
                    break;
                }
        EXPECT_EQ(differing, 0) << "viewpoint " << i << ": see " << visual::ArtifactPath("level16-cells-" + std::to_string(i) + "-culled");
    }
}
