/*
 * Volume and pause are kept in the current AudioSystem and not in the component, so the static
 * calls need no listener instance; enabling or disabling one only adds it to that system or
 * removes it.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/math/Mathf.h"

namespace engine {

float AudioListener::Volume() {
    return AudioSystem::Current().listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    AudioSystem::Current().listenerVolume = Mathf::Clamp01(volume);
}

bool AudioListener::Paused() {
    return AudioSystem::Current().listenerPaused;
}

void AudioListener::SetPaused(bool paused) {
    AudioSystem::Current().listenerPaused = paused;
}

void AudioListener::OnEnable() {
    AudioSystem::Current().Add(*this);
}

void AudioListener::OnDisable() {
    AudioSystem::Current().Remove(*this);
}

}  // namespace engine
