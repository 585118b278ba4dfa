#pragma once

#include <memory>
#include <string>

#include "engine/audio/VoiceMixer.h"

namespace engine::sdl {

// The engine's sound through an SDL audio device: the device's thread asks the mixer for samples.
class SdlAudioBackend final : public MixingAudioBackend {
public:
    // Opens the default device (SDL's audio must be started); nothing, with the reason, when it cannot.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;

    const VoiceMixer& Mixer() const { return *device_->mixer; }

private:
    struct Device {
        unsigned id = 0;
        // Made once the device says its rate; the device starts only after that.
        std::unique_ptr<VoiceMixer> mixer;
    };
    explicit SdlAudioBackend(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device_;
};

}  // namespace engine::sdl
