#include "engine/platform/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include "engine/platform/sdl/LeakCheck.h"

namespace engine::sdl {

namespace {
void Fill(void* mixer, Uint8* stream, int bytes) {
    auto& voices = **static_cast<std::unique_ptr<VoiceMixer>*>(mixer);
    const int frames = bytes / static_cast<int>(sizeof(float)) / voices.Channels();
    voices.Mix(reinterpret_cast<float*>(stream), frames);
}
}  // namespace

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<Device> device)
    : MixingAudioBackend(*device->mixer), device_(std::move(device)) {}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    NoteSdlStarted();
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    // Devices open paused: the mixer, which the callback reaches through the user data, is made for the
    // rate the device took before it starts.
    SDL_AudioSpec obtained{};
    auto device = std::make_unique<Device>();
    wanted.callback = Fill;
    wanted.userdata = &device->mixer;
    device->id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device->id == 0) {
        error = SDL_GetError();
        return nullptr;
    }
    device->mixer = std::make_unique<VoiceMixer>(obtained.freq, wanted.channels);
    SDL_PauseAudioDevice(device->id, 0);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(device)));
}

SdlAudioBackend::~SdlAudioBackend() {
    // Waits for the callback to finish.
    SDL_CloseAudioDevice(device_->id);
}

}  // namespace engine::sdl
