#include "engine/render/GlInfo.h"

#include "engine/render/GlApi.h"

namespace engine {

GlInfo CurrentGlInfo() {
    GlInfo info;
    info.es = !epoxy_is_desktop_gl();
    info.version = epoxy_gl_version();
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    info.text = std::string(version ? version : "?") + ", " + (renderer ? renderer : "?");
    return info;
}

const char* GlShaderHeader() {
    // highp everywhere: positions, fog distances and the light falloff need it, and every ES 3.0
    // fragment stage has it.
    return epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

} // namespace engine
