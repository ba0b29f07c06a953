#pragma once
// The program around the World: a window with a GL 3.3 core or ES 3.0 context (or none, headless), the
// input source, the render backend and the main loop.
#include "engine/app/Device.h"
#include "engine/app/GlWindow.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    bool headless = false;
    int frames = -1; // stop after this many frames (exit 0); -1 runs until quit
    bool viewer = false;
    int width = 1280;
    int height = 720;
    std::optional<std::pair<int, int>> position; // the window's top-left on the screen; none: centred
    // The window's size is the player's: its placement at the end is reported to be remembered
    // (Device::CurrentWindowPlacement). Not for a size given for one run.
    bool rememberWindow = true;
    std::string name;  // the product's name (Product.h): its data folder and installed assets
    std::string title; // of the window
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> script; // scripted input instead of SDL events
    std::optional<int> scriptWaitFrames;         // how long a named script event may wait (frames)
    // A window on the virtual clock: each frame advances exactly 1 / target rate, however long it
    // took, so a scripted run or a screenshot shows the same moment on a slow or busy machine (its
    // sound is mixed on that clock too, by the null audio device).
    bool fixedStep = false;
    GlProfile gl = GlProfile::Auto; // which GL the window asks for (--gl, WAYMARK_GL)
};

// Frame-time figures of a run: the CPU time of each frame's work (without waiting), and the pacing
// a player sees: the time from one frame's start to the next (work, swap and waits).
struct FrameStats {
    int frames = 0;
    double meanMs = 0;
    double medianMs = 0;
    double worstMs = 0;
    double intervalMedianMs = 0;
    double intervalP95Ms = 0;
    double intervalWorstMs = 0;
    double wallSeconds = 0; // first frame's start to the last one's
};

class ScriptedInput;

class App {
public:
    static constexpr int kScriptFailed = 3;

    explicit App(AppOptions options);
    ~App();

    // Before Init: where the window opens and its size (a placement remembered from the last run).
    void PlaceWindow(const Device::WindowPlacement& placement);
    // Opens the window (unless headless). On failure returns false and a message for the user.
    bool Init(std::string& outError);
    World& GetWorld() { return *m_world; }
    // Runs frames until the game quits, the window closes, the frame limit is reached or the script
    // reaches its `quit`. Returns the exit code: 0, or kScriptFailed when a named script event never
    // happened (the script gave up waiting, or the run ended while it waited).
    int Run();
    FrameStats Stats() const;
    // One frame driven by a headset's immersive session instead of the main loop (the page pauses
    // the loop while the session lasts): the head's orientation (HeadsetFrame's frame) is the
    // device's attitude, as a phone's own is, and the picture goes to the headset's framebuffer.
    // False once the run has ended (the session should end; the loop then finishes the run).
    bool HeadsetStep(const HeadsetFrame& frame, const Quat& headOrientation);
    // The GL the window got (Core or Es); Auto when headless.
    GlProfile ActiveGl() const { return m_glProfile; }

private:
    struct Window;
    bool OpenWindow(std::string& outError);
    void Pace(double swapSeconds); // the swap interval follows how late the swaps are
    bool RunEnds() const;
    void Frame();  // one turn of the main loop: events, the world's step, the swap
    int Finish();  // after the last frame: the screenshot, the script's verdict, the world's end
    AppOptions m_options;
    std::unique_ptr<World> m_world;
    std::unique_ptr<Window> m_window;
    ScriptedInput* m_script = nullptr; // owned by the InputSystem
    GlProfile m_glProfile = GlProfile::Auto;
    int m_framesRun = 0;
    std::vector<float> m_frameMs;
    std::vector<float> m_frameIntervalMs;
    std::chrono::steady_clock::time_point m_lastFrameStart;
    std::chrono::steady_clock::time_point m_last; // the previous frame's clock reading (real clock)
    bool m_screenshotTaken = false;
};

} // namespace engine
