#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// A key of a curve. Tangents are slopes (value per second); an infinite tangent makes the segment a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A function of time through keys, a cubic Hermite spline between neighbours. Keys are kept sorted by time
// and no two share a time. Before the first key and after the last the wrap modes apply.
class AnimationCurve {
public:
    enum class WrapMode {
        Clamp,     // hold the end key's value
        Loop,      // repeat the keyed span
        PingPong,  // repeat it forwards and backwards
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Flat at value from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // A straight line; the tangents are its slope.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-shaped ease with flat ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Sorts the keys; of keys sharing a time the first is kept.
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    // The key at index (0 <= index < length()).
    const Keyframe& operator[](int index) const;

    // Adds a key with flat tangents. Returns its index, or -1 when a key already exists at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces the key at index. When another key already sits at key.time, the moved key keeps its old
    // time (as a curve editor drags keys). Returns the key's new index, -1 for an invalid index.
    int MoveKey(int index, const Keyframe& key);
    // Does nothing for an invalid index.
    void RemoveKey(int index);
    // Sets both tangents of the key at index to a blend of the slopes of the segments on either side:
    // weight 1 takes the incoming segment's slope, 0 their mean, -1 the outgoing one. An end key takes the
    // slope of its one segment.
    void SmoothTangents(int index, float weight);
    // Makes the curve straight lines between its keys: each key's tangents become the slopes of the segments
    // on either side (an end key's outer tangent that of its one segment).
    void SetLinearTangents();

    // 0 for an empty curve; a single key's value everywhere.
    float Evaluate(float time) const;

    WrapMode preWrapMode() const { return preWrapMode_; }
    void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
    WrapMode postWrapMode() const { return postWrapMode_; }
    void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

private:
    bool HasKeyAt(float time) const;
    int Insert(const Keyframe& key);
    float Wrap(WrapMode mode, float time) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrapMode_ = WrapMode::Clamp;
    WrapMode postWrapMode_ = WrapMode::Clamp;
};

}  // namespace engine
