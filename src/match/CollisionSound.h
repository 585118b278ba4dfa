#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}

namespace courtrover {

// Plays a random clip of a set on contact, through the match's recordable sound call.
class CollisionSound : public engine::Component {
public:
    // The match driver's recordable one-shot (recorded for the replay, then played at the volume); set by the
    // driver. Without one, the clip plays as a one-shot at the object's position.
    using PlayRecordable = std::function<void(std::shared_ptr<engine::AudioClip>, float volume)>;
    static inline PlayRecordable playRecordableAudioClip;

    std::vector<std::shared_ptr<engine::AudioClip>> audioClipsEnter;
    std::vector<std::shared_ptr<engine::AudioClip>> audioClipsExit;
    std::vector<std::shared_ptr<engine::AudioClip>> audioClipsAlternate;

    // False, playing nothing, when the set is empty.
    bool PlayCollisionEnter(float volume);
    bool PlayCollisionExit(float volume);
    bool PlayAlternateClip(float volume);

private:
    bool PlayRandom(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, float volume);
};

}  // namespace courtrover
