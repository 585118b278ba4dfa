#include "match/Recorder.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/SameBits.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace courtrover {

namespace {

// The ring rebuilt so that new slot i holds old slot (i + start) mod size.
template <class T>
std::vector<T> Rotated(const std::vector<T>& ring, int32_t start) {
    std::vector<T> rotated;
    rotated.reserve(ring.size());
    const size_t count = ring.size();
    for (size_t i = 0; i < count; ++i)
        rotated.push_back(ring[(i + static_cast<size_t>(start)) % count]);
    return rotated;
}

}  // namespace

RecordObject::RecordObject(engine::Transform& recorded, uint32_t flags, int32_t frames)
    : recordFlags(flags),
      transform(&recorded),
      local(static_cast<size_t>(frames)),
      position(static_cast<size_t>(frames)),
      rotation(static_cast<size_t>(frames)),
      isRect(dynamic_cast<const engine::RectTransform*>(&recorded) != nullptr),
      transformAddress(&recorded) {
    if (!(flags & RecordSpriteRendererActive)) return;
    spriteRenderer = recorded.GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer) spriteRendererActive.assign(static_cast<size_t>(frames), false);
}

Recorder::Recorder()
    : audio(kRecordFrames),
      audioVolume(kRecordFrames),
      audioWrittenAhead(kRecordFrames),
      time(kRecordFrames),
      frameTime(kRecordFrames),
      slotHierarchy_(kRecordFrames) {}

void Recorder::Awake() {
    Reset();
}

void Recorder::Reset() {
    ++version_;
    shown_ = {};
    writePos = readPos = 0;
    wrapped = false;
    size = kRecordFrames;
    audio[0] = nullptr;
    audioWrittenAhead[0] = false;
}

RecordObject& Recorder::AddObject(engine::Transform& transform, uint32_t recordFlags) {
    objects.push_back(std::make_unique<RecordObject>(transform, recordFlags, size));
    return *objects.back();
}

namespace {

// Transforms between an object and the recorded one above it are followed this far.
constexpr size_t kMaxLinks = 4;

// Exactly the same values (the vectors' own comparison allows a small distance).
bool Same(engine::Vector3 a, engine::Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool Same(engine::Quaternion a, engine::Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

void Recorder::IndexHierarchy() {
    KeepWorldValues();
    ++hierarchy_;
    ++version_;
    indexedCount_ = objects.size();
    links_.clear();
    IndexOf objectOf;
    IndexOf linkOf;
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->transform) objectOf.try_emplace(objects[i]->transform.Get(), static_cast<int32_t>(i));
    }
    for (const auto& object : objects)
        Chain(*object, objectOf, linkOf);
}

bool Recorder::Chain(RecordObject& object, const IndexOf& objectOf, IndexOf& linkOf) {
    if (object.indexedIn == hierarchy_) return object.chained;
    object.indexedIn = hierarchy_;
    object.chained = false;
    object.recordedAbove = -1;
    object.links.clear();
    object.wayUpSeen = false;
    object.indexedParent = object.transform ? object.transform->Parent() : nullptr;
    if (!object.transform) return false;
    std::vector<const engine::Transform*> way;
    for (const engine::Transform* up = object.indexedParent; up && way.size() <= kMaxLinks;
         up = up->Parent()) {
        if (const auto found = objectOf.find(up); found != objectOf.end()) {
            object.recordedAbove = found->second;
            break;
        }
        way.push_back(up);
    }
    if (way.size() > kMaxLinks) return false;
    if (object.recordedAbove >= 0 &&
        !Chain(*objects[static_cast<size_t>(object.recordedAbove)], objectOf, linkOf)) {
        object.recordedAbove = -1;
        return false;
    }
    for (const engine::Transform* transform : way) {
        const auto [at, added] = linkOf.try_emplace(transform, static_cast<int32_t>(links_.size()));
        if (added) {
            const size_t slots = static_cast<size_t>(size);
            links_.push_back({transform, std::vector<LocalPlacement>(slots)});
        }
        object.links.push_back(at->second);
    }
    object.chained = true;
    return true;
}

void Recorder::KeepWorldValues() {
    for (size_t slot = 0; slot < slotHierarchy_.size(); ++slot) {
        if (hierarchy_ == 0 || slotHierarchy_[slot] != hierarchy_) continue;
        for (const auto& object : objects) {
            if (!object->chained) continue;
            object->position[slot] = RecordedPosition(*object, static_cast<int32_t>(slot));
            object->rotation[slot] = RecordedRotation(*object, static_cast<int32_t>(slot));
        }
    }
}

bool Recorder::ParentMatrixAt(const RecordObject& object, size_t slot, engine::Matrix4x4& matrix) const {
    bool placed = false;
    if (object.recordedAbove >= 0) {
        matrix = WorldMatrixAt(*objects[static_cast<size_t>(object.recordedAbove)], slot);
        placed = true;
    }
    for (auto link = object.links.rbegin(); link != object.links.rend(); ++link) {
        const LocalPlacement& placement = links_[static_cast<size_t>(*link)].local[slot];
        const engine::Matrix4x4 local =
            engine::Matrix4x4::TRSOfUnitRotation(placement.position, placement.rotation, placement.scale);
        matrix = placed ? engine::Matrix4x4::PlacementProduct(matrix, local) : local;
        placed = true;
    }
    return placed;
}

void Recorder::Memo(const RecordObject& object, size_t slot) const {
    if (object.workedOutIn == version_ && object.workedOutSlot == slot) return;
    object.workedOutIn = version_;
    object.workedOutSlot = slot;
    object.matrixWorkedOut = object.rotationWorkedOut = false;
}

engine::Matrix4x4 Recorder::WorldMatrixAt(const RecordObject& object, size_t slot) const {
    Memo(object, slot);
    if (!object.matrixWorkedOut) {
        const engine::Matrix4x4 local = engine::Matrix4x4::TRSOfUnitRotation(
            object.local[slot].position, object.local[slot].rotation, object.local[slot].scale);
        engine::Matrix4x4 parent;
        object.worldMatrix =
            ParentMatrixAt(object, slot, parent) ? engine::Matrix4x4::PlacementProduct(parent, local) : local;
        object.matrixWorkedOut = true;
    }
    return object.worldMatrix;
}

bool Recorder::ParentRotationAt(const RecordObject& object, size_t slot, engine::Quaternion& rotation) const {
    bool placed = false;
    if (object.recordedAbove >= 0) {
        rotation = WorldRotationAt(*objects[static_cast<size_t>(object.recordedAbove)], slot);
        placed = true;
    }
    for (auto link = object.links.rbegin(); link != object.links.rend(); ++link) {
        const engine::Quaternion local = links_[static_cast<size_t>(*link)].local[slot].rotation;
        rotation = placed ? rotation * local : local;
        placed = true;
    }
    return placed;
}

engine::Quaternion Recorder::WorldRotationAt(const RecordObject& object, size_t slot) const {
    Memo(object, slot);
    if (!object.rotationWorkedOut) {
        engine::Quaternion parent;
        object.worldRotation = ParentRotationAt(object, slot, parent) ? parent * object.local[slot].rotation
                                                                      : object.local[slot].rotation;
        object.rotationWorkedOut = true;
    }
    return object.worldRotation;
}

engine::Vector3 Recorder::RecordedPosition(const RecordObject& object, int32_t slot) const {
    const size_t at = static_cast<size_t>(slot);
    if (!object.chained || slotHierarchy_[at] != hierarchy_) return object.position[at];
    engine::Matrix4x4 parent;
    return ParentMatrixAt(object, at, parent) ? parent.MultiplyPoint3x4(object.local[at].position)
                                              : object.local[at].position;
}

engine::Quaternion Recorder::RecordedRotation(const RecordObject& object, int32_t slot) const {
    const size_t at = static_cast<size_t>(slot);
    if (!object.chained || slotHierarchy_[at] != hierarchy_) return object.rotation[at];
    return WorldRotationAt(object, at);
}

bool Recorder::WayUpStands(RecordObject& object) const {
    // While no transform has taken another parent since the way was last found standing, it stands: every
    // transform on it is still there (a destroyed one leaves its parent first, and its children before it).
    return (object.wayUpSeen && object.wayUpSeenAt == engine::Transform::HierarchyStamp()) ||
           LookWayUp(object);
}

bool Recorder::LookWayUp(RecordObject& object) const {
    const engine::Transform* up = object.transform->Parent();
    bool stands = true;
    if (!object.chained) {
        stands = up == object.indexedParent;
    } else {
        // Compared before it is read: a transform still on a live object's way up lives.
        for (const int32_t index : object.links) {
            if (up != links_[static_cast<size_t>(index)].transform) {
                stands = false;
                break;
            }
            up = up->Parent();
        }
        stands = stands && up == (object.recordedAbove >= 0
                                      ? objects[static_cast<size_t>(object.recordedAbove)]->transform.Get()
                                      : nullptr);
    }
    object.wayUpSeen = stands;
    object.wayUpSeenAt = engine::Transform::HierarchyStamp();
    return stands;
}

namespace {

// The passes over every object wait on memory, not on arithmetic: each object, its transform and its slots
// of the ring lie apart on the heap. Their lines are asked for this many objects ahead, in two steps, as the
// object tells where the rest lie.
constexpr size_t kFetchAhead = 4;
constexpr size_t kLine = 64;
constexpr size_t kTransformFieldsRead = 3 * kLine;

template <class T>
void FetchLines(const T* first, size_t bytes) {
    const auto* at = reinterpret_cast<const char*>(first);
    for (size_t offset = 0; offset < bytes; offset += kLine)
        __builtin_prefetch(at + offset);
}

}  // namespace

void Recorder::FetchObject(const RecordObject* object) {
    FetchLines(object, sizeof(RecordObject));
}

void Recorder::FetchSlots(const RecordObject& object, size_t slot, size_t next) {
    // The transform's local values, parent and change stamp; its world matrices after them are not read.
    FetchLines(object.transformAddress, kTransformFieldsRead);
    FetchLines(object.local.data() + slot, sizeof(LocalPlacement));
    if (next != slot) FetchLines(object.local.data() + next, sizeof(LocalPlacement));
    if (object.chained) return;
    __builtin_prefetch(object.position.data() + slot);
    __builtin_prefetch(object.rotation.data() + slot);
}

void Recorder::RecordObjectAt(RecordObject& object, const engine::Transform& transform, size_t slot) {
    // A chained object's world values follow from the local values of its way up.
    if (!object.chained) {
        object.position[slot] = transform.Position();
        object.rotation[slot] = transform.Rotation();
    }
    object.local[slot] = {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    if (object.spriteRenderer) object.spriteRendererActive[slot] = object.spriteRenderer->Enabled();
    for (const int32_t index : object.links) {
        Link& link = links_[static_cast<size_t>(index)];
        link.local[slot] = {link.transform->LocalPosition(), link.transform->LocalRotation(),
                            link.transform->LocalScale()};
    }
}

void Recorder::RecordAll(size_t slot) {
    if (objects.size() != indexedCount_) IndexHierarchy();
    const size_t count = objects.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * kFetchAhead < count) FetchObject(objects[i + 2 * kFetchAhead].get());
        if (i + kFetchAhead < count) FetchSlots(*objects[i + kFetchAhead], slot, slot);
        const auto& object = objects[i];
        engine::Transform* transform = object->transform.Get();
        if (!transform) continue;
        if (WayUpStands(*object)) {
            RecordObjectAt(*object, *transform, slot);
            continue;
        }
        // A parent changed since the hierarchy was looked up: the frame is recorded afresh in the new one.
        IndexHierarchy();
        for (const auto& again : objects) {
            if (const engine::Transform* live = again->transform.Get()) RecordObjectAt(*again, *live, slot);
        }
        break;
    }
    slotHierarchy_[slot] = hierarchy_;
}

void Recorder::Record(float gameTime, float deltaTime) {
    shown_ = {};
    ++version_;
    const size_t slot = static_cast<size_t>(writePos);
    RecordAll(slot);
    time[slot] = gameTime;
    frameTime[slot] = deltaTime;
}

void Recorder::RecordNextFrame() {
    if (++writePos == size) {
        writePos = 0;
        wrapped = true;
    }
    const size_t slot = static_cast<size_t>(writePos);
    if (!audioWrittenAhead[slot]) audio[slot] = nullptr;
    audioWrittenAhead[slot] = false;
}

void Recorder::RecordAudioClip(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                               int32_t addWritePos) {
    if (!clip || volume == 0) return;
    const int32_t ahead = writePos + addWritePos;
    const size_t slot = static_cast<size_t>(ahead < size ? ahead : writePos);
    engine::Ref<engine::AudioSource> source;
    for (const auto& existing : audioSources) {
        if (existing && existing->Clip() == clip) source = existing;
    }
    if (!source) {
        auto& added = Owner().AddComponent<engine::AudioSource>();
        added.SetClip(clip);
        added.SetPlayOnAwake(false);
        added.SetLoop(false);
        source = &added;
        audioSources.push_back(source);
    }
    audio[slot] = source;
    audioVolume[slot] = volume;
    if (static_cast<int32_t>(slot) != writePos) audioWrittenAhead[slot] = true;
}

void Recorder::PlaybackNormalize() {
    shown_ = {};
    ++version_;
    OrderForPlayback();
    if (!wrapped) return;
    for (const auto& object : objects) {
        object->position = Rotated(object->position, writePos);
        object->rotation = Rotated(object->rotation, writePos);
        object->local = Rotated(object->local, writePos);
        if (!object->spriteRendererActive.empty())
            object->spriteRendererActive = Rotated(object->spriteRendererActive, writePos);
    }
    for (Link& link : links_) {
        link.local = Rotated(link.local, writePos);
    }
    slotHierarchy_ = Rotated(slotHierarchy_, writePos);
    audio = Rotated(audio, writePos);
    audioVolume = Rotated(audioVolume, writePos);
    audioWrittenAhead = Rotated(audioWrittenAhead, writePos);
    time = Rotated(time, writePos);
    frameTime = Rotated(frameTime, writePos);
    writePos = size - 1;
    wrapped = false;
}

namespace {

size_t Depth(const engine::Transform& transform) {
    size_t depth = 0;
    for (const engine::Transform* parent = transform.Parent(); parent; parent = parent->Parent())
        ++depth;
    return depth;
}

}  // namespace

void Recorder::OrderForPlayback() {
    playbackOrder.resize(objects.size());
    std::vector<size_t> depth(objects.size(), 0);
    for (size_t i = 0; i < objects.size(); ++i) {
        playbackOrder[i] = i;
        if (objects[i]->transform) depth[i] = Depth(*objects[i]->transform);
    }
    std::stable_sort(playbackOrder.begin(), playbackOrder.end(),
                     [&depth](size_t a, size_t b) { return depth[a] < depth[b]; });
}

const std::vector<size_t>& Recorder::PlaybackOrder() {
    if (playbackOrder.size() != objects.size()) OrderForPlayback();
    return playbackOrder;
}

void Recorder::PlaybackCurrentFrame() {
    ApplyFrame(false);
}

void Recorder::InterpolateCurrentFrame() {
    ApplyFrame(true);
}

bool Recorder::LinkStands(Link& link, size_t slot, size_t next) {
    if (link.checkedIn != showing_) {
        const engine::Vector3 position = link.transform->LocalPosition();
        const engine::Quaternion rotation = link.transform->LocalRotation();
        const engine::Vector3 scale = link.transform->LocalScale();
        const auto holds = [&](size_t at) {
            const LocalPlacement& recorded = link.local[at];
            return Same(position, recorded.position) && Same(rotation, recorded.rotation) &&
                   Same(scale, recorded.scale);
        };
        link.stands = holds(slot) && holds(next);
        link.checkedIn = showing_;
    }
    return link.stands;
}

bool Recorder::ShowsLocally(RecordObject& object, size_t slot, size_t next) {
    if (!object.chained || !WayUpStands(object)) return false;
    for (const int32_t index : object.links) {
        if (!LinkStands(links_[static_cast<size_t>(index)], slot, next)) return false;
    }
    if (object.recordedAbove < 0) return true;
    const RecordObject& above = *objects[static_cast<size_t>(object.recordedAbove)];
    return above.shownIn == showing_ && above.placedAsRecorded;
}

void Recorder::ApplyFrame(bool interpolated) {
    const size_t slot = static_cast<size_t>(readPos);
    const size_t next = interpolated && readPos < writePos - 1 ? slot + 1 : slot;
    const ShownFrame frame{true, readPos, writePos, interpolated, objects.size()};
    // The frame shows a second time (the match's own updates may have moved some objects in between): the
    // objects nothing moved since already stand where it puts them.
    const bool again = frame == shown_;
    ++showing_;
    const bool sameHierarchy = slotHierarchy_[slot] == hierarchy_ && slotHierarchy_[next] == hierarchy_;
    const std::vector<size_t>& order = PlaybackOrder();
    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * kFetchAhead < count) FetchObject(objects[order[i + 2 * kFetchAhead]].get());
        if (i + kFetchAhead < count) FetchSlots(*objects[order[i + kFetchAhead]], slot, next);
        RecordObject& object = *objects[order[i]];
        if (!object.transform) continue;
        engine::Transform& transform = *object.transform;
        if (!again || !transform.UnchangedSince(shownStamp_)) {
            const bool local = sameHierarchy && ShowsLocally(object, slot, next);
            const auto positionAt = [&](size_t at) {
                return local ? object.local[at].position : RecordedPosition(object, static_cast<int32_t>(at));
            };
            const auto rotationAt = [&](size_t at) {
                return local ? object.local[at].rotation : RecordedRotation(object, static_cast<int32_t>(at));
            };
            const engine::Vector3 position =
                interpolated ? (positionAt(slot) + positionAt(next)) * 0.5f : positionAt(slot);
            const engine::Quaternion rotation =
                interpolated ? engine::Quaternion::Lerp(rotationAt(slot), rotationAt(next), 0.5f)
                             : rotationAt(slot);
            Place(object, local, position, rotation);
            const engine::Vector3 scale = transform.LocalScale();
            object.placedAsRecorded =
                local && Same(scale, object.local[slot].scale) && Same(scale, object.local[next].scale);
        }
        object.shownIn = showing_;
        if (object.spriteRenderer) object.spriteRenderer->SetEnabled(object.spriteRendererActive[slot]);
    }
    shown_ = frame;
    shownStamp_ = engine::Transform::ChangeStamp();
}

void Recorder::Place(RecordObject& object, bool local, engine::Vector3 position,
                     engine::Quaternion rotation) {
    engine::Transform& transform = *object.transform;
    // Most bones keep their local values from frame to frame while their character moves: setting them again
    // would store the same bits (the rotation normalised the same way) and only mark everything below them
    // changed. Bits, not values: a zero's sign is kept.
    if (object.written && object.writtenLocally == local && !object.isRect &&
        engine::SameBits(rotation, object.writtenRotation)) {
        const bool holds = local ? engine::SameBits(transform.LocalPosition(), position) &&
                                       engine::SameBits(transform.LocalRotation(), object.heldRotation)
                                 : engine::SameBits(position, object.writtenPosition) &&
                                       transform.UnchangedSince(object.writtenStamp);
        if (holds) return;
    }
    if (local) {
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation);
    } else {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    }
    object.written = true;
    object.writtenLocally = local;
    object.writtenPosition = position;
    object.writtenRotation = rotation;
    object.heldRotation = transform.LocalRotation();
    object.writtenStamp = engine::Transform::ChangeStamp();
}

void Recorder::PlaybackCurrentAudioFrame() {
    const size_t slot = static_cast<size_t>(readPos);
    if (!audio[slot]) return;
    audio[slot]->SetVolume(audioVolume[slot]);
    audio[slot]->Play();
}

void Recorder::ShowFrame(bool withSound) {
    PlaybackCurrentFrame();
    if (withSound) PlaybackCurrentAudioFrame();
}

bool Recorder::PlaybackNext(bool autoPlayback) {
    if (slowMo > 0 && ++slowMo % 2 == 0) {
        InterpolateCurrentFrame();
        lastFrameInterpolated = true;
        return false;
    }
    const int32_t last = wrapped ? writePos : writePos - 1;
    const bool end = readPos >= last;
    if (!end) ++readPos;
    lastFrameInterpolated = false;
    ShowFrame(autoPlayback);
    return end;
}

void Recorder::PlaybackPrev() {
    if (readPos > 0) --readPos;
    ShowFrame(true);
}

void Recorder::PlaybackRewind() {
    readPos = 0;
    ShowFrame(true);
}

void Recorder::PlaybackSeek(int32_t position) {
    readPos = std::clamp(position, 0, writePos);
    ShowFrame(false);
}

void Recorder::PlaybackLastSeconds(float seconds) {
    int32_t i = std::max((wrapped ? size : writePos) - 1, 0);
    while (seconds > 0 && i > 0) {
        seconds -= frameTime[static_cast<size_t>(i)];
        --i;
    }
    readPos = i;
    ShowFrame(false);
}

bool Recorder::PlaybackGetDelayOfFrame(float& nextTime) const {
    nextTime = 0;
    if (readPos >= writePos + (wrapped ? 1 : 0) - 1) return true;
    nextTime = frameTime[static_cast<size_t>(readPos)];
    return false;
}

float Recorder::PlaybackGameTime(int32_t frame) const {
    return time[static_cast<size_t>(std::clamp(frame, 0, size - 1))];
}

int32_t Recorder::PlaybackSize() const {
    return std::max(writePos - 1, 0);
}

int32_t Recorder::RecordSize() const {
    return std::max((wrapped ? size : writePos) - 1, 0);
}

void Recorder::PlaybackStopAllAudioClips() {
    for (const auto& source : audioSources) {
        if (source) source->Stop();
    }
}

void Recorder::PlaybackMuteAllAudioClips() {
    for (const auto& source : audioSources) {
        if (source) source->SetVolume(0);
    }
}

void Recorder::SaveObjects() {
    for (const auto& object : objects) {
        if (!object->transform) continue;
        engine::Transform& transform = *object->transform;
        object->savedPosition = transform.LocalPosition();
        object->savedScale = transform.LocalScale();
        object->savedRotation = transform.LocalRotation();
        if (!(object->recordFlags & RecordObject::SavePhysics)) continue;
        if (const auto* body = transform.GetComponent<engine::Rigidbody>()) {
            object->savedPhysicsAngularVelocity = body->AngularVelocity();
            object->savedPhysicsVelocity = body->Velocity();
        }
    }
}

void Recorder::RestoreObjects() {
    shown_ = {};
    for (const auto& object : objects) {
        if (!object->transform) continue;
        engine::Transform& transform = *object->transform;
        transform.SetLocalPosition(object->savedPosition);
        transform.SetLocalScale(object->savedScale);
        transform.SetLocalRotation(object->savedRotation);
        if (!(object->recordFlags & RecordObject::SavePhysics)) continue;
        if (auto* body = transform.GetComponent<engine::Rigidbody>()) {
            body->SetAngularVelocity(object->savedPhysicsAngularVelocity);
            body->SetVelocity(object->savedPhysicsVelocity);
        }
    }
}

}  // namespace courtrover
