#pragma once
// Which key and which gamepad button does each action of the player: look, confirm, back, pause,
// fullscreen, walk, and recentre (the view faces forward again: a gyroscope's drift undone). The
// player may rebind any of them; a key (or button) is never left doing two things: binding one that
// another action uses gives that action the old binding in exchange.
// Back and pause share Escape (and B / Start differ) by default because they never act in the same
// place: back closes a window, a held pause pauses the running level. Actions of one default may go
// on sharing: one of them bound to a free key parts them; bound to another action's key, it takes
// its partner along, so their old key goes to that action alone.
#include "engine/input/Keys.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {

enum class Action { LookUp, LookDown, LookLeft, LookRight, Confirm, Back, Pause, Fullscreen, Walk, Recentre, Count };


// "look_up", "confirm", ... (the names the settings file stores); nothing for an unknown name.
std::string_view ActionName(Action action);
std::optional<Action> ActionFromName(std::string_view name);
std::string_view PadButtonName(PadButton button);
std::optional<PadButton> PadButtonFromName(std::string_view name);

class Bindings {
public:
    Bindings(); // the defaults

    Key KeyOf(Action action) const { return m_keys[Index(action)]; }
    PadButton PadOf(Action action) const { return m_pad[Index(action)]; }
    // Binds `key` to `action`; every other action that had `key` takes `action`'s old key.
    void BindKey(Action action, Key key);
    void BindPad(Action action, PadButton button);
    void Reset() { *this = Bindings(); }
    // Sets one binding as it is, moving nothing else (a kept file's row); IsConsistent then tells
    // whether the whole still leaves no key or button doing two things the defaults do not.
    void SetKey(Action action, Key key);
    void SetPad(Action action, PadButton button);
    bool IsConsistent() const;
    bool IsDefault() const { return *this == Bindings(); }

    bool operator==(const Bindings&) const = default;

private:
    static size_t Index(Action action) { return static_cast<size_t>(action); }

    std::array<Key, static_cast<size_t>(Action::Count)> m_keys{};
    std::array<PadButton, static_cast<size_t>(Action::Count)> m_pad{};
};

} // namespace engine
