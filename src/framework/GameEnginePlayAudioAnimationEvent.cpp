/*
 * Plays the component's clip once through the shared GameEngineAudio; without a clip or audio
 * instance nothing happens.
 */
#include "framework/GameEnginePlayAudioAnimationEvent.h"

#include "framework/GameEngineAudio.h"

namespace courtrover {

void GameEnginePlayAudioAnimationEvent::PlayAudioAnimationEvent() {
    if (!audioClip) return;
    if (GameEngineAudio* audio = GameEngineAudio::Instance()) audio->PlayOneShot(audioClip, true, 1.0f);
}

}  // namespace courtrover
