#pragma once
// What the current GL context is, as the renderer sees it: desktop OpenGL or OpenGL ES, and which
// version. The window asks this before it keeps a context; the shaders pick their version line by it.
#include <string>

namespace engine {

struct GlInfo {
    bool es = false;  // OpenGL ES (phones, some Wayland drivers) rather than desktop OpenGL
    int version = 0;  // major * 10 + minor: 33 for 3.3, 30 for 3.0
    std::string text; // GL_VERSION and GL_RENDERER, for the log
};

// Needs a current context.
GlInfo CurrentGlInfo();

// The first lines of every shader for the current context: `#version 330 core`, or
// `#version 300 es` with the precision ES asks for. The shader bodies are the same for both.
const char* GlShaderHeader();

} // namespace engine
