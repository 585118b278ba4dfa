/*
 * Draws indexes and ids from one seeded generator, shared under a mutex, or from RandomHex when no
 * seed was given.
 */
#include "GameDraws.h"

#include <vector>

#include "Database.h"

namespace courtrover::backend {

GameDraws::GameDraws(std::optional<uint32_t> seed) {
    if (seed) seeded_.emplace(*seed);
}

size_t GameDraws::Index(size_t count) {
    uint64_t drawn = 0;
    if (seeded_) {
        std::lock_guard lock(mutex_);
        drawn = (*seeded_)();
    } else {
        drawn = std::stoull(RandomHex(sizeof drawn), nullptr, 16);
    }
    return static_cast<size_t>(drawn % count);
}

std::string GameDraws::Hex(size_t bytes) {
    if (!seeded_) return RandomHex(bytes);
    std::vector<unsigned char> data(bytes);
    // Held for the whole string, so that concurrent calls cannot interleave their bytes.
    std::lock_guard lock(mutex_);
    for (unsigned char& byte : data)
        byte = static_cast<unsigned char>((*seeded_)() & 0xFF);
    return LowerHex(data);
}

std::string GameDraws::GuidOf(const std::string& hex) {
    // Cuts 8-4-4-4 and the rest; substr throws for fewer than 20 digits.
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20);
}

}  // namespace courtrover::backend
