#pragma once
// The accessibility page of the settings: the player's keys and pad buttons (choosing one waits for
// the next key or button; Escape or Cancel keeps the old one; a key bound elsewhere changes hands),
// the text size, subtitles, calmer motion and the look. Every change is kept at once in Settings.csv.
#include "engine/input/Bindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/AccessibilityOptions.h"
#include "game/foundation/Engine.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class AccessibilityPage : public Component {
public:
    // Scene-configured.
    struct BindRow {
        engine::Action action;
        Ref<engine::Text> value; // the key and the pad button it shows
    };
    std::vector<BindRow> m_bindRows;
    Ref<SceneObject> m_waitingBanner; // over the page while a choice waits for its key or button
    Ref<engine::Text> m_waitingAction;
    Ref<engine::Slider> m_lookSpeed, m_holdToPause; // the look's speed as a power of two
    Ref<engine::Text> m_lookSpeedValue, m_holdToPauseValue;
    struct Switch {
        bool AccessibilityOptions::*field;
        Ref<engine::Text> label; // "On" or "Off", as the option is now
    };
    std::vector<Switch> m_switches;

    // The options as they are now (the defaults where no game runs).
    static AccessibilityOptions Current();
    // Changes the options and keeps them.
    static void Change(const std::function<void(AccessibilityOptions&)>& change);
    static engine::Bindings CurrentBindings();

    // A choice of binding: the next key or pad button becomes `action`'s.
    void StartBinding(engine::Action action);
    void CancelBinding();
    void ResetBindings();
    bool IsWaiting() const { return m_waiting.has_value(); }
    // "Return · A": what an action is bound to, as its row shows it.
    static std::string BindingLabel(const engine::Bindings& bindings, engine::Action action);
    // The slider's value for a look speed and back (a power of two, so 1× sits in the middle).
    static float LookSpeedToSlider(float speed);
    static float SliderToLookSpeed(float value);

protected:
    void Start() override;
    void Update() override;

private:
    void Keep(const engine::Bindings& bindings);
    void EndWaiting();
    void Refresh();

    std::optional<engine::Action> m_waiting;
    int m_waitingSince = 0;       // the frame the choice was made: its own press binds nothing
    int m_navigatorBackAt = -1;   // the frame the keyboard's focus navigation comes back
};

} // namespace game
