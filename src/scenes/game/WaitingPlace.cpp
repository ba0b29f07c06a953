#include "scenes/game/WaitingPlace.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "art/RoomModel.h"
#include "engine/app/Device.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/TagDefine.h"
#include "game/gameflow/ControlsHint.h"
#include "game/gameflow/ShortcutStairTarget.h"
#include "game/gameflow/SpriteFader.h"
#include "game/gameflow/StairEffect.h"
#include "game/maze/RoomGeometry.h"
#include "game/persistence/GameData.h"
#include "scenes/config/Game.h"
#include "scenes/style/FitToView.h"
#include "scenes/style/InView.h"
#include "scenes/style/Style.h"

namespace scenes::game_scene {

using engine::SceneObject;
using engine::Vec3;

namespace {

engine::TextMesh& AddText(engine::World& w, SceneObject* parent, const char* name, int fontSize, float characterSize,
                          const engine::Color& colour = art::palette::PaleText,
                          engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    SceneObject* o = w.CreateObject(name, &parent->transform());
    auto& t = o->AddComponent<engine::TextMesh>();
    engine::TextLayoutOptions opt;
    opt.fontSize = fontSize;
    opt.characterSize = style::TextRoom(characterSize);
    opt.color = colour;
    opt.anchor = anchor;
    // Lines wrap at this width, or narrower where the view shows less of the wall (a portrait screen).
    opt.maxLineWidth = config::kMessageLineWidth;
    t.SetOptions(opt);
    return t;
}

// A gaze button facing the viewer's eye from `offset` above the waiting place's floor.
SceneObject* GazeButton(engine::World& w, SceneObject* parent, const char* name, const Vec3& offset) {
    SceneObject* o = art::BuildGazeButton(w, &parent->transform());
    o->SetName(name);
    o->transform().SetLocalPosition(offset);
    o->transform().SetLocalScale(Vec3(config::kGazeButtonSize));
    // The disc shows its face along −z: turn +z away from the eye.
    const Vec3 eye = parent->transform().Position() + Vec3(0, game::room::kEyeHeight, 0);
    const Vec3 at = o->transform().Position();
    o->transform().LookAt(at + (at - eye));
    auto& collider = o->AddComponent<engine::SphereCollider>();
    collider.radius = 0.5f;
    collider.isTrigger = true;
    engine::TextMesh& percent = style::InViewText(w, *o, "Percent", 48, 0.035f);
    percent.transform().SetLocalPosition(Vec3(0, -0.75f, -0.02f));
    return o;
}

game::SpriteFader* FlashOf(SceneObject* button) {
    engine::Transform* flash = button->transform().Find("Flash");
    if (!flash) return nullptr;
    flash->SetLocalScale(Vec3(3));
    return &flash->gameObject().AddComponent<game::SpriteFader>();
}

} // namespace

WaitingPlace BuildWaitingPlace(engine::World& w) {
    WaitingPlace p;
    SceneObject* place = w.CreateObject("WaitingPlace");
    place->transform().SetPosition(config::kWaitingPlacePosition);
    art::RoomStyle style;
    style.size = config::kWaitingRoomSize;
    style.height = config::kWaitingRoomHeight;
    style.doorWidth = 1.6f;
    style.doorHeight = 2.5f;
    style.colliders = false;
    // Its doorway (the shell's Up side) behind the viewer's first heading.
    art::BuildRoomShell(w, &place->transform(), game::RoomShape::End, style)->transform().SetLocalEulerAngles(Vec3(0, 180, 0));
    p.locator = w.CreateObject("WaitLocator", &place->transform());

    // What the waiting place shows while the player waits: the same message on every wall (the
    // viewer may face any of them) and the gaze buttons. The waiting state shows and hides it as a
    // whole, so the buttons are fresh at every visit.
    SceneObject* texts = w.CreateObject("WaitingUI", &place->transform());
    p.messageRoot = texts;
    const float d = config::kWaitingRoomSize / 2 - style.wallThickness - 0.05f; // just off the walls
    const struct {
        Vec3 pos;
        float yaw;
    } walls[4] = {{{0, 0, d}, 0}, {{d, 0, 0}, 90}, {{0, 0, -d}, 180}, {{-d, 0, 0}, -90}};
    for (const auto& wall : walls) {
        // The message grows upwards from its height, the controls line below it downwards: however
        // many lines either wraps into, they never meet.
        engine::TextMesh& t = AddText(w, texts, "MessageText", config::kMessageFontSize, config::kMessageCharacterSize,
                                    art::palette::CarvedInk, engine::TextAnchor::LowerCenter);
        t.transform().SetLocalPosition(wall.pos + Vec3(0, config::kMessageHeight, 0));
        t.transform().SetLocalEulerAngles(Vec3(0, wall.yaw, 0));
        t.gameObject().AddComponent<style::FitToView>();
        if (!p.messageText) p.messageText = &t.gameObject();
    }
    // Below each message, how to look around and start with the input in use; under a parent of its
    // own, as the waiting state writes its message into every text beside the first message.
    SceneObject* controls = w.CreateObject("Controls", &texts->transform());
    auto& hint = controls->AddComponent<game::ControlsHint>();
    hint.m_withStart = true;
    for (const auto& wall : walls) {
        engine::TextMesh& t = AddText(w, controls, "ControlsText", config::kMessageFontSize, config::kControlsCharacterSize,
                                    art::palette::CarvedInk, engine::TextAnchor::UpperCenter);
        t.transform().SetLocalPosition(wall.pos + Vec3(0, config::kControlsHeight, 0));
        t.transform().SetLocalEulerAngles(Vec3(0, wall.yaw, 0));
        t.gameObject().AddComponent<style::FitToView>();
        hint.m_texts.emplace_back(&t);
    }
    texts->SetActive(false);

    p.startButton = GazeButton(w, texts, "StartButton", config::kStartButtonOffset);
    auto& start = p.startButton->AddComponent<game::StairEffect>();
    start.m_speed = config::kStartButtonSpeed;
    start.m_fader = FlashOf(p.startButton);
    start.m_targetSize = 0.16f;

    // The shortcut skips every remaining viewpoint: a developer's aid, offered with skip-all on.
    // Taken, it hides everything else of the waiting place.
    p.shortcutButton = GazeButton(w, texts, "ShortcutButton", config::kShortcutButtonOffset);
    engine::TextMesh& mark = AddText(w, p.shortcutButton, "Mark", 64, 0.05f);
    mark.SetText("\u00BB"); // needs no words
    mark.transform().SetLocalPosition(Vec3(0, 0, -0.03f));
    auto& shortcut = p.shortcutButton->AddComponent<game::ShortcutStairTarget>();
    shortcut.m_speed = config::kShortcutButtonSpeed;
    game::LocalData* local = game::GameData::CurrentLocalData();
    p.shortcutButton->SetActive((local && local->IsSkipAllEnabled) || engine::Device::IsDev());
    return p;
}

} // namespace scenes::game_scene
