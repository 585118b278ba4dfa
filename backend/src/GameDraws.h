#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <string>

namespace courtrover::backend {

// The back end's draws that decide how a game goes (the opponent a match meets) and the ids of the records it
// makes (players, entities, matches, packs). Seeded, they repeat run after run, which suits a store that
// lives as long as the server; unseeded, they come from the system's secure source. Tickets, tokens and
// other secrets never come from here. Safe to use from several threads.
class GameDraws {
public:
    explicit GameDraws(std::optional<uint32_t> seed);

    // Uniform in [0, count); count must be above 0.
    size_t Index(size_t count);
    // `bytes` bytes as lower-case hexadecimal digits.
    std::string Hex(size_t bytes);
    // A new record id: a GUID in its 36-character hyphenated form.
    std::string Guid() { return GuidOf(Hex(16)); }
    // 32 hexadecimal digits as a GUID.
    static std::string GuidOf(const std::string& hex);

private:
    std::mutex mutex_;
    std::optional<std::mt19937_64> seeded_;
};

}  // namespace courtrover::backend
