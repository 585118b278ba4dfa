#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace courtrover {

// An object's placement in its parent: what a slot of the ring records of it, in one piece.
struct LocalPlacement {
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale;
};

// One recorded object: its world position and rotation and its local values in every slot of the ring, and
// the live state taken when playback starts.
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

    RecordObject(engine::Transform& transform, uint32_t flags, int32_t index);

    uint32_t recordFlags = RecordDefaults;
    engine::Ref<engine::Transform> transform;
    // The live state saved while the recorded frames show, relative to the parent: a bone is put back where
    // it was on its character whatever order the objects are restored in.
    engine::Vector3 savedPosition;
    engine::Vector3 savedScale;
    engine::Quaternion savedRotation;
    engine::Vector3 savedPhysicsVelocity;
    engine::Vector3 savedPhysicsAngularVelocity;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

private:
    friend class Recorder;
    // Its column in the recorder's rings.
    int32_t index = 0;
    // The way up from this object (the hierarchy the recorder last looked up): the unrecorded transforms
    // above it, nearest first (indices of the recorder's links), up to the nearest recorded object
    // (an index of the recorder's objects, itself chained) or, with none (-1), up to the scene's root.
    // Unchained when the way is longer than the recorder follows or ends at an unchained object; then only
    // the parent is known.
    bool chained = false;
    int32_t recordedAbove = -1;
    std::vector<int32_t> links;
    const engine::Transform* indexedParent = nullptr;
    // The hierarchy this object's way up was looked up in.
    uint32_t indexedIn = 0;
    // The way up was found as looked up at this hierarchy stamp.
    bool wayUpSeen = false;
    uint64_t wayUpSeenAt = 0;
    // The world values last worked out, for a slot while the ring's values stand (the recorder's
    // version of them).
    mutable uint64_t workedOutIn = 0;
    mutable size_t workedOutSlot = 0;
    mutable bool matrixWorkedOut = false;
    mutable bool rotationWorkedOut = false;
    mutable engine::Matrix4x4 worldMatrix;
    mutable engine::Quaternion worldRotation;
    // The showing that last placed this object, and whether it placed it as in the frame, local scale
    // included: the objects under it can then be placed by their local values.
    uint32_t shownIn = 0;
    bool placedAsRecorded = false;
    // What the last showing handed the transform, and the local rotation it held afterwards: a showing that
    // hands it the same values again passes over it while it still holds them (a write would change nothing).
    // Local values are checked on the transform itself, world values by the change stamp of it and its
    // parents.
    bool written = false;
    bool writtenLocally = false;
    engine::Vector3 writtenPosition;
    engine::Quaternion writtenRotation;
    engine::Quaternion heldRotation;
    uint64_t writtenStamp = 0;
    // A rect transform's local position follows its parent's rectangle: it is always written.
    bool isRect = false;
    // Where the transform lies, for the passes that fetch it ahead (a prefetch never faults, even once the
    // transform is gone).
    const engine::Transform* transformAddress = nullptr;
};

// The instant replay's store: every frame of the registered objects, the match clock, the frame's duration
// and at most one sound in a ring of 300 frames (5 s at 60 fps), allocated as the objects register, never
// while recording; and its playback. A slot's values of every object lie side by side, in registration order:
// recording and showing a frame walk a few pages, not one per object.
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

    // Where the object stood in the world in the slot, bit for bit what its transform answered then.
    engine::Vector3 RecordedPosition(const RecordObject& object, int32_t slot) const;
    engine::Quaternion RecordedRotation(const RecordObject& object, int32_t slot) const;
    // Its placement in its parent in the slot.
    const LocalPlacement& RecordedLocal(const RecordObject& object, int32_t slot) const;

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
    // Places the object's transform, unless it already holds what these values would make of it.
    static void Place(RecordObject& object, bool local, engine::Vector3 position,
                      engine::Quaternion rotation);
    // An object whose way up stands as in the frame (every unrecorded transform on it holding its local
    // values of the frame, and the recorded object at its top placed as in the frame by this showing) is
    // placed by its recorded local values: where the world values would put it, without inverting its
    // parent's placement. Any other object is placed in world space.
    bool ShowsLocally(RecordObject& object, size_t slot, size_t next);
    // Whether the transforms above the object still are the way up looked up (or, unchained, its parent).
    bool WayUpStands(RecordObject& object) const;
    bool LookWayUp(RecordObject& object) const;
    // Asks for the cache lines a pass over the objects reads of one of them: the object itself a few objects
    // ahead, its transform and its values in the slots nearer.
    static void FetchObject(const RecordObject* object);
    void FetchTransform(const RecordObject& object, size_t slot, size_t next) const;
    // Records the values of an object and of its way up in the slot.
    void RecordObjectAt(RecordObject& object, const engine::Transform& transform, size_t slot);
    void RecordAll(size_t slot);
    // Looks each object's way up again: a new hierarchy. The frames of the one before keep their world
    // values.
    void IndexHierarchy();
    void KeepWorldValues();
    using IndexOf = std::unordered_map<const engine::Transform*, int32_t>;
    bool Chain(RecordObject& object, const IndexOf& objectOf, IndexOf& linkOf);
    // The world values of a chained object in a slot of the current hierarchy, worked out from the local
    // values of its way up in the order and arithmetic of the transforms; the parent's are false at the root.
    engine::Matrix4x4 WorldMatrixAt(const RecordObject& object, size_t slot) const;
    bool ParentMatrixAt(const RecordObject& object, size_t slot, engine::Matrix4x4& matrix) const;
    engine::Quaternion WorldRotationAt(const RecordObject& object, size_t slot) const;
    bool ParentRotationAt(const RecordObject& object, size_t slot, engine::Quaternion& rotation) const;

    // The rings, a slot's values of every object (or link) after the previous slot's: the local values; the
    // world values, where the recorder cannot work them out from the local values of the way up (of an
    // unchained object, and of any in a frame of an earlier hierarchy); whether the sprite renderer showed.
    // Laid out for `objectColumns_` objects, more as more are registered.
    struct WorldPlacement {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    size_t objectColumns_ = 0;
    std::vector<LocalPlacement> local_;
    std::vector<WorldPlacement> world_;
    std::vector<uint8_t> spriteShown_;
    size_t Cell(const RecordObject& object, size_t slot) const {
        return slot * objectColumns_ + static_cast<size_t>(object.index);
    }
    const LocalPlacement& LocalAt(const RecordObject& object, size_t slot) const {
        return local_[Cell(object, slot)];
    }
    void WidenRings(size_t objectCount);

    // An unrecorded transform on a way up; its local values in every slot lie in `linkLocal_`, a slot's
    // values of every link together (laid out for `linkColumns_` links).
    struct Link {
        const engine::Transform* transform = nullptr;
        uint32_t checkedIn = 0;
        bool stands = false;
    };
    bool LinkStands(int32_t index, size_t slot, size_t next);
    const LocalPlacement& LinkLocalAt(int32_t index, size_t slot) const {
        return linkLocal_[slot * linkColumns_ + static_cast<size_t>(index)];
    }
    std::vector<Link> links_;
    size_t linkColumns_ = 0;
    std::vector<LocalPlacement> linkLocal_;
    // Renewed by every change of the ring's values or of the hierarchy: the worked-out world values of
    // another version are worked out again.
    uint64_t version_ = 1;
    void Memo(const RecordObject& object, size_t slot) const;
    // Which hierarchy each slot was recorded in: a frame of an earlier one shows in world space.
    uint32_t hierarchy_ = 0;
    std::vector<uint32_t> slotHierarchy_;
    size_t indexedCount_ = 0;

    void ShowFrame(bool withSound);
    // Recorded frames are applied parents first, whatever the registration order: a character's own
    // transform set after its bones would carry them off the places they were recorded at. The order is
    // taken before each playback, while the scene holds still.
    void OrderForPlayback();
    const std::vector<size_t>& PlaybackOrder();
    std::vector<size_t> playbackOrder;
    ShownFrame shown_;
    // Counts the showings, to tell which objects the current one has placed.
    uint32_t showing_ = 0;
    // The transforms' change stamp just after the frame was shown.
    uint64_t shownStamp_ = 0;
};

}  // namespace courtrover
