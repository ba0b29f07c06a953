#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

using Kind = ScriptedInput::Event::Kind;

ScriptedInput& ScriptedInput::TouchDown(int frame, Vec2 pos, int finger) {
    m_events.insert({frame, {Kind::TouchDown, Vec3(pos, 0), finger}});
    return *this;
}
ScriptedInput& ScriptedInput::TouchMove(int frame, Vec2 pos, int finger) {
    m_events.insert({frame, {Kind::TouchMove, Vec3(pos, 0), finger}});
    return *this;
}
ScriptedInput& ScriptedInput::TouchUp(int frame, int finger) {
    m_events.insert({frame, {Kind::TouchUp, Vec3(0), finger}});
    return *this;
}
ScriptedInput& ScriptedInput::KeyDown(int frame, Key key) {
    m_events.insert({frame, {Kind::KeyDown, Vec3(0), 0, key}});
    return *this;
}
ScriptedInput& ScriptedInput::KeyUp(int frame, Key key) {
    m_events.insert({frame, {Kind::KeyUp, Vec3(0), 0, key}});
    return *this;
}
ScriptedInput& ScriptedInput::KeyPress(int frame, Key key) {
    m_events.insert({frame, {Kind::KeyPress, Vec3(0), 0, key}});
    return *this;
}
ScriptedInput& ScriptedInput::Attitude(int frame, Vec3 euler) {
    m_events.insert({frame, {Kind::Attitude, euler}});
    return *this;
}
ScriptedInput& ScriptedInput::Look(int frame, Vec2 rate) {
    m_events.insert({frame, {Kind::Look, Vec3(rate, 0)}});
    return *this;
}
ScriptedInput& ScriptedInput::Text(int frame, std::string text) {
    m_events.insert({frame, {Kind::Text, Vec3(0), 0, Key::Unknown, std::move(text)}});
    return *this;
}
ScriptedInput& ScriptedInput::Mouse(int frame, Vec2 pos) {
    m_events.insert({frame, {Kind::Mouse, Vec3(pos, 0)}});
    return *this;
}

ScriptedInput ScriptedInput::Parse(const std::string& text, const std::string& sourceName) {
    ScriptedInput s;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        throw ScriptError(sourceName + ":" + std::to_string(lineNo) + ": " + why + " in \"" + line + "\"");
    };
    while (std::getline(in, line)) {
        ++lineNo;
        std::string body = line.substr(0, line.find('#'));
        std::istringstream ls(body);
        int frame;
        std::string cmd;
        if (!(ls >> frame)) {
            std::string rest;
            if (std::istringstream(body) >> rest) fail("expected a frame number");
            continue;
        }
        if (frame < 1) fail("frame numbers start at 1");
        if (!(ls >> cmd)) fail("expected an event after the frame number");
        auto num = [&](const char* what) {
            float v;
            if (!(ls >> v)) fail(std::string("expected ") + what);
            return v;
        };
        auto key = [&]() {
            std::string name;
            if (!(ls >> name)) fail("expected a key name");
            Key k = KeyFromName(name);
            if (k == Key::Unknown) fail("unknown key '" + name + "'");
            return k;
        };
        auto finger = [&]() {
            int f = 0;
            if (!(ls >> f)) f = 0;
            return f;
        };
        if (cmd == "touch-down") {
            float x = num("x"), y = num("y");
            s.TouchDown(frame, {x, y}, finger());
        } else if (cmd == "touch-move") {
            float x = num("x"), y = num("y");
            s.TouchMove(frame, {x, y}, finger());
        } else if (cmd == "touch-up") {
            s.TouchUp(frame, finger());
        } else if (cmd == "key-down") {
            s.KeyDown(frame, key());
        } else if (cmd == "key-up") {
            s.KeyUp(frame, key());
        } else if (cmd == "key-press") {
            s.KeyPress(frame, key());
        } else if (cmd == "attitude") {
            float p = num("pitch"), y = num("yaw"), r = num("roll");
            s.Attitude(frame, {p, y, r});
        } else if (cmd == "look") {
            float y = num("yaw rate"), p = num("pitch rate");
            s.Look(frame, {y, p});
        } else if (cmd == "text") {
            std::string word;
            if (!(ls >> word)) fail("expected text");
            s.Text(frame, word);
        } else if (cmd == "mouse") {
            float x = num("x"), y = num("y");
            s.Mouse(frame, {x, y});
        } else {
            fail("unknown event '" + cmd + "'");
        }
    }
    return s;
}

ScriptedInput ScriptedInput::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw ScriptError("cannot read input script " + file.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), file.string());
}

void ScriptedInput::Poll(InputState& next, int frame, float deltaTime) {
    for (Key k : m_releaseNext) next.keys[static_cast<size_t>(k)] = false;
    m_releaseNext.clear();
    // Touches that ended last frame are gone; the others are stationary until moved.
    std::erase_if(next.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : next.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
        t.deltaTime += deltaTime;
    }
    auto find = [&](int finger) -> Touch* {
        for (auto& t : next.touches)
            if (t.fingerId == finger) return &t;
        return nullptr;
    };
    auto [begin, end] = m_events.equal_range(frame);
    for (auto it = begin; it != end; ++it) {
        const Event& e = it->second;
        switch (e.kind) {
        case Kind::TouchDown: {
            Touch t;
            t.fingerId = e.finger;
            t.phase = TouchPhase::Began;
            t.position = Vec2(e.value);
            next.touches.push_back(t);
            next.mousePosition = t.position;
            break;
        }
        case Kind::TouchMove:
            if (Touch* t = find(e.finger)) {
                t->deltaPosition = Vec2(e.value) - t->position;
                t->position = Vec2(e.value);
                t->phase = TouchPhase::Moved;
                t->deltaTime = deltaTime;
                next.mousePosition = t->position;
            }
            break;
        case Kind::TouchUp:
            if (Touch* t = find(e.finger)) t->phase = TouchPhase::Ended;
            break;
        case Kind::KeyDown: next.keys[static_cast<size_t>(e.key)] = true; break;
        case Kind::KeyUp: next.keys[static_cast<size_t>(e.key)] = false; break;
        case Kind::KeyPress:
            next.keys[static_cast<size_t>(e.key)] = true;
            m_releaseNext.push_back(e.key);
            break;
        case Kind::Attitude:
            next.gyroSupported = true;
            next.attitude = math::Euler(e.value);
            break;
        case Kind::Look: next.lookRate = Vec2(e.value); break;
        case Kind::Text: next.textInput += e.text; break;
        case Kind::Mouse: next.mousePosition = Vec2(e.value); break;
        }
    }
    next.mouseButtons[0] = false;
    for (const auto& t : next.touches)
        if (t.fingerId == 0 && t.phase != TouchPhase::Ended) next.mouseButtons[0] = true;
}

} // namespace engine
