// The title, the main menu and the loading scene. The editor's scene is the editor's.
#include "art/MenuArt.h"
#include "art/Palette.h"
#include "art/RoomModel.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/devicecamera/GyroCamera.h"
#include "game/foundation/UIFader.h"
#include "game/maze/RoomGeometry.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UIImageEntryAnimation.h"
#include "game/menus/UILevelTitleText.h"
#include "game/menus/UILoadCountdown.h"
#include "game/menus/UITextEntryAnimation.h"
#include "game/menus/UITitleStartText.h"
#include "game/persistence/BgmStarter.h"
#include "game/persistence/SoundManager.h"
#include "game/persistence/TableManager.h"
#include "game/persistence/VoiceLoader.h"
#include "scenes/Scenes.h"
#include "scenes/config/Game.h"
#include "scenes/config/Menus.h"
#include "scenes/menus/MainMenuTemplates.h"
#include "scenes/style/Style.h"
#include "scenes/menus/ViewerMenuRoom.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::World;
using namespace menus;
using namespace style;

// Only a main camera gets the tag. No position is set here, so a caller that needs one sets it
// afterwards, as the main menu does.
SceneObject* MenuCamera(const char* name, bool isMain, engine::Transform* parent = nullptr) {
    SceneObject* cam = World::Current().CreateObject(name, parent);
    if (isMain) cam->SetTag(engine::Camera::kMainTag);
    cam->AddComponent<engine::Camera>().background = art::palette::MenuNight;
    return cam;
}

// Not a raycast target, so the picture behind everything doesn't take presses meant for the start
// mark.
engine::Image& Backdrop(SceneObject& canvas, int variant) {
    auto& img = Fill(canvas, "Background")->AddComponent<engine::Image>();
    img.sprite = art::TempleBackdrop(variant);
    img.raycastTarget = false;
    return img;
}

// The caller decides how long the voices last: true ties them to the loader's object, as for the
// prepare voices under the countdown, while false leaves them loaded after it is gone.
void LoadVoices(SceneObject& o, const std::vector<game::VoiceLoader::LoadData>& voices, bool removeOnDestroy) {
    auto& loader = o.AddComponent<game::VoiceLoader>();
    loader.m_voiceToLoad = voices;
    loader.m_isSetCharaIDFromLevel = false;
    loader.m_isRemoveVoiceOnDestroy = removeOnDestroy;
}

// The ring closes as the count runs down (from empty at the start).
class CountdownRingFill : public engine::Component {
protected:
    // Reads the countdown and writes the image on its own object, so it belongs on the ring beside
    // both; with either absent the frame is skipped.
    void Update() override {
        auto* countdown = gameObject().GetComponent<game::UILoadCountdown>();
        auto* ring = gameObject().GetComponent<engine::Image>();
        if (!countdown || !ring) return;
        const game::Timer& t = countdown->CountdownTimer();
        // The fill is the timer's share of its duration: 1 second of 4 gives 0.25, a quarter of
        // the ring. A duration of zero gives a full ring instead of a division by zero.
        ring->fillAmount = t.Duration() > 0 ? t.CurrentTime() / t.Duration() : 1.0f;
    }
};

} // namespace

void BuildTitleScene(engine::Scene&) {
    World& w = World::Current();
    MenuCamera("Main Camera", true);
    SceneObject* canvas = w.CreateObject("Title");
    canvas->AddComponent<engine::Canvas>();
    auto& navigator = canvas->AddComponent<engine::FocusNavigator>();
    navigator.frameColor = art::palette::FocusFrame;
    Backdrop(*canvas, 1);
    engine::Text& name = Label(*canvas, "Name", "Waymark", {0, 150}, {1000, 170}, 128, art::palette::MenuGold);
    name.gameObject().AddComponent<engine::Outline>().effectDistance = {3, -3};

    // The start mark: it fades in, then a click (or Return) opens the main menu.
    engine::Text& start = Label(*canvas, "StartText", "\u25B6", {0, -150}, {180, 120}, 84, art::palette::Sand);
    start.raycastTarget = true;
    auto& entry = start.gameObject().AddComponent<game::UITextEntryAnimation>();
    entry.SetupTypes(false, false, true);
    entry.m_duration = config::kTitleStartEntrySeconds;
    entry.m_waitDuration = config::kTitleStartEntryWait;
    entry.m_isOnStart = true;
    auto& startText = start.gameObject().AddComponent<game::UITitleStartText>();
    auto& button = start.gameObject().AddComponent<engine::Button>();
    navigator.firstSelected = &button;
    // The listener keeps a Ref and tests it on each click, so a click that comes after the
    // component has gone does nothing.
    engine::Ref<game::UITitleStartText> r = &startText;
    button.onClick.AddListener([r] {
        if (r) r->OnClick();
    });
    startText.m_fader = &ScreenFader(*canvas, true);
}

// Builds neither menu itself: the decider is handed the gaze and both templates, the flat one and
// the viewer's. The camera has to exist first, as the gaze is built on it.
void BuildMainMenuScene(engine::Scene&) {
    World& w = World::Current();
    // The camera turns with the view in the viewer's room (the flat menu covers whatever it sees).
    SceneObject* cam = MenuCamera("Main Camera", true);
    cam->transform().SetLocalPosition({0, game::room::kEyeHeight, 0});
    cam->AddComponent<game::GyroCamera>();
    art::ApplyTempleAtmosphere(engine::Renderer::Of(w), cam->GetComponent<engine::Camera>());
    SceneObject* gaze = menus::BuildMenuGaze(w, *cam);
    SceneObject* menu = w.CreateObject("Menu");
    auto& decider = menu->AddComponent<game::MenuDecider>();
    decider.m_viewerGaze = gaze;
    decider.m_UIMenuTemplate = menus::UIMenuTemplate();
    decider.m_3DMenuTemplate = menus::ViewerMenuTemplate();
    menu->AddComponent<game::BgmStarter>().m_bgmToPlay = game::SoundManager::BGMType::Menu;
    // The mode buttons' start voices play while the menu fades out: they stay for the run.
    game::SoundManager* sound = game::SoundManager::Instance();
    // One voice, StartGame0_0, stands for the whole list: if it is loaded the rest is taken to be,
    // so coming back to the menu makes no second loader. Without a sound manager nothing is
    // loaded.
    if (sound && !sound->IsVoiceLoaded(game::SoundManager::VoiceType::StartGame0_0))
        LoadVoices(*w.CreateObject("StartVoices"), config::kStartVoices, false);
}

// Works as a chain: the ring's entry animation starts by itself, its end starts the countdown, and
// the countdown holds the fader. Two root objects keep the parts with different lifetimes apart.
void BuildLoadGameScene(engine::Scene&) {
    World& w = World::Current();
    // The level's name is a menu text: loaded already when the menu led here, not from --scene.
    if (game::TableManager* tables = game::TableManager::Instance(); tables && !tables->MenuTextTable()) tables->LoadMenuText();
    // The countdown's own tree goes once the game has taken over; the fader stays with the game.
    SceneObject* canvas = w.CreateObject("Countdown");
    canvas->AddComponent<engine::Canvas>();
    // Under the canvas, the camera goes away with the countdown's tree; untagged, it does not pass
    // for the main camera.
    MenuCamera("LoadingCamera", false, &canvas->transform());
    LoadVoices(*canvas, config::kPrepareVoices, true);
    Backdrop(*canvas, 0);
    DimLayer(*canvas, "Dim").raycastTarget = false;
    engine::Text& title = Label(*canvas, "LevelTitle", "", {0, 250}, {900, 80}, 56, art::palette::MenuGold);
    title.gameObject().AddComponent<game::UILevelTitleText>().m_messageType = game::MenuTextTable::MessageType::PreLevel;
    MessageText(*canvas, "LoadMessage", game::MessageDataTable::MessageType::LoadMessage, {0, -250}, {900, 60}, 32, art::palette::Sand);

    auto& ring = Picture(*canvas, "CountdownRing", {0, 0}, {300, 300});
    ring.sprite = art::CountdownRing();
    // A radial fill is what makes fillAmount draw part of the circle; without it the values from
    // CountdownRingFill would not show as a closing ring.
    ring.type = engine::Image::Type::Filled;
    ring.fillMethod = engine::Image::FillMethod::Radial360;
    Label(ring.gameObject(), "Number", "", {0, 0}, {240, 200}, 150, art::palette::Sand);
    auto& countdown = ring.gameObject().AddComponent<game::UILoadCountdown>();
    countdown.m_duration = config::kLoadCountdownSeconds;
    countdown.m_maxDisplayDuration = config::kLoadCountdownMaxDisplay;
    auto& entry = ring.gameObject().AddComponent<game::UIImageEntryAnimation>();
    entry.SetupTypes(false, true, true);
    entry.m_location = {0.3f, 0.3f};
    entry.m_duration = 0.5f;
    entry.m_easyType = engine::EaseType::EaseOutCubic;
    entry.m_isOnStart = true;
    // The count waits for the ring to arrive: the entry lasts half a second, and its end calls
    // StartUpdate. Nothing else in this builder starts the count.
    engine::Ref<game::UILoadCountdown> c = &countdown;
    entry.m_onEntryEnd.AddListener([c] {
        if (c) c->StartUpdate();
    });
    ring.gameObject().AddComponent<CountdownRingFill>();

    SceneObject* faderCanvas = w.CreateObject("FaderCanvas");
    // A root of its own, so it outlives the countdown's tree; the high sorting order is there to
    // put the fade above the countdown's canvas.
    faderCanvas->AddComponent<engine::Canvas>().sortingOrder = 100;
    countdown.m_fader = &ScreenFader(*faderCanvas, true);
}


} // namespace scenes
