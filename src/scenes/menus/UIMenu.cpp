// The flat-screen main menu: the temple picture behind the level pages, the temple's name on its
// plate, the page strip with its arrows, the row of mode and settings buttons (and Quit), arranged
// for the screen by MenuLayout, and the window layer (the mode window, the tips, the settings and the
// question before quitting open there, under the fader).
#include "art/MenuArt.h"
#include "art/Palette.h"
#include "engine/app/Device.h"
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
#include "game/menus/ExclusiveWindow.h"
#include "game/menus/OpenWebButton.h"
#include "game/persistence/UITempleNameText.h"
#include "scenes/config/Menus.h"
#include "scenes/menus/MainMenuTemplates.h"
#include "scenes/menus/MenuLayout.h"
#include "scenes/menus/ProgressWindow.h"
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
constexpr int kBarFontSize = 22;

template <class Variant>
engine::Button& SceneButton(SceneObject& bar, const char* name, Row label, game::SceneTypes scene) {
    engine::Button& b = SandButton(bar, name, {0, 0}, config::kBarButtonSize);
    ButtonMenuText(b, label, kBarFontSize);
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
        CoverParent(bgImage, config::kBackdropFocus);
        auto& background = bg->AddComponent<game::MainMenuBackground>();
        background.m_backgroundImages = {art::TempleBackdrop(0), art::TempleBackdrop(1)};
        background.m_imageTemplate = BackgroundImage();
        background.m_fadeDuration = config::kLevelPageMoveSeconds;

        // The temple's name on its plate (MenuLayout places it, the pages, the arrows and the bar).
        auto& plate = Picture(*canvas, "TitlePlate", {0, 0}, config::kTitlePlateSize);
        plate.type = engine::Image::Type::Sliced;
        plate.sprite = art::TitlePlate(0);
        engine::Text& name = Label(plate.gameObject(), "TempleName", "", {0, 0}, {0, 0}, 40, art::palette::Sand);
        engine::RectOf(name.gameObject()).Stretch({20, 7}, {20, 7});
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
        engine::Button& prev = Clicks(SandButton(*canvas, "PreviousPage", {0, 0}, config::kPageArrowSize));
        ButtonLabel(prev, "\u25C0", 30);
        engine::Button& next = Clicks(SandButton(*canvas, "NextPage", {0, 0}, config::kPageArrowSize));
        ButtonLabel(next, "\u25B6", 30);
        snap.PrevButton = &prev.gameObject();
        snap.NextButton = &next.gameObject();
        root.m_leftArrow = &prev.gameObject();
        root.m_rightArrow = &next.gameObject();

        // The row of modes and settings (and the way out, where the game is a program of its own).
        SceneObject* bar = Box(*canvas, "ButtonBar", {0, 0}, {0, 0});
        engine::Button& tutorial = SceneButton<game::TutorialButton>(*bar, "TutorialButton", Row::Training,
                                                                     game::SceneTypes::Game);
        SceneButton<game::RandomButton>(*bar, "RandomButton", Row::Random, game::SceneTypes::LoadGame);
        SceneButton<game::AutoMazeButton>(*bar, "AutoMazeButton", Row::Generate, game::SceneTypes::Game);
        SceneButton<game::EndlessModeButton>(*bar, "EndlessButton", Row::Endless, game::SceneTypes::Game);
        SceneButton<game::ChangeSceneButton>(*bar, "EditorButton", Row::Editor, game::SceneTypes::Editor);
        engine::Button& progress = ProgressBarButton(*bar, config::kBarButtonSize, kBarFontSize);
        engine::Button& settings = Clicks(SandButton(*bar, "SettingsButton", {0, 0}, config::kBarButtonSize));
        ButtonMenuText(settings, Row::Config, kBarFontSize);
        if (!config::kWebAddress.empty()) {
            engine::Button& web = SandButton(*bar, "WebButton", {0, 0}, config::kBarButtonSize);
            ButtonMenuText(web, Row::PrivacyPolicy, kBarFontSize);
            auto& open = web.gameObject().AddComponent<game::OpenWebButton>();
            open.m_url = std::string(config::kWebAddress);
            OnClickCalls(web, open);
        }
        engine::Button* quit = nullptr;
        // Quit, and Escape's "Quit the game?", only where a game may end itself (not a phone, not a page).
        if (engine::Device::CanQuit()) {
            quit = &Clicks(SandButton(*bar, "QuitButton", {0, 0}, config::kBarButtonSize));
            ButtonMenuText(*quit, Row::Quit, kBarFontSize);
        }

        // Windows open here, under the fader; the tips window's tutorial button goes back to the bar.
        SceneObject* layer = Fill(*canvas, "WindowLayer");
        game::UIFader& fader = ScreenFader(*layer, true);
        engine::Ref<SceneObject> layerRef = layer;
        auto opens = [layerRef](engine::Prefab (*window)()) {
            return [layerRef, window] {
                if (!layerRef || game::ExclusiveWindow::IsOneOpen()) return;
                if (SceneObject* win = World::Current().Instantiate(window(), &layerRef->transform()))
                    win->transform().SetAsFirstSibling();
            };
        };
        settings.onClick.AddListener(opens(SettingsWindowTemplate));
        progress.onClick.AddListener(opens(ProgressWindowTemplate));
        if (quit) {
            quit->onClick.AddListener(opens(QuitWindowTemplate));
            navigator.backControl = quit; // Escape in the menu asks whether to quit
        }
        root.m_referenceData.Fader = &fader;
        root.m_referenceData.WindowParent = layer;

        auto& layout = canvas->AddComponent<MenuLayout>();
        layout.canvas = canvas->GetComponent<engine::Canvas>();
        layout.plate = &engine::RectOf(plate.gameObject());
        layout.view = &engine::RectOf(*view);
        layout.previous = &engine::RectOf(prev.gameObject());
        layout.next = &engine::RectOf(next.gameObject());
        layout.bar = &engine::RectOf(*bar);
        for (int i = 0; i < bar->transform().ChildCount(); ++i)
            layout.barButtons.emplace_back(&engine::RectOf(bar->transform().GetChild(i)->gameObject()));
        layout.pages = &root;
        layout.Apply();

        auto& menu = canvas->AddComponent<game::MainMenu>();
        menu.m_firstTimeTipsWindowTemplate = TipsWindowTemplate();
        menu.m_windowSpawnTarget = layer;
        menu.m_fader = &fader;
        menu.m_tutorialButton = &tutorial.gameObject();
        return canvas;
    });
}

} // namespace scenes::menus
