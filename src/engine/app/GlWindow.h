#pragma once
// The game's window and its GL context. Desktop OpenGL 3.3 core is asked for first; where the
// driver offers only OpenGL ES 3.0 (phones, some Wayland stacks) the window is made again with an ES
// context. The renderer and its shaders run on either.
#include <optional>
#include <string>
#include <utility>

struct SDL_Window;

namespace engine {

enum class GlProfile {
    Auto, // core, then ES
    Core, // desktop OpenGL 3.3 core only
    Es,   // OpenGL ES 3.0 only
};

// "core" or "es" (Auto: "auto"): the names of --gl and WAYMARK_GL.
const char* GlProfileName(GlProfile profile);

struct GlWindow {
    SDL_Window* window = nullptr;
    void* context = nullptr; // SDL_GLContext
    GlProfile profile = GlProfile::Auto; // what it got: Core or Es
    bool fullscreen = false;
};

// Opens a resizable, high-DPI-aware window with a current context of `wanted`; on a screen too
// small for width x height (a phone) it fills the screen instead. On failure the window is empty and
// `error` says what each profile answered.
// `position`: the window's top-left on the screen; centred when none, or when that would put it
// off every display (the screens changed since it was remembered).
GlWindow OpenGlWindow(const std::string& title, int width, int height, std::optional<std::pair<int, int>> position,
                      GlProfile wanted, std::string& error);

} // namespace engine
