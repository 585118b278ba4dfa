/*
 * Keeps a bounded window of play records: at kCapacity each addition first drops the oldest, while
 * the total counts on until Clear resets it with the records.
 */
#include "engine/audio/AudioPlayLog.h"

namespace engine {

void AudioPlayLog::Add(AudioPlayRecord record) {
    if (records_.size() == kCapacity) records_.pop_front();
    records_.push_back(std::move(record));
    ++total_;
}

void AudioPlayLog::Clear() {
    records_.clear();
    total_ = 0;
}

std::vector<AudioPlayRecord> AudioPlayLog::Of(AudioPlayEvent event) const {
    std::vector<AudioPlayRecord> found;
    for (const AudioPlayRecord& record : records_) {
        if (record.event == event) found.push_back(record);
    }
    return found;
}

}  // namespace engine
