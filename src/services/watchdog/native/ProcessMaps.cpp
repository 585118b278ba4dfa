/*
 * Reads the process's memory map into a fixed table and answers address lookups from it. Read
 * takes the file in 1 KB chunks, joins lines that cross a chunk border and hands each to
 * ParseLine, which fills the next slot. Find scans the table as the last Read left it. The pointer
 * it returns points into that table, so the next Read can overwrite what it shows.
 */
#include "services/watchdog/native/ProcessMaps.h"

#include <fcntl.h>
#include <unistd.h>

namespace nightjar {

namespace {

// A hexadecimal field and the position after it.
uintptr_t ReadHex(const char* text, size_t length, size_t& at) {
    uintptr_t value = 0;
    for (; at < length; ++at) {
        const char c = text[at];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            break;
        // "7f-" gives 7 * 16 + 15 = 127 and leaves the position on the dash, which ParseLine then
        // checks.
        value = value * 16 + static_cast<uintptr_t>(digit);
    }
    return value;
}

void SkipField(const char* text, size_t length, size_t& at) {
    while (at < length && text[at] != ' ')
        ++at;
    while (at < length && text[at] == ' ')
        ++at;
}

}  // namespace

// "start-end perms offset dev inode   path"
void ProcessMaps::ParseLine(const char* line, size_t length) {
    if (count_ == kMaxMaps) return;
    // The slot counts only once count_ moves past it at the end, so a line given up halfway is
    // overwritten by the next one.
    MappedFile& map = maps_[count_];
    size_t at = 0;
    map.start = ReadHex(line, length, at);
    if (at >= length || line[at] != '-') return;
    ++at;
    map.end = ReadHex(line, length, at);
    SkipField(line, length, at);  // to the permissions
    SkipField(line, length, at);  // to the offset
    map.offset = ReadHex(line, length, at);
    while (at < length && line[at] == ' ')
        ++at;
    SkipField(line, length, at);  // to the inode
    SkipField(line, length, at);  // to the path
    size_t used = 0;
    // One byte stays free for the terminator: a path longer than 231 characters is cut, and a
    // mapping without a path gets an empty string.
    for (; at < length && used + 1 < sizeof map.path; ++at)
        map.path[used++] = line[at];
    map.path[used] = '\0';
    if (map.end > map.start) ++count_;
}

bool ProcessMaps::Read() {
    const int fd = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // Cleared after the open succeeded, so a failed open leaves the earlier table in place.
    count_ = 0;
    char chunk[1024];
    char line[512];
    size_t lineLength = 0;
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got <= 0) break;
        for (ssize_t at = 0; at < got; ++at) {
            if (chunk[at] == '\n') {
                ParseLine(line, lineLength);
                // A line over 512 bytes loses its tail up to the newline; the addresses and offset
                // stand at the front and survive.
                lineLength = 0;
            } else if (lineLength < sizeof line) {
                line[lineLength++] = chunk[at];
            }
        }
    }
    if (lineLength) ParseLine(line, lineLength);
    close(fd);
    return count_ > 0;
}

const MappedFile* ProcessMaps::Find(uintptr_t address) const {
    // The end is exclusive: a mapping 1000-2000 holds 1fff but not 2000.
    for (size_t at = 0; at < count_; ++at)
        if (address >= maps_[at].start && address < maps_[at].end) return &maps_[at];
    return nullptr;
}

}  // namespace nightjar
