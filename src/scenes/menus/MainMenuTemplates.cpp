/*
 * Builds the menu's windows, level pages and level buttons in code. Each template function returns
 * a prefab whose builder creates the objects under the given parent and hands back the root. The
 * windows start from MakeWindow, which gives a dimmed root, a focus scope and a panel; the builder
 * then fills the panel and names the control that "back" presses. Presses travel from a button's
 * onClick to a component on the same object or to the window's closing. The listeners hold
 * engine::Ref handles and test them first, because a window can be gone by the time one runs.
 */
#include "scenes/menus/MainMenuTemplates.h"

#include "art/MenuArt.h"
#include "art/Palette.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/TransformExtension.h"
#include "game/foundation/UIFader.h"
#include "game/menus/ChangeSceneButton.h"
#include "game/menus/CompletionIcon.h"
#include "game/menus/HorizontalScrollSnap.h"
#include "game/menus/LanguageMenu.h"
#include "game/menus/LevelButtonRoot.h"
#include "game/menus/LevelSelectButton.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MainMenuBackground.h"
#include "game/menus/ExclusiveWindow.h"
#include "game/menus/ModeDescriptionButton.h"
#include "game/menus/OpenWebButton.h"
#include "game/menus/TimeSettingButton.h"
#include "game/menus/UIImageEntryAnimation.h"
#include "game/menus/UILevelTitleText.h"
#include "game/menus/UIMenuWindowBase.h"
#include "game/menus/AccessibilityTextTable.h"
#include "game/menus/VolumeSettings.h"
#include "game/persistence/GameData.h"
#include "game/persistence/UITempleNameText.h"
#include "scenes/config/Accessibility.h"
#include "scenes/config/Menus.h"
#include "scenes/menus/AccessibilityWindow.h"
#include "scenes/menus/MenuWindow.h"
#include "scenes/menus/RebuildOnTurn.h"
#include "scenes/style/SliderTrack.h"
#include "scenes/style/Style.h"
#include "scenes/walk/CheckChoiceRow.h"
#include "scenes/walk/LevelBestScore.h"

namespace scenes::menus {

using namespace style;
namespace {

using engine::SceneObject;
using engine::World;
using game::GameDefine;
using Row = game::MenuTextTable::MessageType;

// The order matters: the level button's icons and the mode window's names, labels and descriptions
// are matched to these modes by index.
constexpr GameDefine::GameMode kModes[] = {GameDefine::GameMode::Normal, GameDefine::GameMode::Time,
                                           GameDefine::GameMode::Reverse};

} // namespace

// Places the button's centre 34 in from the panel's right and top edges. At 52 wide that leaves a
// margin of 8: on an 820 x 500 panel the centre is {376, 216} and the right edge 402 of 410.
engine::Button& CornerClose(SceneObject& panel, Vec2 panelSize) {
    engine::Button& b = Clicks(SandButton(panel, "CloseButton", {panelSize.x / 2 - 34, panelSize.y / 2 - 34}, {52, 52}));
    ButtonLabel(b, "\u00D7", 40);
    return b;
}

namespace {
// A window's panel arrives: it grows from a little smaller. (No fade: a fade writes every
// graphic's colour, and the windows' controls set their own to show their state.) Until it has, a
// clear shield over the window takes the pointer, so a press cannot land on a control that is
// still moving (the release would miss it).
void OpensWithEntry(SceneObject& root, SceneObject& panel) {
    // The entry animation sits on the panel alone, so the root's dim layer covers the screen at
    // full size from the start. Here m_location carries the starting scale, not a position.
    auto& entry = panel.AddComponent<game::UIImageEntryAnimation>();
    entry.SetupTypes(false, true, false);
    entry.m_location = {config::kWindowOpenScale, config::kWindowOpenScale};
    entry.m_duration = config::kWindowOpenSeconds;
    entry.m_easyType = engine::EaseType::EaseOutCubic;
    entry.m_isOnStart = true;
    // The shield hangs under the root, not the panel, so it fills the window whatever the panel's
    // scale. It has to be created after the panel to lie over it, which is why MakeWindow makes
    // the panel first. Controls belong on the panel: one added to the root later would lie above
    // the shield.
    SceneObject* shield = World::Current().CreateObject("OpeningShield", &root.transform());
    engine::RectOf(*shield).Stretch();
    shield->AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0);
    // The window may be closed before the entry ends, and the shield goes with it; the handle is
    // then empty and the listener does nothing.
    engine::Ref<SceneObject> ref = shield;
    entry.m_onEntryEnd.AddListener([ref] {
        if (ref) World::Current().Destroy(ref.Get());
    });
}

} // namespace

// Makes the common frame of a window: a root that fills the parent and dims it, with the panel
// centred at `at`. `tagged` adds both the window tag and ExclusiveWindow. The room asked of
// FitsScreen counts the offset twice, since a panel moved off centre needs that much more of a
// centred area: 820 x 500 at {0, 10} asks for 820 x 520, plus kWindowRoom.
WindowFrame MakeWindow(engine::Transform* parent, const char* name, bool tagged, const char* panelName, Vec2 at, Vec2 size) {
    SceneObject* root = World::Current().CreateObject(name, parent);
    engine::RectOf(*root).Stretch();
    if (tagged) {
        root->SetTag(game::TagDefine::WINDOW);
        root->AddComponent<game::ExclusiveWindow>();
    }
    root->AddComponent<engine::Image>().color = art::palette::WindowDim;
    auto& scope = root->AddComponent<engine::FocusScope>();
    SceneObject* panel = &NightPanel(*root, panelName, at, size).gameObject();
    OpensWithEntry(*root, *panel);
    // Below the temple's name, drawn smaller where the screen has too little room.
    FitsScreen(*root, size + 2.0f * glm::abs(at) + config::kWindowRoom, config::kMenuMargin + TextRoom(config::kTitlePlateSize.y));
    // Callers unpack this by position as root, scope, panel, so the order must stay. The scope is
    // passed on by reference: what they set on it reaches the component on the root.
    return {root, scope, panel};
}

// Ties a window's life to its close button in two steps: the press calls Close(), and only when
// the closing has ended does m_onCloseEnd destroy the object. That object is the one `window` sits
// on, so the component must be added to the window's root; on the panel it would leave the dim
// layer behind.
game::UIMenuWindowBase& ClosingWindow(game::UIMenuWindowBase& window, engine::Button& close) {
    window.m_closeDuration = config::kWindowCloseSeconds;
    engine::Ref<SceneObject> self = &window.gameObject();
    window.m_onCloseEnd.AddListener([self] {
        if (self) World::Current().Destroy(self.Get());
    });
    engine::Ref<game::UIMenuWindowBase> w = &window;
    close.onClick.AddListener([w] {
        if (w) w->Close();
    });
    return window;
}

namespace {

// Makes a prefab for one description. The row is captured by value, as the builder runs later,
// when this call's argument no longer exists.
engine::Prefab DescriptionPanel(Row row) {
    return engine::Prefab("ModeDescription", [row](engine::Transform* parent) {
        SceneObject* root = World::Current().CreateObject("ModeDescription", parent);
        engine::RectOf(*root).Stretch();
        auto& img = root->AddComponent<engine::Image>();
        img.sprite = art::Panel();
        img.type = engine::Image::Type::Sliced;
        // A tap on the panel puts it away.
        auto& b = root->AddComponent<engine::Button>();
        engine::Ref<SceneObject> self = root;
        b.onClick.AddListener([self] {
            if (self) World::Current().Destroy(self.Get());
        });
        // The zero position and size are placeholders: the Stretch below makes the text fill the
        // panel, less 24 at the sides and 8 at top and bottom.
        engine::Text& t = MenuText(*root, "Description", row, {0, 0}, {0, 0}, 24, art::palette::Sand);
        engine::RectOf(t.gameObject()).Stretch({24, 8}, {24, 8});
        return root;
    });
}

} // namespace

engine::Prefab LevelButtonTemplate() {
    return engine::Prefab("LevelButton", [](engine::Transform* parent) {
        SceneObject* root = World::Current().CreateObject("LevelButton", parent);
        // The same 262 x 186 as a slot of LevelPageTemplate; change the two together.
        engine::RectOf(*root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {262, 186});
        auto& face = root->AddComponent<engine::Image>();
        face.sprite = art::Panel();
        face.type = engine::Image::Type::Sliced;
        auto& button = root->AddComponent<engine::Button>();
        button.colors.highlightedColor = {1.0f, 0.92f, 0.75f, 1};
        auto& level = root->AddComponent<game::LevelSelectButton>();
        level.m_messageType = Row::PreLevel;
        // This only stores a prefab; no mode window is built until one is opened from it.
        level.m_windowTemplate = ModeWindowTemplate();
        // The "not yet" pictures, in the order of kModes. The loop further down fills m_modeIcons
        // in the same order, so an index means the same mode in both lists.
        for (GameDefine::GameMode m : kModes)
            level.m_itemIcons.push_back(art::ModeIcon(m, false));
        root->SetTag(game::TagDefine::UI_MESSAGE_TEXT); // its name follows the language
        engine::Ref<game::LevelSelectButton> self = &level;
        button.onClick.AddListener([self] {
            if (self) self->OnClick();
        });
        // One icon per mode (completed pictures; the button swaps in the "not yet" ones).
        SceneObject* icons = Box(*root, "Icons", {0, config::kLevelIconsY}, {180, 44});
        // The centres fall at -56, 0 and 56; with icons 40 wide that leaves 16 between neighbours
        // and keeps the row inside its 180-wide box.
        for (int k = 0; k < 3; ++k) {
            engine::Image& icon = Picture(*icons, "ModeIcon", {-56.0f + 56.0f * k, 0}, {40, 40});
            icon.sprite = art::ModeIcon(kModes[k], true);
            level.m_modeIcons.push_back(&icon);
        }
        // The eye beside the number of viewpoints; the level's name.
        Picture(*root, "Eye", {-28, 2}, {44, 28}).sprite = art::EyeIcon();
        // This text and the level's name start empty; the level component is given both so that it
        // can reach them.
        level.m_viewCountText = &Label(*root, "ViewCount", "", {26, 2}, {60, 40}, 30, art::palette::Sand,
                                       engine::TextAnchor::MiddleLeft);
        level.m_nameText = &Label(*root, "LevelName", "", {0, 54}, {240, 46}, 30, art::palette::MenuGold);
        walk::AddBestWalkScore(*root); // under the icons, once the level was walked
        return root;
    });
}

// One page of the level strip, with its pivot on the left edge. The positions and sizes given here
// are starting values: MenuLayout sets them again for the canvas. It takes every direct child of
// an object with a LevelButtonManager for a slot, so other decoration must not hang directly under
// the page.
engine::Prefab LevelPageTemplate() {
    return engine::Prefab("LevelPage", [](engine::Transform* parent) {
        SceneObject* page = World::Current().CreateObject("LevelPage", parent);
        engine::RectOf(*page).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0},
                                  {config::kLevelPageWidth, 440});
        auto& manager = page->AddComponent<game::LevelButtonManager>();
        manager.m_buttonTemplate = LevelButtonTemplate();
        // Eight slots: two rows of four.
        for (int i = 0; i < GameDefine::LEVEL_COUNT_PER_PAGE; ++i) {
            SceneObject* slot = World::Current().CreateObject("Slot", &page->transform());
            // Measured from the page's left edge, where the slots are anchored: 190, 490, 790 and
            // 1090, which leaves 38 between slots 262 wide. MenuLayout counts from the same edge,
            // so the anchor must stay.
            const float x = 190.0f + 300.0f * static_cast<float>(i % 4);
            // The first four slots form the upper row, the rest the lower; 210 between centres
            // leaves 24 between slots 186 high.
            const float y = i < 4 ? 105.0f : -105.0f;
            engine::RectOf(*slot).Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {x, y}, {262, 186});
        }
        return page;
    });
}

engine::Prefab ModeWindowTemplate() {
    return engine::Prefab("ModeWindow", [](engine::Transform* parent) {
        const Vec2 size{820, 500};
        const auto [root, scope, panel] = MakeWindow(parent, "ModeWindow", true, "Panel", {0, 10}, size);
        engine::Text& title = Label(*panel, "LevelTitle", "", {0, 200}, {600, 56}, 40, art::palette::MenuGold);
        title.gameObject().AddComponent<game::UILevelTitleText>().m_messageType = Row::PreLevel;

        // One holder serves all three help buttons. It spans -240 to -130, just inside the panel's
        // lower edge at -250 and below the last mode button, which ends at -117.
        SceneObject* holder = Box(*panel, "DescriptionHolder", {0, -185}, {760, 110});
        World::Current().CreateObject("Anchor", &holder->transform());
        const char* names[] = {"NormalButton", "TimeButton", "ReverseButton"};
        const char* helpNames[] = {"NormalHelp", "TimeHelp", "ReverseHelp"};
        // Matched to kModes by index; note that the Reverse mode is shown under the Extra texts.
        const Row labels[] = {Row::Normal, Row::TimeTraial, Row::Extra};
        const Row descriptions[] = {Row::NormalDescription, Row::TimeTraialDescription,
                                    Row::ExtraDescription};
        for (int k = 0; k < 3; ++k) {
            // The rows lie at 105, 13 and -79, so buttons 76 high have 16 between them. The mode
            // button, its completion icon and its help button share the same y.
            const float y = 105.0f - 92.0f * static_cast<float>(k);
            // Not wrapped in Clicks, unlike the help button, as that is meant for buttons whose
            // own component makes no sound.
            engine::Button& b = SandButton(*panel, names[k], {-110, y}, {380, 76});
            ButtonMenuText(b, labels[k], 32);
            auto& mode = b.gameObject().AddComponent<game::MainMenuGameMode>();
            mode.m_mode = kModes[k];
            mode.m_sceneToLoad = game::SceneTypes::LoadGame;
            mode.m_fadeDuration = game::GameDefine::FADE_DURATION;
            mode.m_startVoiceTypeCount = config::kStartVoiceTypeCount;
            engine::Ref<game::MainMenuGameMode> m = &mode;
            b.onClick.AddListener([m] {
                if (m) m->OnClick();
            });
            if (k == 0) scope.firstSelected = &b;
            auto& icon = Picture(*panel, "CompletionIcon", {130, y}, {58, 58});
            // The icon starts as not completed; the component beside it receives the completed
            // picture and the mode it stands for.
            icon.sprite = art::ModeIcon(kModes[k], false);
            auto& completion = icon.gameObject().AddComponent<game::CompletionIcon>();
            completion.m_completedImage = art::ModeIcon(kModes[k], true);
            completion.m_iconType = kModes[k];
            engine::Button& help = Clicks(SandButton(*panel, helpNames[k], {220, y}, {58, 58}));
            ButtonLabel(help, "?", 34);
            auto& describe = help.gameObject().AddComponent<game::ModeDescriptionButton>();
            describe.m_objectTemplate = DescriptionPanel(descriptions[k]);
            describe.m_spawnTarget = holder;
            engine::Ref<game::ModeDescriptionButton> d = &describe;
            help.onClick.AddListener([d] {
                if (d) d->OnClick();
            });
        }
        // The same button is the back control and the one ClosingWindow listens to, so both ways
        // out run the same closing.
        engine::Button& close = CornerClose(*panel, size);
        scope.backControl = &close;
        ClosingWindow(root->AddComponent<game::UIMenuWindowBase>(), close);
        return root;
    });
}

// Untagged, so this window gets neither the window tag nor ExclusiveWindow. Its panel sits 60
// above the centre, and the room it asks for is therefore 780 x 420 plus kWindowRoom.
engine::Prefab TipsWindowTemplate() {
    return engine::Prefab("FirstTimeTips", [](engine::Transform* parent) {
        const Vec2 size{780, 300};
        const auto [root, scope, panel] = MakeWindow(parent, "FirstTimeTips", false, "TipsPanel", {0, 60}, size);
        MenuText(*panel, "Message", Row::FirstTimeMessage, {0, 10}, {660, 160}, 38, art::palette::Sand);
        engine::Button& close = CornerClose(*panel, size);
        scope.backControl = &close;
        // The main menu lends it the tutorial button, which takes the focus.
        ClosingWindow(root->AddComponent<game::FirstTimeTipsWindow>(), close);
        return root;
    });
}

namespace {
// Where the settings' parts go: in rows side by side on a wide screen, stacked on an upright one (a
// phone held upright), so that the window needs no shrinking there.
struct SettingsPlaces {
    // Unless noted otherwise, positions are measured from the panel's centre with y upwards, and
    // the single floats for titles, labels and rows are heights of their centres.
    Vec2 size;
    float title, timeLabel;
    Vec2 times;         // the centre of the row of time buttons
    float timeStep;     // from one time button to the next
    Vec2 timeButton;
    Vec2 seconds, secondsSize;
    float languageLabel;
    int languagesPerRow;
    // The two steps have opposite signs: languageRowStep is added for each row, so it is negative
    // to go down, while sliderStep is subtracted and stays positive.
    float languageTop, languageRowStep;
    float sliderTop, sliderStep;
    Vec2 sliderLabel;   // from the track's centre
    engine::TextAnchor sliderLabelAlign;
    Vec2 track;         // the track's centre from its row's and its size
    float trackWidth;
    walk::CheckRowPlaces check; // how the route is checked: tell or walk
    float accessibilityRow;     // the button to the accessibility page
};
// Used by both layouts. Language buttons are 156 wide, so 14 stays between them; five in a row
// take 836 and three take 496.
constexpr float kLanguageStep = 170;
// The values are matched to the fields by position. Many neighbours are plain floats, so a field
// added or moved in SettingsPlaces can shift them without a compile error; change both layouts
// with it.
const SettingsPlaces kWideSettings{config::kSettingsWindowSize, 288, 240, {-60, 178}, 146, {128, 60}, {375, 178},
                                   {150, 40}, 122, 5, 60, 0, -20, 64, {-400, 0}, engine::TextAnchor::MiddleRight,
                                   {110, 0}, 480, {-212, -230, 360, 40, 210}, -282};
// At most 660 wide, so that it needs no shrinking on a 720-wide upright screen.
const SettingsPlaces kUprightSettings{config::kSettingsWindowUprightSize, 400, 342, {0, 286}, 118, {106, 60},
                                      {0, 236}, {300, 36}, 186, 3, 130, -68, -36, 90, {0, 36},
                                      engine::TextAnchor::MiddleCenter, {0, 0}, 520, {-300, -175, 290, 72, 234}, -372};
} // namespace

engine::Prefab SettingsWindowTemplate() {
    return engine::Prefab("SettingsWindow", [](engine::Transform* parent) {
        // With no parent there is no screen to ask, and the wide layout is used.
        const bool upright = parent && RebuildOnTurn::IsUpright(parent->gameObject());
        const SettingsPlaces& at = upright ? kUprightSettings : kWideSettings;
        const Vec2 size = at.size;
        const auto [root, scope, panel] = MakeWindow(parent, "SettingsWindow", true, "Panel", {0, 0}, size);
        auto& turns = root->AddComponent<RebuildOnTurn>();
        // The template calls its own function here without endless recursion, because that only
        // makes a prefab; its builder runs when the window is next created. RebuildOnTurn also
        // gets the orientation this one was built for, to compare with the screen's.
        turns.m_template = SettingsWindowTemplate();
        turns.m_upright = upright;
        MenuText(*panel, "Title", Row::Config, {0, at.title}, {600, 56}, 40, art::palette::MenuGold);

        // The viewing time: one button per choice; the current one is marked chosen (and takes no press).
        MenuText(*panel, "ViewTimeLabel", Row::TimeConfig, {0, at.timeLabel}, {size.x - 60, 40}, 28, art::palette::Sand);
        SceneObject* times = Box(*panel, "ViewTimes", at.times, {size.x - 60, 64});
        times->AddComponent<game::TimeButtonRoot>();
        const auto& choices = config::kViewTimeChoices;
        for (size_t i = 0; i < choices.size(); ++i) {
            // A negative choice means no limit: it is named ViewTimeNoLimit, while 30, for
            // example, would become ViewTime30.
            const int seconds = choices[i];
            const std::string name = seconds < 0 ? "ViewTimeNoLimit" : "ViewTime" + std::to_string(seconds);
            // Centres the row whatever the number of choices: five at a step of 146 would run from
            // -292 to 292. The casts to float come before the subtraction, as the unsigned index
            // would wrap round left of the centre.
            const float x = (static_cast<float>(i) - (static_cast<float>(choices.size()) - 1) / 2) * at.timeStep;
            // The chosen look follows from the button not being interactable, so disabling a time
            // button for another reason would also mark it as chosen.
            engine::Button& b = Clicks(ChoiceButton(*times, name.c_str(), {x, 0}, at.timeButton, "", 30,
                                                    [](const engine::Button& self) { return !self.Interactable(); }));
            auto& t = b.gameObject().AddComponent<game::TimeSettingButton>();
            t.m_duration = seconds;
            t.m_isUnlimited = seconds < 0;
            t.m_unlimitedText = config::kNoLimitText;
            t.m_unlimitedTextScale = 1;
            engine::Ref<game::TimeSettingButton> r = &t;
            b.onClick.AddListener([r] {
                if (r) r->OnClick();
            });
            if (i == 0) scope.firstSelected = &b;
        }
        MenuText(*panel, "Seconds", Row::Seconds, at.seconds, at.secondsSize, 26, art::palette::Sand);

        // The languages, each named in its own script.
        MenuText(*panel, "LanguageLabel", Row::Language, {0, at.languageLabel}, {size.x - 60, 40}, 28, art::palette::Sand);
        auto& languages = panel->AddComponent<game::LanguageMenu>();
        struct Choice {
            const char* name;
            const char* label;
            GameDefine::Languages language;
            // Says which of LanguageMenu's button fields this row fills, so that the loop below
            // needs no case for each language.
            engine::Ref<engine::Button> game::LanguageMenu::*slot;
        };
        const Choice choicesL[] = {
            {"LanguageJa", "\u65E5\u672C\u8A9E", GameDefine::Languages::Japanese,
             &game::LanguageMenu::m_buttonJp},
            {"LanguageEn", "English", GameDefine::Languages::English, &game::LanguageMenu::m_buttonEg},
            {"LanguageDe", "Deutsch", GameDefine::Languages::German, &game::LanguageMenu::m_buttonGe},
            {"LanguageFr", "Fran\u00E7ais", GameDefine::Languages::French, &game::LanguageMenu::m_buttonFr},
            {"LanguageZh", "\u4E2D\u6587", GameDefine::Languages::SimplifiedChinese,
             &game::LanguageMenu::m_buttonCn}};
        // The 5 here and in inRow is the number of rows in choicesL; a new language must change
        // both.
        for (int i = 0; i < 5; ++i) {
            const GameDefine::Languages language = choicesL[i].language;
            const int row = i / at.languagesPerRow, column = i % at.languagesPerRow;
            // The last row may hold fewer buttons and is centred by its own count. Upright, with
            // three a row, the fifth button (i = 4) has row 1, column 1 and inRow 2, so it lies at
            // x = 0.5 * 170 = 85 and y = 130 - 68 = 62.
            const int inRow = std::min(at.languagesPerRow, 5 - row * at.languagesPerRow);
            const Vec2 place{(column - (inRow - 1) * 0.5f) * kLanguageStep, at.languageTop + row * at.languageRowStep};
            engine::Button& b = Clicks(ChoiceButton(*panel, choicesL[i].name, place, {156, 60},
                                                    choicesL[i].label, 28, [language](const engine::Button&) {
                                                        // Asks the saved data rather than the button, so the
                                                        // mark follows the language now set; without local
                                                        // data no language is marked.
                                                        const game::LocalData* local = game::GameData::CurrentLocalData();
                                                        return local && local->Language == language;
                                                    }));
            languages.*(choicesL[i].slot) = &b;
            auto& option = b.gameObject().AddComponent<game::LanguageOptionButton>();
            option.m_language = language;
            option.m_languageMenu = &languages;
            engine::Ref<game::LanguageOptionButton> r = &option;
            b.onClick.AddListener([r] {
                if (r) r->OnClick();
            });
        }

        // Music, effects and voices.
        auto& volumes = panel->AddComponent<game::VolumeSettings>();
        const char* sliderNames[] = {"MusicVolume", "EffectsVolume", "VoiceVolume"};
        const Row sliderLabels[] = {Row::MusicVolume, Row::EffectsVolume, Row::VoiceVolume};
        // In the order of the names and labels above; the loop stores each slider in the field
        // with its index.
        engine::Ref<engine::Slider>* slots[] = {&volumes.m_music, &volumes.m_effects, &volumes.m_voice};
        for (int i = 0; i < 3; ++i) {
            const Vec2 row{0, at.sliderTop - at.sliderStep * static_cast<float>(i)};
            // The label is placed from the track's centre, not the row's. On the wide layout its
            // centre is at 110 - 400 = -290 and its right edge at -170, 40 short of the track's
            // left end at -130; upright it stands 36 above the track.
            engine::Text& label = MenuText(*panel, "VolumeLabel", sliderLabels[i], row + at.track + at.sliderLabel,
                                           {240, 44}, 28, art::palette::Sand);
            label.alignment = at.sliderLabelAlign;
            engine::Slider& slider = SliderTrack(*panel, sliderNames[i], row + at.track, at.trackWidth);
            *slots[i] = &slider;
        }
        walk::AddCheckChoiceRow(*panel, at.check); // how the route is checked: tell or walk
        engine::Button& accessibility = Clicks(SandButton(*panel, "AccessibilityButton", {0, at.accessibilityRow},
                                                          config::kAccessibilityButtonSize));
        ButtonLabel(accessibility, game::AccessibilityTextTable::Text(game::AccessibilityTextTable::Row::Title),
                    FontSize(TextRole::Button));
        engine::Ref<SceneObject> settingsRef = root;
        accessibility.onClick.AddListener([settingsRef] {
            if (settingsRef) OpenAccessibilityPage(*settingsRef);
        });
        engine::Button& close = CornerClose(*panel, size);
        scope.backControl = &close;
        // This window has no UIMenuWindowBase and does not use ClosingWindow: the press destroys
        // it at once, with no closing time.
        engine::Ref<SceneObject> self = root;
        close.onClick.AddListener([self] {
            if (self) World::Current().Destroy(self.Get());
        });
        return root;
    });
}

engine::Prefab QuitWindowTemplate() {
    return engine::Prefab("QuitWindow", [](engine::Transform* parent) {
        const Vec2 size = config::kQuitWindowSize;
        const auto [root, scope, panel] = MakeWindow(parent, "QuitWindow", true, "Panel", {0, 0}, size);
        // Size 0 and the empty colour are placeholders; Styled gives the text its heading look.
        Styled(MenuText(*panel, "Question", Row::QuitQuestion, {0, 50}, {size.x - 60, 70}, 0, {}), TextRole::Heading);
        engine::Button& yes = Clicks(SandButton(*panel, "QuitYesButton", {-130, -60}, {220, 70}));
        ButtonMenuText(yes, Row::Yes, FontSize(TextRole::Button));
        engine::Button& no = Clicks(SandButton(*panel, "QuitNoButton", {130, -60}, {220, 70}));
        ButtonMenuText(no, Row::No, FontSize(TextRole::Button));
        // No is the safe answer: it has the focus, and Escape gives it.
        scope.firstSelected = &no;
        scope.backControl = &no;
        // There is no corner button here, so No takes its part: a press on it and the back control
        // both run the window's Close().
        ClosingWindow(root->AddComponent<game::UIMenuWindowBase>(), no);
        // With no fader in the scene there is nothing to wait for, and the game is asked to quit
        // at once. Otherwise the request is handed to the fade as its callback, so the screen
        // darkens first.
        yes.onClick.AddListener([] {
            game::IFader* fader = game::IFader::Find();
            if (!fader) return World::Current().RequestQuit();
            fader->FadeToScene(game::ColorDefine::TRANSPARENT_BLACK, game::GameDefine::FADE_DURATION,
                               [] { World::Current().RequestQuit(); });
        });
        return root;
    });
}

} // namespace scenes::menus
