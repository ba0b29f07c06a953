// The answer phase in the game scene: the 3D adventurer and his camera, and the wiring of the
// answer state, its templates and the map's pan and zoom.
#include "art/Props.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/devicecamera/PinchZoomer.h"
#include "game/devicecamera/TouchCameraControl.h"
#include "game/gameflow/Adventurer.h"
#include "game/gameflow/AnswerState.h"
#include "game/gameflow/GameStateManager.h"
#include "game/persistence/VoiceLoader.h"
#include "scenes/answer/AnswerMapView.h"
#include "scenes/answer/AnswerTemplates.h"
#include "scenes/config/Answer.h"
#include "scenes/config/Game.h"

namespace scenes::answer {

using engine::SceneObject;
using engine::Transform;

// The lambda keeps its own shared pointer to the image, so the texture lives at least as long as a
// copy of the template does. Each instantiation builds a new figure and camera but draws into that
// same texture, which is the one the answer interface shows when both templates are given the same
// pointer.
engine::Prefab AdventurerTemplate(std::shared_ptr<engine::RenderTexture> cameraImage) {
    return engine::Prefab("Adventurer", [cameraImage](Transform* parent) {
        engine::World& w = engine::World::Current();
        SceneObject* root = art::BuildAdventurer(w, parent);
        root->AddComponent<game::Adventurer>();
        SceneObject* eye = w.CreateObject("AdventurerCamera", &root->transform());
        eye->transform().SetLocalPosition(config::kAdventurerCameraOffset);
        // Offset and target are both in the figure's local space, so their difference is the
        // viewing direction and the camera turns with him. The two must differ, or there is no
        // direction to look along.
        eye->transform().SetLocalRotation(engine::math::LookRotation(config::kAdventurerCameraLookAt - config::kAdventurerCameraOffset));
        auto& camera = eye->AddComponent<engine::Camera>();
        camera.fieldOfView = config::kAdventurerCameraFieldOfView;
        camera.nearClip = config::kCameraNearClip;
        camera.farClip = config::kCameraFarClip;
        camera.depth = -1;
        camera.targetTexture = cameraImage;
        return root;
    });
}

// Fills the controller's template fields first and the state factory last, then adds the two touch
// controls. It creates objects in the current world, so that must already be the game scene's
// world.
void SetupAnswerPhase(game::GameStateManager& controller, SceneObject& mainCamera) {
    engine::World& w = engine::World::Current();
    // One image goes to both the interface and the adventurer templates; with separate images the
    // interface would show a picture that no camera draws.
    auto cameraImage = std::make_shared<engine::RenderTexture>(config::kAdventurerCameraWidth, config::kAdventurerCameraHeight,
                                                               "AdventurerCamera");
    controller.m_map2DTemplate = Map2DTemplate();
    controller.m_answerUITemplate = AnswerMenuTemplate(cameraImage);
    controller.m_adventurerTemplate = AdventurerTemplate(cameraImage);
    SceneObject* location = w.CreateObject("AnswerCameraLocation");
    // The height is added to the map's origin, so it counts from the map's plane and not from
    // world zero: with an origin at y 100 and a maximum of 30, the place is at y 130.
    location->transform().SetPosition(config::kMap2DOrigin + engine::Vec3(0, config::kAnswerCameraMaxHeight, 0));
    auto& view = location->AddComponent<AnswerMapView>();
    view.fieldOfView = config::kCameraFieldOfView;
    view.margin = config::kAnswerMapMargin;
    view.minHeight = config::kAnswerCameraMinHeight;
    view.maxHeight = config::kAnswerCameraMaxHeight;
    view.viewerMaxHeight = config::kAnswerViewerCameraMaxHeight;
    view.mapHeight = config::kMap2DOrigin.y;
    controller.m_answerCameraLocation = location;

    // The route and result voices of the level's guide; the answer interface unloads them too.
    auto& voices = w.CreateObject("RouteVoices")->AddComponent<game::VoiceLoader>();
    voices.m_voiceToLoad = config::kRouteVoices;
    voices.m_isRemoveVoiceOnDestroy = true;
    // Captures nothing and reads the controller's fields when it is called. The message text,
    // fader and exit object are not set here, so they need only be in place by then.
    controller.m_answerStateTemplate = [](game::GameStateManager& g, game::StateManager<game::GameStateManager::States>& sm) {
        return std::make_unique<game::AnswerState>(sm, g.m_messageText, g.m_answerUITemplate, g.m_answerCameraLocation,
                                                   g.m_fader, g.m_exitObject, g.m_adventurerTemplate);
    };

    // Switched on when the level-clear window closes.
    auto& pan = mainCamera.AddComponent<game::TouchCameraControl>();
    pan.m_mapWidth = config::kMapPanWidth;
    pan.m_mapHeight = config::kMapPanHeight;
    pan.m_moveSensitivityX = pan.m_moveSensitivityY = config::kMapPanSensitivity;
    pan.SetEnabled(false);
    auto& zoom = mainCamera.AddComponent<game::PinchZoomer>();
    // The limits are fields of view, so the minimum is the closest zoom and the maximum the
    // widest.
    zoom.m_minValue = config::kMapZoomMinFov;
    zoom.m_maxValue = config::kMapZoomMaxFov;
    zoom.m_wheelZoomStep = config::kMapWheelZoomStep;
    zoom.SetEnabled(false);
}

} // namespace scenes::answer
