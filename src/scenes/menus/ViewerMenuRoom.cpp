#include "scenes/menus/ViewerMenuRoom.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "art/RoomModel.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "game/foundation/TagDefine.h"
#include "game/gameflow/StairButton.h"
#include "game/maze/RoomGeometry.h"
#include "game/menus/LevelSelectButton.h"
#include "game/persistence/TableManager.h"
#include "scenes/config/Game.h"
#include "scenes/config/Menus.h"
#include "scenes/menus/ProgressWindow.h"
#include "scenes/menus/ViewerSettings.h"
#include "scenes/style/Style.h"

#include <cmath>

namespace scenes::menus {

using engine::SceneObject;
using engine::Vec3;

namespace {

// `size` is the character size (world units) as it is drawn.
engine::TextMesh& Text3D(engine::World& w, SceneObject& parent, const char* name, const std::string& text,
                         float size, const engine::Color& colour) {
    SceneObject* o = w.CreateObject(name, &parent.transform());
    auto& t = o->AddComponent<engine::TextMesh>();
    engine::TextLayoutOptions opt;
    opt.fontSize = 48;
    opt.characterSize = size;
    opt.color = colour;
    t.SetOptions(opt);
    t.SetText(text);
    return t;
}

// A level's gaze button on the ring around the viewer, facing the eye.
void LevelButton(engine::World& w, SceneObject& root, int level, float yawDegrees, float height) {
    const float yaw = yawDegrees * 3.14159265f / 180.0f;
    const Vec3 at{config::kViewerMenuRadius * std::sin(yaw), height,
                  config::kViewerMenuRadius * std::cos(yaw)};
    SceneObject* holder = w.CreateObject("LevelStair", &root.transform());
    holder->transform().SetLocalPosition(at);
    const Vec3 eye{0, game::room::kEyeHeight, 0};
    holder->transform().LookAt(root.transform().Position() + at +
                               (at - eye)); // the disc shows its face along −z
    SceneObject* button = art::BuildGazeButton(w, &holder->transform());
    button->SetName("Level" + std::to_string(level));
    button->transform().SetLocalScale(Vec3(config::kViewerMenuButtonSize));
    auto& collider = button->AddComponent<engine::SphereCollider>();
    collider.radius = 0.5f;
    collider.isTrigger = true;
    engine::TextMesh& percent = Text3D(w, *button, "Percent", "", style::TextRoom(0.03f), art::palette::MenuInk);
    percent.transform().SetLocalPosition(Vec3(0, 0, -0.02f)); // inside the ring
    auto& stair = button->AddComponent<game::StairButton>();
    stair.m_levelToLoad = level;
    stair.m_sceneIndexToLoad = static_cast<int>(game::SceneTypes::Game);
    stair.m_speed = config::kViewerMenuGazeSpeed;
    stair.m_targetObjectTag = game::TagDefine::CURSOR;
    const std::string name =
        game::LevelSelectButton::CreateLevelText(level, game::MenuTextTable::MessageType::PreLevel);
    // Dark ink on the lit sandstone, as carved: gold or sand on it can hardly be read.
    Text3D(w, *holder, "LevelName", name, style::TextRoom(0.028f), art::palette::MenuInk)
        .transform()
        .SetLocalPosition(Vec3(0, 0.42f, -0.02f));
}

} // namespace

engine::Prefab ViewerMenuTemplate() {
    return engine::Prefab("ViewerMenu", [](engine::Transform* parent) {
        engine::World& w = engine::World::Current();
        SceneObject* root = w.CreateObject("ViewerMenu", parent);
        art::RoomStyle style;
        style.size = config::kViewerMenuRoomSize;
        style.height = 4.5f;
        style.colliders = false;
        // Its doorway to the viewer's left: walls in front and behind, where the levels are.
        art::BuildRoomShell(w, &root->transform(), game::RoomShape::End, style)
            ->transform()
            .SetLocalEulerAngles(Vec3(0, -90, 0));
        game::TempleNameTable* temples = game::TableManager::Instance()->TempleNameTable();
        // The temple's name stands on the ring in front of the wall, seen just above the wall's
        // glyph band: its lower edge on the sightline over the band's top, a little higher.
        const float wall = style.size * 0.5f - style.wallThickness;
        const float eye = game::room::kEyeHeight;
        const float nameBottom =
            eye + (art::GlyphBandSpan(style).high - eye) * config::kViewerMenuRadius / wall + config::kViewerMenuNameGap;
        // Eight levels a temple: the first in front of the viewer, the second behind.
        for (int page = 0; page < 2; ++page) {
            const float facing = page * 180.0f;
            for (int i = 0; i < game::GameDefine::LEVEL_COUNT_PER_PAGE; ++i) {
                const float yaw = facing - 54.0f + 36.0f * static_cast<float>(i % 4);
                LevelButton(w, *root, page * 8 + i + 1, yaw, i < 4 ? 2.2f : 1.3f);
            }
            if (temples && page < temples->Count()) {
                SceneObject* title = w.CreateObject("TempleTitle", &root->transform());
                const float yaw = facing * 3.14159265f / 180.0f;
                const Vec3 at{config::kViewerMenuRadius * std::sin(yaw), nameBottom,
                              config::kViewerMenuRadius * std::cos(yaw)};
                title->transform().SetLocalPosition(at);
                title->transform().LookAt(root->transform().Position() + at +
                                          (at - Vec3(0, game::room::kEyeHeight, 0)));
                // Sized to the band above the stairs in every language: it keeps its size at every text size.
                engine::TextMesh& name = Text3D(w, *title, "TempleName", temples->GetName(page), config::kViewerMenuNameSize,
                                               art::palette::MenuInk);
                engine::TextLayoutOptions o = name.Options();
                o.anchor = engine::TextAnchor::LowerCenter; // it grows upwards from above the band
                name.SetOptions(o);
            }
        }
        AddViewerProgressButton(w, *root);
        AddViewerSettingsButton(w, *root);
        return root;
    });
}

SceneObject* BuildMenuGaze(engine::World& w, SceneObject& camera) {
    SceneObject* root = w.CreateObject("GazeRoot", &camera.transform());
    SceneObject* reach = w.CreateObject("Cursor", &root->transform());
    reach->SetTag(game::TagDefine::CURSOR);
    reach->SetLayer(engine::Layers::IgnoreRaycast);
    auto& c = reach->AddComponent<engine::BoxCollider>();
    c.isTrigger = true;
    c.size = Vec3(0.04f, 0.04f, config::kViewerMenuRadius + 1);
    c.center = Vec3(0, 0, (config::kViewerMenuRadius + 1) / 2 + 0.2f);
    SceneObject* reticle = art::BuildGazeCursor(w, &root->transform());
    reticle->transform().SetLocalPosition(Vec3(0, 0, 1.4f));
    reticle->transform().SetLocalScale(Vec3(0.05f));
    root->SetActive(false); // the flat menu needs no gaze
    return root;
}

} // namespace scenes::menus
