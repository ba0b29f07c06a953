/*
 * Ages, moves and emits particles in local space on each update, then rebuilds one mesh of
 * camera-facing quads for every camera that collects draws. Simulate changes the particle list and
 * CollectDraws only reads it, but each collection overwrites the same mesh, so a draw item must be
 * used before the next camera collects.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<Texture> SoftDotTexture() {
    // The weak reference lets the texture go with its last user; a later call builds it anew.
    static std::weak_ptr<Texture> cache;
    if (auto t = cache.lock()) return t;
    constexpr int n = 32;
    auto t = std::make_shared<Texture>(n, n, "SoftDot");
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            // Squaring softens the rim: halfway out alpha is 0.5 * 0.5 = 0.25, stored as 63.
            const float a = std::pow(1.0f - d, 2.0f);
            t->SetPixel(x, y, 255, 255, 255, static_cast<uint8_t>(a * 255.0f));
        }
    t->wrap = TextureWrap::Clamp;
    t->Apply();
    cache = t;
    return t;
}

ParticleSystem::ParticleSystem()
    : m_mesh(std::make_shared<Mesh>("Particles")), m_material(std::make_shared<Material>("Particles", ShaderKind::Additive)) {
    m_mesh->dynamic = true;
    m_material->doubleSided = true;
    m_material->texture = SoftDotTexture();
}

void ParticleSystem::Start() {
    if (playOnAwake) m_playing = true;
}

void ParticleSystem::Update() { Simulate(gameObject().GetWorld().GetTime().deltaTime); }

float ParticleSystem::Next() {
    // Xorshift needs a non-zero state, since zero would stay zero. The low 24 bits fit a float
    // exactly, so the result stays below 1.
    m_rng ^= m_rng << 13;
    m_rng ^= m_rng >> 17;
    m_rng ^= m_rng << 5;
    return static_cast<float>(m_rng & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : m_particles) {
        p.age += dt;
        p.position += (p.velocity + drift) * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.life; });
    if (!m_playing || emissionRate <= 0) {
        // Dropping the debt keeps a later Play() from starting with a leftover birth.
        m_emitDebt = 0;
        return;
    }
    // Fractions carry over between frames: 10 per second at 0.016 s adds 0.16, so the seventh
    // frame gives birth and keeps 0.12.
    m_emitDebt += emissionRate * dt;
    while (m_emitDebt >= 1.0f) {
        m_emitDebt -= 1.0f;
        // A full system still pays off its debt, so no burst follows when room appears.
        if (static_cast<int>(m_particles.size()) >= maxParticles) continue;
        // A direction uniformly on the sphere, and a start point inside it.
        const float z = Next() * 2 - 1, a = Next() * 6.2831853f, r = std::sqrt(std::max(0.0f, 1 - z * z));
        const Vec3 dir{r * std::cos(a), z, r * std::sin(a)};
        Particle p;
        // The cube root spreads births evenly over the volume; a plain random radius would crowd
        // the centre.
        p.position = dir * shapeRadius * std::cbrt(Next());
        p.velocity = dir * startSpeed;
        p.age = 0;
        p.life = startLifetime * (0.7f + 0.3f * Next());
        p.size = startSize * (0.8f + 0.4f * Next());
        m_particles.push_back(p);
    }
}

void ParticleSystem::CollectDraws(const Camera& camera, std::vector<DrawItem>& out) {
    if (m_particles.empty()) return;
    const Mat4 model = transform().LocalToWorld();
    const Vec3 right = camera.transform().Right(), up = camera.transform().Up();
    const Vec3 toCam = -camera.transform().Forward();
    m_mesh->Clear();
    m_mesh->vertices.reserve(m_particles.size() * 4);
    m_mesh->indices.reserve(m_particles.size() * 6);
    for (const auto& p : m_particles) {
        const Vec3 c = Vec3(model * Vec4(p.position, 1.0f));
        // Alpha peaks at t = 1/6 with 5/6, about 0.83, and reaches zero at the end of life.
        const float t = p.age / p.life;
        // Quick fade in, long fade out.
        const float alpha = std::min(1.0f, t * 6.0f) * (1.0f - t);
        const Color col{startColor.r, startColor.g, startColor.b, startColor.a * alpha};
        const float h = p.size * 0.5f;
        m_mesh->AddQuad(c - right * h - up * h, c + right * h - up * h, c + right * h + up * h, c - right * h + up * h,
                        toCam, col);
    }
    m_mesh->MarkChanged();
    // The vertices are already in world space, hence the identity placement.
    out.push_back(MakeDrawItem(*m_mesh, *m_material, Mat4(1.0f)));
}

} // namespace engine
