/*
 * Builds the accessibility window: a column of input bindings and a column of options, side by
 * side or stacked by the screen's orientation. Column is a cursor that each row builder moves down
 * by the height it used, so the order of calls is the order on screen. The builders hand the
 * texts, sliders and switches that change later to the AccessibilityPage, which the clicks call
 * back. The binding column has to be built first because a stacked options column starts where it
 * ended. OpenAccessibilityPage places the window over the settings window.
 */
#include "scenes/menus/AccessibilityWindow.h"

#include "art/Palette.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/AccessibilityChoices.h"
#include "game/menus/AccessibilityPage.h"
#include "game/menus/AccessibilityTextTable.h"
#include "scenes/config/Accessibility.h"
#include "scenes/menus/MenuWindow.h"
#include "scenes/menus/RebuildOnTurn.h"
#include "scenes/style/ShrinkToFit.h"
#include "scenes/style/SliderTrack.h"
#include "scenes/style/Style.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace scenes::menus {

using namespace style;
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::World;
using game::AccessibilityOptions;
using game::AccessibilityPage;
using Row = game::AccessibilityTextTable::Row;
namespace cfg = config;

const std::string& T(Row row) { return game::AccessibilityTextTable::Text(row); }

// Rows placed top-down in one column of the panel: an action or option's name, then its controls
// to the right of it.
struct Column {
    SceneObject& panel;
    float centreX;
    float y; // the next row's centre
    float width;

    float Left() const { return centreX - width / 2; }
    float ControlsLeft() const { return Left() + cfg::kAccessibilityLabelWidth + cfg::kAccessibilityChoiceGap; }
    // Together with ControlsLeft this ends at the column's right edge: a width of 600, a label of
    // 200 and a gap of 10 would leave 390.
    float ControlsWidth() const { return width - cfg::kAccessibilityLabelWidth - cfg::kAccessibilityChoiceGap; }

    void Heading(const char* name, Row row) {
        // Between rows y is the bottom edge of what is already placed. Half the height takes it to
        // this row's centre, the other half to its bottom: from 100, a heading of 40 is centred at
        // 80 and leaves 60. The other row builders step the same way.
        y -= cfg::kAccessibilityHeadingHeight / 2;
        StyledLabel(panel, name, T(row), {centreX, y}, {width, cfg::kAccessibilityHeadingHeight},
                    TextRole::Heading);
        y -= cfg::kAccessibilityHeadingHeight / 2;
    }
    // The row's name, left-aligned, shrunk rather than cut where a language's name is long.
    void Name(Row row, float rowHeight) {
        engine::Text& label = StyledLabel(panel, "OptionLabel", T(row), {Left() + cfg::kAccessibilityLabelWidth / 2, y},
                                          {cfg::kAccessibilityLabelWidth, rowHeight}, TextRole::Body,
                                          engine::TextAnchor::MiddleLeft);
        label.fontSize = cfg::kAccessibilityLabelFontSize;
        label.gameObject().AddComponent<ShrinkToFit>().m_oneLine = true;
    }
};

struct Choice {
    const char* name;
    Row label;
    std::function<bool(const AccessibilityOptions&)> chosen;
    // Edits the options passed in; a click hands it to AccessibilityPage::Change.
    std::function<void(AccessibilityOptions&)> choose;
};

// One option and its choices side by side, the chosen one marked.
std::vector<engine::Button*> ChoiceRow(Column& c, Row name, const std::vector<Choice>& choices) {
    std::vector<engine::Button*> made;
    c.y -= cfg::kAccessibilityOptionRowStep / 2;
    c.Name(name, cfg::kAccessibilityOptionRowStep);
    const float gap = cfg::kAccessibilityChoiceGap;
    // Shares the width left after the gaps: three choices in 320 with gaps of 10 get 100 each,
    // centred at 50, 160 and 270 from the left. The list must hold at least one choice, since its
    // size is the divisor.
    const float width = (c.ControlsWidth() - gap * static_cast<float>(choices.size() - 1)) / static_cast<float>(choices.size());
    for (size_t i = 0; i < choices.size(); ++i) {
        const Choice& ch = choices[i];
        const float x = c.ControlsLeft() + width / 2 + static_cast<float>(i) * (width + gap);
        // Copied, because the callers pass a temporary list that ends with the call while the
        // button stays.
        auto chosen = ch.chosen;
        // Reads the current options at each call, so the answer follows changes made after the row
        // was built.
        engine::Button& b = Clicks(ChoiceButton(c.panel, ch.name, {x, c.y}, {width, cfg::kAccessibilityChoiceHeight},
                                                T(ch.label), cfg::kAccessibilityChoiceFontSize,
                                                [chosen](const engine::Button&) { return chosen(AccessibilityPage::Current()); }));
        // The label keeps clear of the chosen mark in the corner, shrinking rather than hiding under it.
        if (auto* text = b.gameObject().GetComponentInChildren<engine::Text>()) {
            engine::RectOf(text->gameObject()).Stretch({cfg::kAccessibilityChoiceGap, 0}, {cfg::kChosenMarkRoom, 0});
            text->gameObject().AddComponent<ShrinkToFit>().m_oneLine = true;
        }
        auto choose = ch.choose;
        b.onClick.AddListener([choose] { AccessibilityPage::Change(choose); });
        made.push_back(&b);
    }
    c.y -= cfg::kAccessibilityOptionRowStep / 2;
    return made;
}

// An on/off option: one switch, marked and saying "On" while on.
void ToggleRow(Column& c, AccessibilityPage& page, const char* name, Row label, bool AccessibilityOptions::*field) {
    // A list of one gives a single button across the whole controls width; a click flips the
    // field, whichever value it had.
    engine::Button* b = ChoiceRow(c, label,
                                  {{name, Row::On, [field](const AccessibilityOptions& o) { return o.*field; },
                                    [field](AccessibilityOptions& o) { o.*field = !(o.*field); }}})
                            .front();
    // Gives the page the field with its caption, since the caption built above reads On whatever
    // the value is.
    page.m_switches.push_back({field, b->gameObject().GetComponentInChildren<engine::Text>()});
}

// A slider and its value beside it.
engine::Slider& SliderRow(Column& c, const char* name, Row label, float lo, float hi, engine::Ref<engine::Text>& value) {
    c.y -= cfg::kAccessibilityOptionRowStep / 2;
    c.Name(label, cfg::kAccessibilityOptionRowStep);
    // Three gaps go: one before the track and two between the track and the value.
    const float trackWidth = c.ControlsWidth() - cfg::kAccessibilityValueWidth - cfg::kAccessibilityChoiceGap * 3;
    engine::Slider& slider = SliderTrack(c.panel, name, {c.ControlsLeft() + cfg::kAccessibilityChoiceGap + trackWidth / 2, c.y},
                                         trackWidth, cfg::kAccessibilitySliderHeight);
    // Sets just the range; the position and the empty value text are left for the page, which gets
    // both.
    slider.minValue = lo;
    slider.maxValue = hi;
    value = &StyledLabel(c.panel, "Value", "", {c.Left() + c.width - cfg::kAccessibilityValueWidth / 2, c.y},
                         {cfg::kAccessibilityValueWidth, cfg::kAccessibilityOptionRowStep}, TextRole::Body);
    c.y -= cfg::kAccessibilityOptionRowStep / 2;
    return slider;
}

void BindingRows(Column& c, game::AccessibilityPage& page, engine::FocusScope& scope) {
    c.Heading("ControlsHeading", Row::Controls);
    // The click handlers hold a Ref and test it, so a click after the page is gone does nothing.
    engine::Ref<AccessibilityPage> pageRef = &page;
    for (int i = 0; i < static_cast<int>(engine::Action::Count); ++i) {
        const auto action = static_cast<engine::Action>(i);
        c.y -= cfg::kAccessibilityBindRowStep / 2;
        // Names are found by counting on from LookUp, so the Row entries from there must follow
        // the order of engine::Action: action 3 takes the third row after LookUp. A new action
        // needs its row at the same place.
        c.Name(static_cast<Row>(static_cast<int>(Row::LookUp) + i), cfg::kAccessibilityBindRowStep);
        const std::string name = "Bind_" + std::string(engine::ActionName(action));
        const Vec2 size = cfg::kAccessibilityBindButtonSize;
        engine::Button& b = Clicks(SandButton(c.panel, name.c_str(), {c.Left() + c.width - size.x / 2, c.y}, size));
        engine::Text& value = ButtonLabel(b, AccessibilityPage::BindingLabel(AccessibilityPage::CurrentBindings(), action),
                                          cfg::kAccessibilityChoiceFontSize);
        // Lets the page find this text by its action when the binding changes.
        page.m_bindRows.push_back({action, &value});
        b.onClick.AddListener([pageRef, action] {
            if (pageRef) pageRef->StartBinding(action);
        });
        if (i == 0) scope.firstSelected = &b;
        c.y -= cfg::kAccessibilityBindRowStep / 2;
    }
    // Leaves a gap, then goes to the button's centre; the step after the button makes y the
    // column's end, which a stacked options column starts from.
    c.y -= cfg::kAccessibilityChoiceGap + cfg::kAccessibilityResetSize.y / 2;
    engine::Button& reset = Clicks(SandButton(c.panel, "BindingsReset", {c.centreX, c.y}, cfg::kAccessibilityResetSize));
    ButtonLabel(reset, T(Row::Reset), FontSize(TextRole::Button));
    reset.onClick.AddListener([pageRef] {
        if (pageRef) pageRef->ResetBindings();
    });
    c.y -= cfg::kAccessibilityResetSize.y / 2;
}

// The choices of one of the page's lists (game/menus/AccessibilityChoices.h, shared with the viewer's page).
std::vector<Choice> Choices(std::span<const game::AccessibilityChoice> list) {
    std::vector<Choice> out;
    for (const game::AccessibilityChoice& ch : list) out.push_back({ch.name, ch.label, ch.chosen, ch.choose});
    return out;
}

void ToggleRow(Column& c, AccessibilityPage& page, const game::AccessibilitySwitch& option) {
    ToggleRow(c, page, option.name, option.label, option.field);
}

void OptionRows(Column& c, game::AccessibilityPage& page) {
    ChoiceRow(c, Row::TextSize, Choices(game::TextSizeChoices()));
    ToggleRow(c, page, game::SubtitlesSwitch());
    ChoiceRow(c, Row::SubtitleBackground, Choices(game::SubtitleBackgroundChoices()));
    ToggleRow(c, page, game::ReduceMotionSwitch());
    // The limits go through LookSpeedToSlider, so the slider works in its own scale and not in
    // look sensitivity; the hold-to-pause slider below takes its limits unconverted.
    page.m_lookSpeed = &SliderRow(c, "LookSensitivity", Row::LookSpeed,
                                  AccessibilityPage::LookSpeedToSlider(AccessibilityOptions::MIN_LOOK_SENSITIVITY),
                                  AccessibilityPage::LookSpeedToSlider(AccessibilityOptions::MAX_LOOK_SENSITIVITY),
                                  page.m_lookSpeedValue);
    ToggleRow(c, page, "InvertLook", Row::InvertLook, &AccessibilityOptions::invertLook);
    page.m_holdToPause = &SliderRow(c, "HoldToPause", Row::HoldToPause, AccessibilityOptions::MIN_HOLD_TO_PAUSE,
                                    AccessibilityOptions::MAX_HOLD_TO_PAUSE, page.m_holdToPauseValue);
    ChoiceRow(c, Row::LookButton, Choices(game::LookButtonChoices()));
}

// Over the page while a choice of binding waits: which action, "Press a key or button", Cancel.
SceneObject& WaitingBanner(SceneObject& root, game::AccessibilityPage& page) {
    SceneObject& banner = DimLayer(root, "BindingWait").gameObject();
    SceneObject& panel = NightPanel(banner, "BindingWaitPanel", {0, 0}, cfg::kBindingBannerSize).gameObject();
    const Vec2 size = cfg::kBindingBannerSize;
    // Starts empty and is kept by the page, as the action is known only once a binding is being
    // chosen.
    page.m_waitingAction = &StyledLabel(panel, "BindingAction", "", {0, size.y / 2 - 40}, {size.x - 40, 44}, TextRole::Heading);
    StyledLabel(panel, "BindingPrompt", T(Row::Waiting), {0, 8}, {size.x - 40, 40}, TextRole::Body);
    engine::Button& cancel = Clicks(SandButton(panel, "BindingCancel", {0, -size.y / 2 + 44}, {240, 56}));
    ButtonLabel(cancel, T(Row::Cancel), FontSize(TextRole::Button));
    engine::Ref<AccessibilityPage> pageRef = &page;
    cancel.onClick.AddListener([pageRef] {
        if (pageRef) pageRef->CancelBinding();
    });
    return banner;
}

} // namespace

engine::Prefab AccessibilityWindowTemplate() {
    return engine::Prefab("AccessibilityWindow", [](engine::Transform* parent) {
        // Without a parent there is nothing to ask, and the wide layout is used.
        const bool upright = parent && RebuildOnTurn::IsUpright(parent->gameObject());
        const Vec2 size = upright ? cfg::kAccessibilityWindowUprightSize : cfg::kAccessibilityWindowSize;
        const auto [root, scope, panel] = MakeWindow(parent, "AccessibilityWindow", false, "Panel", {0, 0}, size);
        auto& turns = root->AddComponent<RebuildOnTurn>();
        // Making the template here does not recurse: its builder runs only when it is
        // instantiated. Together with the orientation it gives RebuildOnTurn what it needs to make
        // the window anew.
        turns.m_template = AccessibilityWindowTemplate();
        turns.m_upright = upright;
        auto& page = root->AddComponent<AccessibilityPage>();
        const float top = size.y / 2 - 10;
        StyledLabel(*panel, "Title", T(Row::Title), {0, top - cfg::kAccessibilityTitleHeight / 2},
                    {size.x - 160, cfg::kAccessibilityTitleHeight}, TextRole::Heading).color = art::palette::MenuGold;
        const float below = top - cfg::kAccessibilityTitleHeight;
        // Side by side on a wide screen, the options' column the wider (three choices in a row), the
        // options level with the first action; one under the other on an upright screen.
        const float bindWidth = cfg::kAccessibilityBindColumnWidth, optionWidth = cfg::kAccessibilityOptionColumnWidth;
        // Centres both columns as one block. With widths of 400 and 560 and a gap of 40, left is
        // -500, so the columns are centred at -300 and 220.
        const float left = -(bindWidth + cfg::kAccessibilityColumnGap + optionWidth) / 2;
        Column controls{*panel, upright ? 0 : left + bindWidth / 2, below, upright ? optionWidth : bindWidth};
        BindingRows(controls, page, scope);
        Column options{*panel, upright ? 0 : -left - optionWidth / 2,
                       upright ? controls.y - cfg::kAccessibilityChoiceGap : below - cfg::kAccessibilityHeadingHeight,
                       optionWidth};
        OptionRows(options, page);
        engine::Button& close = CornerClose(*panel, size);
        scope.backControl = &close;
        engine::Ref<SceneObject> self = root;
        close.onClick.AddListener([self] {
            if (self) World::Current().Destroy(self.Get());
        });
        // Added to the root last, after the panel it has to cover.
        page.m_waitingBanner = &WaitingBanner(*root, page);
        return root;
    });
}

void OpenAccessibilityPage(SceneObject& settingsWindow) {
    // The settings window's parent becomes the page's, which also decides its orientation. As the
    // next sibling the page comes right after the settings window and before whatever followed it.
    engine::Transform* layer = settingsWindow.transform().Parent();
    if (SceneObject* page = World::Current().Instantiate(AccessibilityWindowTemplate(), layer))
        page->transform().SetSiblingIndex(settingsWindow.transform().SiblingIndex() + 1);
}

} // namespace scenes::menus
