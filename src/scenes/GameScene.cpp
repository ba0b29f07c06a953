// The game scene (and the Random scene of benchmark runs): map generator, game controller, viewer
// rig with the main camera, in-game interface.
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "art/RoomModel.h"
#include "game/devicecamera/GyroCamera.h"
#include "game/gameflow/CameraLocationSetter.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/InGameUI.h"
#include "game/gameflow/TagDefine.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/FixedMapSettings.h"
#include "game/maze/Grid.h"
#include "scenes/maze/MazeTemplates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/PauseStandIn.h"
#include "scenes/SceneConfig.h"
#include "scenes/answer/AnswerTemplates.h"
#include "scenes/Scenes.h"

namespace scenes {

using game::TagDefine;

static void BuildPlayScene() {
    engine::World& w = engine::World::Current();

    engine::SceneObject* mapGen = w.CreateObject("MapGenerator");
    mapGen->SetTag(TagDefine::MAP_GENERATOR);
    auto& grid = mapGen->AddComponent<game::Grid>();
    grid.m_viewHeight = config::kEyeHeight;
    grid.m_cellSpacing = engine::Vec2(config::kCellSpacing, config::kCellSpacing);
    auto& settings = mapGen->AddComponent<game::FixedMapSettings>();
    settings.Rooms = maze::RoomTemplates();
    auto& generator = mapGen->AddComponent<game::FixedMapGenerator>();
    generator.m_grid = &grid;
    generator.m_settings = &settings;
    generator.m_fileName = config::kMapFileName;
    generator.m_cellSpacing = engine::Vec2(config::kCellSpacing, config::kCellSpacing);
    generator.m_startObject = maze::MarkerTemplate(maze::MarkerKind::Start);
    generator.m_goalObject = maze::MarkerTemplate(maze::MarkerKind::Goal);
    generator.m_ghostLocatorTemplate = maze::MarkerTemplate(maze::MarkerKind::GhostLocator);
    generator.m_uniqueObjects = maze::UniqueObjectTemplates(config::kUniqueObjectCount);
    generator.m_fallbackScene = static_cast<int>(config::kMapFailureScene);

    engine::SceneObject* rig = w.CreateObject("VRCameraRig");
    rig->SetTag(TagDefine::VR_CAMERA_RIG);
    rig->AddComponent<game::CameraLocationSetter>();
    engine::SceneObject* cam = w.CreateObject("Main Camera", &rig->transform());
    cam->SetTag(TagDefine::CAMERA_MAIN);
    cam->AddComponent<game::GyroCamera>();
    auto& lens = cam->AddComponent<engine::Camera>();
    lens.fieldOfView = config::kCameraFieldOfView;
    lens.nearClip = config::kCameraNearClip;
    lens.farClip = config::kCameraFarClip;
    if (auto* renderer = w.GetModule<engine::Renderer>()) art::ApplyTempleAtmosphere(*renderer, &lens);
    cam->transform().SetLocalPosition({0, config::kEyeHeight, 0});
    // The camera's first child holds the cursors; its third child hides while paused.
    engine::SceneObject* cursorRoot = w.CreateObject("CursorRoot", &cam->transform());
    w.CreateObject("Cursor", &cursorRoot->transform())->SetTag(TagDefine::CURSOR);
    w.CreateObject("DistantCursor", &cursorRoot->transform())->SetTag(TagDefine::DISTANT_CURSOR);
    w.CreateObject("GazeReticle", &cursorRoot->transform());

    engine::SceneObject* ui = w.CreateObject("InGameUI");
    ui->SetTag(TagDefine::IN_GAME_UI);
    ui->AddComponent<game::InGameUI>();
    ui->AddComponent<engine::Canvas>();
    engine::RectOf(*w.CreateObject("Overlay", &ui->transform())).Stretch();

    engine::SceneObject* controller = w.CreateObject("GameController");
    controller->SetTag(TagDefine::GAME_MANAGER);
    auto& gsm = controller->AddComponent<game::GameStateManager>();
    gsm.m_pauseStartTime = config::kPauseHoldSeconds;
    gsm.m_startState = config::kGameStartState;
    gsm.m_pauseMenuTemplate = PauseMenuStandIn();
    answer::SetupAnswerPhase(gsm, *cam);
}

void BuildGameScene(engine::Scene&) { BuildPlayScene(); }
void BuildRandomScene(engine::Scene&) { BuildPlayScene(); }

} // namespace scenes
