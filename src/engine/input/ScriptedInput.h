#pragma once
// Scripted input for tests and headless runs: events keyed by frame number.
// A held touch or key stays held until released; touches between down and up are Stationary
// unless moved. Script files have one event per line ('#' starts a comment):
//   <frame> touch-down X Y [finger]    <frame> touch-move X Y [finger]    <frame> touch-up [finger]
//   <frame> key-down NAME              <frame> key-up NAME                <frame> key-press NAME
//   <frame> attitude PITCH YAW ROLL    <frame> look YAW_RATE PITCH_RATE   <frame> text WORD
//   <frame> mouse X Y
#include "engine/input/Input.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptedInput : public InputSource {
public:
    struct Event {
        enum class Kind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, KeyPress, Attitude, Look, Text, Mouse };
        Kind kind;
        Vec3 value{0, 0, 0};
        int finger = 0;
        Key key = Key::Unknown;
        std::string text;
    };

    ScriptedInput& TouchDown(int frame, Vec2 pos, int finger = 0);
    ScriptedInput& TouchMove(int frame, Vec2 pos, int finger = 0);
    ScriptedInput& TouchUp(int frame, int finger = 0);
    ScriptedInput& KeyDown(int frame, Key key);
    ScriptedInput& KeyUp(int frame, Key key);
    ScriptedInput& KeyPress(int frame, Key key); // down this frame, up the next
    ScriptedInput& Attitude(int frame, Vec3 eulerDegrees);
    ScriptedInput& Look(int frame, Vec2 rate);
    ScriptedInput& Text(int frame, std::string text);
    ScriptedInput& Mouse(int frame, Vec2 pos);

    // Parses a script; throws ScriptError naming the line of a malformed event.
    static ScriptedInput Parse(const std::string& text, const std::string& sourceName = "script");
    static ScriptedInput FromFile(const std::filesystem::path& file);

    void Poll(InputState& next, int frame, float deltaTime) override;
    int LastFrame() const { return m_events.empty() ? 0 : m_events.rbegin()->first; }

private:
    std::multimap<int, Event> m_events;
    std::vector<Key> m_releaseNext;
};

} // namespace engine
