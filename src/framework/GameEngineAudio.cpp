#include "framework/GameEngineAudio.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/GameEngineStorage.h"

namespace courtrover {

namespace {

constexpr const char* kStopPrimary = "StopPrimaryBackgroundMusic";
constexpr const char* kStopSecondary = "StopSecondaryBackgroundMusic";

// Restores the game's time scale when a one-shot has been started at time scale 1.
class RealTimeScope {
public:
    RealTimeScope() : saved_(engine::Time::TimeScale()) { engine::Time::SetTimeScale(1.0f); }
    ~RealTimeScope() { engine::Time::SetTimeScale(saved_); }
    RealTimeScope(const RealTimeScope&) = delete;
    RealTimeScope& operator=(const RealTimeScope&) = delete;

private:
    float saved_;
};

engine::AudioSource& AddChannelSource(engine::SceneObject& root, const char* name) {
    engine::SceneObject& child = engine::SceneObject::Create(name);
    child.GetTransform().SetParent(&root.GetTransform(), false);
    auto& source = child.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    return source;
}

}  // namespace

void GameEngineAudio::RegisterTemplate() {
    engine::Templates::Register("GameEngineAudio", [](engine::SceneObject& root) {
        auto& audio = root.AddComponent<GameEngineAudio>();
        audio.audioBackgroundPrimary.audioSource = &AddChannelSource(root, "AudioBackgroundPrimary");
        audio.audioBackgroundSecondary.audioSource = &AddChannelSource(root, "AudioBackgroundSecondary");
        audio.audioSourceUI = &AddChannelSource(root, "AudioSourceUI");
    });
}

void GameEngineAudio::Awake() {
    BindInvoke(kStopPrimary, [this] { StopPrimaryBackgroundMusic(); });
    BindInvoke(kStopSecondary, [this] { StopSecondaryBackgroundMusic(); });
    const GameEnginePropertyList& saved = GameEngineStorage::Instance()->plist;
    setVolumeMusic(saved.getDouble(kVolumeMusicKey, defaultMusicVolume));
    setVolumeOverall(saved.getDouble(kVolumeOverallKey, defaultOverallVolume));
    audioSourceBackgroundsIndex = -1;
    audioBackgroundPrimary.isPlaying = false;
    audioBackgroundSecondary.isPlaying = false;
    ApplyAudioSettings();
}

void GameEngineAudio::setVolumeMusic(double volume) {
    volumeMusic_ = Floored(volume);
    if (GameEngineStorage* storage = GameEngineStorage::Instance())
        storage->plist.setDouble(kVolumeMusicKey, volumeMusic_);
    ApplyAudioSettings();
}

void GameEngineAudio::setVolumeOverall(double volume) {
    volumeOverall_ = Floored(volume);
    if (GameEngineStorage* storage = GameEngineStorage::Instance())
        storage->plist.setDouble(kVolumeOverallKey, volumeOverall_);
    ApplyAudioSettings();
}

void GameEngineAudio::ApplyAudioSettings() {
    engine::AudioListener::SetVolume(static_cast<float>(volumeOverall_));
    if (audioBackgroundPrimary.audioSource)
        audioBackgroundPrimary.audioSource->SetVolume(volumeBackgroundPrimary *
                                                      static_cast<float>(volumeMusic_));
    if (audioBackgroundSecondary.audioSource)
        audioBackgroundSecondary.audioSource->SetVolume(static_cast<float>(volumeMusic_));
}

void GameEngineAudio::CancelDelayedStop(const GameEngineAudioBackground& channel) {
    CancelInvoke(&channel == &audioBackgroundPrimary ? kStopPrimary : kStopSecondary);
}

void GameEngineAudio::PlayBackgroundMusic(bool restartIfAlreadyPlaying,
                                          std::shared_ptr<engine::AudioClip> nextAudioClip, float volume) {
    CancelDelayedStop(audioBackgroundPrimary);
    if (!IsBackgroundMusicPlaying() || restartIfAlreadyPlaying)
        PlayNextBackgroundMusic(std::move(nextAudioClip), volume);
}

void GameEngineAudio::PlayBackgroundMusic(GameEngineAudioBackground& audioBackground,
                                          std::shared_ptr<engine::AudioClip> audioClip, float volume,
                                          float fadeTime, bool looping) {
    CancelDelayedStop(audioBackground);
    if (!audioBackground.audioSource) return;
    audioBackground.audioSource->SetClip(std::move(audioClip));
    audioBackground.audioSource->SetLoop(looping);
    audioBackground.audioSource->Play();
    audioBackground.isPlaying = true;
    if (&audioBackground == &audioBackgroundPrimary) {
        const bool entryCurrent =
            audioSourceBackgroundsIndex >= 0 &&
            audioSourceBackgroundsIndex < static_cast<int>(audioSourceBackgrounds.size());
        if (entryCurrent)
            SetBackgroundMusicVolume(audioSourceBackgrounds[audioSourceBackgroundsIndex].volume * volume,
                                     fadeTime, &audioBackground);
    } else {
        SetBackgroundMusicVolume(volume, fadeTime, &audioBackground);
    }
}

void GameEngineAudio::PlayNextBackgroundMusic(std::shared_ptr<engine::AudioClip> nextAudioClip,
                                              float volume) {
    engine::AudioSource* source = audioBackgroundPrimary.audioSource.Get();
    if (!source) return;
    if (nextAudioClip) {
        source->SetClip(std::move(nextAudioClip));
        source->SetLoop(false);
        source->Play();
        audioBackgroundPrimary.audioFade = false;
        source->SetVolume(static_cast<float>(volumeMusic_) * volume);
        volumeBackgroundPrimary = volume;
    } else if (!audioSourceBackgrounds.empty()) {
        audioSourceBackgroundsIndex =
            engine::Random::Range(0, static_cast<int>(audioSourceBackgrounds.size()));
        const GameEngineAudioPoolEntry& entry = audioSourceBackgrounds[audioSourceBackgroundsIndex];
        source->SetClip(entry.audioClip);
        source->SetLoop(false);
        source->Play();
        volumeBackgroundPrimary = entry.volume * volume;
        SetBackgroundMusicVolume(entry.volume * volume, kPlaylistFadeInSeconds, &audioBackgroundPrimary);
    } else {
        volumeBackgroundPrimary = volume;
        source->Play();
    }
    audioBackgroundPrimary.isPlaying = true;
}

void GameEngineAudio::SetBackgroundMusicVolume(float volume, float fadeTime,
                                               GameEngineAudioBackground* source, bool autoStop) {
    GameEngineAudioBackground& channel = source ? *source : audioBackgroundPrimary;
    if (!channel.audioSource) return;
    const float target = static_cast<float>(volumeMusic_) * volume;
    channel.audioFadeTarget = target;
    if (fadeTime <= 0.0f) {
        channel.audioFade = false;
        channel.audioSource->SetVolume(target);
        return;
    }
    channel.audioFadeDiff = target - channel.audioSource->Volume();
    channel.audioFadeUp = channel.audioFadeDiff > 0.0f;
    channel.audioFadeTime = fadeTime;
    channel.audioFadeAutoStop = autoStop;
    channel.audioFade = true;
}

void GameEngineAudio::StopBackgroundMusic(GameEngineAudioBackground* audioSource) {
    GameEngineAudioBackground& channel = audioSource ? *audioSource : audioBackgroundPrimary;
    CancelDelayedStop(channel);
    channel.audioFadeAutoStop = false;
    channel.isPlaying = false;
    if (channel.audioSource) channel.audioSource->Stop();
}

bool GameEngineAudio::IsBackgroundMusicPlaying(const GameEngineAudioBackground* audioSource) const {
    const GameEngineAudioBackground& channel = audioSource ? *audioSource : audioBackgroundPrimary;
    return channel.audioSource && channel.audioSource->IsPlaying();
}

void GameEngineAudio::RestartAudio() {
    if (!IsBackgroundMusicPlaying()) return;
    StopBackgroundMusic();
    PlayBackgroundMusic(true);
}

engine::Vector3 GameEngineAudio::ListenerPosition() const {
    return audioListener ? audioListener->GetTransform().Position() : engine::Vector3::Zero();
}

void GameEngineAudio::PlayOneShot(std::shared_ptr<engine::AudioClip> clip, bool useUIAudioSource,
                                  float volume) {
    if (!clip) return;
    RealTimeScope realTime;
    if (useUIAudioSource && audioSourceUI) {
        audioSourceUI->PlayOneShot(std::move(clip), volume);
    } else {
        engine::AudioSource::PlayClipAtPoint(std::move(clip), ListenerPosition(), volume);
    }
}

void GameEngineAudio::PlayOneShot(std::shared_ptr<engine::AudioClip> clip, engine::Vector3 position,
                                  float volume) {
    if (!clip) return;
    RealTimeScope realTime;
    engine::AudioSource::PlayClipAtPoint(std::move(clip), position, volume);
}

void GameEngineAudio::Click(bool forceImmediately) {
    if (forceImmediately) {
        PlayOneShot(clickSound, false, 1.0f);
        return;
    }
    StartRoutine(ClickNextFrame());
}

engine::Routine GameEngineAudio::ClickNextFrame() {
    co_await engine::NextFrame();
    PlayOneShot(clickSound, true, 1.0f);
}

void GameEngineAudio::PlayRandomClip(const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                                     engine::AudioSource* audioSource) {
    if (clips.empty() || !audioSource) return;
    audioSource->PlayOneShot(clips[engine::Random::Range(0, static_cast<int>(clips.size()))]);
}

void GameEngineAudio::Update() {
    const bool fadingToStop = audioBackgroundPrimary.audioFade && audioBackgroundPrimary.audioFadeAutoStop;
    if (audioBackgroundPrimary.isPlaying && !fadingToStop && !audioSourceBackgrounds.empty() &&
        audioBackgroundPrimary.audioSource && !audioBackgroundPrimary.audioSource->IsPlaying())
        PlayNextBackgroundMusic(nullptr, 1.0f);
    StepFade(audioBackgroundPrimary);
    StepFade(audioBackgroundSecondary);
}

void GameEngineAudio::StepFade(GameEngineAudioBackground& channel) {
    if (!channel.audioFade || !channel.audioSource) return;
    const float next = channel.audioSource->Volume() +
                       channel.audioFadeDiff * engine::Time::DeltaTime() / channel.audioFadeTime;
    const bool reached =
        channel.audioFadeUp ? next >= channel.audioFadeTarget : next <= channel.audioFadeTarget;
    if (!reached) {
        channel.audioSource->SetVolume(next);
        return;
    }
    channel.audioFade = false;
    channel.audioSource->SetVolume(channel.audioFadeTarget);
    if (channel.audioFadeTarget == 0.0f && channel.audioFadeAutoStop) StopBackgroundMusic(&channel);
}

}  // namespace courtrover
