/*
 * Once a frame, in the engine's input phase, sounding sources are advanced and their voices
 * gathered into one list for the backend. Sources and listeners are held by bare pointer, so each
 * has to be removed before it dies, while clips are shared and stay alive as long as they are
 * registered.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {
    Engine::Current().InputPhase().Subscribe(this, [this] { BeginFrame(); });
}

AudioSystem::~AudioSystem() {
    // The engine may already be gone, and Current() aborts without one.
    if (Engine::HasCurrent()) Engine::Current().InputPhase().UnsubscribeAll(this);
}

AudioSystem& AudioSystem::Current() {
    return Engine::Current().Service<AudioSystem>();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // backend_ is never null, which lets Backend() and BeginFrame use it unchecked.
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioSystem::RegisterClip(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    // The key is the name at this moment; renaming the clip later does not move its entry.
    const std::string name = clip->name;
    clips_[name] = std::move(clip);
}

std::shared_ptr<AudioClip> AudioSystem::FindClip(std::string_view name) const {
    auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : found->second;
}

void AudioSystem::Remove(AudioListener& listener) {
    std::erase(listeners_, &listener);
}

void AudioSystem::Add(AudioSource& source) {
    sounding_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    std::erase(sounding_, &source);
}

void AudioSystem::BeginFrame() {
    const double seconds = Time::UnscaledDeltaTime();
    // Sources leave the list as they fall silent: work on a copy and skip the ones that left.
    for (AudioSource* source : soundingCopy_.Copy(sounding_)) {
        if (!source->joined_) continue;
        if (listenerPaused && !source->IgnoreListenerPause()) continue;
        source->Advance(seconds);
    }
    auto voices = voices_.Borrow();
    // Reads the live list, so a source that left during the loop above adds no voices, while one
    // held by the pause is still collected.
    for (const AudioSource* source : sounding_)
        source->CollectVoices(*voices);
    backend_->Update(*voices);
}

}  // namespace engine
