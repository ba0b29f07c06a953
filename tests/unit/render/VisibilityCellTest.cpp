// Cells and portals: a camera in a room draws the rooms it sees through doorways and, of those,
// only what shows in them; outside every room, or seeing open air, it draws everything.
#include "TestSupport.h"
#include "art/RoomModel.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/VisibilityCell.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using engine::Vec3;

// A device that keeps the names of the meshes drawn in the last frame.
class MeshNames final : public engine::RenderDevice {
public:
    explicit MeshNames(std::set<std::string>& drawn) : m_drawn(drawn) {}
    bool IsNull() const override { return true; }
    void BeginFrame(int, int, const engine::Color&) override { m_drawn.clear(); }
    void Draw(const engine::Mesh& mesh, const engine::Material&, const engine::Mat4&, std::span<const engine::GpuLight>) override {
        m_drawn.insert(mesh.Name());
    }
    bool ReadPixels(int, int, std::vector<uint8_t>&) override { return false; }

private:
    std::set<std::string>& m_drawn;
};

// Rooms 4 m square and 4 m high: A at the origin, B north of it (+z), C north of B, D east of B.
// Doorways (3.2 m wide, 3 m high) join A–B and B–C; D's walls are closed.
class Cells : public ::testing::Test {
protected:
    Cells() {
        auto& renderer = hw.world().AddModule<engine::Renderer>(std::make_unique<MeshNames>(drawn));
        renderer.SetFrameSize(1600, 900);
        a = &Room("A", {0, 0, 0}, {+1}, {});
        b = &Room("B", {0, 0, 4}, {+1, -1}, {{1.95f, 1.6f, -1.85f}});
        c = &Room("C", {0, 0, 8}, {-1}, {});
        d = &Room("D", {4, 0, 4}, {}, {});
        Thing("Loose", nullptr, {4, 1, 8}); // in no room
        cam = &hw.world().CreateObject("Cam")->AddComponent<engine::Camera>();
    }

    // A room with a thing at its middle, doorways on its north (+1) or south (−1) face, and more
    // things at the given offsets.
    engine::VisibilityCell& Room(const std::string& name, Vec3 at, std::vector<int> doors, std::vector<Vec3> extra) {
        auto* o = hw.world().CreateObject(name);
        o->transform().SetPosition(at);
        auto& cell = o->AddComponent<engine::VisibilityCell>();
        cell.center = {0, 2, 0};
        cell.size = {4, 4, 4};
        for (int side : doors) {
            const float z = 2.0f * static_cast<float>(side);
            cell.portals.push_back({{Vec3(-1.6f, 0, z), Vec3(1.6f, 0, z), Vec3(1.6f, 3, z), Vec3(-1.6f, 3, z)}});
        }
        Thing(name, &o->transform(), {0, 1, 0});
        for (size_t i = 0; i < extra.size(); ++i) Thing(name + "-extra" + std::to_string(i), &o->transform(), extra[i]);
        return cell;
    }
    void Thing(const std::string& name, engine::Transform* parent, Vec3 local) {
        auto mesh = std::make_shared<engine::Mesh>(name);
        mesh->AddBox({0, 0, 0}, {0.2f, 0.2f, 0.2f});
        auto* o = hw.world().CreateObject(name + " object", parent);
        o->transform().SetLocalPosition(local);
        o->AddComponent<engine::MeshRenderer>(mesh, std::make_shared<engine::Material>());
    }
    std::set<std::string> Drawn(Vec3 eye, float yaw) {
        cam->transform().SetPosition(eye);
        cam->transform().SetEulerAngles({0, yaw, 0});
        hw.Step();
        return drawn;
    }

    testing_support::HeadlessWorld hw;
    std::set<std::string> drawn;
    engine::VisibilityCell *a, *b, *c, *d;
    engine::Camera* cam;
};

using Names = std::set<std::string>;

TEST_F(Cells, ARoomShowsTheRoomsSeenThroughItsDoorwaysAndOnlyWhatShowsInThem) {
    // North from A: B and C through the doorways; B's thing by its east wall lies outside the
    // doorway's part of the screen; D is behind closed walls; the loose thing belongs to no room.
    EXPECT_EQ(Drawn({0, 1.6f, -1.5f}, 0), (Names{"A", "B", "C", "Loose"}));
    // Facing D's side from inside B: B and the loose thing ahead, not D.
    EXPECT_EQ(Drawn({-1.5f, 1.6f, 4}, 90), (Names{"B", "B-extra0", "Loose"}));
    // From C looking south, A and B through the doorways; the thing by B's wall shows now.
    EXPECT_EQ(Drawn({0, 1.6f, 9.5f}, 180), (Names{"A", "B", "B-extra0", "C"}));
}

TEST_F(Cells, OutsideEveryRoomOrSeeingOpenAirEverythingInViewIsDrawn) {
    const Names all{"A", "B", "B-extra0", "C", "D", "Loose"};
    EXPECT_EQ(Drawn({0, 1.6f, -12}, 10), all);
    // C switched off as a cell: B's north doorway opens onto open air, so nothing is hidden.
    c->SetEnabled(false);
    EXPECT_EQ(Drawn({0, 1.6f, -1.5f}, 0), all);
}

TEST_F(Cells, ATurnedRoomsDoorwaysTurnWithIt) {
    // B turned a quarter: its doorways face east and west, onto D and nothing; A and C are cut off.
    b->transform().SetEulerAngles({0, 90, 0});
    EXPECT_EQ(Drawn({-1.5f, 1.6f, 4}, 90), (Names{"B", "D", "Loose"}));
}

// Standing in the doorway from A to B, the opening crosses the eye's plane: what lies in front of
// the eye still shows B, looking along the wall or across; and with the eye right in the opening's
// plane, where it is seen edge-on, B and C ahead still show.
TEST_F(Cells, FromADoorwayTheRoomBeyondStillShows) {
    struct Case {
        Vec3 eye;
        float yaw;
        Names drawn;
    };
    const Case cases[] = {
        {{0.5f, 1.6f, 1.9f}, 90, {"B-extra0"}},
        {{0.5f, 1.6f, 1.9f}, -60, {"B"}},
        {{0.5f, 1.6f, 2.0f}, 0, {"B", "C", "Loose"}},
        {{0.5f, 1.6f, 2.0f}, 90, {"B-extra0"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Drawn(c.eye, c.yaw), c.drawn) << "at z " << c.eye.z << ", yaw " << c.yaw;
}

// The rooms of the maze are cells whose doorways are the openings of their codes; with the
// overhead parts hidden (the view from above) they are no cells.
TEST(RoomCells, EveryOpeningIsADoorwayAndAViewFromAboveHasNoCells) {
    testing_support::HeadlessWorld hw;
    for (int code = 0; code < 15; ++code) {
        engine::SceneObject* room = art::BuildRoomModel(hw.world(), nullptr, code);
        hw.Step();
        auto* cell = room->GetComponentInChildren<engine::VisibilityCell>();
        ASSERT_NE(cell, nullptr) << code;
        const art::Openings open = art::OpeningsOfCode(code);
        ASSERT_EQ(static_cast<int>(cell->portals.size()), open.Count()) << code;
        const engine::Mat4 m = cell->transform().LocalToWorld();
        for (const auto& p : cell->portals) {
            const Vec3 mid = Vec3(m * engine::Vec4((p.corners[0] + p.corners[2]) * 0.5f, 1));
            const bool up = mid.z > 4.9f, down = mid.z < -4.9f, right = mid.x > 4.9f, left = mid.x < -4.9f;
            EXPECT_TRUE((up && open.up) || (down && open.down) || (right && open.right) || (left && open.left))
                << "code " << code << ": doorway at " << mid.x << ", " << mid.z;
        }
        EXPECT_TRUE(cell->IsActiveAndEnabled());
        art::SetCeilingsVisible(hw.world(), false);
        EXPECT_FALSE(cell->Enabled()) << code;
        art::SetCeilingsVisible(hw.world(), true);
        EXPECT_TRUE(cell->Enabled()) << code;
        hw.world().DestroyImmediate(room);
    }
}

} // namespace
