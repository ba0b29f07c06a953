/*
 * Builds the in-game canvas and the prefab of the gameover screen. Both follow one pattern: create
 * the objects, add the game component that runs them, and hand it pointers to the parts it drives,
 * so behaviour during play lives in those components. The in-game canvas is built at once in the
 * world passed in, while the gameover screen is a recipe that runs on instantiation in the world
 * current at that moment. The mode badge and the tutorial line are decided from the current
 * LocalData during building, so the game mode has to be set beforehand.
 */
#include "scenes/game/GameInterface.h"

#include "art/MenuArt.h"
#include "art/Palette.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/UIFader.h"
#include "game/gameflow/ControlsHint.h"
#include "game/gameflow/GameoverUI.h"
#include "game/gameflow/InGameUI.h"
#include "game/gameflow/PauseMark.h"
#include "game/foundation/LocalData.h"
#include "game/gameflow/ShownInStates.h"
#include "game/persistence/GameData.h"
#include "game/persistence/TableManager.h"
#include "game/persistence/UIMessageText.h"
#include "scenes/config/Game.h"
#include "scenes/menus/TutorialSubtitle.h"
#include "scenes/style/FittedPlate.h"
#include "scenes/style/Style.h"

#include <algorithm>

namespace scenes::game_scene {

using engine::RectOf;
using engine::SceneObject;
using engine::Vec2;
using Message = game::MessageDataTable::MessageType;
using Mode = game::GameDefine::GameMode;

namespace {

// Inside this namespace the plain names Text and Canvas mean these helper functions, which is why
// the UI types are written with their engine prefix below.
std::string Text(Message type) { return game::TableManager::Instance()->MessageTable().GetMessage(type); }

// A higher sorting order draws on top: the in-game canvas uses 0 and the gameover screen 20, so
// the latter covers the former.
SceneObject* Canvas(engine::World& w, const char* name, engine::Transform* parent, int sortingOrder) {
    SceneObject* root = w.CreateObject(name, parent);
    root->AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return root;
}

using States = game::GameStateManager::States;

// The mode being played, small in the top left corner during play: its icon and its name, on a
// plate as wide as the name needs.
void BuildModeBadge(engine::World& w, SceneObject& ui) {
    // Without local data the badge falls back to the normal mode. The mode and its name are read
    // once here, so a later change of mode does not reach a badge already built.
    const game::LocalData* local = game::GameData::CurrentLocalData();
    const Mode mode = local ? local->GameMode : Mode::Normal;
    const Message row = mode == Mode::Time        ? Message::ModeTimeTrial
                        : mode == Mode::Reverse   ? Message::ModeMirror
                        : mode == Mode::Tutorial  ? Message::ModeTutorial
                        : mode == Mode::Automatic ? Message::ModeNewMaze
                                                  : Message::ModeNormal;
    const float h = config::kModeBadgeHeight, iconSize = h - 12, pad = 10;
    SceneObject* holder = w.CreateObject("ModeBadge", &ui.transform());
    auto& shown = holder->AddComponent<game::ShownInStates>();
    shown.m_states = {States::WaitingForInput, States::Fading, States::Viewing};
    SceneObject* plate = w.CreateObject("Plate", &holder->transform());
    shown.m_content = plate;
    // The name is built first, at the full permitted width, because its preferred width is needed
    // before the plate can be sized; its final rectangle is set further down.
    engine::Text& name = style::StyledLabel(*plate, "Name", Text(row), {0, 0}, {config::kModeBadgeMaxWidth, h},
                                            style::TextRole::Caption, engine::TextAnchor::MiddleLeft);
    // The cap leaves room for the icon and three pads, so the finished plate is never wider than
    // the maximum. With a height of 40 the icon is 28; a name of 100 gets 104, and the plate
    // becomes 10 + 28 + 10 + 104 + 10 = 162.
    const float textWidth = std::min(name.PreferredWidth() + 4, config::kModeBadgeMaxWidth - iconSize - 3 * pad);
    const Vec2 size{pad + iconSize + pad + textWidth + pad, h};
    RectOf(*holder).Set({0, 1}, {0, 1}, {0, 1}, config::kModeBadgeMargin * Vec2(1, -1), size);
    RectOf(*plate).Stretch();
    // The plate's picture is created after the name, so it is moved to the first place among the
    // siblings to be drawn behind it.
    style::BackingPlate(*plate, "Back", {0, 0}, size).gameObject().transform().SetSiblingIndex(0);
    // Positions count from the plate's middle. In the example of 162, the name's centre is at 81 -
    // 10 - 52 = 19 and the icon's at -81 + 10 + 14 = -57, which leaves one pad between them and
    // one at either end.
    RectOf(name.gameObject()).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {size.x / 2 - pad - textWidth / 2, 0}, {textWidth, h});
    engine::Image& icon = style::Picture(*plate, "Icon", {-size.x / 2 + pad + iconSize / 2, 0}, {iconSize, iconSize});
    // Only these three modes have a picture of their own; the others, the tutorial and the new
    // maze among them, show the eye.
    const bool ownIcon = mode == Mode::Normal || mode == Mode::Time || mode == Mode::Reverse;
    icon.sprite = ownIcon ? art::PlayedModeIcon(mode) : art::EyeIcon();
}

// The tutorial's controls line while a viewpoint is viewed: at the top of the screen, below the
// mode badge so that neither covers the other on a narrow screen.
void BuildTutorialControls(engine::World& w, SceneObject& ui) {
    SceneObject* holder = w.CreateObject("TutorialControls", &ui.transform());
    // One margin above the badge, the badge's height and one margin below it: with a margin of 10
    // and a height of 40, the line starts 60 below the top edge.
    const float top = config::kModeBadgeMargin * 2 + config::kModeBadgeHeight;
    // The anchors span the whole width, so the negative width is what is taken off it: one margin
    // on the left and one on the right.
    RectOf(*holder).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * config::kModeBadgeMargin, config::kModeBadgeHeight});
    auto& shown = holder->AddComponent<game::ShownInStates>();
    shown.m_states = {States::Viewing};
    // The fitted line comes back in two parts: its plate goes to the state switch as the content
    // to show, its text to the hint that fills it.
    const style::FittedLine line = style::FittedPlate(*holder, "Plate", style::TextRole::Caption, config::kTutorialControlsPadding);
    shown.m_content = &line.plate.gameObject();
    auto& hint = holder->AddComponent<game::ControlsHint>();
    hint.m_label = &line.text;
    hint.m_separator = "   ";
}

// The pause mark: a dark plate with the two gold bars of "pause", in the top right corner.
void BuildPauseMark(engine::World& w, SceneObject& ui) {
    SceneObject* corner = w.CreateObject("PauseMarkCorner", &ui.transform());
    const Vec2 size{config::kPauseMarkSize, config::kPauseMarkSize};
    RectOf(*corner).Set({1, 1}, {1, 1}, {1, 1}, config::kPauseMarkMargin * Vec2(-1, -1), size);
    engine::Image& plate = style::BackingPlate(*corner, "PauseMark", {0, 0}, size);
    plate.raycastTarget = true; // the control: it takes the finger
    for (float side : {-1.0f, 1.0f}) {
        // Half of the gap plus half of a bar puts each bar's inner edge half a gap from the
        // middle: a gap of 8 and bars 6 wide give centres at -7 and 7, with inner edges at -4 and
        // 4.
        engine::Image& bar = style::Picture(plate.gameObject(), "Bar", {side * (config::kPauseMarkBarGap + config::kPauseMarkBar.x) / 2, 0},
                                            config::kPauseMarkBar);
        bar.color = art::palette::MenuGold;
        // The bars let the finger through to the plate, which is the one control here.
        bar.raycastTarget = false;
    }
    // The component sits on the corner, not on the plate it shows and hides, so its own object
    // stays active while the mark is off.
    auto& mark = corner->AddComponent<game::PauseMark>();
    mark.m_mark = &plate.gameObject();
    plate.gameObject().SetActive(false); // until a touch screen is in use
}

} // namespace

SceneObject* BuildInGameInterface(engine::World& w) {
    SceneObject* ui = Canvas(w, "InGameUI", nullptr, 0);
    ui->SetTag(game::TagDefine::IN_GAME_UI);
    auto& inGame = ui->AddComponent<game::InGameUI>();
    SceneObject* overlay = w.CreateObject("Overlay", &ui->transform());
    RectOf(*overlay).Stretch();
    inGame.m_pauseMenuParent = overlay;
    SceneObject* subtitles = w.CreateObject("Subtitles", &ui->transform());
    RectOf(*subtitles).Stretch();
    inGame.m_textParent = subtitles;
    menus::WireTutorialSubtitle(inGame);

    // Anchored at the bottom centre. The slider drives the fill's rectangle and is set
    // non-interactable, so it serves as a read-out that the player cannot drag.
    SceneObject* gauge = w.CreateObject("Gauge", &ui->transform());
    RectOf(*gauge).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, config::kGaugeBottom}, config::kGaugeSize);
    gauge->AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.55f);
    SceneObject* fillArea = w.CreateObject("Fill", &gauge->transform());
    RectOf(*fillArea).Stretch({3, 3}, {3, 3});
    fillArea->AddComponent<engine::Image>().color = art::palette::MenuGold;
    auto& slider = gauge->AddComponent<engine::Slider>();
    slider.fillRect = &RectOf(*fillArea);
    slider.SetInteractable(false);
    inGame.m_itemGauge = &slider;
    BuildModeBadge(w, *ui);
    BuildPauseMark(w, *ui);
    // Without local data there is no controls line, just as the badge then takes the normal mode.
    if (const game::LocalData* local = game::GameData::CurrentLocalData(); local && local->IsTutorial())
        BuildTutorialControls(w, *ui);
    return ui;
}

// GameoverUI: the panel (Title, Reason, TryAgainButton, GameOverMenuButton) and the fader over it.
engine::Prefab GameoverInterface() {
    return engine::Prefab("GameoverUI", [](engine::Transform* parent) {
        engine::World& w = engine::World::Current();
        SceneObject* root = Canvas(w, "GameoverUI", parent, 20);
        style::DimLayer(*root, "Dim");
        SceneObject* panel = &style::NightPanel(*root, "Panel", {0, 0}, config::kGameoverPanelSize).gameObject();
        style::Styled(style::MessageText(*panel, "Title", Message::Gameover, {0, 130}, {560, 90}, 0, {}),
                      style::TextRole::Title);
        style::Styled(style::MessageText(*panel, "Reason", Message::TimeRanOut, {0, 55}, {560, 60}, 0, {}),
                      style::TextRole::Body);
        auto& ui = root->AddComponent<game::GameoverUI>();
        engine::Ref<game::GameoverUI> self = &ui;
        // Builds one button with its label, click and place in the component's list. The label is
        // given an empty text and a message type, so its words come from the message component.
        // The click listener copies the Ref and the choice because it outlives this builder, and
        // it does nothing once the component is gone.
        auto choice = [&](const char* name, float y, Message label, game::GameoverUI::Choice chosen) -> engine::Button& {
            engine::Button& b = style::Clicks(style::SandButton(*panel, name, {0, y}, config::kGameoverButtonSize));
            style::ButtonLabel(b, "", style::FontSize(style::TextRole::Button))
                .gameObject()
                .AddComponent<game::UIMessageText>()
                .m_messageType = label;
            b.onClick.AddListener([self, chosen] {
                if (self) self->Choose(chosen);
            });
            ui.m_buttons.emplace_back(&b);
            return b;
        };
        engine::Button& again = choice("TryAgainButton", -45, Message::TryAgain, game::GameoverUI::Choice::TryAgain);
        engine::Button& menu = choice("GameOverMenuButton", -140, Message::ToMenu, game::GameoverUI::Choice::ToMenu);
        // Focus starts on trying again, and the back control leads to the menu button, so the
        // screen can be used without a pointer.
        auto& navigator = root->AddComponent<engine::FocusNavigator>();
        navigator.frameColor = art::palette::FocusFrame;
        navigator.firstSelected = &again;
        navigator.backControl = &menu;
        // It fades in from black, and out to black once the player has chosen.
        game::UIFader& fader = style::ScreenFader(*root, false);
        auto* black = fader.gameObject().GetComponent<engine::Image>();
        black->color = engine::Color(0, 0, 0, 1);
        black->raycastTarget = true;
        ui.m_fader = &fader;
        ui.m_fadeDuration = config::kGameoverFadeSeconds;
        return root;
    });
}

} // namespace scenes::game_scene
