#pragma once
// A particle emitter: soft glowing dots born inside a sphere at `emissionRate` per second, drifting
// outwards and upwards, fading over their life; drawn as camera-facing quads added onto the scene.
// Code may change the start size and the emission rate at any time (gaze buttons grow them as they
// fill). It uses its own random numbers, so it never disturbs the game's seeded sequence.
#include "engine/render/RenderComponent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture;
class Material;

class ParticleSystem : public RenderComponent {
public:
    ParticleSystem();
    float startSize = 0.1f;      // world units
    float emissionRate = 10.0f;  // particles per second
    float startLifetime = 1.2f;  // seconds
    float startSpeed = 0.3f;     // world units per second
    Vec3 drift{0, 0.15f, 0};     // added velocity, local space
    float shapeRadius = 0.2f;    // particles are born within this sphere
    Color startColor{1, 0.85f, 0.5f, 1};
    int maxParticles = 400;
    bool playOnAwake = true;

    void Play() { m_playing = true; }
    void Stop() { m_playing = false; }
    void Clear() { m_particles.clear(); }
    bool IsPlaying() const { return m_playing; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    // Advances the particles by `dt` seconds (the frame does it by itself).
    void Simulate(float dt);

    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float life;
        float size;
    };
    float Next(); // 0..1
    std::vector<Particle> m_particles;
    float m_emitDebt = 0;
    bool m_playing = false;
    uint32_t m_rng = 0x9E3779B9u;
    std::shared_ptr<Mesh> m_mesh;
    std::shared_ptr<Material> m_material;
};

// A soft round dot (white, alpha falling off to the rim), shared by particle systems.
std::shared_ptr<Texture> SoftDotTexture();

} // namespace engine
