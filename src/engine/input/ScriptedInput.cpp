/*
 * Plays events keyed by frame number into an InputState, as if devices had given them. The builder
 * methods and Parse pass events to Add, which stores them in m_events in running order. Each Poll
 * first ages the touches and keys of the frame before, then steps a running drag, runs the
 * timeline when no drag holds it, and last turns the view. Frames lost to a waiting event add up
 * in m_delay, which shifts later events. The InputState must carry over between polls, since held
 * touches and keys live in it.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

using Kind = ScriptedInput::Event::Kind;

namespace {
// What the game would read from a device; `wait`, `check-layout`, `quit` and `hand-over` give nothing.
bool GivesInput(const ScriptedInput::Event& e) {
    return e.kind != Kind::Wait && e.kind != Kind::CheckLayout && e.kind != Kind::Quit && e.kind != Kind::HandOver;
}
constexpr const char* kAfterHandOver = "only wait, check-layout and quit may follow a hand-over (the devices give the input then)";
} // namespace

// Checks both directions, because events may be added in any frame order: a new hand-over is held
// against the input already listed, and new input against the hand-over already listed. With a
// touch-down at frame 20, a hand-over at 20 is accepted, since it runs after the touch, but one at
// 19 is refused.
std::string ScriptedInput::OrderFault(int frame, const Event& e) const {
    if (e.kind == Kind::HandOver) {
        if (m_handOverFrame) return "a script hands over only once";
        // upper_bound skips the events of the hand-over's own frame: they were added earlier, so
        // they run before it.
        for (auto it = m_events.upper_bound(frame); it != m_events.end(); ++it)
            if (GivesInput(it->second)) return kAfterHandOver;
        return {};
    }
    // Events of one frame run in the order they were added: one added after the hand-over follows it.
    if (m_handOverFrame && frame >= *m_handOverFrame && GivesInput(e)) return kAfterHandOver;
    return {};
}

// The one way into m_events. The order is checked before anything is stored, so a refused event
// leaves the script as it was. Returning *this lets calls be chained.
ScriptedInput& ScriptedInput::Add(int frame, Event e) {
    if (std::string fault = OrderFault(frame, e); !fault.empty()) throw ScriptError(fault);
    if (e.kind == Kind::HandOver) m_handOverFrame = frame;
    // A multimap puts an equal key after those already there, which gives the events of one frame
    // their running order. Its elements also stay in place on later inserts, so m_waiting and the
    // stroke may point at them.
    m_events.insert({frame, std::move(e)});
    return *this;
}
ScriptedInput& ScriptedInput::TouchDown(int frame, Vec2 pos, int finger) {
    // A screen position travels in x and y of the event's value; Apply takes it back out with
    // Vec2(e.value).
    return Add(frame, {Kind::TouchDown, Vec3(pos, 0), finger});
}
ScriptedInput& ScriptedInput::TouchMove(int frame, Vec2 pos, int finger) {
    return Add(frame, {Kind::TouchMove, Vec3(pos, 0), finger});
}
ScriptedInput& ScriptedInput::TouchUp(int frame, int finger) { return Add(frame, {Kind::TouchUp, Vec3(0), finger}); }
// The braces fill Event's fields in declared order (kind, value, finger, key, text, names), so
// reordering the struct would change what these builders store.
ScriptedInput& ScriptedInput::KeyDown(int frame, Key key) { return Add(frame, {Kind::KeyDown, Vec3(0), 0, key}); }
ScriptedInput& ScriptedInput::KeyUp(int frame, Key key) { return Add(frame, {Kind::KeyUp, Vec3(0), 0, key}); }
ScriptedInput& ScriptedInput::KeyPress(int frame, Key key) { return Add(frame, {Kind::KeyPress, Vec3(0), 0, key}); }
ScriptedInput& ScriptedInput::Attitude(int frame, Vec3 euler) { return Add(frame, {Kind::Attitude, euler}); }
ScriptedInput& ScriptedInput::Look(int frame, Vec2 rate) { return Add(frame, {Kind::Look, Vec3(rate, 0)}); }
ScriptedInput& ScriptedInput::Text(int frame, std::string text) {
    return Add(frame, {Kind::Text, Vec3(0), 0, Key::Unknown, std::move(text)});
}
ScriptedInput& ScriptedInput::Mouse(int frame, Vec2 pos) { return Add(frame, {Kind::Mouse, Vec3(pos, 0)}); }
ScriptedInput& ScriptedInput::Press(int frame, std::string name) {
    return Add(frame, {Kind::Press, Vec3(0), 0, Key::Unknown, {}, {std::move(name)}});
}
ScriptedInput& ScriptedInput::Gaze(int frame, std::string name) {
    return Add(frame, {Kind::Gaze, Vec3(0), 0, Key::Unknown, {}, {std::move(name)}});
}
ScriptedInput& ScriptedInput::Drag(int frame, std::vector<std::string> names) {
    // StepStroke reads names[1] as the first goal after the touch goes down at names[0], so a
    // shorter list would have nothing to head for.
    if (names.size() < 2) throw ScriptError("a drag needs at least two names");
    return Add(frame, {Kind::Drag, Vec3(0), 0, Key::Unknown, {}, std::move(names)});
}

ScriptedInput& ScriptedInput::Wait(int frame, std::string name) {
    return Add(frame, {Kind::Wait, Vec3(0), 0, Key::Unknown, {}, {std::move(name)}});
}
ScriptedInput& ScriptedInput::CheckLayout(int frame) { return Add(frame, {Kind::CheckLayout}); }
ScriptedInput& ScriptedInput::Quit(int frame) { return Add(frame, {Kind::Quit}); }
ScriptedInput& ScriptedInput::HandOver(int frame) { return Add(frame, {Kind::HandOver}); }

void ScriptedInput::SetTargets(std::unique_ptr<ScriptTargets> targets) { m_targets = std::move(targets); }

// Reads line by line and goes through the public builders, so a script file meets the same order
// rules as a script built in code. The first bad line ends the parse with an exception, and no
// partial script is returned.
ScriptedInput ScriptedInput::Parse(const std::string& text, const std::string& sourceName) {
    ScriptedInput s;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    bool failing = false; // fail's own error, not one of the builders' to be given the line
    auto fail = [&](const std::string& why) {
        // Marks the error as already carrying its source and line, so the catch below passes it on
        // instead of wrapping it a second time.
        failing = true;
        throw ScriptError(sourceName + ":" + std::to_string(lineNo) + ": " + why + " in \"" + line + "\"");
    };
    while (std::getline(in, line)) {
        ++lineNo;
        try {
            // Without a '#', find gives npos and substr keeps the whole line.
            std::string body = line.substr(0, line.find('#'));
            std::istringstream ls(body);
            int frame;
            std::string cmd;
            if (!(ls >> frame)) {
                std::string rest;
                // A blank or comment-only line is skipped; a line with a word where the number
                // belongs is an error. The body is read afresh because the failed read leaves ls
                // unusable.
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
            // Key::Unknown doubles as KeyFromName's "no such key", so it cannot be scripted by
            // name.
            auto key = [&]() {
                std::string name;
                if (!(ls >> name)) fail("expected a key name");
                Key k = KeyFromName(name);
                if (k == Key::Unknown) fail("unknown key '" + name + "'");
                return k;
            };
            auto finger = [&]() {
                int f = 0;
                // The finger is optional: `touch-up` alone means finger 0, the one press and drag
                // use too.
                if (!(ls >> f)) f = 0;
                return f;
            };
            if (cmd == "touch-down") {
                // Declarators are evaluated from left to right, so x is taken from the line before
                // y, and both before finger() reads on.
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
                // Yaw comes first here, unlike in `attitude`: x of the rate turns about the
                // vertical and y is the pitch, as ApplyLookRate reads them.
                float y = num("yaw rate"), p = num("pitch rate");
                s.Look(frame, {y, p});
            } else if (cmd == "text") {
                std::string word;
                if (!(ls >> word)) fail("expected text");
                s.Text(frame, word);
            } else if (cmd == "mouse") {
                float x = num("x"), y = num("y");
                s.Mouse(frame, {x, y});
            } else if (cmd == "press" || cmd == "gaze" || cmd == "wait") {
                // The rest of the line is the name, so names with spaces work too.
                std::string name;
                std::getline(ls >> std::ws, name);
                // Cuts trailing blanks and the '\r' of a Windows line ending, so "Start Button  "
                // becomes "Start Button". For a name of nothing but blanks, npos + 1 wraps to 0
                // and all of it is erased.
                name.erase(name.find_last_not_of(" \t\r") + 1);
                if (name.empty()) fail("expected the name of a scene object");
                if (cmd == "press") s.Press(frame, name);
                else if (cmd == "gaze") s.Gaze(frame, name);
                else s.Wait(frame, name);
            } else if (cmd == "check-layout") {
                if (std::string extra; ls >> extra) fail("check-layout takes nothing after it");
                s.CheckLayout(frame);
            } else if (cmd == "quit") {
                if (std::string extra; ls >> extra) fail("quit takes nothing after it");
                s.Quit(frame);
            } else if (cmd == "hand-over") {
                if (std::string extra; ls >> extra) fail("hand-over takes nothing after it");
                s.HandOver(frame);
            } else if (cmd == "drag") {
                std::vector<std::string> names;
                // Names are split at blanks here, as several share the line, so a drag in a script
                // file cannot name an object with a space in its name.
                for (std::string n; ls >> n;) names.push_back(n);
                if (names.size() < 2) fail("a drag needs at least two names");
                s.Drag(frame, std::move(names));
            } else {
                fail("unknown event '" + cmd + "'");
            }
            // The event just added is the last one of its frame, right before upper_bound. Its
            // line number is what Where later puts into error messages.
            std::prev(s.m_events.upper_bound(frame))->second.line = lineNo;
        } catch (const ScriptError& e) {
            // The flag needs no reset, since fail always leaves Parse. A builder's error has no
            // line yet and gets it from the call below.
            if (failing) throw;
            fail(e.what()); // the builder refused it: the order of the events
        }
    }
    s.m_source = sourceName;
    return s;
}

// The path becomes the source name, so errors found while parsing or running read "path:line:
// ...".
ScriptedInput ScriptedInput::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw ScriptError("cannot read input script " + file.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), file.string());
}

namespace {
// Named events find a target in the world and may hold the timeline; the others apply at once.
bool IsNamed(const ScriptedInput::Event& e) {
    // check-layout has no name but belongs here, because it too may have to wait for the screen.
    return e.kind == Kind::Press || e.kind == Kind::Gaze || e.kind == Kind::Drag || e.kind == Kind::Wait ||
           e.kind == Kind::CheckLayout;
}

// Also finds a touch that has Ended, as it stays listed until the next Poll. The pointer goes into
// the vector, so it must not be kept across a push_back.
Touch* FindTouch(InputState& state, int finger) {
    for (auto& t : state.touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

void PutDown(InputState& state, Vec2 pos) {
    Touch t;
    t.fingerId = 0;
    t.phase = TouchPhase::Began;
    t.position = pos;
    state.touches.push_back(t);
    state.mousePosition = pos;
}

void MoveTo(InputState& state, Touch& t, Vec2 pos, float deltaTime) {
    // The delta needs the old position, so it is taken before the position is overwritten.
    t.deltaPosition = pos - t.position;
    t.position = pos;
    t.phase = TouchPhase::Moved;
    t.deltaTime = deltaTime;
    state.mousePosition = pos;
}

std::string Why(const std::string& name, const ScriptTargets::PointerTarget& t) {
    using Reach = ScriptTargets::Reach;
    switch (t.reach) {
    case Reach::Ok: return name + " was reachable";
    case Reach::Missing: return "there is no active object named " + name;
    case Reach::NotOnScreen: return name + " is not a control on the screen";
    case Reach::Covered:
        return t.blocker.empty() ? "nothing at the centre of " + name + " takes the pointer"
                                 : name + " is covered by " + t.blocker;
    case Reach::NotInteractable: return name + " is not interactable";
    }
    return {};
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}
} // namespace

std::string ScriptedInput::Where(const Event& e) const {
    std::string at = e.line > 0 ? m_source + ":" + std::to_string(e.line) : m_source;
    if (e.kind == Kind::CheckLayout) return at + ": check-layout";
    const char* what = e.kind == Kind::Press  ? "press"
                       : e.kind == Kind::Gaze ? "gaze"
                       : e.kind == Kind::Wait ? "wait"
                                              : "drag";
    return at + ": " + what + " " + Joined(e.names);
}

// Carries out an event that needs no target and so cannot wait. The first switch records the
// device the event stands for; kinds it leaves out, such as key-up and attitude, keep the last
// device.
void ScriptedInput::Apply(const Event& e, InputState& next) {
    // Touch events come from a touch screen; keys, the mouse and look rates from the desk.
    switch (e.kind) {
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp: next.lastDevice = InputDevice::Touch; break;
    case Kind::KeyDown:
    case Kind::KeyPress:
    case Kind::Look:
    case Kind::Mouse: next.lastDevice = InputDevice::KeyboardMouse; break;
    default: break;
    }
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
        // A move or lift of a finger that is not down does nothing.
        if (Touch* t = FindTouch(next, e.finger)) MoveTo(next, *t, Vec2(e.value), m_deltaTime);
        break;
    case Kind::TouchUp:
        if (Touch* t = FindTouch(next, e.finger)) t->phase = TouchPhase::Ended;
        break;
    case Kind::KeyDown: next.keys[static_cast<size_t>(e.key)] = true; break;
    case Kind::KeyUp: next.keys[static_cast<size_t>(e.key)] = false; break;
    case Kind::KeyPress:
        next.keys[static_cast<size_t>(e.key)] = true;
        // Poll lets the key rise at the start of the next frame.
        m_releaseNext.push_back(e.key);
        break;
    case Kind::Attitude:
        // HoldGaze runs later in the same Poll and would overwrite this attitude if the gaze were
        // still set.
        m_gaze.reset();
        next.gyroSupported = true;
        next.attitude = math::Euler(e.value);
        next.lookRate = {0, 0};
        break;
    case Kind::Look:
        // ApplyLookRate does nothing while a gaze is set, so the gaze must go for the rate to take
        // effect.
        m_gaze.reset();
        next.lookRate = Vec2(e.value);
        break;
    case Kind::Text: next.textInput += e.text; break;
    case Kind::Mouse: next.mousePosition = Vec2(e.value); break;
    case Kind::Quit: m_quit = true; break;
    case Kind::HandOver:
        // Everything the script holds is let go now, so nothing stays pressed under the devices.
        for (auto& t : next.touches) t.phase = TouchPhase::Ended;
        next.keys = {};
        // The keys are up already, and from the next frame on Poll returns before it reaches the
        // pending releases, so none may be left over.
        m_releaseNext.clear();
        m_pressUpNext = false;
        m_gaze.reset();
        next.lookRate = {0, 0};
        next.rotationRate = {0, 0, 0};
        // Takes effect at the next Poll; events after this one in the same frame still run in this
        // one.
        m_handedOver = true;
        break;
    case Kind::Press:
    case Kind::Gaze:
    case Kind::Drag:
    case Kind::Wait:
    case Kind::CheckLayout: break; // TryNamed
    }
}

// Tries a named event once. Wait means nothing was done, with the reason left in m_lastReason for
// the error message; Done means the timeline may go on; Stroking means a drag has begun and
// StepStroke carries it from the next frame.
ScriptedInput::Outcome ScriptedInput::TryNamed(const Event& e, InputState& next) {
    if (!m_targets) {
        m_lastReason = "this run has no scene to look in";
        return Outcome::Wait;
    }
    if (e.kind == Kind::CheckLayout) {
        ScriptTargets::LayoutFindings f = m_targets->CheckLayout();
        // Tested before the faults, so a layout is not judged while something such as a fade lies
        // over it.
        if (!f.coveredBy.empty()) {
            m_lastReason = "the screen's controls are covered by " + f.coveredBy;
            return Outcome::Wait;
        }
        if (!f.problems.empty()) {
            // Faults end the script rather than make it wait: the outcome is still Done, and
            // RunTimeline sees m_failure right after.
            m_failure = Where(e) + ": the layout does not hold (" + std::to_string(f.problems.size()) +
                        (f.problems.size() == 1 ? " fault" : " faults") + "):";
            for (const auto& p : f.problems) m_failure += "\n  " + p;
        }
        return Outcome::Done;
    }
    if (e.kind == Kind::Gaze || e.kind == Kind::Wait) {
        if (!m_targets->WorldCentreOf(e.names[0])) {
            m_lastReason = "there is no active object named " + e.names[0];
            return Outcome::Wait;
        }
        if (e.kind == Kind::Wait) return Outcome::Done;
        if (!m_targets->MainView()) {
            m_lastReason = "there is no main camera";
            return Outcome::Wait;
        }
        // Just the name is stored. HoldGaze looks the object up anew each frame, and does so first
        // later in this Poll.
        m_gaze = e.names[0];
        next.lookRate = {0, 0};
        return Outcome::Done;
    }
    // A touch that Ended this frame still counts. With presses at 10 and 11, finger 0 lifts at 11
    // and is gone at 12, so the second press happens at 12 and the timeline is one frame late.
    if (FindTouch(next, 0)) { // a click or stroke starts from a lifted pointer
        m_lastReason = "the pointer (finger 0) is still down";
        return Outcome::Wait;
    }
    ScriptTargets::PointerTarget t = m_targets->PointerTargetOf(e.names[0]);
    if (t.reach != ScriptTargets::Reach::Ok) {
        m_lastReason = Why(e.names[0], t);
        return Outcome::Wait;
    }
    PutDown(next, t.screen);
    if (e.kind == Kind::Press) {
        m_pressUpNext = true;
        return Outcome::Done;
    }
    // The stroke's next starts at 1, as the pointer is already at names[0].
    m_stroke = Stroke{&e};
    return Outcome::Stroking;
}

std::string ScriptedInput::NotReached(const Event& e, const std::string& name, const std::string& when) const {
    if (e.kind == Kind::CheckLayout) return Where(e) + ": the screen was not free to check " + when + " (" + m_lastReason + ")";
    std::string what = e.kind == Kind::Gaze   ? "no object named " + name + " to look at"
                       : e.kind == Kind::Wait ? "no object named " + name
                                              : "no interactable object named " + name;
    return Where(e) + ": " + what + " was reached " + when + " (" + m_lastReason + ")";
}

// Fails on the first frame beyond the limit: with maxWaitFrames at 2, the third try in vain sets
// m_failure, and Poll then stops running the timeline.
void ScriptedInput::CountWait(const Event& e, const std::string& name) {
    if (++m_waitedFrames > maxWaitFrames) m_failure = NotReached(e, name, "in " + std::to_string(maxWaitFrames) + " frames");
}

// Runs the events due now and returns true when the timeline must stand still, for which Poll adds
// one to m_delay. A press at 10 that waits through frames 10, 11 and 12 happens at 13 with a delay
// of 3, so an event scripted for 15 comes at 18.
bool ScriptedInput::RunTimeline(InputState& next, int frame) {
    const int scriptFrame = frame - m_delay;
    // While held, frame and m_delay grow together and scriptFrame stays the same, so the index
    // survives and the events already done are not repeated.
    if (scriptFrame != m_resumeFrame) {
        m_resumeFrame = scriptFrame;
        m_resumeIndex = 0;
    }
    auto [begin, end] = m_events.equal_range(scriptFrame);
    auto it = begin;
    std::advance(it, static_cast<std::ptrdiff_t>(m_resumeIndex));
    for (; it != end; ++it, ++m_resumeIndex) {
        const Event& e = it->second;
        if (!IsNamed(e)) {
            Apply(e, next);
            if (m_quit) return false; // nothing after the quit happens
            continue;
        }
        Outcome o = TryNamed(e, next);
        if (o == Outcome::Wait) {
            // The index still points at this event, so it is the first one tried next frame.
            m_waiting = &e;
            CountWait(e, e.names.empty() ? "" : e.names[0]);
            return true;
        }
        m_waiting = nullptr;
        m_waitedFrames = 0;
        if (!m_failure.empty()) return true; // a layout check found faults: nothing after it happens
        if (o == Outcome::Stroking) {
            // The return skips the loop's own step; without this the same drag would start over
            // once its stroke ended.
            ++m_resumeIndex;
            return true;
        }
    }
    return false;
}

// Moves the drag on by one frame. True keeps the timeline held; false means the stroke is over,
// and Poll runs the timeline in that same frame, from the event after the drag.
bool ScriptedInput::StepStroke(InputState& next) {
    Touch* touch = FindTouch(next, 0);
    if (!touch) { // something else lifted finger 0: the stroke is over
        m_stroke.reset();
        return false;
    }
    if (m_stroke->lifting) {
        touch->phase = TouchPhase::Ended;
        m_stroke.reset();
        return false;
    }
    const Event& e = *m_stroke->event;
    const std::string& name = e.names[m_stroke->next];
    // Asked again each frame, so the stroke follows a control that moves.
    ScriptTargets::PointerTarget t = m_targets->PointerTargetOf(name);
    using Reach = ScriptTargets::Reach;
    // Without a place on the screen the pointer stays put and waits. A covered or non-interactable
    // control is still approached, and the wait for it begins on arrival.
    if (t.reach == Reach::Missing || t.reach == Reach::NotOnScreen) {
        m_lastReason = Why(name, t);
        CountWait(e, name);
        return true;
    }
    Vec2 to = t.screen - touch->position;
    float distance = glm::length(to);
    // With a step of 6 and 15 pixels to go, the pointer moves 6, then 6, then lands exactly on the
    // target with the last 3.
    if (distance > dragStepPixels) {
        MoveTo(next, *touch, touch->position + to * (dragStepPixels / distance), m_deltaTime);
        return true;
    }
    if (distance > 0) MoveTo(next, *touch, t.screen, m_deltaTime);
    if (t.reach != Reach::Ok) {
        m_lastReason = Why(name, t);
        CountWait(e, name);
        return true;
    }
    // Each name gets the full maxWaitFrames of its own.
    m_waitedFrames = 0;
    // After the last name, next equals names.size() and must not be used as an index; lifting
    // guards that here and in Unfinished. The touch rises a frame later, so its arrival is seen
    // first.
    if (++m_stroke->next == e.names.size()) m_stroke->lifting = true;
    return true;
}

void ScriptedInput::HoldGaze(InputState& next) {
    if (!m_gaze || !m_targets) return;
    auto target = m_targets->WorldCentreOf(*m_gaze);
    auto view = m_targets->MainView();
    if (!target || !view) return; // gone for now: the view stays where it last looked
    Vec3 forward = *target - view->position;
    // A target at the camera's own position gives no direction to look in, so the view is left
    // alone.
    if (glm::dot(forward, forward) < 1e-10f) return;
    next.gyroSupported = true;
    // The attitude is relative to the camera's parent, so the parent's rotation is taken out of
    // the wanted world rotation.
    next.attitude = glm::normalize(glm::inverse(view->parentRotation) * math::LookRotation(forward));
}

void ScriptedInput::ApplyLookRate(InputState& next, float deltaTime) const {
    if (m_gaze || (next.lookRate.x == 0 && next.lookRate.y == 0)) return;
    // As the arrow keys turn the view: the yaw about the vertical, the pitch about the view's own
    // sideways axis, never past looking straight up or down; as fast and as the player set the look.
    const Vec2 rate = Input::CurrentLook().Apply(next.lookRate);
    // Degrees per second become degrees for this frame: a rate of 90 over 1/60 s turns 1.5
    // degrees.
    const Vec2 turn = rate * deltaTime;
    // The yaw multiplies from the left, about the world's vertical, and the pitch from the right,
    // about the view's own axis. Swapped, looking around would tilt the horizon.
    Quat turned = math::Euler(0, turn.x, 0) * next.attitude * math::Euler(turn.y, 0, 0);
    // The y of the turned forward vector is the sine of its height above the horizon. Past the
    // limit this frame's pitch is dropped and the yaw kept.
    if (std::abs((turned * Vec3(0, 0, 1)).y) > std::sin(glm::radians(kMaxLookPitch)))
        turned = math::Euler(0, turn.x, 0) * next.attitude;
    next.gyroSupported = true;
    next.attitude = glm::normalize(turned);
    // The axes swap places: x of the rotation rate is the pitch, y the yaw, in radians per second.
    next.rotationRate = glm::radians(Vec3(rate.y, rate.x, 0));
}

void ScriptedInput::Poll(InputState& next, int frame, float deltaTime) {
    if (m_handedOver) { // the devices give the input; what follows on the timeline gives none
        // What may follow a hand-over writes no input, so a throwaway state serves and the
        // devices' `next` stays untouched. Waits still hold the timeline back.
        InputState none;
        if (m_failure.empty() && !m_quit && RunTimeline(none, frame)) ++m_delay;
        return;
    }
    m_deltaTime = deltaTime;
    // Done before the timeline runs, so an attitude or gaze due in this frame still has the last
    // word.
    if (m_recentre) {
        m_recentre = false;
        m_gaze.reset();
        next.attitude = math::Identity();
        next.lookRate = {0, 0};
    }
    // Comes before the timeline, so a key-down for the same key in this frame leaves it down. The
    // list is emptied here because this frame's key-presses fill it anew.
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
    // Must follow the loop above, which would turn the Ended phase back into Stationary.
    if (m_pressUpNext) { // the second half of a press's click
        if (Touch* t = FindTouch(next, 0)) t->phase = TouchPhase::Ended;
        m_pressUpNext = false;
    }
    // After a failure or quit no more events run, but the ageing above goes on, so a key-press or
    // click begun before still gets its release.
    if (m_failure.empty() && !m_quit) {
        bool held = m_stroke && StepStroke(next);
        if (!held) held = RunTimeline(next, frame);
        if (held) ++m_delay;
        // Follows the timeline, so a gaze or look begun in this frame already turns the view in
        // it.
        HoldGaze(next);
        ApplyLookRate(next, deltaTime);
    }
    // The left button mirrors finger 0: a press at frame 10 shows it down at 10 and up at 11, when
    // the touch has Ended.
    next.mouseButtons[0] = false;
    for (const auto& t : next.touches)
        if (t.fingerId == 0 && t.phase != TouchPhase::Ended) next.mouseButtons[0] = true;
}

// A failure comes first, as it already holds its full message. A stroke that is just lifting has
// reached all its names and counts as done. Events whose frame has not come yet are not reported.
std::string ScriptedInput::Unfinished() const {
    if (!m_failure.empty()) return m_failure;
    if (m_stroke && !m_stroke->lifting)
        return NotReached(*m_stroke->event, m_stroke->event->names[m_stroke->next], "before the run ended");
    if (m_waiting)
        return NotReached(*m_waiting, m_waiting->names.empty() ? "" : m_waiting->names[0], "before the run ended");
    return {};
}

} // namespace engine
