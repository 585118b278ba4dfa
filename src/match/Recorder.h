#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace courtrover {

// One recorded object: its world position and rotation in every slot of the ring, and the live state
// taken when playback starts.
class RecordObject {
public:
    enum RecordFlags : uint32_t {
        RecordNone = 0,
        RecordPosition = 1,
        RecordRotation = 2,
        SavePhysics = 4,
        RecordEnabled = 8,
        RecordSpriteRendererActive = 16,
        RecordDefaults = 3
    };

    RecordObject(engine::Transform& transform, uint32_t flags, int32_t frames);

    uint32_t recordFlags = RecordDefaults;
    engine::Ref<engine::Transform> transform;
    std::vector<engine::Vector3> position;
    std::vector<engine::Vector3> scale;
    std::vector<engine::Quaternion> rotation;
    std::vector<bool> spriteRendererActive;
    // The live state saved while the recorded frames show, relative to the parent: a bone is put back where
    // it was on its character whatever order the objects are restored in.
    engine::Vector3 savedPosition;
    engine::Vector3 savedScale;
    engine::Quaternion savedRotation;
    engine::Vector3 savedPhysicsVelocity;
    engine::Vector3 savedPhysicsAngularVelocity;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

// The instant replay's store: every frame of the registered objects, the match clock, the frame's duration
// and at most one sound in a ring of 300 frames (5 s at 60 fps), allocated once; and its playback.
class Recorder : public engine::Component {
public:
    static constexpr int32_t kRecordFrames = 300;

    std::vector<std::unique_ptr<RecordObject>> objects;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    std::vector<engine::Ref<engine::AudioSource>> audio;
    std::vector<float> audioVolume;
    // A sound was written into the slot ahead of the frame (the crowd's cheer at a score): the advance
    // onto that slot keeps it.
    std::vector<bool> audioWrittenAhead;
    std::vector<float> time;
    std::vector<float> frameTime;
    int32_t writePos = 0;
    int32_t readPos = 0;
    int32_t slowMo = 0;
    int32_t size = kRecordFrames;
    bool wrapped = false;
    bool lastFrameInterpolated = false;

    Recorder();
    void Awake() override;

    RecordObject& AddObject(engine::Transform& transform, uint32_t recordFlags);
    void Record(float gameTime, float deltaTime);
    void RecordNextFrame();
    void RecordAudioClip(const std::shared_ptr<engine::AudioClip>& clip, float volume, int32_t addWritePos);

    // The oldest frame first, the newest at size - 1.
    void PlaybackNormalize();
    void PlaybackCurrentFrame();
    void InterpolateCurrentFrame();
    void PlaybackCurrentAudioFrame();
    // True at the end, without moving.
    bool PlaybackNext(bool autoPlayback);
    void PlaybackPrev();
    void PlaybackRewind();
    void PlaybackSeek(int32_t position);
    void PlaybackLastSeconds(float seconds);
    bool PlaybackGetDelayOfFrame(float& nextTime) const;
    float PlaybackGameTime() const { return PlaybackGameTime(readPos); }
    float PlaybackGameTime(int32_t frame) const;
    int32_t PlaybackPosition() const { return readPos; }
    int32_t PlaybackSize() const;
    int32_t RecordSize() const;
    void PlaybackStopAllAudioClips();
    void PlaybackMuteAllAudioClips();

    void SaveObjects();
    void RestoreObjects();
    void Reset();

private:
    // Which frame the objects show, to know when the same one is shown again.
    struct ShownFrame {
        bool valid = false;
        int32_t readPos = 0;
        int32_t writePos = 0;
        bool interpolated = false;
        size_t objectCount = 0;
        bool operator==(const ShownFrame&) const = default;
    };

    // The recorded placements of the frame at readPos, or halfway between it and the next one.
    void ApplyFrame(bool interpolated);
    void ShowFrame(bool withSound);
    // Recorded frames are applied parents first, whatever the registration order: a character's own
    // transform set after its bones would carry them off the places they were recorded at. The order is
    // taken before each playback, while the scene holds still.
    void OrderForPlayback();
    const std::vector<size_t>& PlaybackOrder();
    std::vector<size_t> playbackOrder;
    ShownFrame shown_;
    // The transforms' change stamp just after the frame was shown.
    uint64_t shownStamp_ = 0;
};

}  // namespace courtrover
