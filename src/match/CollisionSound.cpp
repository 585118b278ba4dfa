/*
 * Three thin methods each choose a clip set and share PlayRandom, which draws one clip and sends
 * it either to the static hook or to a one-shot at the object.
 */
#include "match/CollisionSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace courtrover {

bool CollisionSound::PlayRandom(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, float volume) {
    // This check has to precede the draw, since an empty set has no valid index.
    if (clips.empty()) return false;
    const auto& clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    if (playRecordableAudioClip) {
        playRecordableAudioClip(clip, volume);
    } else {
        engine::AudioSource::PlayClipAtPoint(clip, GetTransform().Position(), volume);
    }
    return true;
}

bool CollisionSound::PlayCollisionEnter(float volume) {
    return PlayRandom(audioClipsEnter, volume);
}
bool CollisionSound::PlayCollisionExit(float volume) {
    return PlayRandom(audioClipsExit, volume);
}
bool CollisionSound::PlayAlternateClip(float volume) {
    return PlayRandom(audioClipsAlternate, volume);
}

}  // namespace courtrover
