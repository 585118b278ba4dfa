/*
 * Fills buffers through OpenSSL's RAND_bytes; a failed draw reaches the caller as false or as an
 * empty optional.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

namespace engine {

bool FillSecureRandom(std::span<uint8_t> buffer) {
    while (!buffer.empty()) {
        // RAND_bytes takes its length as an int, so a longer span is filled in pieces.
        const size_t chunk = std::min(buffer.size(), static_cast<size_t>(INT_MAX));
        if (RAND_bytes(buffer.data(), static_cast<int>(chunk)) != 1) return false;
        buffer = buffer.subspan(chunk);
    }
    return true;
}

std::optional<std::vector<uint8_t>> SecureRandomBytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    if (!FillSecureRandom(bytes)) return std::nullopt;
    return bytes;
}

}  // namespace engine
