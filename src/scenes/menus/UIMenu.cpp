// The flat-screen main menu: the temple picture behind the level pages, the temple's name on its
// plate, the page strip with its arrows, the row of mode and settings buttons, and the window layer
// (the mode window, the tips and the settings open there, under the fader).
#include "art/MenuArt.h"
#include "art/Palette.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/UIFader.h"
#include "game/menus/ChangeSceneButton.h"
#include "game/menus/HorizontalScrollSnap.h"
#include "game/menus/LevelButtonRoot.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MainMenuBackground.h"
#include "game/menus/OpenWebButton.h"
#include "game/persistence/UITempleNameText.h"
#include "scenes/config/Menus.h"
#include "scenes/menus/MainMenuTemplates.h"
#include "scenes/style/Style.h"

namespace scenes::menus {

using namespace style;
namespace {

using engine::SceneObject;
using engine::World;
using Row = game::MenuTextTable::MessageType;

template <class C> void OnClickCalls(engine::Button& b, C& component) {
    engine::Ref<C> r = &component;
    b.onClick.AddListener([r] {
        if (r) r->OnClick();
    });
}

// A bottom-row button that fades out to a scene, set up by its variant.
template <class Variant>
engine::Button& SceneButton(SceneObject& bar, const char* name, float x, Row label, game::SceneTypes scene) {
    engine::Button& b = SandButton(bar, name, {x, 0}, {196, 62});
    ButtonMenuText(b, label, 22);
    auto& v = b.gameObject().AddComponent<Variant>();
    v.m_sceneToLoad = scene;
    v.m_fadeDuration = game::GameDefine::FADE_DURATION;
    OnClickCalls(b, v);
    return b;
}

engine::Prefab BackgroundImage() {
    return engine::Prefab("IncomingBackground", [](engine::Transform* parent) {
        SceneObject* o = World::Current().CreateObject("IncomingBackground", parent);
        engine::RectOf(*o).Stretch();
        o->AddComponent<engine::Image>().raycastTarget = false;
        return o;
    });
}

} // namespace

engine::Prefab UIMenuTemplate() {
    return engine::Prefab("UIMenu", [](engine::Transform* parent) {
        World& w = World::Current();
        SceneObject* canvas = w.CreateObject("UIMenu", parent);
        canvas->AddComponent<engine::Canvas>();
        auto& navigator = canvas->AddComponent<engine::FocusNavigator>();
        navigator.frameColor = art::palette::FocusFrame;

        // The temple at night, cross-fading page by page.
        SceneObject* bg = Fill(*canvas, "Background");
        auto& bgImage = bg->AddComponent<engine::Image>();
        bgImage.raycastTarget = false;
        auto& background = bg->AddComponent<game::MainMenuBackground>();
        background.m_backgroundImages = {art::TempleBackdrop(0), art::TempleBackdrop(1)};
        background.m_imageTemplate = BackgroundImage();
        background.m_fadeDuration = config::kLevelPageMoveSeconds;

        // The temple's name on its plate.
        auto& plate = Picture(*canvas, "TitlePlate", {0, 304}, {560, 84});
        plate.type = engine::Image::Type::Sliced;
        plate.sprite = art::TitlePlate(0);
        engine::Text& name =
            Label(plate.gameObject(), "TempleName", "", {0, 0}, {520, 70}, 40, art::palette::Sand);
        name.gameObject().SetTag(game::TagDefine::UI_MESSAGE_TEXT);
        auto& templeName = name.gameObject().AddComponent<game::UITempleNameText>();

        // The page strip in its view: the view's pivot is its left edge, where page 0 starts.
        SceneObject* view = w.CreateObject("LevelView", &canvas->transform());
        engine::RectOf(*view).Set({0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {0, 24}, {0, 450});
        view->AddComponent<engine::Image>().color = {0, 0, 0, 0}; // catches the drags between buttons
        view->AddComponent<engine::RectMask>();
        auto& scroll = view->AddComponent<engine::ScrollRect>();
        scroll.vertical = false;
        scroll.inertia = false;
        scroll.movementType = engine::ScrollRect::MovementType::Clamped;
        SceneObject* strip = w.CreateObject("LevelStrip", &view->transform());
        engine::RectOf(*strip).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                   {config::kLevelPageWidth, 450});
        scroll.content = &engine::RectOf(*strip);
        auto& snap = view->AddComponent<game::HorizontalScrollSnap>();
        snap.m_scrollDuration = config::kPageScrollSeconds;
        snap.FastSwipeThreshold = config::kPageFastSwipeThreshold;
        auto& root = strip->AddComponent<game::LevelButtonRoot>();
        root.m_background = &background;
        root.m_titleText = &templeName;
        root.m_titleBackground = &plate;
        root.m_titleBackgroundsSprites = {art::TitlePlate(0), art::TitlePlate(1)};
        root.m_moveDuration = config::kLevelPageMoveSeconds;
        root.m_buttonManagerTemplate = LevelPageTemplate();
        root.m_pageWidth = config::kLevelPageWidth;
        engine::Ref<game::LevelButtonRoot> rootRef = &root;
        snap.m_onPageChangeEvent.AddListener([rootRef] {
            if (rootRef) rootRef->OnPageChange();
        });

        // The arrows toward the other pages.
        engine::Button& prev = Clicks(SandButton(*canvas, "PreviousPage", {-606, 24}, {54, 120}));
        ButtonLabel(prev, "\u25C0", 30);
        engine::Button& next = Clicks(SandButton(*canvas, "NextPage", {606, 24}, {54, 120}));
        ButtonLabel(next, "\u25B6", 30);
        snap.PrevButton = &prev.gameObject();
        snap.NextButton = &next.gameObject();
        root.m_leftArrow = &prev.gameObject();
        root.m_rightArrow = &next.gameObject();

        // The row of modes and settings.
        SceneObject* bar = Box(*canvas, "ButtonBar", {0, -300}, {1240, 70});
        engine::Button& tutorial = SceneButton<game::TutorialButton>(*bar, "TutorialButton", -510,
                                                                     Row::Training, game::SceneTypes::Game);
        SceneButton<game::RandomButton>(*bar, "RandomButton", -306, Row::Random, game::SceneTypes::LoadGame);
        SceneButton<game::AutoMazeButton>(*bar, "AutoMazeButton", -102, Row::Generate,
                                          game::SceneTypes::Game);
        engine::Button& endless = SceneButton<game::EndlessModeButton>(*bar, "EndlessButton", 102,
                                                                       Row::Training, game::SceneTypes::Game);
        Label(endless.gameObject(), "Endless", "\u221E", {-80, 16}, {28, 28}, 22,
              art::palette::MenuInk); // the tutorial without end
        SceneButton<game::ChangeSceneButton>(*bar, "EditorButton", 306, Row::Editor,
                                             game::SceneTypes::Editor);
        engine::Button& settings = Clicks(SandButton(*bar, "SettingsButton", {510, 0}, {196, 62}));
        ButtonMenuText(settings, Row::Config, 22);

        // Windows open here, under the fader; the tips window's tutorial button goes back to the bar.
        SceneObject* layer = Fill(*canvas, "WindowLayer");
        game::UIFader& fader = ScreenFader(*layer, true);
        engine::Ref<SceneObject> layerRef = layer;
        settings.onClick.AddListener([layerRef] {
            if (!layerRef || World::Current().FindWithTag(game::TagDefine::WINDOW)) return;
            if (SceneObject* win =
                    World::Current().Instantiate(SettingsWindowTemplate(), &layerRef->transform()))
                win->transform().SetAsFirstSibling();
        });
        root.m_referenceData.Fader = &fader;
        root.m_referenceData.WindowParent = layer;

        if (!config::kWebAddress.empty()) {
            engine::Button& web = SandButton(*canvas, "WebButton", {560, 304}, {120, 52});
            ButtonMenuText(web, Row::PrivacyPolicy, 18);
            auto& open = web.gameObject().AddComponent<game::OpenWebButton>();
            open.m_url = std::string(config::kWebAddress);
            OnClickCalls(web, open);
        }

        auto& menu = canvas->AddComponent<game::MainMenu>();
        menu.m_firstTimeTipsWindowTemplate = TipsWindowTemplate();
        menu.m_windowSpawnTarget = layer;
        menu.m_fader = &fader;
        menu.m_tutorialButton = &tutorial.gameObject();
        return canvas;
    });
}

} // namespace scenes::menus
