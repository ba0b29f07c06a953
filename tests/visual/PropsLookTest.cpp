// The maze's props side by side in a lit room, as a player would meet them.
#include "VisualSupport.h"
#include "art/Props.h"
#include "art/RoomModel.h"
#include "support/RoomModels.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

// Replaces the whole local pose: yaw is in degrees about the y axis, and pitch and roll become 0.
// The object is handed back so a call can wrap a builder and still keep the result, as the ghost
// and the button do below.
engine::SceneObject* Place(engine::SceneObject* o, Vec3 pos, float yaw = 0) {
    o->transform().SetLocalPosition(pos);
    o->transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
    return o;
}

TEST(PropsLook, GalleryOfPropsInACrossRoom) {
    const auto f = visual::Render("props-gallery", [](engine::World& w) {
        for (int x = -1; x <= 1; ++x) {
            // Rooms stand 10 apart at x = -10, 0 and 10, with codes 4, 0 and 2 from left to right.
            auto* room = w.CreateObject("Room");
            room->transform().SetPosition(Vec3(static_cast<float>(x) * 10, 0, 0));
            testing_support::BuildRoomModel(w, &room->transform(), x == 0 ? 0 : (x < 0 ? 4 : 2));
        }
        Place(art::BuildStartMarker(w, nullptr), {-10, 0, 1});
        Place(art::BuildGoalMarker(w, nullptr), {10, 0, 1});
        Place(art::BuildUniqueObject(w, nullptr, 0), {-3.5f, 0, 3.2f});
        Place(art::BuildUniqueObject(w, nullptr, 1), {3.2f, 0, 3.0f}, 90);
        Place(art::BuildUniqueObject(w, nullptr, 2), {0, 0, 4.0f}, 180);
        Place(art::BuildItem(w, nullptr, art::ItemKind::Torch), {-1.8f, 0, 2.2f});
        Place(art::BuildItem(w, nullptr, art::ItemKind::Flower), {-0.8f, 0, 1.2f});
        Place(art::BuildItem(w, nullptr, art::ItemKind::Statue), {1.2f, 0, 1.6f}, 200);
        Place(art::BuildItem(w, nullptr, art::ItemKind::Drawing), {1.6f, 0, 4.58f}, 180);
        Place(art::BuildTreasure(w, nullptr), {0.3f, 0, 0.2f}, 200);
        auto* ghost = Place(art::BuildGhost(w, nullptr), {2.3f, 0.3f, 0.6f}, 200);
        // The Animator is fetched from the ghost's first child, not its root, so this relies on
        // the model keeping that child at index 0.
        ghost->transform().GetChild(0)->gameObject().GetComponent<engine::Animator>()->SetController(
            std::make_shared<engine::BobSwayController>());
        Place(art::BuildAdventurer(w, nullptr), {-1.6f, 0, -0.2f}, 160);
        auto* button = Place(art::BuildGazeButton(w, nullptr), {-2.8f, 1.6f, 0.5f}, 180);
        auto* ps = button->GetComponentInChildren<engine::ParticleSystem>();
        // Set while the scene is being built, so all 40 frames, about 0.67 s of game time, run
        // with these values.
        ps->emissionRate = 75;
        ps->startSize = 0.12f;
        auto* cam = w.CreateObject("Main Camera");
        cam->SetTag(engine::Camera::kMainTag);
        cam->transform().SetPosition(Vec3(0, 1.8f, -3.5f));
        // A positive pitch tilts the view down, towards the props standing on the floor.
        cam->transform().SetEulerAngles(Vec3(12, 0, 0));
        auto& c = cam->AddComponent<engine::Camera>();
        art::ApplyTempleAtmosphere(*w.GetModule<engine::Renderer>(), &c);
        auto* cursor = art::BuildGazeCursor(w, &cam->transform());
        // One unit straight ahead in the camera's own space, which puts the cursor at the centre
        // of the picture however the camera is posed; the centre check below depends on it.
        cursor->transform().SetLocalPosition(Vec3(0, 0, 1.0f));
    }, 40);
    ASSERT_GT(f.width, 0);
    EXPECT_GT(f.DistinctColours(), 60);
    EXPECT_LT(f.DarkShare(0.04f), 0.5f);
    // The gaze cursor's dot in the middle is near white, whatever lies behind it.
    const auto centre = f.Mean(638, 358, 642, 362);
    // The box is 4 by 4 pixels round (640, 360), the middle of the default 1280 x 720 frame. A sum
    // of 2.1 out of 3 means 0.7 a channel on average.
    EXPECT_GT(centre.r + centre.g + centre.b, 2.1f);
}

} // namespace
