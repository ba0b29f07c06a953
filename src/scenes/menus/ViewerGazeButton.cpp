/*
 * Builds a gaze button under a room: a holder turned to the eye carries the disc with its trigger
 * sphere and, beside it, the name. The returned component raises m_onFilled, to which callers such
 * as AddViewerSettingsButton attach what the button does.
 */
#include "scenes/menus/ViewerGazeButton.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "game/foundation/TagDefine.h"
#include "game/gameflow/GazeEventButton.h"
#include "game/maze/RoomGeometry.h"
#include "scenes/config/Menus.h"
#include "scenes/style/InView.h"
#include "scenes/style/Style.h"

namespace scenes::menus {

using engine::SceneObject;

game::GazeEventButton& RoomGazeButton(engine::World& w, SceneObject& room, const char* holderName, const char* buttonName,
                                      const char* nameObject, const std::string& label, engine::Vec3 at,
                                      RoomInk ink) {
    // Keep the holder a direct child of the room: HideRoomButtons looks through those alone and
    // switches off disc and name together.
    SceneObject* holder = w.CreateObject(holderName, &room.transform());
    holder->transform().SetLocalPosition(at);
    // The target lies beyond the holder on the line from the eye, so +z points away and the face,
    // along −z, meets the viewer.
    holder->transform().LookAt(room.transform().Position() + at + (at - engine::Vec3(0, game::room::kEyeHeight, 0)));
    SceneObject* button = art::BuildGazeButton(w, &holder->transform());
    button->SetName(buttonName);
    button->transform().SetLocalScale(engine::Vec3(config::kViewerMenuButtonSize));
    auto& collider = button->AddComponent<engine::SphereCollider>();
    // In the disc's own units: the scale above makes the sphere kViewerMenuButtonSize across.
    collider.radius = 0.5f;
    collider.isTrigger = true;
    auto& percent = w.CreateObject("Percent", &button->transform())->AddComponent<engine::TextMesh>();
    percent.transform().SetLocalPosition(engine::Vec3(0, 0, -0.02f)); // inside the ring
    auto& name = w.CreateObject(nameObject, &holder->transform())->AddComponent<engine::TextMesh>();
    for (engine::TextMesh* t : {&percent, &name}) {
        const float size = t == &percent ? 0.03f : 0.028f; // as the levels' names
        engine::TextLayoutOptions options = style::InViewTextOptions(48, size);
        // Carved ink drops the in-view style entirely, so size and colour are set afresh.
        if (ink == RoomInk::Carved) {
            options = {};
            options.fontSize = 48;
            options.characterSize = style::TextRoom(size);
            options.color = art::palette::MenuInk; // as carved, like the levels' names
        }
        t->SetOptions(options);
    }
    name.SetText(label);
    name.transform().SetLocalPosition(engine::Vec3(0, 0.42f, -0.02f));
    auto& gaze = button->AddComponent<game::GazeEventButton>();
    gaze.m_speed = config::kViewerMenuGazeSpeed;
    // Matches the tag of the long box BuildMenuGaze hangs on the camera.
    gaze.m_targetObjectTag = game::TagDefine::CURSOR;
    return gaze;
}

} // namespace scenes::menus
