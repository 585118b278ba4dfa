#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/core/ScratchVector.h"

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;

// The sound state of one run (an engine service): the clips by name, the listeners, the sources that are
// sounding, the listener's volume and pause, the play log and the backend.
//
// Sound runs on real time: at the start of every frame the sounding sources advance by the real time that
// passed since the previous frame (the unscaled frame time, less any time the application spent paused),
// so a slowed or frozen game does not slow its sounds, and a clip started during a frame has played one
// frame's time by the next.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The running engine's.
    static AudioSystem& Current();

    AudioBackend& Backend() { return *backend_; }
    // Nothing puts the null backend back.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioPlayLog& PlayLog() { return log_; }

    // A later clip of the same name replaces the earlier one.
    void RegisterClip(std::shared_ptr<AudioClip> clip);
    std::shared_ptr<AudioClip> FindClip(std::string_view name) const;

    // Listeners join while enabled on an active object; the first of them hears.
    void Add(AudioListener& listener) { listeners_.push_back(&listener); }
    void Remove(AudioListener& listener);
    AudioListener* ActiveListener() const { return listeners_.empty() ? nullptr : listeners_.front(); }
    // Sources join while they sound or wait to.
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    const std::vector<AudioSource*>& SoundingSources() const { return sounding_; }

    uint64_t NextVoiceId() { return ++lastVoiceId_; }

    // The listener's output volume (0..1) and the global pause.
    float listenerVolume = 1;
    bool listenerPaused = false;

private:
    void BeginFrame();

    std::unique_ptr<AudioBackend> backend_;
    AudioPlayLog log_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
    std::vector<AudioListener*> listeners_;
    std::vector<AudioSource*> sounding_;
    uint64_t lastVoiceId_ = 0;
    // The frame's working lists, kept from frame to frame.
    ScratchVector<AudioSource*> soundingCopy_;
    ScratchVector<AudioVoice> voices_;
};

}  // namespace engine
