/*
 * Feeds the sound card through SDL's callback: once Open has started the device, SDL's audio
 * thread calls back for each buffer and the mixer fills it in place. The callback uses the mixer
 * pointer without a check, so the pointer must be set before playback starts and dropped only
 * after the device is closed.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

namespace engine {
namespace {

class SdlAudioDevice final : public AudioDevice {
public:
    ~SdlAudioDevice() override { Close(); }

    bool Open(std::shared_ptr<Mixer> mixer, std::string& outError) override {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            outError = SDL_GetError();
            return false;
        }
        m_mixer = std::move(mixer);
        SDL_AudioSpec want{};
        want.freq = AudioClip::MIX_RATE;
        want.format = AUDIO_F32SYS;
        want.channels = AudioClip::MIX_CHANNELS;
        want.samples = 512; // about 11 ms: fades and one-shots follow the game closely
        want.callback = &SdlAudioDevice::Callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // The null name picks the default device. The final 0 allows no changes to the format, so
        // SDL converts where the hardware differs and the callback can count on stereo float at
        // the mix rate.
        m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (m_device == 0) {
            outError = SDL_GetError();
            // SDL counts subsystem starts, so each successful init needs one matching quit, here
            // and in Close.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            m_mixer.reset();
            return false;
        }
        m_driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
        // SDL opens devices paused; callbacks with the mix begin here.
        SDL_PauseAudioDevice(m_device, 0);
        return true;
    }

    void Close() override {
        // Makes a second Close harmless, such as the destructor's after the owner has already
        // closed the device.
        if (m_device != 0) {
            SDL_CloseAudioDevice(m_device); // waits for a running callback
            m_device = 0;
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        m_mixer.reset();
    }

    std::string Name() const override { return "SDL (" + m_driver + ")"; }
    // The sound card keeps the time: its thread pulls the mix as it plays.
    void Advance(double) override {}
    bool StartCapture(const std::filesystem::path&, std::string& outError) override {
        outError = "the sound card's mix cannot be captured; capture needs the virtual clock (run headless)";
        return false;
    }
    void StopCapture() override {}
    bool IsCapturing() const override { return false; }

private:
    static void Callback(void* user, Uint8* stream, int bytes) {
        auto* self = static_cast<SdlAudioDevice*>(user);
        // SDL gives the size in bytes and Mix wants frames: 4096 bytes / (4 bytes × 2 channels) =
        // 512.
        self->m_mixer->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * AudioClip::MIX_CHANNELS));
    }

    std::shared_ptr<Mixer> m_mixer;
    SDL_AudioDeviceID m_device = 0;
    std::string m_driver;
};

} // namespace

std::unique_ptr<AudioDevice> CreateSdlAudioDevice() { return std::make_unique<SdlAudioDevice>(); }

} // namespace engine
