#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class AudioPlayEvent {
    Play,  // a source started its clip (also when a delayed start comes due)
    Stop,  // a source that was sounding (or waiting to) was stopped
    Pause,
    UnPause,
    OneShot,      // a clip played once over whatever the source plays
    ClipAtPoint,  // a clip played once at a point by a source of its own
    Ended,        // a source's clip ran out by itself
};

struct AudioPlayRecord {
    AudioPlayEvent event = AudioPlayEvent::Play;
    std::string clip;
    // The name of the source's object.
    std::string source;
    // The volume the call asked for: the source's volume for Play, the scale of a one-shot, the volume of
    // a clip played at a point.
    float volume = 1;
    float pitch = 1;
    Vector3 position;
    int frame = 0;
    double realtime = 0;
};

// What the run's audio sources did, newest last, for tests and automated play. It keeps the latest
// kCapacity records; TotalCount tells how many there were in all.
class AudioPlayLog {
public:
    static constexpr size_t kCapacity = 4096;

    void Add(AudioPlayRecord record);
    void Clear();
    const std::deque<AudioPlayRecord>& Records() const { return records_; }
    uint64_t TotalCount() const { return total_; }
    // The kept records of one kind, oldest first.
    std::vector<AudioPlayRecord> Of(AudioPlayEvent event) const;

private:
    std::deque<AudioPlayRecord> records_;
    uint64_t total_ = 0;
};

}  // namespace engine
