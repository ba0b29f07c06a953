/*
 * Joins one mixer to one output device and passes each frame's delta time on to that device. The
 * mixer is created first and stays the same when the device falls back, so channels work alike on
 * either.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <stdexcept>

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : m_mixer(std::make_shared<Mixer>()), m_device(device ? std::move(device) : CreateNullAudioDevice()) {
    std::string error;
    if (m_device->Open(m_mixer, error)) {
        Log::Info("Audio output: {}", m_device->Name());
        return;
    }
    Log::Warning("No sound device is available ({}); the game plays without sound.", error);
    m_device = CreateNullAudioDevice();
    // The result needs no check: the null device's Open returns true in every case.
    m_device->Open(m_mixer, error);
}

// Audio players share ownership of the mixer and may keep it alive longer than this object.
AudioSystem::~AudioSystem() { m_device->Close(); }

AudioSystem& AudioSystem::Of(World& world) {
    if (auto* a = world.GetModule<AudioSystem>()) return *a;
    throw std::logic_error("the world has no audio module (engine::AddEngineModules adds it)");
}

bool AudioSystem::StartCapture(const std::filesystem::path& file) {
    std::string error;
    if (m_device->StartCapture(file, error)) return true;
    Log::Error("Audio capture could not write {}: {}", file.string(), error);
    return false;
}

void AudioSystem::OnFrameEnd(World& world) { Advance(world.GetTime().deltaTime); }

} // namespace engine
