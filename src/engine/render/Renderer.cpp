/*
 * Draws a frame of a world: cameras are sorted and rendered once or once per eye, then the overlay
 * passes draw on top. For each view, drawables pass the layer mask, room visibility, the frustum
 * and the fog test, are split into opaque and blended lists, and go to the device with their
 * strongest point lights. The counters restart with each frame and add up over all views.
 * SetHeadsetFrame has to come before the OnRender it is meant for, because it chooses the
 * framebuffer and frame size.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Texture.h"
#include "engine/render/VisibilityCell.h"

#include <glm/gtc/matrix_transform.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// The six planes of a view volume (GL clip space), each as (normal, distance), normals inwards.
std::array<Vec4, 6> FrustumPlanes(const Mat4& m) {
    // Matrices are indexed column first, so these gather the rows. Clip space demands -w <= x <=
    // w, and likewise for y and z, which makes each plane the last row plus or minus another.
    const Vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vec4 r1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vec4 r2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vec4 r3{m[0][3], m[1][3], m[2][3], m[3][3]};
    std::array<Vec4, 6> p{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (auto& plane : p) {
        const float len = glm::length(Vec3(plane));
        // A unit normal turns the plane value into a real distance, which SphereVisible compares
        // with a radius.
        if (len > 0) plane /= len;
    }
    return p;
}

// Rejects a sphere only when it lies wholly behind one plane. Near a corner of the volume a sphere
// outside may still pass; that costs a draw but never loses a visible object.
bool SphereVisible(const std::array<Vec4, 6>& planes, const Vec3& c, float r) {
    for (const auto& p : planes)
        if (glm::dot(Vec3(p), c) + p.w < -r) return false;
    return true;
}

// Forwards overlay calls to the device as they come. It holds a reference and exists only during
// the overlay stage of one frame.
class DeviceOverlay final : public OverlayContext {
public:
    DeviceOverlay(RenderDevice& d, int w, int h) : m_device(d) {
        m_width = w;
        m_height = h;
    }
    void DrawTriangles(const Texture* texture, std::span<const OverlayVertex> vertices) override {
        m_device.DrawOverlay(texture, vertices);
    }
    void SetClipRect(std::optional<Rect> pixels) override { m_device.SetOverlayClip(pixels); }
    bool WantsDraws() const override { return m_device.WantsSceneDraws(); }

private:
    RenderDevice& m_device;
};

} // namespace

Renderer::Renderer(std::unique_ptr<RenderDevice> device) : m_device(std::move(device)) {}
Renderer::~Renderer() = default;

Renderer& Renderer::Of(World& world) {
    if (auto* r = world.GetModule<Renderer>()) return *r;
    throw std::logic_error("the world has no renderer (engine::AddEngineModules adds it)");
}

void Renderer::AddOverlayPass(OverlayPass* pass) {
    // Null and repeated passes are ignored, so no pass runs twice a frame. Only the pointer is
    // kept: a pass must be removed before it is destroyed.
    if (pass && std::find(m_overlays.begin(), m_overlays.end(), pass) == m_overlays.end()) m_overlays.push_back(pass);
}
void Renderer::RemoveOverlayPass(OverlayPass* pass) { std::erase(m_overlays, pass); }

float Renderer::EyeSeparation() const {
    if (!m_headset) return m_eyeSeparation;
    // Column 3 of each matrix is its translation, so this is the distance between the eyes in head
    // space.
    return glm::length(Vec3(m_headset->eyes[1].headToEye[3]) - Vec3(m_headset->eyes[0].headToEye[3]));
}

void Renderer::SetHeadsetFrame(std::optional<HeadsetFrame> frame) {
    m_headset = std::move(frame);
    // Without a headset frame, drawing returns to framebuffer 0, while the frame size stays as
    // last set.
    m_device->SetWindowFramebuffer(m_headset ? m_headset->framebuffer : 0);
    if (m_headset) SetFrameSize(m_headset->width, m_headset->height);
}

void Renderer::OnRender(World& world) {
    m_counts = {};
    m_device->BeginFrame(m_width, m_height, m_clear);
    auto& reg = RenderRegistry::For(world);
    // Looping over a copy keeps the iteration valid when a camera hook enables or disables a
    // camera and so edits the registry's list.
    std::vector<Camera*> cameras;
    for (Camera* c : reg.cameras)
        if (c->IsActiveAndEnabled()) cameras.push_back(c);
    // Cameras with a texture target go first, so those drawing to the screen can show this frame's
    // picture. Within each group lower depth goes first, and equal depths keep their registry
    // order.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        if (ta != tb) return ta;
        return a->depth < b->depth;
    });
    for (Camera* cam : cameras) {
        if (cam->targetTexture) {
            cam->SetTargetSize(cam->targetTexture->Width(), cam->targetTexture->Height());
        } else {
            cam->SetTargetSize(m_width, m_height);
        }
        // A headset takes precedence over plain stereo; a camera with a texture target is drawn
        // once in either mode.
        if (m_headset && !cam->targetTexture) {
            for (const HeadsetFrame::Eye& e : m_headset->eyes) {
                const EyePass eye{e.viewport, e.headToEye,
                                  cam->orthographic ? std::nullopt
                                                   : std::optional(rendermath::WithClipPlanes(e.projection, cam->nearClip, cam->farClip))};
                RenderCamera(world, *cam, &eye);
            }
        } else if (m_stereo && !cam->targetTexture) {
            Rect left, right;
            rendermath::StereoViewports(cam->PixelRect(), left, right);
            // The eyes sit half the separation to each side: 0.064 gives x offsets of -0.032 and
            // 0.032.
            const float half = m_eyeSeparation * 0.5f;
            const EyePass eyes[] = {{left, glm::translate(Mat4(1.0f), Vec3(-half, 0, 0)), std::nullopt},
                                    {right, glm::translate(Mat4(1.0f), Vec3(half, 0, 0)), std::nullopt}};
            for (const EyePass& eye : eyes) RenderCamera(world, *cam, &eye);
        } else {
            RenderCamera(world, *cam, nullptr);
        }
        ++m_counts.cameras;
    }
    m_device->BeginOverlay(m_width, m_height);
    if (!m_overlays.empty()) {
        // Sorting a copy lets a pass add or remove passes while it renders; the change counts from
        // the next frame.
        auto passes = m_overlays;
        std::stable_sort(passes.begin(), passes.end(), [](auto* a, auto* b) { return a->Order() < b->Order(); });
        DeviceOverlay ctx(*m_device, m_width, m_height);
        for (auto* p : passes) p->Render(ctx);
    }
    m_device->EndFrame();
}

// Renders one view. A null `eye` means the camera's own view, an eye with a projection replaces
// the camera's, and an eye without one gets a projection derived from the camera. The camera's
// hooks run once per view, so twice a frame in stereo.
void Renderer::RenderCamera(World& world, Camera& cam, const EyePass* eye) {
    cam.onPreCull.Invoke(cam);
    if (!m_device->WantsSceneDraws()) {
        // No picture: the camera's hooks run as in a window, nothing is collected or drawn.
        cam.onPreRender.Invoke(cam);
        cam.onPostRender.Invoke(cam);
        return;
    }
    // Read after onPreCull, so changes that hook makes to the camera still reach this picture.
    Mat4 view = cam.WorldToCameraMatrix();
    Mat4 proj = cam.ProjectionMatrix();
    const bool invert = cam.InvertsCulling();
    Rect rect = cam.PixelRect();
    if (eye && eye->projection) {
        // A headset's eye: its own field of view, which replaces the camera's.
        rect = eye->viewport;
        view = rendermath::EyeView(view, eye->headToEye);
        proj = *eye->projection;
    } else if (eye) {
        rect = eye->viewport;
        view = rendermath::EyeView(view, eye->headToEye);
        // Each eye keeps the camera's field of view over half the width.
        const Mat4 standard = cam.NonCustomProjectionMatrix();
        // A 960 by 1080 half gives 0.889; an empty rectangle falls back to 1 to avoid dividing by
        // zero.
        const float aspect = rect.height > 0 ? rect.width / rect.height : 1.0f;
        // If `proj` equals `standard`, the product below reduces to this matrix; otherwise it
        // carries over how the two differ.
        const Mat4 eyeProj = cam.orthographic ? rendermath::Orthographic(cam.orthographicSize, aspect, cam.nearClip, cam.farClip)
                                              : rendermath::Perspective(cam.fieldOfView, aspect, cam.nearClip, cam.farClip);
        // A replaced projection keeps its own shape but is refitted to the eye's aspect.
        proj = eyeProj * glm::inverse(standard) * proj;
    }
    const Mat4 viewProj = proj * view;
    const auto planes = FrustumPlanes(viewProj);
    // The eye is the origin of view space, so the inverse view yields its world position,
    // including any per-eye offset.
    const Vec3 eyePos = Vec3(glm::inverse(view) * Vec4(0, 0, 0, 1));

    auto& reg = RenderRegistry::For(world);
    // Rooms the camera cannot see through their doorways are left out before anything is collected.
    CellVisibility cells;
    if (cam.useOcclusionCulling && !reg.cells.empty()) cells.Compute(reg.cells, eyePos, viewProj);
    std::vector<DrawItem> items;
    items.reserve(reg.renderables.size());
    for (RenderComponent* r : reg.renderables) {
        if (!r->IsActiveAndEnabled()) continue;
        const int layer = r->gameObject().Layer();
        // Layer 3 tests mask bit 8. Layers outside 0 to 31 have no bit and pass for every camera;
        // the range check also keeps the shift valid.
        if (layer >= 0 && layer < 32 && !(cam.cullingMask & (1u << layer))) continue;
        // A negative cell skips both room tests, leaving the object to the sphere and fog tests.
        const int cell = cells.Active() ? cells.CellOf(r->transform()) : -1;
        if (cell >= 0 && !cells.Sees(cell)) {
            ++m_counts.unseen;
            continue;
        }
        // Marks where this component's items begin, so the box test below filters only those.
        const size_t first = items.size();
        r->CollectDraws(cam, items);
        if (cell < 0) continue;
        // Of a room seen through doorways, only what shows in them.
        const auto kept = std::remove_if(items.begin() + static_cast<long>(first), items.end(),
                                         [&](const DrawItem& d) { return d.mesh && !cells.SeesBox(cell, d.mesh->GetBounds(), d.model); });
        // Counted before the erase, which invalidates these iterators. This adds one per item,
        // whereas a component in an unseen room adds one in all.
        m_counts.unseen += static_cast<int>(items.end() - kept);
        items.erase(kept, items.end());
    }
    // Where the fog is complete and the background is the fog's colour, what lies wholly beyond
    // the fog's end cannot be told from the background: leave it out.
    const Color& fc = m_settings.fogColor;
    const Color& bg = cam.background;
    const bool fogHides = m_settings.fog && cam.clear == CameraClear::Color && std::abs(fc.r - bg.r) < 0.004f &&
                          std::abs(fc.g - bg.g) < 0.004f && std::abs(fc.b - bg.b) < 0.004f;
    std::vector<DrawItem> opaque, blended;
    for (const auto& it : items) {
        // The fog test uses the sphere's nearest point: with fogEnd 50, a centre 53 away and
        // radius 2 gives 51 and is dropped, while radius 4 gives 49 and stays.
        if (!SphereVisible(planes, it.center, it.radius) ||
            (fogHides && glm::length(it.center - eyePos) - it.radius > m_settings.fogEnd)) {
            ++m_counts.culled;
            continue;
        }
        (it.material->transparent || it.material->shader == ShaderKind::Additive ? blended : opaque).push_back(it);
    }
    // Squared distances sort like real ones and save the square root.
    auto dist2 = [&](const DrawItem& d) { return glm::dot(d.center - eyePos, d.center - eyePos); };
    // Opaque things near to far: the depth test then spares the shading of what lies behind.
    std::sort(opaque.begin(), opaque.end(), [&](const DrawItem& a, const DrawItem& b) {
        if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
        return dist2(a) < dist2(b);
    });
    // Blending mixes with what is already there, so far items go first within a queue. The stable
    // sort keeps items at equal distance in collection order.
    std::stable_sort(blended.begin(), blended.end(), [&](const DrawItem& a, const DrawItem& b) {
        if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
        return dist2(a) > dist2(b);
    });

    PassSetup pass;
    pass.target = cam.targetTexture.get();
    pass.pixelViewport = rect;
    pass.clear = cam.clear;
    pass.background = cam.background;
    pass.view = view;
    pass.projection = proj;
    pass.eye = eyePos;
    pass.invertCulling = invert;
    pass.settings = m_settings;
    struct PointLight {
        Vec3 pos;
        Vec3 color;
        float range;
        float strength;
    };
    std::vector<PointLight> points;
    for (Light* l : reg.lights) {
        if (!l->IsActiveAndEnabled() || l->intensity <= 0) continue;
        const Vec3 c = Vec3(l->color.r, l->color.g, l->color.b) * l->intensity;
        if (l->type == LightType::Directional) {
            // The first enabled directional lights in registry order win, whatever their
            // intensity; those over the limit are ignored.
            if (static_cast<int>(pass.directional.size()) < RenderDevice::kMaxDirectional)
                pass.directional.push_back({Vec3(0), l->transform().Forward(), c, 0});
        } else {
            points.push_back({l->transform().Position(), c, l->range, l->intensity});
        }
    }
    // Culling is finished and the items hold copies of their matrices, so moving an object in this
    // hook no longer affects this view.
    cam.onPreRender.Invoke(cam);
    m_device->BeginPass(pass);

    // Both buffers are reused by all draws of the view to avoid an allocation per item.
    std::vector<GpuLight> chosen;
    std::vector<std::pair<float, int>> scored;
    auto draw = [&](const DrawItem& it) {
        chosen.clear();
        if (it.material->shader == ShaderKind::Lit && !points.empty()) {
            scored.clear();
            for (int i = 0; i < static_cast<int>(points.size()); ++i) {
                const auto& p = points[static_cast<size_t>(i)];
                // Measured to the surface of the bounding sphere, so it is negative when the light
                // is inside.
                const float d = glm::length(p.pos - it.center) - it.radius;
                if (d >= p.range) continue;
                // Strength fades linearly with distance: strength 2, range 10 and d = 5 score 1.
                // Clamping d at zero stops a light inside the sphere from scoring above its
                // strength.
                scored.push_back({p.strength * (1.0f - std::max(0.0f, d) / p.range), i});
            }
            const size_t keep = std::min(scored.size(), static_cast<size_t>(RenderDevice::kMaxPointLights));
            // Only the best few need ordering; the rest stay unsorted and unused.
            std::partial_sort(scored.begin(), scored.begin() + static_cast<long>(keep), scored.end(),
                              [](const auto& a, const auto& b) { return a.first > b.first; });
            for (size_t k = 0; k < keep; ++k) {
                const auto& p = points[static_cast<size_t>(scored[k].second)];
                chosen.push_back({p.pos, Vec3(0), p.color, p.range});
            }
        }
        m_device->Draw(*it.mesh, *it.material, it.model, chosen);
        ++m_counts.drawn;
    };
    // Blended items follow the opaque ones because they mix with the finished picture behind them.
    for (const auto& it : opaque) draw(it);
    for (const auto& it : blended) draw(it);
    cam.onPostRender.Invoke(cam);
}

// Reads back the last frame at the current frame size, so call it after drawing and before
// resizing. Failures are logged and return false.
bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    std::vector<uint8_t> rgba;
    if (!m_device->ReadPixels(m_width, m_height, rgba)) {
        Log::Error("No frame to write to {} (screenshots need a window: run under xvfb-run)", file.string());
        return false;
    }
    // The picture is opaque whatever the blending left in the alpha channel.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    // Rows are tightly packed at four bytes a pixel: a width of 640 has a stride of 2560.
    if (!stbi_write_png(file.string().c_str(), m_width, m_height, 4, rgba.data(), m_width * 4)) {
        Log::Error("Could not write screenshot {}", file.string());
        return false;
    }
    Log::Info("Screenshot written to {}", file.string());
    return true;
}

} // namespace engine
