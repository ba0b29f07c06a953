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
#include "game/menus/UITextSize.h"
#include "scenes/config/Accessibility.h"
#include "scenes/menus/MenuWindow.h"
#include "scenes/menus/RebuildOnTurn.h"
#include "scenes/style/ShrinkToFit.h"
#include "scenes/style/SliderTrack.h"
#include "scenes/style/Style.h"

#include <algorithm>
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

// The page's metrics at the player's text size: every height that holds a text grows with it.
struct Metrics {
    float k = game::UITextSize::Factor();
    float Of(float normal) const { return normal * k; }
};

// Rows placed top-down in one column of a tab: an action or option's name, then its controls to the
// right of it, or (`stacked`, on a narrow column) the name on a line of its own above its controls.
struct Column {
    SceneObject& body;
    float centreX;
    float y; // the top of the next row
    float width;
    float nameWidth;
    bool stacked = false;
    Metrics m{};

    float Left() const { return centreX - width / 2; }
    float ControlsLeft() const { return stacked ? Left() : Left() + nameWidth + cfg::kAccessibilityChoiceGap; }
    float ControlsWidth() const { return stacked ? width : width - nameWidth - cfg::kAccessibilityChoiceGap; }

    // The row's name, left-aligned; a long one wraps onto a second line, and only where even that
    // does not fit is it drawn smaller.
    void Name(Row row, float centreY, float height) {
        const float w = stacked ? width : nameWidth;
        engine::Text& label = StyledLabel(body, "OptionLabel", T(row), {Left() + w / 2, centreY}, {w, height},
                                          TextRole::Body, engine::TextAnchor::MiddleLeft);
        SetTextSize(label, cfg::kAccessibilityLabelFontSize);
        label.gameObject().AddComponent<ShrinkToFit>();
    }
    // Starts an option's row: its name, and the centre line of its controls.
    float OptionRow(Row row) {
        if (!stacked) {
            const float step = m.Of(cfg::kAccessibilityOptionRowStep);
            Name(row, y - step / 2, step);
            y -= step;
            return y + step / 2;
        }
        const float nameHeight = m.Of(cfg::kAccessibilityStackedNameHeight);
        Name(row, y - nameHeight / 2, nameHeight);
        const float controls = y - nameHeight - m.Of(cfg::kAccessibilityChoiceHeight) / 2;
        y -= nameHeight + m.Of(cfg::kAccessibilityChoiceHeight) + m.Of(cfg::kAccessibilityStackedRowGap);
        return controls;
    }
};

struct Choice {
    const char* name;
    Row label;
    std::function<bool(const AccessibilityOptions&)> chosen;
    std::function<void(AccessibilityOptions&)> choose;
};

// The label of a choice or a tab keeps clear of the chosen mark in the corner, shrinking rather
// than hiding under it.
void ClearOfChosenMark(engine::Button& b) {
    if (auto* text = b.gameObject().GetComponentInChildren<engine::Text>()) {
        engine::RectOf(text->gameObject()).Stretch({cfg::kAccessibilityChoiceGap, 0}, {cfg::kChosenMarkRoom, 0});
        text->gameObject().AddComponent<ShrinkToFit>().m_oneLine = true;
    }
}

// One option and its choices side by side, the chosen one marked.
std::vector<engine::Button*> ChoiceRow(Column& c, Row name, const std::vector<Choice>& choices) {
    std::vector<engine::Button*> made;
    const float y = c.OptionRow(name);
    const float gap = cfg::kAccessibilityChoiceGap;
    const float width = (c.ControlsWidth() - gap * static_cast<float>(choices.size() - 1)) / static_cast<float>(choices.size());
    for (size_t i = 0; i < choices.size(); ++i) {
        const Choice& ch = choices[i];
        const float x = c.ControlsLeft() + width / 2 + static_cast<float>(i) * (width + gap);
        auto chosen = ch.chosen;
        engine::Button& b = Clicks(ChoiceButton(c.body, ch.name, {x, y}, {width, c.m.Of(cfg::kAccessibilityChoiceHeight)},
                                                T(ch.label), cfg::kAccessibilityChoiceFontSize,
                                                [chosen](const engine::Button&) { return chosen(AccessibilityPage::Current()); }));
        ClearOfChosenMark(b);
        auto choose = ch.choose;
        b.onClick.AddListener([choose] { AccessibilityPage::Change(choose); });
        made.push_back(&b);
    }
    return made;
}

// An on/off option: one switch, marked and saying "On" while on.
void ToggleRow(Column& c, AccessibilityPage& page, const char* name, Row label, bool AccessibilityOptions::*field) {
    engine::Button* b = ChoiceRow(c, label,
                                  {{name, Row::On, [field](const AccessibilityOptions& o) { return o.*field; },
                                    [field](AccessibilityOptions& o) { o.*field = !(o.*field); }}})
                            .front();
    page.m_switches.push_back({field, b->gameObject().GetComponentInChildren<engine::Text>()});
}

// A slider and its value beside it.
engine::Slider& SliderRow(Column& c, const char* name, Row label, float lo, float hi, engine::Ref<engine::Text>& value) {
    const float y = c.OptionRow(label);
    const float valueWidth = c.m.Of(cfg::kAccessibilityValueWidth);
    const float trackWidth = c.ControlsWidth() - valueWidth - cfg::kAccessibilityChoiceGap * 3;
    engine::Slider& slider = SliderTrack(c.body, name, {c.ControlsLeft() + cfg::kAccessibilityChoiceGap + trackWidth / 2, y},
                                         trackWidth, cfg::kAccessibilitySliderHeight);
    slider.minValue = lo;
    slider.maxValue = hi;
    engine::Text& shown = StyledLabel(c.body, "Value", "", {c.Left() + c.width - valueWidth / 2, y},
                                      {valueWidth, c.m.Of(cfg::kAccessibilityOptionRowStep)}, TextRole::Body);
    SetTextSize(shown, cfg::kAccessibilityChoiceFontSize);
    value = &shown;
    return slider;
}

// One action's row: its name and the button that shows (and changes) its key and pad button.
engine::Button& BindingRow(Column& c, AccessibilityPage& page, engine::Action action) {
    const float step = c.m.Of(cfg::kAccessibilityBindRowStep);
    const float y = c.y - step / 2;
    c.Name(static_cast<Row>(static_cast<int>(Row::LookUp) + static_cast<int>(action)), y, step);
    const std::string name = "Bind_" + std::string(engine::ActionName(action));
    const Vec2 size{c.width - c.nameWidth - cfg::kAccessibilityChoiceGap, c.m.Of(cfg::kAccessibilityBindButtonHeight)};
    engine::Button& b = Clicks(SandButton(c.body, name.c_str(), {c.Left() + c.width - size.x / 2, y}, size));
    engine::Text& value = ButtonLabel(b, AccessibilityPage::BindingLabel(AccessibilityPage::CurrentBindings(), action),
                                      cfg::kAccessibilityChoiceFontSize);
    page.m_bindRows.push_back({action, &value});
    engine::Ref<AccessibilityPage> pageRef = &page;
    b.onClick.AddListener([pageRef, action] {
        if (pageRef) pageRef->StartBinding(action);
    });
    c.y -= step;
    return b;
}

// The Controls tab: the actions in two columns side by side on a wide screen, one on an upright one,
// and the reset under them. Returns its first control.
engine::Selectable& ControlsTab(SceneObject& body, AccessibilityPage& page, float top, float width, bool upright) {
    const Metrics m;
    const int count = static_cast<int>(engine::Action::Count);
    const int perColumn = upright ? count : (count + 1) / 2;
    const float columnWidth = upright ? width : (width - cfg::kAccessibilityColumnGap) / 2;
    const float nameWidth = columnWidth - cfg::kAccessibilityBindButtonWidth - cfg::kAccessibilityChoiceGap;
    engine::Selectable* first = nullptr;
    float bottom = top;
    for (int i = 0; i < count; ++i) {
        const int column = i / perColumn;
        const float centreX = upright ? 0 : (column == 0 ? -1.0f : 1.0f) * (columnWidth + cfg::kAccessibilityColumnGap) / 2;
        Column c{body, centreX, top - static_cast<float>(i % perColumn) * m.Of(cfg::kAccessibilityBindRowStep), columnWidth,
                 nameWidth};
        engine::Button& b = BindingRow(c, page, static_cast<engine::Action>(i));
        if (!first) first = &b;
        bottom = std::min(bottom, c.y);
    }
    const Vec2 resetSize = m.Of(1) * cfg::kAccessibilityResetSize;
    engine::Button& reset = Clicks(SandButton(body, "BindingsReset", {0, bottom - cfg::kAccessibilityBodyGap - resetSize.y / 2}, resetSize));
    ButtonLabel(reset, T(Row::Reset), FontSize(TextRole::Button));
    engine::Ref<AccessibilityPage> pageRef = &page;
    reset.onClick.AddListener([pageRef] {
        if (pageRef) pageRef->ResetBindings();
    });
    return *first;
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

// The Display tab: the text size, the subtitles and their background, calmer motion.
engine::Selectable& DisplayTab(Column& c, AccessibilityPage& page) {
    engine::Button& first = *ChoiceRow(c, Row::TextSize, Choices(game::TextSizeChoices())).front();
    ToggleRow(c, page, game::SubtitlesSwitch());
    ChoiceRow(c, Row::SubtitleBackground, Choices(game::SubtitleBackgroundChoices()));
    ToggleRow(c, page, game::ReduceMotionSwitch());
    return first;
}

// The Look tab: the look's speed and direction, the hold to pause, the right mouse button.
engine::Selectable& LookTab(Column& c, AccessibilityPage& page) {
    page.m_lookSpeed = &SliderRow(c, "LookSensitivity", Row::LookSpeed,
                                  AccessibilityPage::LookSpeedToSlider(AccessibilityOptions::MIN_LOOK_SENSITIVITY),
                                  AccessibilityPage::LookSpeedToSlider(AccessibilityOptions::MAX_LOOK_SENSITIVITY),
                                  page.m_lookSpeedValue);
    ToggleRow(c, page, "InvertLook", Row::InvertLook, &AccessibilityOptions::invertLook);
    page.m_holdToPause = &SliderRow(c, "HoldToPause", Row::HoldToPause, AccessibilityOptions::MIN_HOLD_TO_PAUSE,
                                    AccessibilityOptions::MAX_HOLD_TO_PAUSE, page.m_holdToPauseValue);
    ChoiceRow(c, Row::LookButton, Choices(game::LookButtonChoices()));
    return *page.m_lookSpeed;
}

// Over the page while a choice of binding waits: which action, "Press a key or button", Cancel.
SceneObject& WaitingBanner(SceneObject& root, game::AccessibilityPage& page, float roomWidth) {
    const Metrics m;
    SceneObject& banner = DimLayer(root, "BindingWait").gameObject();
    const Vec2 size{std::min(m.Of(cfg::kBindingBannerSize.x), roomWidth), m.Of(cfg::kBindingBannerSize.y)};
    SceneObject& panel = NightPanel(banner, "BindingWaitPanel", {0, 0}, size).gameObject();
    const float inner = size.x - 40;
    page.m_waitingAction = &StyledLabel(panel, "BindingAction", "", {0, size.y / 2 - m.Of(40)}, {inner, m.Of(50)},
                                        TextRole::Heading);
    // Room for the prompt on two lines where a language's is long.
    StyledLabel(panel, "BindingPrompt", T(Row::Waiting), {0, m.Of(4)}, {inner, m.Of(76)}, TextRole::Body);
    engine::Button& cancel = Clicks(SandButton(panel, "BindingCancel", {0, -size.y / 2 + m.Of(40)}, {240, m.Of(52)}));
    ButtonLabel(cancel, T(Row::Cancel), FontSize(TextRole::Button));
    engine::Ref<AccessibilityPage> pageRef = &page;
    cancel.onClick.AddListener([pageRef] {
        if (pageRef) pageRef->CancelBinding();
    });
    return banner;
}

// The page's tabs: one body shown at a time, its tab marked as chosen; the keyboard's focus goes to
// the first control of the tab opened.
class AccessibilityTabs : public engine::Component {
public:
    struct Tab {
        engine::Ref<SceneObject> body;
        engine::Ref<engine::Selectable> first;
    };
    std::vector<Tab> m_tabs;
    engine::Ref<engine::FocusScope> m_scope;
    size_t m_open = 0;

    // `moveFocus`: a shown focus goes to the tab's first control (not while the page is being built).
    void Open(size_t index, bool moveFocus = true) {
        if (index >= m_tabs.size()) return;
        m_open = index;
        for (size_t i = 0; i < m_tabs.size(); ++i)
            if (m_tabs[i].body) m_tabs[i].body->SetActive(i == index);
        if (m_scope) m_scope->firstSelected = m_tabs[index].first;
        if (!moveFocus) return;
        for (engine::FocusNavigator* n : World::Current().FindObjectsOfType<engine::FocusNavigator>())
            if (n->IsFocusVisible()) n->SetFocus(m_tabs[index].first.Get());
    }
};
} // namespace

engine::Prefab AccessibilityWindowTemplate() {
    return engine::Prefab("AccessibilityWindow", [](engine::Transform* parent) {
        const Metrics m;
        const bool upright = parent && RebuildOnTurn::IsUpright(parent->gameObject());
        const Vec2 least = upright ? cfg::kAccessibilityWindowUprightSize : cfg::kAccessibilityWindowSize;
        const float width = least.x - 2 * cfg::kAccessibilitySideRoom;
        // The tallest tab decides the panel's height: the actions, or four options stacked or not.
        const int actions = static_cast<int>(engine::Action::Count);
        const float controlsHeight = static_cast<float>(upright ? actions : (actions + 1) / 2) * m.Of(cfg::kAccessibilityBindRowStep) +
                                     cfg::kAccessibilityBodyGap + m.Of(cfg::kAccessibilityResetSize.y);
        const float optionsHeight = 4 * (upright ? m.Of(cfg::kAccessibilityStackedNameHeight + cfg::kAccessibilityChoiceHeight +
                                                        cfg::kAccessibilityStackedRowGap)
                                                 : m.Of(cfg::kAccessibilityOptionRowStep));
        const float header = 10 + m.Of(cfg::kAccessibilityTitleHeight) + m.Of(cfg::kAccessibilityTabHeight) + cfg::kAccessibilityBodyGap;
        const Vec2 size{least.x, std::max(least.y, header + std::max(controlsHeight, optionsHeight) + cfg::kAccessibilitySideRoom)};

        const auto [root, scope, panel] = MakeWindow(parent, "AccessibilityWindow", false, "Panel", {0, 0}, size);
        auto& rebuilds = root->AddComponent<RebuildOnTurn>();
        rebuilds.m_template = AccessibilityWindowTemplate();
        rebuilds.m_upright = upright;
        rebuilds.m_textFactor = m.k;
        auto& page = root->AddComponent<AccessibilityPage>();
        float y = size.y / 2 - 10;
        StyledLabel(*panel, "Title", T(Row::Title), {0, y - m.Of(cfg::kAccessibilityTitleHeight) / 2},
                    {size.x - 160, m.Of(cfg::kAccessibilityTitleHeight)}, TextRole::Heading).color = art::palette::MenuGold;
        y -= m.Of(cfg::kAccessibilityTitleHeight);

        auto& tabs = root->AddComponent<AccessibilityTabs>();
        tabs.m_scope = &scope;
        const Row tabNames[] = {Row::Controls, Row::DisplayTab, Row::LookTab};
        const char* tabButtons[] = {"AccessibilityTabControls", "AccessibilityTabDisplay", "AccessibilityTabLook"};
        const char* bodies[] = {"ControlsTab", "DisplayTab", "LookTab"};
        const float tabWidth = std::min(cfg::kAccessibilityTabWidth, (width - 2 * cfg::kAccessibilityTabGap) / 3);
        const float tabY = y - m.Of(cfg::kAccessibilityTabHeight) / 2;
        engine::Ref<AccessibilityTabs> tabsRef = &tabs;
        for (size_t i = 0; i < 3; ++i) {
            const float x = (static_cast<float>(i) - 1) * (tabWidth + cfg::kAccessibilityTabGap);
            engine::Ref<SceneObject> body = Box(*panel, bodies[i], {0, 0}, size);
            engine::Button& tab = Clicks(ChoiceButton(*panel, tabButtons[i], {x, tabY}, {tabWidth, m.Of(cfg::kAccessibilityTabHeight)},
                                                      T(tabNames[i]), cfg::kAccessibilityTabFontSize,
                                                      [body](const engine::Button&) { return body && body->ActiveSelf(); }));
            ClearOfChosenMark(tab);
            tab.onClick.AddListener([tabsRef, i] {
                if (tabsRef) tabsRef->Open(i);
            });
            tabs.m_tabs.push_back({body, nullptr});
        }
        const float top = y - m.Of(cfg::kAccessibilityTabHeight) - cfg::kAccessibilityBodyGap;
        tabs.m_tabs[0].first = &ControlsTab(*tabs.m_tabs[0].body, page, top, width, upright);
        const float nameWidth = upright ? width : cfg::kAccessibilityOptionNameWidth;
        Column display{*tabs.m_tabs[1].body, 0, top, width, nameWidth, upright};
        tabs.m_tabs[1].first = &DisplayTab(display, page);
        Column look{*tabs.m_tabs[2].body, 0, top, width, nameWidth, upright};
        tabs.m_tabs[2].first = &LookTab(look, page);
        tabs.Open(0, false);

        engine::Button& close = CornerClose(*panel, size);
        scope.backControl = &close;
        engine::Ref<SceneObject> self = root;
        close.onClick.AddListener([self] {
            if (self) World::Current().Destroy(self.Get());
        });
        page.m_waitingBanner = &WaitingBanner(*root, page, size.x);
        // Built again for a new text size or screen shape: on the tab that was open.
        rebuilds.m_carryOver = [](SceneObject& before, SceneObject& again) {
            auto* was = before.GetComponent<AccessibilityTabs>();
            auto* now = again.GetComponent<AccessibilityTabs>();
            if (was && now) now->Open(was->m_open, false);
        };
        return root;
    });
}

void OpenAccessibilityPage(SceneObject& settingsWindow) {
    engine::Transform* layer = settingsWindow.transform().Parent();
    if (SceneObject* page = World::Current().Instantiate(AccessibilityWindowTemplate(), layer))
        page->transform().SetSiblingIndex(settingsWindow.transform().SiblingIndex() + 1);
}

} // namespace scenes::menus
