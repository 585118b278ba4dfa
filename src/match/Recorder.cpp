/*
 * Records, frame by frame, where a set of transforms stands, which sprites show and which sounds
 * start, and plays it back by writing those values to the same live transforms. The frames lie in
 * rings of `size` slots, one column per object: Record() fills slot writePos, RecordNextFrame()
 * moves on, and playback shows slot readPos. Objects with a short enough way up are stored by
 * local values alone, their world values being multiplied out on demand, while the others also
 * store world values. Counters (version_, hierarchy_, showing_) and the transforms' change stamps
 * tell which remembered results still hold. A wrapped ring is put in order by PlaybackNormalize()
 * before playback reads its slots from 0 upwards.
 */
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

// The ring turned so that new slot i holds old slot (i + start) mod slots.
template <class T>
void TurnRing(std::vector<T>& ring, size_t slots, int32_t start) {
    if (slots == 0 || ring.empty()) return;
    const size_t perSlot = ring.size() / slots;
    // All columns of a slot move together: with 4 slots of 3 values and start 1, the rotation
    // begins at element 3, so old slot 1 becomes slot 0 and old slot 0 becomes slot 3.
    std::rotate(ring.begin(),
                ring.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(start) * perSlot), ring.end());
}

// Room for the count, in whole blocks.
size_t InBlocks(size_t count, size_t block) {
    // Rounds up: 257 in blocks of 256 gives (257 + 255) / 256 = 2 blocks, so 512, while 256 stays
    // 256 and 0 stays 0.
    return (count + block - 1) / block * block;
}

// The ring's columns widened from `from` to `to` per slot, each slot's values kept in their columns.
template <class T>
void Widen(std::vector<T>& ring, size_t slots, size_t from, size_t to) {
    std::vector<T> wider(slots * to);
    // With no columns before (from is 0) there is nothing to copy, and the new ring keeps its
    // value-initialised cells.
    for (size_t slot = 0; slot < slots && from > 0; ++slot)
        std::copy_n(ring.begin() + static_cast<std::ptrdiff_t>(slot * from), from,
                    wider.begin() + static_cast<std::ptrdiff_t>(slot * to));
    ring = std::move(wider);
}

}  // namespace

// The transform is kept twice: as a handle that is tested for null, and as a bare address that
// serves only to fetch its memory ahead. The sprite renderer is looked up once, here, and only if
// the flag asks for it, so a null one means that its visibility is neither recorded nor played.
RecordObject::RecordObject(engine::Transform& recorded, uint32_t flags, int32_t column)
    : recordFlags(flags),
      transform(&recorded),
      index(column),
      isRect(dynamic_cast<const engine::RectTransform*>(&recorded) != nullptr),
      transformAddress(&recorded) {
    if (flags & RecordSpriteRendererActive) spriteRenderer = recorded.GetComponent<engine::SpriteRenderer>();
}

// Only the rings with one value per slot get their room here. The rings with a column per object
// grow in AddObject(), and the one for links is laid out in IndexHierarchy().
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

// Starts again at slot 0 but keeps the registered objects. Raising version_ drops the world values
// remembered for slots about to be refilled, and clearing shown_ makes the next showing place
// every object.
void Recorder::Reset() {
    ++version_;
    shown_ = {};
    writePos = readPos = 0;
    wrapped = false;
    size = kRecordFrames;
    audio[0] = nullptr;
    audioWrittenAhead[0] = false;
}

// The object's place in `objects` is also its column in the rings, so the order must not change
// afterwards. Each object is allocated on its own, so the returned reference outlives growth of
// the vector. The hierarchy is not looked up here: RecordAll() sees that the count differs from
// indexedCount_ and does it once for all the new objects.
RecordObject& Recorder::AddObject(engine::Transform& transform, uint32_t recordFlags) {
    const auto column = static_cast<int32_t>(objects.size());
    objects.push_back(std::make_unique<RecordObject>(transform, recordFlags, column));
    if (objects.size() > objectColumns_) WidenRings(objects.size());
    return *objects.back();
}

void Recorder::WidenRings(size_t objectCount) {
    // A match registers its few hundred objects one by one: the rings are widened a block of columns at a
    // time, and every match's rings come in the same few sizes, which the allocator hands out again rather
    // than leaving the freed ones of other sizes scattered over the heap.
    const size_t columns = InBlocks(objectCount, 256);
    const size_t slots = static_cast<size_t>(size);
    Widen(local_, slots, objectColumns_, columns);
    Widen(world_, slots, objectColumns_, columns);
    Widen(spriteShown_, slots, objectColumns_, columns);
    objectColumns_ = columns;
}

namespace {

// Transforms between an object and the recorded one above it are followed this far.
constexpr size_t kMaxLinks = 4;

// Exactly the same values (the vectors' own comparison allows a small distance).
bool Same(engine::Vector3 a, engine::Vector3 b) {
    // One difference in any component sends playback down the world-value path. A NaN equals
    // nothing, so it does that too.
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool Same(engine::Quaternion a, engine::Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

// Looks up each object's way up afresh and starts a new hierarchy number. Frames already recorded
// were laid out for the old links, so their world values must be worked out first, while links_
// and linkLocal_ still describe them. After the number is raised, those slots no longer match
// hierarchy_ and are read from world_.
void Recorder::IndexHierarchy() {
    KeepWorldValues();
    ++hierarchy_;
    ++version_;
    indexedCount_ = objects.size();
    links_.clear();
    IndexOf objectOf;
    IndexOf linkOf;
    for (size_t i = 0; i < objects.size(); ++i) {
        // If a transform was registered twice, the first object stands for it as a parent.
        if (objects[i]->transform) objectOf.try_emplace(objects[i]->transform.Get(), static_cast<int32_t>(i));
    }
    for (const auto& object : objects)
        Chain(*object, objectOf, linkOf);
    linkColumns_ = InBlocks(links_.size(), 64);
    linkLocal_.assign(static_cast<size_t>(size) * linkColumns_, {});
}

// Finds the nearest recorded object above this one and the unrecorded transforms (links) between
// them. An object counts as chained if it meets a recorded, chained ancestor or the root with at
// most kMaxLinks links between. Otherwise it is recorded by world values. Ancestors are settled
// first by recursion, and indexedIn lets each object be worked out once per indexing, whichever
// child asks first.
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
    // The loop may collect one transform too many, which marks the way as too long: with four
    // links and then a recorded parent the object is chained, with five unrecorded ones it is not.
    for (const engine::Transform* up = object.indexedParent; up && way.size() <= kMaxLinks;
         up = up->Parent()) {
        if (const auto found = objectOf.find(up); found != objectOf.end()) {
            object.recordedAbove = found->second;
            break;
        }
        way.push_back(up);
    }
    if (way.size() > kMaxLinks) return false;
    // An ancestor without a chain has no local values that lead to its world placement, so nothing
    // below it can be chained through it.
    if (object.recordedAbove >= 0 &&
        !Chain(*objects[static_cast<size_t>(object.recordedAbove)], objectOf, linkOf)) {
        object.recordedAbove = -1;
        return false;
    }
    for (const engine::Transform* transform : way) {
        // Siblings under the same unrecorded transform share one link and so one column in
        // linkLocal_. An object's links run from the nearest parent outwards.
        const auto [at, added] = linkOf.try_emplace(transform, static_cast<int32_t>(links_.size()));
        if (added) links_.push_back({transform});
        object.links.push_back(at->second);
    }
    object.chained = true;
    return true;
}

// Writes into world_ what chained objects otherwise leave unwritten there. It covers only slots
// recorded under the present hierarchy, as older ones were converted when that hierarchy ended.
void Recorder::KeepWorldValues() {
    for (size_t slot = 0; slot < slotHierarchy_.size(); ++slot) {
        // Before the first indexing hierarchy_ is 0, just like the number in untouched slots, so
        // that case must be left out explicitly.
        if (hierarchy_ == 0 || slotHierarchy_[slot] != hierarchy_) continue;
        // Going through all objects of one slot before the next lets children reuse the ancestor
        // values remembered for that slot.
        for (const auto& object : objects) {
            if (!object->chained) continue;
            world_[Cell(*object, slot)] = {RecordedPosition(*object, static_cast<int32_t>(slot)),
                                           RecordedRotation(*object, static_cast<int32_t>(slot))};
        }
    }
}

// Builds the parent's world matrix from the recorded ancestor downwards. Returns false and leaves
// `matrix` untouched when there is neither ancestor nor link, in which case the object's local
// values are its world values.
bool Recorder::ParentMatrixAt(const RecordObject& object, size_t slot, engine::Matrix4x4& matrix) const {
    bool placed = false;
    if (object.recordedAbove >= 0) {
        matrix = WorldMatrixAt(*objects[static_cast<size_t>(object.recordedAbove)], slot);
        placed = true;
    }
    // Links are stored nearest first, so they are walked backwards: the outermost has to be
    // multiplied in first.
    for (auto link = object.links.rbegin(); link != object.links.rend(); ++link) {
        const LocalPlacement& placement = LinkLocalAt(*link, slot);
        const engine::Matrix4x4 local =
            engine::Matrix4x4::TRSOfUnitRotation(placement.position, placement.rotation, placement.scale);
        matrix = placed ? engine::Matrix4x4::PlacementProduct(matrix, local) : local;
        placed = true;
    }
    return placed;
}

// Each object remembers the results of a single slot. A different slot, or a version_ raised
// because slots were rewritten, renumbered or indexed anew, clears both flags. Any change to ring
// contents that these results depend on must raise version_ too.
void Recorder::Memo(const RecordObject& object, size_t slot) const {
    if (object.workedOutIn == version_ && object.workedOutSlot == slot) return;
    object.workedOutIn = version_;
    object.workedOutSlot = slot;
    object.matrixWorkedOut = object.rotationWorkedOut = false;
}

// Recurses through ParentMatrixAt() up to the topmost recorded ancestor. As every matrix is
// remembered, a whole skeleton read at one slot costs about one product per object and link
// instead of one per ancestor of every object.
engine::Matrix4x4 Recorder::WorldMatrixAt(const RecordObject& object, size_t slot) const {
    Memo(object, slot);
    if (!object.matrixWorkedOut) {
        const LocalPlacement& placement = LocalAt(object, slot);
        const engine::Matrix4x4 local =
            engine::Matrix4x4::TRSOfUnitRotation(placement.position, placement.rotation, placement.scale);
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
        const engine::Quaternion local = LinkLocalAt(*link, slot).rotation;
        rotation = placed ? rotation * local : local;
        placed = true;
    }
    return placed;
}

// Works like WorldMatrixAt() but multiplies the rotations alone, so scales on the way up have no
// part in the result.
engine::Quaternion Recorder::WorldRotationAt(const RecordObject& object, size_t slot) const {
    Memo(object, slot);
    if (!object.rotationWorkedOut) {
        engine::Quaternion parent;
        const engine::Quaternion local = LocalAt(object, slot).rotation;
        object.worldRotation = ParentRotationAt(object, slot, parent) ? parent * local : local;
        object.rotationWorkedOut = true;
    }
    return object.worldRotation;
}

engine::Vector3 Recorder::RecordedPosition(const RecordObject& object, int32_t slot) const {
    const size_t at = static_cast<size_t>(slot);
    // World values are stored for objects without a chain, and for chained ones only once their
    // slot belongs to an earlier hierarchy. A chained object's cell in a current slot is not
    // filled, so it must not be read there.
    if (!object.chained || slotHierarchy_[at] != hierarchy_) return world_[Cell(object, at)].position;
    engine::Matrix4x4 parent;
    const engine::Vector3 local = LocalAt(object, at).position;
    // The object's own rotation and scale do not move its origin, so the parent's matrix is
    // enough.
    return ParentMatrixAt(object, at, parent) ? parent.MultiplyPoint3x4(local) : local;
}

engine::Quaternion Recorder::RecordedRotation(const RecordObject& object, int32_t slot) const {
    const size_t at = static_cast<size_t>(slot);
    if (!object.chained || slotHierarchy_[at] != hierarchy_) return world_[Cell(object, at)].rotation;
    return WorldRotationAt(object, at);
}

const LocalPlacement& Recorder::RecordedLocal(const RecordObject& object, int32_t slot) const {
    return LocalAt(object, static_cast<size_t>(slot));
}

bool Recorder::WayUpStands(RecordObject& object) const {
    // While no transform has taken another parent since the way was last found standing, it stands: every
    // transform on it is still there (a destroyed one leaves its parent first, and its children before it).
    return (object.wayUpSeen && object.wayUpSeenAt == engine::Transform::HierarchyStamp()) ||
           LookWayUp(object);
}

// Walks the live parents again and compares them with those found at indexing. The answer is kept
// with the hierarchy stamp, but only a positive one is reused by WayUpStands(), so a way that has
// changed is looked at on every call.
bool Recorder::LookWayUp(RecordObject& object) const {
    const engine::Transform* up = object.transform->Parent();
    bool stands = true;
    if (!object.chained) {
        // Without a chain, only the direct parent is compared: the world values are read straight
        // from the transform and stay right whatever changes higher up.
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
        // The way must also end where it did: at the same recorded transform, or at the root if
        // there was none.
        stands = stands && up == (object.recordedAbove >= 0
                                      ? objects[static_cast<size_t>(object.recordedAbove)]->transform.Get()
                                      : nullptr);
    }
    object.wayUpSeen = stands;
    object.wayUpSeenAt = engine::Transform::HierarchyStamp();
    return stands;
}

namespace {

// The passes over every object wait on memory, not on arithmetic: each object and its transform lie apart on
// the heap. Their lines are asked for this many objects ahead, in two steps, as the object tells where its
// transform lies.
constexpr size_t kFetchAhead = 4;
constexpr size_t kLine = 64;
constexpr size_t kTransformFieldsRead = 3 * kLine;

template <class T>
void FetchLines(const T* first, size_t bytes) {
    // A prefetch is only a hint and does not fault on a stale address, so the bare
    // transformAddress may outlive its transform.
    const auto* at = reinterpret_cast<const char*>(first);
    for (size_t offset = 0; offset < bytes; offset += kLine)
        __builtin_prefetch(at + offset);
}

}  // namespace

void Recorder::FetchObject(const RecordObject* object) {
    FetchLines(object, sizeof(RecordObject));
}

void Recorder::FetchTransform(const RecordObject& object, size_t slot, size_t next) const {
    // The transform's local values, parent and change stamp; its world matrices after them are not read.
    FetchLines(object.transformAddress, kTransformFieldsRead);
    // Its values in the slots, which a showing reads in depth order, not in the order they lie in.
    FetchLines(&local_[Cell(object, slot)], sizeof(LocalPlacement));
    if (next != slot) FetchLines(&local_[Cell(object, next)], sizeof(LocalPlacement));
}

void Recorder::RecordObjectAt(RecordObject& object, const engine::Transform& transform, size_t slot) {
    // A chained object's world values follow from the local values of its way up.
    const size_t cell = Cell(object, slot);
    if (!object.chained) world_[cell] = {transform.Position(), transform.Rotation()};
    // The scale is recorded although playback does not set it: it goes into the matrices of the
    // objects below, and ApplyFrame() compares the live scale with it.
    local_[cell] = {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    if (object.spriteRenderer) spriteShown_[cell] = object.spriteRenderer->Enabled() ? 1 : 0;
    for (const int32_t index : object.links) {
        const engine::Transform& link = *links_[static_cast<size_t>(index)].transform;
        linkLocal_[slot * linkColumns_ + static_cast<size_t>(index)] = {
            link.LocalPosition(), link.LocalRotation(), link.LocalScale()};
    }
}

// Fills one slot for all live objects and then marks it with the hierarchy its values were laid
// out for. The mark comes last because IndexHierarchy() may raise the number halfway through.
void Recorder::RecordAll(size_t slot) {
    if (objects.size() != indexedCount_) IndexHierarchy();
    const size_t count = objects.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * kFetchAhead < count) FetchObject(objects[i + 2 * kFetchAhead].get());
        if (i + kFetchAhead < count) FetchTransform(*objects[i + kFetchAhead], slot, slot);
        const auto& object = objects[i];
        engine::Transform* transform = object->transform.Get();
        if (!transform) continue;
        if (WayUpStands(*object)) {
            RecordObjectAt(*object, *transform, slot);
            continue;
        }
        // A parent changed since the hierarchy was looked up: the frame is recorded afresh in the new one.
        IndexHierarchy();
        // Everything is written again, including objects already done: indexing has emptied
        // linkLocal_ and may have changed which objects are chained and which columns their links
        // use.
        for (const auto& again : objects) {
            if (const engine::Transform* live = again->transform.Get()) RecordObjectAt(*again, *live, slot);
        }
        break;
    }
    slotHierarchy_[slot] = hierarchy_;
}

// Overwrites the slot at writePos without moving on, so a second call before RecordNextFrame()
// replaces the frame.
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
    // A slot reached again still holds the sound of an earlier round, which is dropped unless
    // RecordAudioClip() has put one there in advance. The mark counts for one arrival only.
    if (!audioWrittenAhead[slot]) audio[slot] = nullptr;
    audioWrittenAhead[slot] = false;
}

// Notes that a clip starts at the current slot or addWritePos slots later. A slot holds one sound,
// so a later call for the same slot replaces the earlier one.
void Recorder::RecordAudioClip(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                               int32_t addWritePos) {
    if (!clip || volume == 0) return;
    const int32_t ahead = writePos + addWritePos;
    // A position past the ring's end does not wrap but falls back to the current slot: with size
    // 100 and writePos 98, 3 ahead would be 101, so slot 98 is used.
    const size_t slot = static_cast<size_t>(ahead < size ? ahead : writePos);
    engine::Ref<engine::AudioSource> source;
    // Each clip has one source, shared by all the slots that play it, which is why the volume is
    // kept per slot.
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

// Turns a wrapped ring so that the slot at writePos becomes slot 0 and the one before it becomes
// the last: with size 5 and writePos 2, the old slots come in the order 2, 3, 4, 0, 1. Every ring
// must be turned by the same amount, or a frame's values would come from different slots. The
// remembered results are dropped because slots change their numbers.
void Recorder::PlaybackNormalize() {
    shown_ = {};
    ++version_;
    OrderForPlayback();
    if (!wrapped) return;
    const size_t slots = static_cast<size_t>(size);
    TurnRing(local_, slots, writePos);
    TurnRing(world_, slots, writePos);
    TurnRing(spriteShown_, slots, writePos);
    TurnRing(linkLocal_, slots, writePos);
    TurnRing(slotHierarchy_, slots, writePos);
    TurnRing(audio, slots, writePos);
    TurnRing(audioVolume, slots, writePos);
    TurnRing(audioWrittenAhead, slots, writePos);
    TurnRing(time, slots, writePos);
    TurnRing(frameTime, slots, writePos);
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

// Sorts parents before children. A parent placed after its child would carry the child away from
// its world placement, and ShowsLocally() needs to know how the ancestor was placed. The stable
// sort keeps objects of equal depth in order of registration.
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

// Tells whether an unrecorded transform now has exactly the local values recorded at both slots.
// Playback does not place links, so it can only check them. The answer is kept for the present
// showing, as many objects may share a link.
bool Recorder::LinkStands(int32_t index, size_t slot, size_t next) {
    Link& link = links_[static_cast<size_t>(index)];
    if (link.checkedIn != showing_) {
        const engine::Vector3 position = link.transform->LocalPosition();
        const engine::Quaternion rotation = link.transform->LocalRotation();
        const engine::Vector3 scale = link.transform->LocalScale();
        const auto holds = [&](size_t at) {
            const LocalPlacement& recorded = LinkLocalAt(index, at);
            return Same(position, recorded.position) && Same(rotation, recorded.rotation) &&
                   Same(scale, recorded.scale);
        };
        link.stands = holds(slot) && holds(next);
        link.checkedIn = showing_;
    }
    return link.stands;
}

// Local values put an object in its recorded place only if everything above it also stands as
// recorded: the same parents, unchanged links, and a recorded ancestor already handled in this
// showing and placed by local values with matching scale. Otherwise the caller uses world values.
bool Recorder::ShowsLocally(RecordObject& object, size_t slot, size_t next) {
    if (!object.chained || !WayUpStands(object)) return false;
    for (const int32_t index : object.links) {
        if (!LinkStands(index, slot, next)) return false;
    }
    if (object.recordedAbove < 0) return true;
    const RecordObject& above = *objects[static_cast<size_t>(object.recordedAbove)];
    return above.shownIn == showing_ && above.placedAsRecorded;
}

// Puts the live objects where slot readPos has them, or halfway between it and the next slot.
// Local values are preferred, as Place() can then often leave the transform alone.
void Recorder::ApplyFrame(bool interpolated) {
    const size_t slot = static_cast<size_t>(readPos);
    // The last frame has no successor and is blended with itself: with writePos 5, slot 3 is
    // blended with 4, and slot 4 with 4.
    const size_t next = interpolated && readPos < writePos - 1 ? slot + 1 : slot;
    const ShownFrame frame{true, readPos, writePos, interpolated, objects.size()};
    // The frame shows a second time (the match's own updates may have moved some objects in between): the
    // objects nothing moved since already stand where it puts them.
    const bool again = frame == shown_;
    // A new number makes every link check and every shownIn from the previous showing count as
    // outdated.
    ++showing_;
    const bool sameHierarchy = slotHierarchy_[slot] == hierarchy_ && slotHierarchy_[next] == hierarchy_;
    const std::vector<size_t>& order = PlaybackOrder();
    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * kFetchAhead < count) FetchObject(objects[order[i + 2 * kFetchAhead]].get());
        if (i + kFetchAhead < count) FetchTransform(*objects[order[i + kFetchAhead]], slot, next);
        RecordObject& object = *objects[order[i]];
        if (!object.transform) continue;
        engine::Transform& transform = *object.transform;
        if (!again || !transform.UnchangedSince(shownStamp_)) {
            const bool local = sameHierarchy && ShowsLocally(object, slot, next);
            const auto positionAt = [&](size_t at) {
                return local ? LocalAt(object, at).position
                             : RecordedPosition(object, static_cast<int32_t>(at));
            };
            const auto rotationAt = [&](size_t at) {
                return local ? LocalAt(object, at).rotation
                             : RecordedRotation(object, static_cast<int32_t>(at));
            };
            const engine::Vector3 position =
                interpolated ? (positionAt(slot) + positionAt(next)) * 0.5f : positionAt(slot);
            const engine::Quaternion rotation =
                interpolated ? engine::Quaternion::Lerp(rotationAt(slot), rotationAt(next), 0.5f)
                             : rotationAt(slot);
            Place(object, local, position, rotation);
            const engine::Vector3 scale = transform.LocalScale();
            // World placement or a differing scale makes the children fall back to world values,
            // since their local values would then lead somewhere else.
            object.placedAsRecorded =
                local && Same(scale, LocalAt(object, slot).scale) && Same(scale, LocalAt(object, next).scale);
        }
        // Also set for objects that were skipped as unmoved. Their placedAsRecorded still holds
        // from the earlier showing, and their children ask for it.
        object.shownIn = showing_;
        if (object.spriteRenderer) object.spriteRenderer->SetEnabled(spriteShown_[Cell(object, slot)] != 0);
    }
    shown_ = frame;
    // Taken after all the writes, so that the showing's own changes do not count as movement next
    // time.
    shownStamp_ = engine::Transform::ChangeStamp();
}

// Writes the placement unless the transform already holds it. In local mode the live values are
// compared; in world mode the last written position must match and the transform must be unchanged
// since. Rect transforms are written every time.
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
    // Read back rather than copied from `rotation`, because the transform may store it normalised
    // and the next call compares bits.
    object.heldRotation = transform.LocalRotation();
    object.writtenStamp = engine::Transform::ChangeStamp();
}

void Recorder::PlaybackCurrentAudioFrame() {
    const size_t slot = static_cast<size_t>(readPos);
    if (!audio[slot]) return;
    // Set before every start, as the shared source may hold another slot's volume or have been
    // muted.
    audio[slot]->SetVolume(audioVolume[slot]);
    audio[slot]->Play();
}

void Recorder::ShowFrame(bool withSound) {
    PlaybackCurrentFrame();
    if (withSound) PlaybackCurrentAudioFrame();
}

// Moves one frame on and returns true if there was none left, in which case the last frame is
// shown again. With writePos 5 and no wrap, readPos 3 goes to 4 and gives false, and the next call
// gives true.
bool Recorder::PlaybackNext(bool autoPlayback) {
    // A slowMo of 0 stays 0 and turns this off. From 1 it counts 2, 3, 4: even counts show the
    // blended frame without moving on, odd ones step, so playback takes twice as many calls.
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
    // Goes back until the frame times use up the wanted span: with frames of 0.5 s and 1 s asked
    // for, slot 9 leads to slot 7. A recording that is too short ends at slot 0, and a span of 0
    // or less stays at the last frame.
    while (seconds > 0 && i > 0) {
        seconds -= frameTime[static_cast<size_t>(i)];
        --i;
    }
    readPos = i;
    ShowFrame(false);
}

// Returns true with a delay of 0 when no frame follows. Otherwise the delay is the recorded
// duration of the frame at readPos.
bool Recorder::PlaybackGetDelayOfFrame(float& nextTime) const {
    nextTime = 0;
    if (readPos >= writePos + (wrapped ? 1 : 0) - 1) return true;
    nextTime = frameTime[static_cast<size_t>(readPos)];
    return false;
}

float Recorder::PlaybackGameTime(int32_t frame) const {
    return time[static_cast<size_t>(std::clamp(frame, 0, size - 1))];
}

// The index of the last frame before writePos rather than a count: writePos 5 gives 4, and an
// empty recording gives 0.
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

// Lasts only until a source is next started, since PlaybackCurrentAudioFrame() sets the volume
// again.
void Recorder::PlaybackMuteAllAudioClips() {
    for (const auto& source : audioSources) {
        if (source) source->SetVolume(0);
    }
}

// Keeps the local placement, scale included, so that RestoreObjects() can undo what playback did
// to the live objects. It must run before that call, which writes back whatever the saved fields
// hold. Velocities are kept only for objects flagged SavePhysics that have a body.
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
    // The objects are about to leave the shown frame, so the next showing must not take them as
    // already placed.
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
