#pragma once

// Unpredictable bytes from the operating system's cryptographic generator, for keys, identifiers and
// padding. Game draws use the engine's seedable generator instead (engine/core/Random.h).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// False when the generator could not deliver (it has not been seeded); the buffer is then unspecified.
[[nodiscard]] bool FillSecureRandom(std::span<uint8_t> buffer);

std::optional<std::vector<uint8_t>> SecureRandomBytes(size_t count);

}  // namespace engine
