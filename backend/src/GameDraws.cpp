#include "GameDraws.h"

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
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes * 2);
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < bytes; ++i) {
        const auto byte = static_cast<unsigned>((*seeded_)() & 0xFF);
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0xF]);
    }
    return text;
}

}  // namespace courtrover::backend
