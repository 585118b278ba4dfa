#include "match/Recorder.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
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
      position(static_cast<size_t>(frames)),
      scale(static_cast<size_t>(frames)),
      rotation(static_cast<size_t>(frames)) {
    if (!(flags & RecordSpriteRendererActive)) return;
    spriteRenderer = recorded.GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer) spriteRendererActive.assign(static_cast<size_t>(frames), false);
}

Recorder::Recorder()
    : audio(kRecordFrames),
      audioVolume(kRecordFrames),
      audioWrittenAhead(kRecordFrames),
      time(kRecordFrames),
      frameTime(kRecordFrames) {}

void Recorder::Awake() {
    Reset();
}

void Recorder::Reset() {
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

void Recorder::Record(float gameTime, float deltaTime) {
    shown_ = {};
    const size_t slot = static_cast<size_t>(writePos);
    for (const auto& object : objects) {
        if (!object->transform) continue;
        object->position[slot] = object->transform->Position();
        object->rotation[slot] = object->transform->Rotation();
        if (object->spriteRenderer) object->spriteRendererActive[slot] = object->spriteRenderer->Enabled();
    }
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
    OrderForPlayback();
    if (!wrapped) return;
    for (const auto& object : objects) {
        object->position = Rotated(object->position, writePos);
        object->scale = Rotated(object->scale, writePos);
        object->rotation = Rotated(object->rotation, writePos);
        if (!object->spriteRendererActive.empty())
            object->spriteRendererActive = Rotated(object->spriteRendererActive, writePos);
    }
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

void Recorder::ApplyFrame(bool interpolated) {
    const size_t slot = static_cast<size_t>(readPos);
    const size_t next = interpolated && readPos < writePos - 1 ? slot + 1 : slot;
    const ShownFrame frame{true, readPos, writePos, interpolated, objects.size()};
    // The frame shows a second time (the match's own updates may have moved some objects in between): the
    // objects nothing moved since already stand where it puts them.
    const bool again = frame == shown_;
    for (const size_t index : PlaybackOrder()) {
        const auto& object = objects[index];
        if (!object->transform) continue;
        engine::Transform& transform = *object->transform;
        if (!again || !transform.UnchangedSince(shownStamp_)) {
            if (interpolated) {
                transform.SetPosition((object->position[slot] + object->position[next]) * 0.5f);
                transform.SetRotation(
                    engine::Quaternion::Lerp(object->rotation[slot], object->rotation[next], 0.5f));
            } else {
                transform.SetPosition(object->position[slot]);
                transform.SetRotation(object->rotation[slot]);
            }
        }
        if (object->spriteRenderer) object->spriteRenderer->SetEnabled(object->spriteRendererActive[slot]);
    }
    shown_ = frame;
    shownStamp_ = engine::Transform::ChangeStamp();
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
