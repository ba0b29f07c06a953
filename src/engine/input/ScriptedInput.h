#pragma once
// Scripted input for tests, tools and players' automation: events keyed by frame number.
// A held touch or key stays held until released; touches between down and up are Stationary
// unless moved. Script files have one event per line ('#' starts a comment):
//   <frame> touch-down X Y [finger]    <frame> touch-move X Y [finger]    <frame> touch-up [finger]
//   <frame> key-down NAME              <frame> key-up NAME                <frame> key-press NAME
//   <frame> attitude PITCH YAW ROLL    <frame> look YAW_RATE PITCH_RATE   <frame> text WORD
//   <frame> mouse X Y
// and the events that find their target by scene-object name (see ScriptTargets):
//   <frame> press NAME                 a click at the centre of the control NAME
//   <frame> gaze NAME                  the view turns to NAME and stays on it
//   <frame> drag NAME NAME ...         one stroke through the centres of the named controls
//   <frame> wait NAME                  nothing happens until an active object NAME exists
//   <frame> check-layout               the screen's layout must hold (ScriptTargets::CheckLayout):
//                                      it waits while a layer covers the controls (a fade), and a
//                                      fault fails the script with the list
// and the end of the script's work:
//   <frame> quit                       the run ends with this frame
//   <frame> hand-over                  the script lets go of what it holds (its fingers lift, its
//                                      keys rise, its look stops) and the devices give the input
//                                      from the next frame on (HandOverInput); only `wait`,
//                                      `check-layout` and `quit` may follow it
//
// A named event waits, trying again every frame, until its target can be reached, and the
// timeline waits with it: the events after it keep their frame distance from the frame it
// happened on (for a drag, the frame its stroke ended). One that still waits after
// `maxWaitFrames` frames, or when the run ends, is an error naming the script line. `quit` is on the
// timeline too, so it comes only once every event before it has happened: a run that ends there has
// done what its script asked (a `wait` before it lets the game get where the script's case is decided).
#include "engine/input/Input.h"
#include "engine/input/ScriptTargets.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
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
        enum class Kind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, KeyPress, Attitude, Look, Text, Mouse,
                          Press, Gaze, Drag, Wait, CheckLayout, Quit, HandOver };
        Kind kind;
        Vec3 value{0, 0, 0};
        int finger = 0;
        Key key = Key::Unknown;
        std::string text;
        std::vector<std::string> names; // the targets of press, gaze, drag and wait
        int line = 0;                   // in the script file; 0 when built in code
    };

    // 10 game minutes at 60 frames a second.
    static constexpr int kDefaultMaxWaitFrames = 36000;
    int maxWaitFrames = kDefaultMaxWaitFrames;
    // How far a drag's pointer moves in one frame, in screen pixels (a hand's pace).
    float dragStepPixels = 6;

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
    // Pointer down this frame and up the next, with finger 0.
    ScriptedInput& Press(int frame, std::string name);
    ScriptedInput& Gaze(int frame, std::string name);
    // Finger 0 down at the first, moving through the others, up at the last (at least two names).
    ScriptedInput& Drag(int frame, std::vector<std::string> names);
    // Holds the timeline until an active object named `name` exists; no input.
    ScriptedInput& Wait(int frame, std::string name);
    // The screen's layout is checked once nothing covers its controls; a fault fails the script.
    ScriptedInput& CheckLayout(int frame);
    // The run ends with this frame (QuitReached).
    ScriptedInput& Quit(int frame);
    // From this frame on the devices give the input (HandedOver); throws ScriptError when an input
    // event would follow it, or for a second hand-over.
    ScriptedInput& HandOver(int frame);

    // Parses a script; throws ScriptError naming the line of a malformed event.
    static ScriptedInput Parse(const std::string& text, const std::string& sourceName = "script");
    static ScriptedInput FromFile(const std::filesystem::path& file);

    // Where named events look for their targets; without it they never find one.
    void SetTargets(std::unique_ptr<ScriptTargets> targets);

    // The scripted view faces forward again at the next poll, as the desktop's does.
    void Recentre() override { m_recentre = true; }
    void Poll(InputState& next, int frame, float deltaTime) override;

    // A named event gave up after maxWaitFrames: the run should stop.
    bool Failed() const { return !m_failure.empty(); }
    // The script's `quit` has happened: the run should end with this frame.
    bool QuitReached() const { return m_quit; }
    // The script has a `hand-over`: the run needs the devices beside it.
    bool HandsOver() const { return m_handOverFrame.has_value(); }
    // Its `hand-over` has happened: from the next frame on the script gives no input, while its
    // timeline (waits, layout checks, quit) goes on.
    bool HandedOver() const { return m_handedOver; }
    // Empty when every event due so far has happened; else what still waits (or failed), naming
    // the script line. Asked when the run ends.
    std::string Unfinished() const;
    // Frames the timeline has been held back by named events so far.
    int Delay() const { return m_delay; }

private:
    // A drag under way: finger 0 is down and heads for names[next].
    struct Stroke {
        const Event* event;
        size_t next = 1;
        bool lifting = false; // arrived at the last: up on the next frame
    };
    enum class Outcome { Done, Wait, Stroking };

    ScriptedInput& Add(int frame, Event e);
    // Why the timeline cannot have `e` at `frame` (an input event after the hand-over), or empty.
    std::string OrderFault(int frame, const Event& e) const;
    void Apply(const Event& e, InputState& next);
    Outcome TryNamed(const Event& e, InputState& next);
    bool RunTimeline(InputState& next, int frame);
    bool StepStroke(InputState& next);
    void HoldGaze(InputState& next);
    // A `look` rate turns the attitude every frame until the next `look`, `attitude` or `gaze`.
    void ApplyLookRate(InputState& next, float deltaTime) const;
    static constexpr float kMaxLookPitch = 89.0f;
    // One more frame waited for `name`; past maxWaitFrames the script has failed.
    void CountWait(const Event& e, const std::string& name);
    std::string NotReached(const Event& e, const std::string& name, const std::string& when) const;
    std::string Where(const Event& e) const;

    std::string m_source = "script";
    std::multimap<int, Event> m_events;
    std::vector<Key> m_releaseNext;
    bool m_pressUpNext = false;
    float m_deltaTime = 0;
    std::unique_ptr<ScriptTargets> m_targets;

    int m_delay = 0;               // frames the timeline was held back
    int m_resumeFrame = -1;        // the script frame being worked through
    size_t m_resumeIndex = 0;      // events of that frame already done
    const Event* m_waiting = nullptr;
    int m_waitedFrames = 0;
    std::string m_lastReason;      // why the waiting event could not happen last time
    std::string m_failure;
    bool m_quit = false;
    std::optional<int> m_handOverFrame;
    bool m_handedOver = false;

    std::optional<std::string> m_gaze; // the object the view stays on
    bool m_recentre = false;            // asked by the game, done at the next poll
    std::optional<Stroke> m_stroke;
};

} // namespace engine
