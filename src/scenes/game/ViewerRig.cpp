#include "scenes/game/ViewerRig.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "art/RoomModel.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/devicecamera/GyroCamera.h"
#include "game/devicecamera/UprightForCamera.h"
#include "game/foundation/Fader.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/TagDefine.h"
#include "game/gameflow/CameraLocationSetter.h"
#include "game/gameflow/ExitObject.h"
#include "game/gameflow/SpriteFader.h"
#include "game/gameflow/TimerReadout.h"
#include "game/gameflow/ViewInput.h"
#include "game/maze/RoomGeometry.h"
#include "game/persistence/GameData.h"
#include "scenes/config/Game.h"
#include "scenes/style/InView.h"

namespace scenes::game_scene {

using engine::SceneObject;
using engine::Vec3;
using game::TagDefine;

namespace {

// The exit button is offered only while a viewpoint is being viewed (when the distant cursor that
// fills it is out) and skipping is enabled; at the waiting place it would only be in the way.
class ExitShownWhileViewing : public engine::Component {
public:
    engine::Ref<SceneObject> m_button;
    engine::Ref<SceneObject> m_distantCursor;

protected:
    void LateUpdate() override {
        if (!m_button || !m_distantCursor) return;
        game::LocalData* local = game::GameData::CurrentLocalData();
        const bool show = m_distantCursor->ActiveSelf() && (!local || local->IsSkipTurnEnabled);
        if (m_button->ActiveSelf() != show) m_button->SetActive(show);
    }
};

// A thin trigger along the view: whatever gaze button it reaches is being looked at.
SceneObject* Reach(engine::World& w, SceneObject* parent, const char* name, const char* tag, float length) {
    SceneObject* o = w.CreateObject(name, &parent->transform());
    o->SetTag(tag);
    o->SetLayer(engine::Layers::IgnoreRaycast); // rays from the view pass through it
    auto& c = o->AddComponent<engine::BoxCollider>();
    c.isTrigger = true;
    c.size = Vec3(0.04f, 0.04f, length);
    c.center = Vec3(0, 0, length / 2 + 0.2f);
    return o;
}

SceneObject* BuildFader(engine::World& w, SceneObject* camera) {
    SceneObject* root = w.CreateObject("FaderRoot", &camera->transform());
    SceneObject* o = w.CreateObject("Fader", &root->transform());
    o->SetTag(TagDefine::FADER);
    o->transform().SetLocalPosition(Vec3(0, 0, config::kFaderDistance));
    auto mesh = std::make_shared<engine::Mesh>("FaderQuad");
    // Wide enough to cover the whole view of either eye.
    const float r = config::kFaderDistance * 3;
    mesh->AddQuad({-r, -r, 0}, {r, -r, 0}, {r, r, 0}, {-r, r, 0}, {0, 0, -1}, engine::Color(1, 1, 1, 1));
    auto mat = std::make_shared<engine::Material>("Fader", engine::ShaderKind::Unlit);
    mat->transparent = true;
    mat->depthWrite = false;
    mat->doubleSided = true;
    mat->renderQueue = 1000; // over everything in front of the camera
    mat->SetColor(engine::Color(0, 0, 0, 1));
    o->AddComponent<engine::MeshRenderer>(mesh, mat);
    o->AddComponent<game::Fader>();
    return o;
}

// Low in the view on its plate, outlined; in a time trial's last seconds it turns the warning
// colour and beats.
SceneObject* BuildTimerText(engine::World& w, SceneObject* camera) {
    engine::TextMesh& t = style::InViewText(w, *camera, "TimerText", config::kTimerFontSize, config::kTimerCharacterSize);
    SceneObject* o = &t.gameObject();
    o->transform().SetLocalPosition(config::kTimerTextOffset);
    auto& readout = o->AddComponent<game::TimerReadout>();
    readout.m_plate = style::InViewPlate(w, *o, config::kTimerPlateSize, config::kTimerPlateDepth);
    readout.m_colour = art::palette::PaleText;
    readout.m_warningColour = art::palette::Warning;
    readout.m_warningSeconds = config::kTimerWarningSeconds;
    o->SetActive(false);
    return o;
}

struct ExitButton {
    SceneObject* holder = nullptr; // what the fading state switches
    SceneObject* button = nullptr; // what is shown while viewing
};

// Above the viewer's head, facing down: "look up to skip".
ExitButton BuildExitButton(engine::World& w, SceneObject* rig) {
    SceneObject* holder = w.CreateObject("ExitRoot", &rig->transform());
    SceneObject* o = art::BuildGazeButton(w, &holder->transform());
    o->SetName("ExitObject");
    o->transform().SetLocalPosition(Vec3(0, config::kExitButtonHeight, 0));
    o->transform().SetLocalEulerAngles(Vec3(-90, 0, 0));
    o->transform().SetLocalScale(Vec3(config::kGazeButtonSize));
    auto& collider = o->AddComponent<engine::SphereCollider>();
    collider.radius = 0.5f;
    collider.isTrigger = true;
    // The fill's percentage, upright for the viewer whichever way the rig was turned.
    engine::TextMesh& label = style::InViewText(w, *o, "Percent", 48, 0.04f);
    label.transform().SetLocalPosition(Vec3(0, 0, -0.02f));
    label.gameObject().AddComponent<game::UprightForCamera>();
    auto& exit = o->AddComponent<game::ExitObject>();
    exit.m_speed = config::kExitButtonSpeed;
    exit.m_targetObjectTag = TagDefine::DISTANT_CURSOR;
    exit.m_targetColour = art::palette::GoldGlow;
    if (engine::Transform* flash = o->transform().Find("Flash")) {
        exit.m_fader = &flash->gameObject().AddComponent<game::SpriteFader>();
        flash->SetLocalScale(Vec3(3));
    }
    return {holder, o};
}

} // namespace

ViewerRig BuildViewerRig(engine::World& w) {
    ViewerRig r;
    r.rig = w.CreateObject("VRCameraRig");
    r.rig->SetTag(TagDefine::VR_CAMERA_RIG);
    auto& viewpoints = r.rig->AddComponent<game::CameraLocationSetter>();
    viewpoints.m_isRandomView = config::kRandomViewOrder;
    r.camera = w.CreateObject("Main Camera", &r.rig->transform());
    viewpoints.m_camera = r.camera;
    r.camera->SetTag(TagDefine::CAMERA_MAIN);
    r.camera->AddComponent<game::GyroCamera>();
    auto& lens = r.camera->AddComponent<engine::Camera>();
    lens.fieldOfView = config::kCameraFieldOfView;
    lens.nearClip = config::kCameraNearClip;
    lens.farClip = config::kCameraFarClip;
    art::ApplyTempleAtmosphere(engine::Renderer::Of(w), &lens);
    r.camera->transform().SetLocalPosition({0, game::room::kEyeHeight, 0});
    SceneObject* cursorRoot = w.CreateObject("CursorRoot", &r.camera->transform());
    r.cursor = Reach(w, cursorRoot, "Cursor", TagDefine::CURSOR, config::kCursorReach);
    r.distantCursor = Reach(w, cursorRoot, "DistantCursor", TagDefine::DISTANT_CURSOR, config::kDistantCursorReach);
    r.distantCursor->SetActive(false);
    SceneObject* reticle = art::BuildGazeCursor(w, &cursorRoot->transform());
    reticle->SetName("GazeReticle");
    reticle->transform().SetLocalPosition(Vec3(0, 0, config::kReticleDistance));
    reticle->transform().SetLocalScale(Vec3(0.05f));
    r.reticle = reticle;
    // Time for gazing at items: kept for the day the switch is on; until then it removes itself.
    r.camera->AddComponent<game::ViewInput>().m_camera = r.camera;
    r.timerText = BuildTimerText(w, r.camera);
    r.fader = BuildFader(w, r.camera);
    const ExitButton exit = BuildExitButton(w, r.rig);
    r.exitObject = exit.holder;
    auto& shown = r.exitObject->AddComponent<ExitShownWhileViewing>();
    shown.m_button = exit.button;
    shown.m_distantCursor = r.distantCursor;
    return r;
}

SceneObject* BuildExitEffect(engine::World& w) {
    SceneObject* o = w.CreateObject("ExitEffect");
    SceneObject* sparks = w.CreateObject("Sparks", &o->transform());
    sparks->transform().SetLocalPosition(Vec3(0, -0.15f, 0));
    auto& ps = sparks->AddComponent<engine::ParticleSystem>();
    ps.startSize = 0.08f;
    ps.emissionRate = 18;
    ps.startColor = art::palette::GoldGlow;
    ps.shapeRadius = 0.5f;
    ps.drift = Vec3(0, -0.2f, 0);
    return o;
}

} // namespace scenes::game_scene
