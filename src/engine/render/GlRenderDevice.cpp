/*
 * Draws scene meshes and 2D overlay triangles through OpenGL, with scene shader programs built per
 * shader kind, fog and texture, and one separate program for the overlay. BeginPass stores the
 * pass and raises a serial; Draw then gets its program from Use, which uploads the pass's uniforms
 * when that program is first used in the pass. MeshFor and TextureFor create GL objects on demand
 * and upload again when the version of the CPU data changes. Draw relies on state left by
 * BeginPass, and DrawOverlay on state left by BeginOverlay, so those calls come first. The context
 * must be current for all of it.
 */
#include "engine/core/Log.h"
#include "engine/render/GlInfo.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

#include "engine/render/GlApi.h"
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <cstddef>
#include <string>

namespace engine {
namespace {

// Locations 0 to 3 must match the attribute pointers set in MeshFor. The world position is passed
// on because the fragment stage measures light and fog distances in world space.
const char* kSceneVs = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMat;
uniform vec2 u_uvScale;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec4 world = u_model * vec4(a_pos, 1.0);
    v_world = world.xyz;
    v_normal = u_normalMat * a_normal;
    v_uv = a_uv * u_uvScale;
    v_color = a_color;
    gl_Position = u_viewProj * world;
}
)";

// The shader sources carry no version line: GlShaderHeader() puts the one of the context (desktop
// GL 3.3 core or ES 3.0) in front when they are compiled, so both profiles run the same shaders.
//
// Compiled once per shader kind, with and without fog and texture (LIT, ADDITIVE, FOG, TEXTURED are
// defined after the header): a software rasteriser runs every branch of a shader for every pixel, so the
// choices a draw fixes are made when the program is built, not per pixel.
const char* kSceneFs = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform vec4 u_color;
uniform vec3 u_emission;
uniform sampler2D u_tex;
uniform int u_flipTex; // render targets hold GL's bottom-up rows
uniform vec3 u_ambient;
uniform int u_dirCount;
uniform vec3 u_dirDir[2];
uniform vec3 u_dirColor[2];
uniform int u_pointCount;
uniform vec3 u_pointPos[4];
uniform vec3 u_pointColor[4];
uniform float u_pointRange[4];
uniform vec3 u_fogColor;
uniform float u_fogStart;
uniform float u_fogEnd;
uniform vec3 u_eye;
out vec4 o_color;
void main() {
    vec4 base = u_color * v_color;
#ifdef TEXTURED
    base *= texture(u_tex, u_flipTex != 0 ? vec2(v_uv.x, 1.0 - v_uv.y) : v_uv);
#endif
    vec3 rgb = base.rgb;
#ifdef LIT
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = u_ambient;
    for (int i = 0; i < u_dirCount; ++i) light += u_dirColor[i] * max(dot(n, -u_dirDir[i]), 0.0);
    for (int i = 0; i < u_pointCount; ++i) {
        vec3 l = u_pointPos[i] - v_world;
        float d = length(l);
        float r = clamp(1.0 - (d * d) / (u_pointRange[i] * u_pointRange[i]), 0.0, 1.0);
        float diffuse = max(dot(n, l / max(d, 1e-4)), 0.0);
        light += u_pointColor[i] * (r * r) * diffuse;
    }
    rgb = rgb * light + u_emission;
    // A soft shoulder instead of a hard clip: a wall beside a torch glows, it does not burn out.
    vec3 over = max(rgb - 0.75, 0.0);
    rgb = min(rgb, 0.75) + 0.25 * (1.0 - exp(-over / 0.25));
#endif
#ifdef FOG
    float f = clamp((distance(v_world, u_eye) - u_fogStart) / max(u_fogEnd - u_fogStart, 1e-3), 0.0, 1.0);
#ifdef ADDITIVE
    rgb = rgb * (1.0 - f);
#else
    rgb = mix(rgb, u_fogColor, f);
#endif
#endif
    o_color = vec4(rgb, base.a);
}
)";

// Turns pixel positions into clip space: with u_size 800 by 600, (400, 300) lands on (0, 0) and
// (0, 0) on (-1, -1), the bottom left corner. The depth is constant, so overlay triangles cover
// each other in draw order.
const char* kOverlayVs = R"(
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_size;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_pos / u_size * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Without a texture the vertex colour is multiplied by white, so one program serves both plain and
// textured triangles.
const char* kOverlayFs = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_tex;
uniform int u_hasTex;
uniform int u_flipV;
out vec4 o_color;
void main() {
    vec2 uv = u_flipV != 0 ? vec2(v_uv.x, 1.0 - v_uv.y) : v_uv;
    o_color = v_color * (u_hasTex != 0 ? texture(u_tex, uv) : vec4(1.0));
}
)";

// Hands GL two strings, the header first, because a #version line must come before any other code.
// A failure is logged and the shader id still returned; the link that follows then fails and logs
// too.
GLuint Compile(GLenum type, const char* src) {
    GLuint s = glCreateShader(type);
    const char* parts[] = {GlShaderHeader(), src};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("Shader compile failed: {}", log);
    }
    return s;
}

// The program id is returned even when linking fails. Use therefore finds a non-zero id and does
// not build and log the same program again on the next draw.
GLuint Link(const char* vs, const char* fs) {
    GLuint p = glCreateProgram();
    GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("Shader link failed: {}", log);
    }
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    return p;
}

// GL objects are freed only while the device (and so its context) still exists.
struct GlMesh final : GpuResource {
    // Watches the device's m_alive token. A mesh may keep this object after the device is gone,
    // and the destructor must then make no GL calls.
    std::weak_ptr<int> alive;
    GLuint vao = 0, vbo = 0, ebo = 0;
    // Index count of the last upload; Draw skips the mesh while it is zero.
    GLsizei count = 0;
    size_t vboBytes = 0, eboBytes = 0;
    ~GlMesh() override {
        if (alive.expired()) return;
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
        glDeleteVertexArrays(1, &vao);
    }
};

// A colour texture, with a framebuffer and depth buffer that are made only for render targets.
// Their ids stay 0 for ordinary textures, which is what the destructor tests.
struct GlTexture final : GpuResource {
    std::weak_ptr<int> alive;
    GLuint tex = 0, fbo = 0, depth = 0;
    int width = 0, height = 0;
    ~GlTexture() override {
        if (alive.expired()) return;
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (depth) glDeleteRenderbuffers(1, &depth);
        glDeleteTextures(1, &tex);
    }
};

class GlRenderDevice final : public RenderDevice {
public:
    // Needs a current context, since it builds the overlay program and its vertex layout at once.
    // Scene programs wait until a draw needs them.
    GlRenderDevice() {
        m_overlay = Link(kOverlayVs, kOverlayFs);
        ov.size = glGetUniformLocation(m_overlay, "u_size");
        ov.tex = glGetUniformLocation(m_overlay, "u_tex");
        ov.hasTex = glGetUniformLocation(m_overlay, "u_hasTex");
        ov.flipV = glGetUniformLocation(m_overlay, "u_flipV");
        glGenVertexArrays(1, &m_overlayVao);
        glGenBuffers(1, &m_overlayVbo);
        glBindVertexArray(m_overlayVao);
        // glVertexAttribPointer records whichever buffer is bound here, so this bind has to come
        // before the attribute calls.
        glBindBuffer(GL_ARRAY_BUFFER, m_overlayVbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), reinterpret_cast<void*>(offsetof(OverlayVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), reinterpret_cast<void*>(offsetof(OverlayVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), reinterpret_cast<void*>(offsetof(OverlayVertex, color)));
        glBindVertexArray(0);
    }
    ~GlRenderDevice() override {
        // Expires the token first, so that meshes and textures outliving the device skip their GL
        // deletes.
        m_alive.reset();
        glDeleteBuffers(1, &m_overlayVbo);
        glDeleteVertexArrays(1, &m_overlayVao);
        // An id of 0 marks a combination that was never drawn and so never built.
        for (const auto& p : m_programs)
            if (p.id) glDeleteProgram(p.id);
        glDeleteProgram(m_overlay);
    }

    void SetWindowFramebuffer(unsigned framebuffer) override { m_windowFramebuffer = framebuffer; }

    void BeginFrame(int width, int height, const Color& clear) override {
        m_drawCalls = 0;
        m_width = width;
        m_height = height;
        glBindFramebuffer(GL_FRAMEBUFFER, m_windowFramebuffer);
        // glClear obeys the scissor and the depth mask. The overlay or a blended draw of the
        // previous frame may have left a clip on or depth writes off, so both are reset before the
        // clear below.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, width, height);
        glDepthMask(GL_TRUE);
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    void BeginPass(const PassSetup& p) override {
        if (p.target) {
            // Creates the target's framebuffer, or reallocates it after a version change, before
            // it is bound.
            GlTexture& t = TextureFor(*p.target);
            glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, m_windowFramebuffer);
        }
        const Rect& r = p.pixelViewport;
        const auto x = static_cast<GLint>(r.x), y = static_cast<GLint>(r.y);
        // Adding a half before the cast rounds the size to the nearest pixel, so 639.6 becomes
        // 640, while the origin is truncated.
        const auto w = static_cast<GLsizei>(r.width + 0.5f), h = static_cast<GLsizei>(r.height + 0.5f);
        glViewport(x, y, w, h);
        // The viewport does not limit glClear, but the scissor does. Without it, a pass covering
        // part of the screen would wipe what other passes drew beside it.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        // A blended draw in an earlier pass leaves depth writes off, and the depth clear would
        // then have no effect.
        glDepthMask(GL_TRUE);
        if (p.clear == CameraClear::Color) {
            glClearColor(p.background.r, p.background.g, p.background.b, p.background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (p.clear == CameraClear::Depth) {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        // Less-or-equal lets a surface drawn again at exactly the same depth show up over the
        // first one.
        glDepthFunc(GL_LEQUAL);
        // This also decides gl_FrontFacing, which the lit shader uses to turn normals towards the
        // viewer, so culling and lighting change together.
        glFrontFace(p.invertCulling ? GL_CW : GL_CCW);
        glCullFace(GL_BACK);

        // Each program takes the pass's uniforms when a draw of this pass first uses it.
        m_pass = p;
        // Makes the uniforms held by every program stale. The serial is raised before the first
        // pass, so a fresh program, whose serial is 0, does not pass for up to date.
        ++m_passSerial;
        // The overlay switches programs without updating m_current, so it is cleared here to make
        // the next Use call glUseProgram.
        m_current = nullptr;
    }

    // Sets everything that can differ from one draw to the next: matrices, colours, texture, point
    // lights, blending, depth writes and culling. Nothing is restored afterwards, so each draw
    // must set all of these itself. The caller picks the lights and the draw order.
    void Draw(const Mesh& mesh, const Material& m, const Mat4& model, std::span<const GpuLight> lights) override {
        GlMesh& g = MeshFor(mesh);
        if (g.count == 0) return;
        const Uniforms& u = Use(m);
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
        // The inverse transpose keeps normals perpendicular to their surface under uneven scaling:
        // a scale of (2, 1, 1) gives factors (0.5, 1, 1). The shader normalises the result, so its
        // length does not matter.
        const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix3fv(u.normalMat, 1, GL_FALSE, glm::value_ptr(nm));
        glUniform2f(u.uvScale, m.textureScale.x, m.textureScale.y);
        // A material whose colour property was removed draws white; GetColor alone would return
        // transparent black and hide it.
        const Color c = m.HasProperty(Material::kColor) ? m.GetColor(Material::kColor) : Color(1, 1, 1, 1);
        glUniform4f(u.color, c.r, c.g, c.b, c.a);
        // A missing emission colour reads as black and adds nothing. Programs without LIT have no
        // such uniform, and GL ignores the call.
        const Color e = m.GetColor(Material::kEmission);
        glUniform3f(u.emission, e.r, e.g, e.b);
        if (m.texture) {
            // The unit is selected before TextureFor runs, because an upload in there binds the
            // texture to the active unit.
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, TextureFor(*m.texture).tex);
            glUniform1i(u.flipTex, m.texture->IsRenderTarget() ? 1 : 0);
        }
        // The limit must stay within the four elements of the shader's point light arrays. Lights
        // past it are dropped, so the ones that matter most belong at the front of the span.
        const int n = static_cast<int>(std::min<size_t>(lights.size(), kMaxPointLights));
        glUniform1i(u.pointCount, n);
        for (int i = 0; i < n; ++i) {
            const auto& l = lights[static_cast<size_t>(i)];
            glUniform3f(Element(u.pointPos, i), l.position.x, l.position.y, l.position.z);
            glUniform3f(Element(u.pointColor, i), l.color.r, l.color.g, l.color.b);
            // The shader squares 1 - d²/range², so with a range of 10 a light 5 units away keeps
            // 0.75² = 0.5625 of its strength, and at 10 units it reaches zero without a visible
            // edge.
            glUniform1f(Element(u.pointRange, i), l.range);
        }
        // Additive materials blend whether or not they are flagged transparent.
        const bool blended = m.transparent || m.shader == ShaderKind::Additive;
        if (blended) {
            // Additive draws add their colour scaled by alpha. The others blend colour by source
            // alpha but use a factor of one for the alpha channel, so alpha 0.5 drawn over an
            // opaque pixel leaves 1 and not 0.75.
            glEnable(GL_BLEND);
            if (m.shader == ShaderKind::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        // Blended surfaces never write depth here, even with depthWrite set; otherwise they would
        // hide blended surfaces drawn later behind them.
        glDepthMask(m.depthWrite && !blended ? GL_TRUE : GL_FALSE);
        if (m.doubleSided) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        glBindVertexArray(g.vao);
        glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
        ++m_drawCalls;
    }

    // Switches GL to flat drawing over the finished scene: window framebuffer, no depth test, no
    // culling, alpha blending. Scene draws after this need a new BeginPass, which restores the
    // depth state and forgets the cached program.
    void BeginOverlay(int width, int height) override {
        glBindFramebuffer(GL_FRAMEBUFFER, m_windowFramebuffer);
        glViewport(0, 0, width, height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_SCISSOR_TEST);
        glUseProgram(m_overlay);
        // The vertex shader divides by this size, so it is kept at 1 or more even for a window of
        // zero width or height.
        glUniform2f(ov.size, static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
        glUniform1i(ov.tex, 0);
    }

    void DrawOverlay(const Texture* texture, std::span<const OverlayVertex> vertices) override {
        if (vertices.empty()) return;
        if (texture) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, TextureFor(*texture).tex);
        }
        glUniform1i(ov.hasTex, texture ? 1 : 0);
        // Render targets hold GL's bottom-up rows; CPU images are top-down.
        glUniform1i(ov.flipV, texture && texture->IsRenderTarget() ? 1 : 0);
        glBindVertexArray(m_overlayVao);
        // The array buffer binding is not part of the vertex array object, so it must be bound
        // again before the upload.
        glBindBuffer(GL_ARRAY_BUFFER, m_overlayVbo);
        // Replaces the whole buffer on each call, so the driver can hand out new storage instead
        // of waiting for an earlier draw that still reads the old one.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        ++m_drawCalls;
    }

    // An empty optional removes the clip. The rectangle goes to GL as it is, so its origin counts
    // from the bottom left; negative sizes become 0, because glScissor rejects them with an error
    // and would keep the old clip.
    void SetOverlayClip(std::optional<Rect> r) override {
        if (!r) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(r->x), static_cast<GLint>(r->y), static_cast<GLsizei>(std::max(0.0f, r->width)),
                  static_cast<GLsizei>(std::max(0.0f, r->height)));
    }

    void EndFrame() override {
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
    }

    void Finish() override { glFinish(); }

    // Returns false for an empty size and leaves the vector untouched. Otherwise the vector is
    // resized to four bytes per pixel and filled from the window framebuffer, whichever target was
    // bound before.
    bool ReadPixels(int width, int height, std::vector<uint8_t>& rgba) override {
        if (width <= 0 || height <= 0) return false;
        glBindFramebuffer(GL_FRAMEBUFFER, m_windowFramebuffer);
        rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        // GL's rows start at the bottom; flip to top-first.
        const size_t row = static_cast<size_t>(width) * 4;
        std::vector<uint8_t> tmp(row);
        // Swaps rows from the outside in: with a height of 5, rows 0 and 4 trade places, then 1
        // and 3, and row 2 stays.
        for (int y = 0; y < height / 2; ++y) {
            uint8_t* a = rgba.data() + static_cast<size_t>(y) * row;
            uint8_t* b = rgba.data() + static_cast<size_t>(height - 1 - y) * row;
            std::copy(a, a + row, tmp.begin());
            std::copy(b, b + row, a);
            std::copy(tmp.begin(), tmp.end(), b);
        }
        return true;
    }

private:
    // Use fills this by position, so the order of the fields must match its list of names. A
    // uniform that a program lacks has location -1, which GL ignores on upload.
    struct Uniforms {
        GLint model, viewProj, normalMat, uvScale, color, emission, tex, flipTex, ambient, dirCount, dirDir, dirColor,
            pointCount, pointPos, pointColor, pointRange, fogColor, fogStart, fogEnd, eye;
    };
    // Element i of a uniform array; -1 (ignored by GL) when the program has no such array.
    static GLint Element(GLint first, int i) { return first < 0 ? -1 : first + i; }
    struct Program {
        GLuint id = 0;
        Uniforms u{};
        uint64_t passSerial = 0; // the pass whose uniforms it holds
    };

    // The program for a material in the current pass (built on first use), made current, with the
    // pass's uniforms.
    const Uniforms& Use(const Material& m) {
        // Kind, fog and texture form the index: an additive material with fog and a texture gets 2
        // * 4 + 2 + 1 = 11, the last of the 12 slots. A new shader kind needs a larger array as
        // well as a new case here.
        const int kind = m.shader == ShaderKind::Lit ? 0 : m.shader == ShaderKind::Unlit ? 1 : 2;
        const bool fog = m_pass.settings.fog, textured = m.texture != nullptr;
        Program& p = m_programs[static_cast<size_t>(kind * 4 + (fog ? 2 : 0) + (textured ? 1 : 0))];
        if (!p.id) {
            // The defines go in front of the body they switch, and Compile puts the version header
            // in front of both.
            std::string fs;
            if (kind == 0) fs += "#define LIT\n";
            if (kind == 2) fs += "#define ADDITIVE\n";
            if (fog) fs += "#define FOG\n";
            if (textured) fs += "#define TEXTURED\n";
            fs += kSceneFs;
            p.id = Link(kSceneVs, fs.c_str());
            auto loc = [&](const char* n) { return glGetUniformLocation(p.id, n); };
            p.u = {loc("u_model"),     loc("u_viewProj"),  loc("u_normalMat"),  loc("u_uvScale"),   loc("u_color"),
                   loc("u_emission"),  loc("u_tex"),       loc("u_flipTex"),    loc("u_ambient"),   loc("u_dirCount"),
                   loc("u_dirDir"),    loc("u_dirColor"),  loc("u_pointCount"), loc("u_pointPos"),  loc("u_pointColor"),
                   loc("u_pointRange"), loc("u_fogColor"), loc("u_fogStart"),   loc("u_fogEnd"),    loc("u_eye")};
        }
        // Skips the program switch when consecutive draws share one. The pointer stays valid
        // because the programs sit in a fixed array.
        if (m_current != &p) {
            glUseProgram(p.id);
            m_current = &p;
        }
        // Has to follow glUseProgram, since glUniform calls write to the program in use.
        if (p.passSerial != m_passSerial) {
            SetPassUniforms(p.u);
            p.passSerial = m_passSerial;
        }
        return p.u;
    }

    // Uploads what stays the same for a whole pass. It sets fog and light values for every program
    // alike; those a program was built without have location -1 and are ignored.
    void SetPassUniforms(const Uniforms& u) {
        const PassSetup& p = m_pass;
        const Mat4 vp = p.projection * p.view;
        glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(vp));
        const auto& s = p.settings;
        glUniform3f(u.ambient, s.ambient.r, s.ambient.g, s.ambient.b);
        // The limit must stay within the two elements of the shader's directional light arrays.
        const int dirs = static_cast<int>(std::min<size_t>(p.directional.size(), kMaxDirectional));
        glUniform1i(u.dirCount, dirs);
        for (int i = 0; i < dirs; ++i) {
            const auto& l = p.directional[static_cast<size_t>(i)];
            // The shader uses the dot product with this direction as the cosine, so a longer
            // vector would brighten the light.
            const Vec3 d = glm::normalize(l.direction);
            glUniform3f(Element(u.dirDir, i), d.x, d.y, d.z);
            glUniform3f(Element(u.dirColor, i), l.color.r, l.color.g, l.color.b);
        }
        glUniform3f(u.fogColor, s.fogColor.r, s.fogColor.g, s.fogColor.b);
        // Fog grows linearly between the two distances: with start 10 and end 60, a point 35 units
        // from the eye is half fogged.
        glUniform1f(u.fogStart, s.fogStart);
        glUniform1f(u.fogEnd, s.fogEnd);
        glUniform3f(u.eye, p.eye.x, p.eye.y, p.eye.z);
        // Texture unit 0 is the one Draw binds to.
        glUniform1i(u.tex, 0);
    }

    // Returns the GL copy of a mesh, made or refreshed as needed. It is built anew when the mesh
    // has none, or has one from another device or from one already destroyed.
    GlMesh& MeshFor(const Mesh& mesh) {
        auto* g = dynamic_cast<GlMesh*>(mesh.gpu.get());
        // The GPU slot is a cache, so it is filled even though the mesh comes in as const.
        auto& slot = const_cast<Mesh&>(mesh).gpu;
        if (!g || g->device != this || g->alive.expired()) {
            auto fresh = std::make_shared<GlMesh>();
            fresh->device = this;
            fresh->alive = m_alive;
            fresh->version = 0;
            glGenVertexArrays(1, &fresh->vao);
            glGenBuffers(1, &fresh->vbo);
            glGenBuffers(1, &fresh->ebo);
            glBindVertexArray(fresh->vao);
            glBindBuffer(GL_ARRAY_BUFFER, fresh->vbo);
            // The vertex array object remembers this binding, so Draw only has to bind the vertex
            // array to get its indices.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, fresh->ebo);
            const auto stride = static_cast<GLsizei>(sizeof(Vertex));
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
            glBindVertexArray(0);
            slot = fresh;
            g = fresh.get();
        }
        if (g->version != mesh.Version()) {
            // Bound for its element buffer: the index upload below goes to whichever one the
            // current vertex array holds.
            glBindVertexArray(g->vao);
            const GLenum usage = mesh.dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
            glBindBuffer(GL_ARRAY_BUFFER, g->vbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(), usage);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(), usage);
            glBindVertexArray(0);
            g->count = static_cast<GLsizei>(mesh.indices.size());
            g->version = mesh.Version();
        }
        return *g;
    }

    // Works like MeshFor for textures and render targets. Wrap, filter and mipmap settings are
    // applied only during an upload, so changing them has no effect until the texture's version
    // changes too.
    GlTexture& TextureFor(const Texture& texture) {
        auto* g = dynamic_cast<GlTexture*>(texture.gpu.get());
        auto& slot = const_cast<Texture&>(texture).gpu;
        if (!g || g->device != this || g->alive.expired()) {
            auto fresh = std::make_shared<GlTexture>();
            fresh->device = this;
            fresh->alive = m_alive;
            glGenTextures(1, &fresh->tex);
            slot = fresh;
            g = fresh.get();
        }
        if (g->version == texture.Version()) return *g;
        g->version = texture.Version();
        g->width = texture.Width();
        g->height = texture.Height();
        glBindTexture(GL_TEXTURE_2D, g->tex);
        const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        const bool linear = texture.filter == TextureFilter::Linear;
        // A render target's contents change with each pass and no smaller levels are made for it,
        // so it keeps a filter without mipmaps.
        const bool mips = texture.mipmaps && !texture.IsRenderTarget();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        mips ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : (linear ? GL_LINEAR : GL_NEAREST));
        // Rows are read without padding.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (texture.IsRenderTarget()) {
            // Null data only reserves storage; the contents are undefined until a pass clears or
            // draws to it.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, g->width, g->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            // The framebuffer and depth buffer are made once and kept when a new version brings
            // another size; only their storage is replaced.
            if (!g->fbo) glGenFramebuffers(1, &g->fbo);
            if (!g->depth) glGenRenderbuffers(1, &g->depth);
            glBindRenderbuffer(GL_RENDERBUFFER, g->depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, g->width, g->height);
            // A draw that samples a target can land here in the middle of a pass, so the bound
            // framebuffer is put back afterwards. Otherwise the rest of the pass would draw into
            // this texture.
            GLint previous = 0;
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
            glBindFramebuffer(GL_FRAMEBUFFER, g->fbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g->tex, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g->depth);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
                Log::Error("Render texture {} could not be made ({}x{})", texture.Name(), g->width, g->height);
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, g->width, g->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         texture.Pixels().data());
            // Must follow the upload of the base level it is computed from; a mipmap filter
            // without the smaller levels would leave the texture incomplete.
            if (mips) glGenerateMipmap(GL_TEXTURE_2D);
        }
        return *g;
    }

    // The device is the only owner; resources hold weak references, so resetting it tells them
    // that the context may be gone.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    GLuint m_overlay = 0, m_overlayVao = 0, m_overlayVbo = 0;
    int m_width = 0, m_height = 0;
    GLuint m_windowFramebuffer = 0; // where frames go: the window's (0) or a headset's layer
    // Scene programs by shader kind (lit, unlit, additive) × fog × texture.
    std::array<Program, 12> m_programs{};
    Program* m_current = nullptr;
    // A copy, because programs read the pass's values later, during its draws.
    PassSetup m_pass;
    uint64_t m_passSerial = 0;
    struct {
        GLint size, tex, hasTex, flipV;
    } ov{};
};

} // namespace

// The context must already be current, as the constructor compiles shaders.
std::unique_ptr<RenderDevice> CreateGlRenderDevice() { return std::make_unique<GlRenderDevice>(); }

} // namespace engine
