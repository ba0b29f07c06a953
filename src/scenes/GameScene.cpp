// The game scene (and the Random scene of benchmark runs): map generator, viewer rig, waiting
// place, in-game interface, the game controller with its states, and the scene's voices.
#include "engine/core/World.h"
#include "game/devicecamera/GyroCamera.h"
#include "game/foundation/Fader.h"
#include "game/foundation/TagDefine.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/ShortcutStairTarget.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/FixedMapSettings.h"
#include "game/maze/Grid.h"
#include "game/persistence/VoiceLoader.h"
#include "scenes/Scenes.h"
#include "scenes/Wiring.h"
#include "scenes/answer/AnswerTemplates.h"
#include "scenes/config/Game.h"
#include "scenes/game/GameInterface.h"
#include "scenes/game/ViewerRig.h"
#include "scenes/game/ViewingExtras.h"
#include "scenes/game/WaitingPlace.h"
#include "scenes/maze/MazeTemplates.h"
#include "scenes/menus/PauseMenu.h"
#include "scenes/maze/MapGeneratorSetup.h"
#include "scenes/walk/WalkScene.h"

namespace scenes {

using game::TagDefine;

namespace {

// The loader is told to remove its voices when destroyed, so they last as long as this object,
// unlike the menu's start voices, which are loaded with that flag off.
void BuildVoices(engine::World& w) {
    auto& voices = w.CreateObject("GameVoices")->AddComponent<game::VoiceLoader>();
    voices.m_voiceToLoad = config::kGameVoices;
    voices.m_isSetCharaIDFromLevel = false;
    voices.m_isRemoveVoiceOnDestroy = true;
}

// Parts come before their user: the controller's fields are filled from what the rig and waiting
// place builders return, so a step that uses rig, place or mapGenerator has to stay below the call
// that yields it.
void BuildPlayScene() {
    engine::World& w = engine::World::Current();
    maze::MapGeneratorOptions generator;
    generator.levelFileName = config::kMapFileName;
    // The scene goes over as the integer value of its enum, the same number under which
    // RegisterScenes registers it.
    generator.fallbackScene = static_cast<int>(config::kMapFailureScene);
    const maze::MapGeneratorParts mapGenerator = maze::BuildMapGenerator(w, generator);
    const game_scene::ViewerRig rig = game_scene::BuildViewerRig(w);
    const game_scene::WaitingPlace place = game_scene::BuildWaitingPlace(w);
    // One fader serves both the shortcut's stair and the controller, so it is looked up once and
    // the pointer is shared.
    auto* screenFader = &Required(rig.fader->GetComponent<game::Fader>(), "the screen fader");
    Required(place.shortcutButton->GetComponent<game::ShortcutStairTarget>(), "the shortcut's stair").m_fader = screenFader;
    engine::SceneObject* exitEffect = game_scene::BuildExitEffect(w);
    game_scene::BuildInGameInterface(w);
    BuildVoices(w);

    engine::SceneObject* controller = w.CreateObject("GameController");
    controller->SetTag(TagDefine::GAME_MANAGER);
    auto& gsm = controller->AddComponent<game::GameStateManager>();
    gsm.m_messageText = place.messageText;
    gsm.m_messageRoot = place.messageRoot;
    gsm.m_rig = rig.rig;
    gsm.m_timerText = rig.timerText;
    gsm.m_cursor = rig.cursor;
    gsm.m_distantCursor = rig.distantCursor;
    gsm.m_teleportLocator = place.locator;
    gsm.m_fader = screenFader;
    gsm.m_exitObject = rig.exitObject;
    gsm.m_exitEffect = exitEffect;
    gsm.m_waitAnswerUI = answer::WaitAnswerInterface();
    gsm.m_gameoverUITemplate = game_scene::GameoverInterface();
    gsm.m_startState = config::kGameStartState;
    gsm.m_pauseMenuTemplate = menus::PauseMenuTemplate();
    gsm.m_gyroCamera = &Required(rig.camera->GetComponent<game::GyroCamera>(), "the view's gyroscope camera");
    gsm.m_reticle = rig.reticle;
    // These calls get the controller with the fields above already filled in, so whatever they
    // read from it has its value by then.
    answer::SetupAnswerPhase(gsm, *rig.camera);
    walk::AddWalk(w, gsm, *rig.camera, *rig.fader);

    AddViewingExtras(w, Required(mapGenerator.object, "the map generator"), *rig.camera);
}

} // namespace

// Both builders do the same work: the scene argument is unused and the objects go into
// World::Current(). Anything that sets a Random run apart has to come from outside them.
void BuildGameScene(engine::Scene&) { BuildPlayScene(); }
void BuildRandomScene(engine::Scene&) { BuildPlayScene(); }

} // namespace scenes
