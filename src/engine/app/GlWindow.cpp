#include "engine/app/GlWindow.h"

#include "engine/core/Log.h"
#include "engine/render/GlInfo.h"

#include <SDL.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace engine {
namespace {

void RequestProfile(GlProfile profile) {
    SDL_GL_ResetAttributes();
    const bool es = profile == GlProfile::Es;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// A driver may hand out another kind or an older version than asked for: only what the renderer
// was written against is kept.
bool Suits(const GlInfo& info, GlProfile profile) {
    return profile == GlProfile::Es ? info.es && info.version >= 30 : !info.es && info.version >= 33;
}

const char* Describe(GlProfile profile) { return profile == GlProfile::Es ? "OpenGL ES 3.0" : "OpenGL 3.3 core"; }

} // namespace

const char* GlProfileName(GlProfile profile) {
    switch (profile) {
    case GlProfile::Core: return "core";
    case GlProfile::Es: return "es";
    case GlProfile::Auto: break;
    }
    return "auto";
}

namespace {
// Whether a window at (x, y) would show its title bar's part on some display.
bool OnSomeDisplay(int x, int y, int width) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) != 0) continue;
        const int left = std::max(x, r.x), right = std::min(x + width, r.x + r.w);
        if (right - left >= 100 && y >= r.y && y < r.y + r.h - 50) return true;
    }
    return false;
}
} // namespace

GlWindow OpenGlWindow(const std::string& title, int width, int height, std::optional<std::pair<int, int>> position,
                      GlProfile wanted, std::string& error) {
#if __EMSCRIPTEN__
    const std::vector<GlProfile> tries{GlProfile::Es}; // WebGL 2
    (void)wanted;
#else
    const std::vector<GlProfile> tries =
        wanted == GlProfile::Auto ? std::vector{GlProfile::Core, GlProfile::Es} : std::vector{wanted};
#endif
    error.clear();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#if __EMSCRIPTEN__
    // The page sizes the canvas (its style fills the browser's window); fullscreen is the
    // player's choice there, since a browser grants it only on a tap.
    const bool fullscreen = false;
#else
    SDL_Rect usable{};
    const bool fullscreen = SDL_GetDisplayUsableBounds(0, &usable) == 0 && (width > usable.w || height > usable.h);
    if (fullscreen) {
        Log::Info("The screen ({}x{}) is smaller than the window: fullscreen", usable.w, usable.h);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
#endif
    for (GlProfile profile : tries) {
        RequestProfile(profile);
        // A window is made for each try: SDL picks the window's pixel format and GL library by the
        // profile (GLX or EGL), so a context of the other kind needs a fresh window.
        int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
        if (position && !fullscreen && OnSomeDisplay(position->first, position->second, width))
            std::tie(x, y) = *position;
        SDL_Window* window = SDL_CreateWindow(title.c_str(), x, y, width, height, flags);
        if (!window) {
            error = std::string("Could not open a window (") + SDL_GetError() + ").";
            return {};
        }
        std::string answer;
        if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
            const GlInfo info = CurrentGlInfo();
            if (Suits(info, profile)) {
                Log::Info("GL context: {} ({})", Describe(profile), info.text);
                return {window, context, profile, fullscreen};
            }
            answer = "got " + info.text;
            SDL_GL_DeleteContext(context);
        } else {
            answer = SDL_GetError();
        }
        SDL_DestroyWindow(window);
        if (!error.empty()) error += "; ";
        error += std::string("no ") + Describe(profile) + " context (" + answer + ")";
        Log::Info("GL: no {} context ({})", Describe(profile), answer);
    }
    error = "Could not create an OpenGL context: " + error + ".";
    return {};
}

} // namespace engine
