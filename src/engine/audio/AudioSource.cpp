/*
 * Tracks three things that can sound: the clip's voice (voiceId_), a waiting start (delay_) and
 * the one-shots. Starting one joins the source to the AudioSystem; Advance then moves their times,
 * ends what has run out and leaves the system once nothing sounds. The backend is told of starts,
 * pauses and stops by voice id, and gets each voice as a description built from the source's
 * present settings. The main calls and a clip's natural end also go to the play log.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Summed frame times may fall short of a clip's end by a rounding step; that counts as the end.
constexpr double kTimeEpsilon = 1e-6;

bool Loadable(AudioClip& clip) {
    if (clip.LoadState() == AudioDataLoadState::Failed) {
        Log::Warning("AudioSource: The clip '" + clip.name + "' failed to load and cannot play");
        return false;
    }
    // A clip whose data is not in memory loads it when it is played.
    if (clip.LoadState() != AudioDataLoadState::Loaded) clip.LoadAudioData();
    return true;
}

// Time counts down at a negative pitch, so a backwards clip begins at its end.
double StartTime(const AudioClip& clip, float pitch) {
    return pitch < 0 ? static_cast<double>(clip.Length()) : 0.0;
}
}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    if (voiceId_ != 0 || delay_ >= 0) {
        delay_ = -1;
        // Recorded before clip_ is replaced, so that the log names the clip that was stopped.
        Record(AudioPlayEvent::Stop, clip_.get(), volume_);
        EndClip(true);
        // One-shots outlive a change of clip and stay paused if they were; the flag is dropped
        // only when nothing is left for it to hold.
        if (!Sounding()) paused_ = false;
    }
    clip_ = std::move(clip);
    time_ = 0;
}

void AudioSource::SetVolume(float volume) {
    volume_ = Mathf::Clamp01(volume);
}
void AudioSource::SetPitch(float pitch) {
    pitch_ = Mathf::Clamp(pitch, -3.0f, 3.0f);
}
void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = Mathf::Clamp01(blend);
}
void AudioSource::SetPanStereo(float pan) {
    panStereo_ = Mathf::Clamp(pan, -1.0f, 1.0f);
}
void AudioSource::SetPriority(int priority) {
    priority_ = Mathf::Clamp(priority, 0, 256);
}
void AudioSource::SetMinDistance(float distance) {
    minDistance_ = std::max(0.0f, distance);
}
void AudioSource::SetMaxDistance(float distance) {
    maxDistance_ = std::max(0.0f, distance);
}

bool AudioSource::CanPlay(const char* call) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource: Can not ") + call + " a disabled audio source");
    return false;
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay("play") || !Loadable(*clip_)) return;
    // Playing again starts over; a source at rest starts where its time was set.
    if (voiceId_ != 0 || paused_) time_ = 0;
    // Cancels a waiting delayed start, which would otherwise start the clip a second time when it
    // came due.
    delay_ = -1;
    // Cleared before StartClip, because the voice handed to the backend carries the paused state.
    paused_ = false;
    StartClip(AudioPlayEvent::Play);
}

void AudioSource::PlayDelayed(float delay) {
    if (!clip_ || !CanPlay("play") || !Loadable(*clip_)) return;
    if (delay <= 0) {
        Play();
        return;
    }
    if (voiceId_ != 0) EndClip(true);
    time_ = 0;
    paused_ = false;
    delay_ = delay;
    // Nothing sounds yet, but the source must be in the system for Advance to count the delay
    // down.
    Join();
}

void AudioSource::StartClip(AudioPlayEvent event) {
    AudioBackend& backend = AudioSystem::Current().Backend();
    // A restart gets a new voice id, so the old voice has to end first or the backend would keep
    // it.
    if (voiceId_ != 0) backend.VoiceStopped(voiceId_);
    // Time 0 stands for the natural start: at pitch -1 a 3 s clip begins at 3. A position set
    // beforehand is kept.
    if (time_ == 0) time_ = StartTime(*clip_, pitch_);
    voiceId_ = AudioSystem::Current().NextVoiceId();
    backend.VoiceStarted(Voice(voiceId_, *clip_, time_, 1, loop_));
    Record(event, clip_.get(), volume_);
    Join();
}

// Ends only the clip's voice and leaves one-shots, delay and pause alone. With stopped set, a log
// entry is left to the caller; otherwise the clip ran out and Ended is recorded.
void AudioSource::EndClip(bool stopped) {
    if (voiceId_ == 0) return;
    AudioSystem::Current().Backend().VoiceStopped(voiceId_);
    voiceId_ = 0;
    time_ = 0;
    if (!stopped) Record(AudioPlayEvent::Ended, clip_.get(), volume_);
}

void AudioSource::Stop() {
    // Read before the state is cleared, since it decides whether a Stop is recorded.
    const bool wasSounding = Sounding();
    paused_ = false;
    time_ = 0;
    // A silent source has nothing to tell: switching it off must not bring up the run's sound state.
    if (!wasSounding && !joined_) return;
    delay_ = -1;
    EndClip(true);
    AudioBackend& backend = AudioSystem::Current().Backend();
    for (const OneShot& shot : oneShots_)
        backend.VoiceStopped(shot.id);
    oneShots_.clear();
    paused_ = false;
    time_ = 0;
    if (wasSounding) Record(AudioPlayEvent::Stop, clip_.get(), volume_);
    if (joined_) {
        AudioSystem::Current().Remove(*this);
        joined_ = false;
    }
}

void AudioSource::Pause() {
    // Sounding() counts a waiting start, so a delay can be paused too; Advance then stops counting
    // it down.
    if (paused_ || !Sounding()) return;
    paused_ = true;
    NotifyPaused(true);
    Record(AudioPlayEvent::Pause, clip_.get(), volume_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    NotifyPaused(false);
    Record(AudioPlayEvent::UnPause, clip_.get(), volume_);
}

void AudioSource::NotifyPaused(bool paused) const {
    AudioBackend& backend = AudioSystem::Current().Backend();
    if (voiceId_ != 0) backend.VoicePaused(voiceId_, paused);
    for (const OneShot& shot : oneShots_)
        backend.VoicePaused(shot.id, paused);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource: PlayOneShot was called with a null AudioClip");
        return;
    }
    if (!CanPlay("play") || !Loadable(*clip)) return;
    const uint64_t id = AudioSystem::Current().NextVoiceId();
    // The entry shares ownership of the clip, which keeps it alive until the one-shot ends even if
    // the caller lets go of it.
    oneShots_.push_back({id, clip, StartTime(*clip, pitch_), volumeScale});
    AudioSystem::Current().Backend().VoiceStarted(
        Voice(id, *clip, oneShots_.back().time, volumeScale, false));
    Record(AudioPlayEvent::OneShot, clip.get(), volumeScale);
    Join();
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume) {
    if (!clip) return;
    SceneObject& object = SceneObject::Create("One shot audio");
    object.GetTransform().SetPosition(position);
    AudioSource& source = object.AddComponent<AudioSource>();
    // Set after the component was added, so an OnEnable that runs during AddComponent finds no
    // clip and does not start it through Play.
    source.clip_ = std::move(clip);
    source.spatialBlend_ = 1;
    source.SetVolume(volume);
    source.destroyWhenDone_ = true;
    // destroyWhenDone_ is acted on only in Advance, which needs a joined source. One that never
    // starts has to be destroyed here.
    if (!source.CanPlay("play") || !Loadable(*source.clip_)) {
        Destroy(object);
        return;
    }
    source.StartClip(AudioPlayEvent::ClipAtPoint);
}

bool AudioSource::Sounding() const {
    return voiceId_ != 0 || !oneShots_.empty() || delay_ >= 0;
}

bool AudioSource::IsPlaying() const {
    return !paused_ && Sounding();
}

void AudioSource::SetTime(float seconds) {
    if (!clip_) return;
    // Only the stored time moves and the backend is not called; the next voice description carries
    // the new position.
    time_ = Mathf::Clamp(seconds, 0.0f, clip_->Length());
}

int AudioSource::TimeSamples() const {
    if (!clip_) return 0;
    // The cast truncates, so the epsilon rescues a product just under a whole sample: 99.9999995
    // gives 100, not 99.
    return static_cast<int>(time_ * clip_->Frequency() + kTimeEpsilon);
}

void AudioSource::SetTimeSamples(int samples) {
    if (!clip_) return;
    SetTime(static_cast<float>(static_cast<double>(samples) / clip_->Frequency()));
}

void AudioSource::Join() {
    // Keeps the source from being added twice, so each path that starts a sound can call this
    // freely.
    if (joined_) return;
    AudioSystem::Current().Add(*this);
    joined_ = true;
}

void AudioSource::Advance(double seconds) {
    if (paused_ || applicationPausedAt_ >= 0) return;
    // The first frame after a pause spans the time away as well.
    seconds = std::max(0.0, seconds - applicationPausedFor_);
    // Taken off one frame only: a 5.02 s frame after 5 s away leaves 0.02 s to play.
    applicationPausedFor_ = 0;
    // The clip's share of the frame can shrink below when a delay is waiting, while one-shots take
    // the whole frame.
    double clipSeconds = seconds;
    if (delay_ >= 0) {
        // With 0.01 s left and a 0.03 s frame the delay becomes -0.02, so the clip is already 0.02
        // s in.
        delay_ -= seconds;
        if (delay_ > kTimeEpsilon) {
            clipSeconds = 0;
        } else {
            // The start came due during the frame: the clip has played the rest of it.
            clipSeconds = std::max(0.0, -delay_);
            delay_ = -1;
            time_ = 0;
            StartClip(AudioPlayEvent::Play);
        }
    }
    if (voiceId_ != 0 && clip_) {
        const double length = clip_->Length();
        time_ += clipSeconds * pitch_;
        const bool pastEnd = time_ + kTimeEpsilon >= length || time_ < 0;
        // An empty clip ends even when looping, which also keeps a zero length out of the fmod
        // below.
        if (length <= 0 || (pastEnd && !loop_)) {
            EndClip(false);
        } else if (pastEnd) {
            // Wrapping keeps the overshoot, so loops stay in time: in a 3 s clip 3.2 becomes 0.2,
            // and playing backwards -0.2 becomes 2.8.
            time_ = std::fmod(time_, length);
            if (time_ < 0) time_ += length;
        }
    }
    AudioBackend& backend = AudioSystem::Current().Backend();
    // One-shots follow the source's present pitch, never loop, and leave no Ended record.
    std::erase_if(oneShots_, [&](OneShot& shot) {
        shot.time += seconds * pitch_;
        const double length = shot.clip->Length();
        if (shot.time + kTimeEpsilon < length && shot.time >= 0) return false;
        backend.VoiceStopped(shot.id);
        return true;
    });
    if (Sounding()) return;
    AudioSystem::Current().Remove(*this);
    // Cleared before the object is destroyed, so that OnDestroy does not remove the source again.
    joined_ = false;
    if (destroyWhenDone_) Destroy(Owner());
}

float AudioSource::DistanceAttenuation() const {
    const AudioListener* listener = AudioSystem::Current().ActiveListener();
    // With no listener there is no distance to measure, so the sound keeps its full level.
    if (!listener) return 1;
    const float distance = Vector3::Distance(GetTransform().Position(), listener->GetTransform().Position());
    if (distance <= minDistance_) return 1;
    if (rolloffMode_ == AudioRolloffMode::Linear) {
        // There is no range to fade over, so the sound cuts to silence past the minimum; this also
        // avoids dividing by zero.
        if (maxDistance_ <= minDistance_) return 0;
        // With a minimum of 1 and a maximum of 5, a distance of 3 gives 1 - 2/4 = 0.5.
        return Mathf::Clamp01(1 - (distance - minDistance_) / (maxDistance_ - minDistance_));
    }
    // Logarithmic: the level halves with every doubling of the distance, and holds beyond the maximum.
    return minDistance_ / std::min(distance, std::max(maxDistance_, minDistance_));
}

float AudioSource::EffectiveVolume(float scale) const {
    if (mute_) return 0;
    float volume = volume_ * scale;
    if (outputGroup_) volume *= outputGroup_->Gain();
    if (!ignoreListenerVolume_) volume *= AudioListener::Volume();
    // The blend sets how much distance counts: an attenuation of 0.2 at blend 0.5 gives a factor
    // of 0.6.
    return volume * Mathf::Lerp(1.0f, DistanceAttenuation(), spatialBlend_);
}

AudioVoice AudioSource::Voice(uint64_t id, const AudioClip& clip, double time, float scale, bool loop) const {
    AudioVoice voice;
    voice.id = id;
    // A bare pointer: clip_ or the one-shot's entry keeps the clip alive, not the voice.
    voice.clip = &clip;
    voice.volume = EffectiveVolume(scale);
    voice.pitch = pitch_;
    voice.loop = loop;
    voice.spatialBlend = spatialBlend_;
    voice.panStereo = panStereo_;
    voice.priority = priority_;
    voice.position = GetTransform().Position();
    voice.time = time;
    // The listener's pause only marks the voice and leaves paused_ alone, so IsPlaying() still
    // answers true during it.
    voice.paused = paused_ || (AudioListener::Paused() && !ignoreListenerPause_);
    return voice;
}

void AudioSource::CollectVoices(std::vector<AudioVoice>& voices) const {
    if (voiceId_ != 0 && clip_) voices.push_back(Voice(voiceId_, *clip_, time_, 1, loop_));
    for (const OneShot& shot : oneShots_)
        voices.push_back(Voice(shot.id, *shot.clip, shot.time, shot.volumeScale, false));
}

void AudioSource::Record(AudioPlayEvent event, const AudioClip* clip, float volume) const {
    AudioPlayRecord record;
    record.event = event;
    // The clip can be null, as when a source with only one-shots is stopped; the record then has
    // an empty name.
    record.clip = clip ? clip->name : std::string();
    record.source = Owner().Name();
    record.volume = volume;
    record.pitch = pitch_;
    record.position = GetTransform().Position();
    record.frame = engine::Time::FrameCount();
    record.realtime = engine::Time::RealtimeSinceStartupAsDouble();
    AudioSystem::Current().PlayLog().Add(std::move(record));
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnApplicationPause(bool paused) {
    const double now = Engine::Current().GetClock().RealSeconds();
    if (paused) {
        // A repeated pause notice keeps the first moment, so the whole absence is counted.
        if (applicationPausedAt_ < 0) applicationPausedAt_ = now;
    } else if (applicationPausedAt_ >= 0) {
        // Added up, because the application may go away more than once before Advance next takes
        // the time off.
        applicationPausedFor_ += now - applicationPausedAt_;
        applicationPausedAt_ = -1;
    }
}

void AudioSource::OnDestroy() {
    // Leaves the system if still joined, so that it does not hold on to a destroyed source.
    if (joined_) {
        AudioSystem::Current().Remove(*this);
        joined_ = false;
    }
}

}  // namespace engine
