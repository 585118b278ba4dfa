#pragma once

#include <cstddef>
#include <cstdint>

namespace nightjar {

// The mapped files of this process (/proc/self/maps) in fixed storage, so that a signal handler can read
// them again and look addresses up without allocating.
struct MappedFile {
    uintptr_t start = 0;
    uintptr_t end = 0;
    uintptr_t offset = 0;
    char path[232] = {};
};

class ProcessMaps {
public:
    static constexpr size_t kMaxMaps = 4096;

    // Reads the maps again; async-signal-safe (open, read, close only). False when they cannot be read.
    bool Read();
    // The mapping that holds the address, or nothing.
    const MappedFile* Find(uintptr_t address) const;
    size_t Count() const { return count_; }

private:
    void ParseLine(const char* line, size_t length);

    MappedFile maps_[kMaxMaps];
    size_t count_ = 0;
};

}  // namespace nightjar
