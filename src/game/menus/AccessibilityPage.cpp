/*
 * Runs the accessibility page: it shows the current options and key bindings, and writes each
 * change straight back through PlayerSettings. Option changes go through Change, binding changes
 * through Keep. Binding a key spans several frames: StartBinding records the action and switches
 * focus navigation off, Update waits for a press, and EndWaiting schedules navigation to return.
 * Every frame ends in Refresh, which reads the stored values again, so the labels follow changes
 * made elsewhere too.
 */
#include "game/menus/AccessibilityPage.h"
#include "game/menus/UITextSize.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/FocusNavigator.h"
#include "game/menus/AccessibilityChoices.h"
#include "game/menus/AccessibilityTextTable.h"
#include "game/persistence/GameData.h"
#include "game/persistence/PlayerSettings.h"

#include <cmath>
#include <cstdio>

namespace game {
namespace {

int Frame() { return World::Current().GetTime().frameCount; }

// The keyboard's focus navigation would take the very key the player is binding.
void SetNavigation(bool on) {
    for (engine::FocusNavigator* n : World::Current().FindObjectsOfType<engine::FocusNavigator>())
        n->SetEnabled(on);
}

std::string PadLabel(engine::PadButton button) {
    using P = engine::PadButton;
    switch (button) {
    case P::None: return AccessibilityTextTable::Text(AccessibilityTextTable::Row::NotBound);
    case P::A: return "A";
    case P::B: return "B";
    case P::X: return "X";
    case P::Y: return "Y";
    case P::Back: return "Back";
    case P::Guide: return "Guide";
    case P::Start: return "Start";
    case P::LeftStick: return "LS";
    case P::RightStick: return "RS";
    case P::LeftShoulder: return "LB";
    case P::RightShoulder: return "RB";
    case P::DpadUp: return "D-pad \u2191";
    case P::DpadDown: return "D-pad \u2193";
    case P::DpadLeft: return "D-pad \u2190";
    case P::DpadRight: return "D-pad \u2192";
    // Count is no button; it leaves the switch and gets the empty string.
    case P::Count: break;
    }
    return {};
}

// The format must hold exactly one floating-point conversion; text beyond 31 characters is cut.
std::string Formatted(float v, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<double>(v));
    return text;
}

} // namespace

AccessibilityOptions AccessibilityPage::Current() { return GameData::CurrentAccessibility(); }

// The callback edits a copy, which takes effect only when PlayerSettings stores it; with no
// instance nothing is kept. ApplyToAll is not given a size, so it runs after the new options are
// stored.
void AccessibilityPage::Change(const std::function<void(AccessibilityOptions&)>& change) {
    AccessibilityOptions options = Current();
    const TextSize before = options.textSize;
    change(options);
    if (PlayerSettings* settings = PlayerSettings::Instance()) {
        settings->SetAccessibility(options);
        settings->Save();
    }
    // The open screens take a new text size at once, as they take a new language.
    if (options.textSize != before) UITextSize::ApplyToAll();
}

// Reads from the same place Keep writes to: the settings if there are any, otherwise the input
// system itself.
engine::Bindings AccessibilityPage::CurrentBindings() {
    const PlayerSettings* settings = PlayerSettings::Instance();
    return settings ? settings->Current().bindings : engine::Input::CurrentBindings();
}

std::string AccessibilityPage::BindingLabel(const engine::Bindings& bindings, engine::Action action) {
    return std::string(engine::KeyName(bindings.KeyOf(action))) + "  \u00B7  " + PadLabel(bindings.PadOf(action));
}

// Equal slider distances multiply the speed equally: 0.5 gives -1, 1 gives 0 and 2 gives 1. The
// speed must be above zero, as the logarithm has no finite value there.
float AccessibilityPage::LookSpeedToSlider(float speed) { return std::log2(speed); }
float AccessibilityPage::SliderToLookSpeed(float value) { return std::exp2(value); }

void AccessibilityPage::Start() {
    if (m_lookSpeed) {
        // Set without notifying, so showing the stored value is not taken for a change by the
        // player and saved again.
        m_lookSpeed->SetValueWithoutNotify(LookSpeedToSlider(Current().lookSensitivity));
        m_lookSpeed->onValueChanged.AddListener([](float v) {
            Change([v](AccessibilityOptions& o) { o.lookSensitivity = SliderToLookSpeed(v); });
        });
    }
    if (m_holdToPause) {
        m_holdToPause->SetValueWithoutNotify(Current().holdToPause);
        m_holdToPause->onValueChanged.AddListener([](float v) {
            Change([v](AccessibilityOptions& o) { o.holdToPause = v; });
        });
    }
    if (m_waitingBanner) m_waitingBanner->SetActive(false);
    Refresh();
}

// The label row is found by arithmetic: the action with value 4 gives 5 + 4 = 9, Confirm.
// Reordering either enum alone would name the wrong action here.
void AccessibilityPage::StartBinding(engine::Action action) {
    m_waiting = action;
    m_waitingSince = Frame();
    if (m_waitingBanner) m_waitingBanner->SetActive(true);
    if (m_waitingAction)
        m_waitingAction->SetText(AccessibilityTextTable::Text(
            static_cast<AccessibilityTextTable::Row>(static_cast<int>(AccessibilityTextTable::Row::LookUp) + static_cast<int>(action))));
    SetNavigation(false);
}

void AccessibilityPage::CancelBinding() { EndWaiting(); }

// Default-constructed bindings are the defaults, and they are kept like any other change.
void AccessibilityPage::ResetBindings() { Keep(engine::Bindings()); }

void AccessibilityPage::Keep(const engine::Bindings& bindings) {
    if (PlayerSettings* settings = PlayerSettings::Instance()) {
        settings->SetBindings(bindings);
        settings->Save();
    } else {
        engine::Input::SetBindings(bindings);
    }
    Refresh();
}

// Both cancelling and a finished binding end here; neither the old nor the new bindings are
// touched.
void AccessibilityPage::EndWaiting() {
    m_waiting.reset();
    if (m_waitingBanner) m_waitingBanner->SetActive(false);
    // Back next frame: the key that was just bound must not also act on the page.
    m_navigatorBackAt = Frame() + 1;
}

void AccessibilityPage::Update() {
    // -1 means no return is pending. Clearing it first makes the navigators come back once, not
    // every frame.
    if (m_navigatorBackAt >= 0 && Frame() >= m_navigatorBackAt) {
        m_navigatorBackAt = -1;
        SetNavigation(true);
    }
    // A choice made in frame 100 listens from frame 101, so the press that made it is not bound.
    if (m_waiting && Frame() > m_waitingSince) {
        const engine::Key key = engine::Input::AnyKeyDown();
        const engine::PadButton pad = engine::Input::AnyPadButtonDown();
        // Escape is tested first, so it can never be bound here, and a pad button pressed in the
        // same frame is ignored.
        if (key == engine::Key::Escape) {
            EndWaiting();
        } else if (key != engine::Key::Unknown || pad != engine::PadButton::None) {
            engine::Bindings bindings = CurrentBindings();
            // A key and a pad button pressed in the same frame are both bound to the action.
            if (key != engine::Key::Unknown) bindings.BindKey(*m_waiting, key);
            if (pad != engine::PadButton::None) bindings.BindPad(*m_waiting, pad);
            // EndWaiting empties m_waiting, so it must come after the two binds that read it.
            EndWaiting();
            Keep(bindings);
        }
    }
    Refresh();
}

void AccessibilityPage::Refresh() {
    const engine::Bindings bindings = CurrentBindings();
    for (const BindRow& row : m_bindRows)
        if (row.value) row.value->SetText(BindingLabel(bindings, row.action));
    const AccessibilityOptions options = Current();
    for (const Switch& sw : m_switches)
        if (sw.label) sw.label->SetText(SwitchText(options.*(sw.field)));
    // Two significant digits: a speed of 1.414 shows as ×1.4.
    if (m_lookSpeedValue) m_lookSpeedValue->SetText(Formatted(options.lookSensitivity, "\u00D7%.2g"));
    if (m_holdToPauseValue) m_holdToPauseValue->SetText(HoldToPauseText(options.holdToPause));
}

} // namespace game
