#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "framework/GameEngineAudioBackground.h"
#include "framework/GameEngineAudioPoolEntry.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The game's music and short sounds. Music runs on two channels: the primary one plays the menu playlist and
// moves on by itself when a piece ends, the secondary one plays single pieces (a match intro, the tutorial).
// The user's music and overall volumes live in the local save.
class GameEngineAudio : public GameEngineSingleton<GameEngineAudio> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kVolumeMusicKey = "VolumeMusic";
    static constexpr const char* kVolumeOverallKey = "VolumeOverall";
    // Volumes below this are heard as nothing and stored as 0.
    static constexpr double kVolumeFloor = 0.02;
    static constexpr float kPlaylistFadeInSeconds = 1.0f;

    float defaultMusicVolume = 0.5f;
    float defaultOverallVolume = 1.0f;
    GameEngineAudioBackground audioBackgroundPrimary;
    GameEngineAudioBackground audioBackgroundSecondary;
    std::shared_ptr<engine::AudioClip> clickSound;
    std::vector<GameEngineAudioPoolEntry> audioSourceBackgrounds;
    int audioSourceBackgroundsIndex = -1;
    engine::Ref<engine::AudioSource> audioSourceUI;
    engine::Ref<engine::AudioListener> audioListener;
    float volumeBackgroundPrimary = 1.0f;

    double volumeMusic() const { return volumeMusic_; }
    void setVolumeMusic(double volume);
    double volumeOverall() const { return volumeOverall_; }
    void setVolumeOverall(double volume);

    void ApplyAudioSettings();
    void PlayBackgroundMusic(bool restartIfAlreadyPlaying,
                             std::shared_ptr<engine::AudioClip> nextAudioClip = {}, float volume = 1.0f);
    void PlayBackgroundMusic(GameEngineAudioBackground& audioBackground,
                             std::shared_ptr<engine::AudioClip> audioClip, float volume, float fadeTime,
                             bool looping);
    // Without a channel: the primary one.
    void SetBackgroundMusicVolume(float volume, float fadeTime = 0.0f,
                                  GameEngineAudioBackground* source = nullptr, bool autoStop = false);
    void StopBackgroundMusic(GameEngineAudioBackground* audioSource = nullptr);
    void StopPrimaryBackgroundMusic() { StopBackgroundMusic(&audioBackgroundPrimary); }
    void StopSecondaryBackgroundMusic() { StopBackgroundMusic(&audioBackgroundSecondary); }
    bool IsBackgroundMusicPlaying(const GameEngineAudioBackground* audioSource = nullptr) const;
    void RestartAudio();
    void PlayOneShot(std::shared_ptr<engine::AudioClip> clip, bool useUIAudioSource, float volume);
    void PlayOneShot(std::shared_ptr<engine::AudioClip> clip, engine::Vector3 position, float volume);
    void Click(bool forceImmediately);
    // The click of a button or a tap, when the audio manager is up: a screen never brings it up just for a
    // click.
    static void ClickIfAwake(bool forceImmediately = false) {
        if (IsAwake()) Instance()->Click(forceImmediately);
    }
    void PlayRandomClip(const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                        engine::AudioSource* audioSource);

    // Registers the "GameEngineAudio" template: the two channels and the interface source.
    static void RegisterTemplate();

public:
    void Awake() override;
    void Update() override;

private:
    void PlayNextBackgroundMusic(std::shared_ptr<engine::AudioClip> nextAudioClip, float volume);
    void CancelDelayedStop(const GameEngineAudioBackground& channel);
    void StepFade(GameEngineAudioBackground& channel);
    engine::Vector3 ListenerPosition() const;
    engine::Routine ClickNextFrame();
    static void SetChannelVolume(GameEngineAudioBackground& channel, float volume);
    static double Floored(double volume) { return volume < kVolumeFloor ? 0.0 : volume; }

    double volumeMusic_ = 1.0;
    double volumeOverall_ = 1.0;
};

}  // namespace courtrover
