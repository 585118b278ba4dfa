/*
 * As it wakes, hands its own object's listener to the audio manager, replacing the one registered
 * before, if a manager exists.
 */
#include "framework/GameEngineAudioSetAudioListener.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "framework/GameEngineAudio.h"

namespace courtrover {

void GameEngineAudioSetAudioListener::Awake() {
    if (GameEngineAudio* audio = GameEngineAudio::Instance())
        audio->audioListener = Owner().GetComponent<engine::AudioListener>();
}

}  // namespace courtrover
