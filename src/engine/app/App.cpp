#include "engine/app/App.h"

#include "engine/app/Device.h"
#include "engine/app/EngineModules.h"
#include "engine/app/GlWindow.h"
#include "engine/app/SwapPacer.h"
#include "engine/app/WorldTargets.h"
#include "engine/core/Log.h"
#include "engine/core/Product.h"
#include "engine/input/DeviceAttitude.h"
#include "engine/input/HandOverInput.h"
#include "engine/input/Input.h"
#include "engine/input/NullInputSource.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#if __EMSCRIPTEN__
#include <emscripten.h>
#endif

#if __EMSCRIPTEN__
#include <glm/gtc/type_ptr.hpp>
#endif

#include <algorithm>
#include <chrono>
#include <numeric>
#include <thread>

namespace engine {

#if __EMSCRIPTEN__
namespace {
SdlInputSource* g_pageInput = nullptr; // the page's input, for the page's own sensor events
World* g_pageWorld = nullptr;           // the page's world, for the page's questions about controls
App* g_pageApp = nullptr;               // the page's game, for a headset's session to drive
bool g_inHeadset = false;               // a headset's session drives the frames and gives the head
}
#endif

struct App::Window {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    SdlInputSource* input = nullptr; // owned by the InputSystem
    bool fullscreen = false;
    SwapPacer pacer{1.0 / 60.0};

    ~Window() {
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
    }
};

App::App(AppOptions options) : m_options(std::move(options)), m_world(std::make_unique<World>()) {
    if (!m_options.name.empty()) Product::SetName(m_options.name);
#if __EMSCRIPTEN__
    g_pageWorld = m_world.get();
    g_pageApp = this;
#endif
}

App::~App() {
    Device::SetBackend({}); // its calls reach into the window, which goes now
#if __EMSCRIPTEN__
    g_pageWorld = nullptr;
    g_pageInput = nullptr;
    g_pageApp = nullptr;
#endif
    m_world.reset();
    m_window.reset();
}

void App::PlaceWindow(const Device::WindowPlacement& placement) {
    m_options.width = placement.width;
    m_options.height = placement.height;
    m_options.position = std::pair{placement.x, placement.y};
}

bool App::Init(std::string& outError) {
    // The one place that chooses the backends: the hardware's for a window, the null ones headless.
    Backends backends = NullBackends();
    if (!m_options.headless) {
        if (!OpenWindow(outError)) return false;
        backends.render = CreateGlRenderDevice();
        // On the virtual clock the sound must keep the game's time too: a device plays in real time,
        // so a voice the game waits for would end after a different number of frames on a faster or
        // busier machine. The null device mixes on the virtual clock.
        if (!m_options.fixedStep) backends.audio = CreateSdlAudioDevice();
        Device::Backend device{[](bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); },
                               [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; },
                               {}};
        if (m_options.rememberWindow)
            device.windowPlacement = [this]() -> std::optional<Device::WindowPlacement> {
                if (!m_window || !m_window->window) return std::nullopt;
                if (SDL_GetWindowFlags(m_window->window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) return std::nullopt;
                Device::WindowPlacement p;
                SDL_GetWindowPosition(m_window->window, &p.x, &p.y);
                SDL_GetWindowSize(m_window->window, &p.width, &p.height);
                return p;
            };
        Device::SetBackend(std::move(device));
    }
    m_world->SetRealClock(!m_options.headless && !m_options.fixedStep);
    // A script replaces the devices' input, in a window too, up to its hand-over if it has one.
    std::unique_ptr<ScriptedInput> script;
    if (m_options.script) {
        try {
            script = std::make_unique<ScriptedInput>(ScriptedInput::FromFile(*m_options.script));
        } catch (const ScriptError& e) {
            outError = e.what();
            return false;
        }
        script->SetTargets(std::make_unique<WorldTargets>(*m_world));
        if (m_options.scriptWaitFrames) script->maxWaitFrames = *m_options.scriptWaitFrames;
        m_script = script.get();
    }
    std::unique_ptr<InputSource> devices;
    if (m_window && (!script || script->HandsOver())) {
        auto src = std::make_unique<SdlInputSource>();
        src->SetScreenSize(Vec2(m_options.width, m_options.height));
        m_window->input = src.get();
#if __EMSCRIPTEN__
        g_pageInput = src.get();
#endif
        devices = std::move(src);
    }
    if (script && script->HandsOver())
        backends.input = std::make_unique<HandOverInput>(std::move(script), devices ? std::move(devices)
                                                                                    : std::make_unique<NullInputSource>());
    else if (script)
        backends.input = std::move(script);
    else if (devices)
        backends.input = std::move(devices);
    EngineModules modules = AddEngineModules(*m_world, std::move(backends));
    modules.input.SetHeadMountedViewer(m_options.viewer);
    modules.input.Mutable().screenSize = Vec2(m_options.width, m_options.height);
    modules.renderer.SetFrameSize(m_options.width, m_options.height);
    modules.renderer.SetStereo(m_options.viewer);
    return true;
}

bool App::OpenWindow(std::string& outError) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        outError = std::string("No display is available (") + SDL_GetError() +
                   "). Run with --headless to play without a window.";
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing; that is no window for a player.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        outError = "No display is available (set DISPLAY or WAYLAND_DISPLAY). Run with --headless to play "
                   "without a window.";
        return false;
    }
    m_window = std::make_unique<Window>();
    GlWindow gl = OpenGlWindow(m_options.title, m_options.width, m_options.height, m_options.position, m_options.gl,
                               outError);
    if (!gl.window) {
        outError += " Run with --headless to play without a window.";
        return false;
    }
    m_window->window = gl.window;
    m_window->gl = gl.context;
    m_window->fullscreen = gl.fullscreen;
    m_glProfile = gl.profile;
    Log::Info("Video driver: {}", driver);
#if !__EMSCRIPTEN__ // the page's loop follows the display (emscripten_set_main_loop)
    SDL_GL_SetSwapInterval(m_window->pacer.Interval());
#endif
    return true;
}

bool App::RunEnds() const {
    // The game quit, the frame limit was reached, or the script gave up or reached its `quit`.
    return m_world->QuitRequested() || (m_options.frames >= 0 && m_framesRun >= m_options.frames) ||
           (m_script && (m_script->Failed() || m_script->QuitReached()));
}

int App::Run() {
    m_last = std::chrono::steady_clock::now();
#if __EMSCRIPTEN__
    // In the browser the page owns the loop: one frame per animation frame, so the page keeps
    // drawing and taking events. Headless (node) has no page and runs its frames straight through.
    if (m_window) {
        emscripten_set_main_loop_arg(
            [](void* self) {
                auto& app = *static_cast<App*>(self);
                if (!app.RunEnds()) {
                    app.Frame();
                    return;
                }
                emscripten_cancel_main_loop();
                const int code = app.Finish();
                // The page shows that the game has ended; tests read the status from it.
                // (EM_ASM names its arguments $0, $1...: not C++, which the pedantic warning says.)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"
                EM_ASM({ if (Module.onGameExit) Module.onGameExit($0); }, code);
#pragma clang diagnostic pop
            },
            this, 0, true);
    }
#endif
    while (!RunEnds()) Frame();
    return Finish();
}

void App::Frame() {
    World& world = *m_world;
    auto* renderer = world.GetModule<Renderer>();
    auto* input = world.GetModule<InputSystem>();
    using Clock = std::chrono::steady_clock;
    if (m_window) {
        SDL_Event e;
        int w = 0, h = 0;
        SDL_GetWindowSize(m_window->window, &w, &h);
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) world.RequestQuit();
            if (m_window->input) m_window->input->Handle(e, h);
        }
        int pw = 0, ph = 0;
        SDL_GL_GetDrawableSize(m_window->window, &pw, &ph);
        if (!renderer->InHeadset()) renderer->SetFrameSize(pw, ph); // a headset's layer has its own size
        input->Mutable().screenSize = Vec2(w, h);
        if (m_window->input) m_window->input->SetScreenSize(Vec2(w, h));
    }

    float dt;
    if (world.GetTime().realClock) {
        auto now = Clock::now();
        dt = std::chrono::duration<float>(now - m_last).count();
        m_last = now;
        dt = std::clamp(dt, 0.0f, 0.25f);
    } else {
        dt = world.GetTime().FixedDelta();
    }
    auto workStart = Clock::now();
    if (m_framesRun > 0)
        m_frameIntervalMs.push_back(std::chrono::duration<float, std::milli>(workStart - m_lastFrameStart).count());
    m_lastFrameStart = workStart;
    world.Step(dt);
    if (m_window && Input::GetActionDown(Action::Fullscreen)) { // F11 unless the player bound another key
        m_window->fullscreen = !m_window->fullscreen;
        SDL_SetWindowFullscreen(m_window->window, m_window->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    m_frameMs.push_back(std::chrono::duration<float, std::milli>(Clock::now() - workStart).count());
    ++m_framesRun;

    if (RunEnds() && m_options.screenshot && !m_screenshotTaken) {
        renderer->SaveScreenshot(*m_options.screenshot);
        m_screenshotTaken = true;
    }
#if !__EMSCRIPTEN__ // the browser presents the frame and paces the loop itself
    if (m_window) {
        const auto swapStart = Clock::now();
        SDL_GL_SwapWindow(m_window->window);
        Pace(std::chrono::duration<double>(Clock::now() - swapStart).count());
        // Cap at the target rate; vsync usually does it already.
        int fps = world.TargetFrameRate();
        if (fps > 0) {
            auto frameEnd = m_last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            if (Clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
        }
    }
#endif
}

bool App::HeadsetStep(const HeadsetFrame& frame, const Quat& headOrientation) {
    if (RunEnds()) return false;
    if (m_window && m_window->input) m_window->input->SetDeviceAttitude(deviceattitude::FromHeadOrientation(headOrientation));
    auto& renderer = Renderer::Of(*m_world);
    renderer.SetHeadsetFrame(frame);
    Frame();
    renderer.SetHeadsetFrame(std::nullopt);
    return !RunEnds();
}

int App::Finish() {
    World& world = *m_world;
    if (m_options.screenshot && !m_screenshotTaken) world.GetModule<Renderer>()->SaveScreenshot(*m_options.screenshot);
    // A named event still waiting when the run ends never happened: the script did not do its job.
    std::string unfinished = m_script ? m_script->Unfinished() : "";
    m_script = nullptr; // the input module goes with the world's modules
    world.Shutdown();
    if (!unfinished.empty()) {
        Log::Error("{}", unfinished);
        return kScriptFailed;
    }
    return 0;
}

void App::Pace(double swapSeconds) {
    SwapPacer& pacer = m_window->pacer;
    for (std::optional<int> next = pacer.AfterSwap(swapSeconds); next; next = pacer.Refused()) {
        const char* name = *next == SwapPacer::kAdaptive ? "adaptive vsync" : "no vsync";
        if (SDL_GL_SetSwapInterval(*next) == 0) {
            Log::Info("Swaps keep coming back late ({:.0f} ms): {} from now on", swapSeconds * 1000, name);
            return;
        }
        Log::Info("The driver has no {} ({})", name, SDL_GetError());
    }
}

} // namespace engine

namespace engine {

FrameStats App::Stats() const {
    FrameStats s;
    s.frames = static_cast<int>(m_frameMs.size());
    if (m_frameMs.empty()) return s;
    std::vector<float> sorted = m_frameMs;
    std::sort(sorted.begin(), sorted.end());
    s.meanMs = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    s.medianMs = sorted[sorted.size() / 2];
    s.worstMs = sorted.back();
    if (!m_frameIntervalMs.empty()) {
        std::vector<float> intervals = m_frameIntervalMs;
        std::sort(intervals.begin(), intervals.end());
        s.intervalMedianMs = intervals[intervals.size() / 2];
        s.intervalP95Ms = intervals[intervals.size() * 95 / 100];
        s.intervalWorstMs = intervals.back();
        s.wallSeconds = std::accumulate(intervals.begin(), intervals.end(), 0.0) / 1000.0;
    }
    return s;
}

} // namespace engine

#if __EMSCRIPTEN__
// The browser's deviceorientation (web/page.js): the attitude in degrees, and the screen's angle
// from the device's natural orientation, so a phone held in landscape looks along its screen.
// The first reading's heading is the game's forward.
extern "C" EMSCRIPTEN_KEEPALIVE void waymark_device_orientation(double alpha, double beta, double gamma,
                                                                 double screenAngle) {
    static std::optional<double> firstAlpha;
    if (!engine::g_pageInput || engine::g_inHeadset) return; // a headset's session gives the head itself
    if (!firstAlpha) firstAlpha = alpha;
    engine::g_pageInput->SetDeviceAttitude(engine::deviceattitude::FromOrientation(
        static_cast<float>(alpha - *firstAlpha), static_cast<float>(beta), static_cast<float>(gamma),
        static_cast<float>(screenAngle)));
}

// Where the page can tap the control named `name` (web/page.js, Module.findControl): its centre as a
// share of the screen from the top left, in outXY, as a script's press would find it. Returns the
// ScriptTargets::Reach (0: a tap there reaches it), so a page's automation names its targets
// instead of giving pixel positions.
extern "C" EMSCRIPTEN_KEEPALIVE int waymark_find_control(const char* name, float* outXY) {
    if (!engine::g_pageWorld) return static_cast<int>(engine::ScriptTargets::Reach::Missing);
    engine::World& world = *engine::g_pageWorld;
    const engine::ScriptTargets::PointerTarget target = engine::WorldTargets(world).PointerTargetOf(name);
    const auto* input = world.GetModule<engine::InputSystem>();
    const engine::Vec2 screen = input ? input->Current().screenSize : engine::Vec2(1, 1);
    outXY[0] = target.screen.x / screen.x;
    outXY[1] = 1.0f - target.screen.y / screen.y;
    return static_cast<int>(target.reach);
}

// A headset's immersive session (web/xr.js): while it lasts the page's main loop is paused and
// the session's own animation frames drive the game through waymark_headset_frame.
extern "C" EMSCRIPTEN_KEEPALIVE void waymark_headset_session(int on) {
    engine::g_inHeadset = on != 0;
    if (on) emscripten_pause_main_loop();
    else emscripten_resume_main_loop();
}

// One frame of the session. `head` is the viewer's pose (a column-major 4×4, WebXR's reference
// space); `eyes` holds two eyes, each its viewport in the layer (x, y, width, height, GL's
// bottom-left origin), its projection and its pose (column-major 4×4 each): 36 floats an eye.
// Returns 0 once the game has ended (the page then ends the session).
extern "C" EMSCRIPTEN_KEEPALIVE int waymark_headset_frame(unsigned framebuffer, int width, int height,
                                                          const float* head, const float* eyes) {
    if (!engine::g_pageApp || width <= 0 || height <= 0) return 0;
    const engine::Mat4 headPose = glm::make_mat4(head);
    engine::HeadsetFrame frame;
    frame.framebuffer = framebuffer;
    frame.width = width;
    frame.height = height;
    for (int i = 0; i < 2; ++i) {
        const float* e = eyes + 36 * i;
        auto& eye = frame.eyes[static_cast<size_t>(i)];
        eye.viewport = engine::Rect{e[0], e[1], e[2], e[3]};
        eye.projection = glm::make_mat4(e + 4);
        eye.headToEye = glm::inverse(headPose) * glm::make_mat4(e + 20);
    }
    return engine::g_pageApp->HeadsetStep(frame, glm::quat_cast(engine::Mat4(glm::mat3(headPose)))) ? 1 : 0;
}
#endif
