#pragma once

// Message digests and keyed digests. A text argument is digested as its UTF-8 bytes.
//
// These cannot fail for any input. Should the crypto library itself fail (no memory, or the algorithm
// disabled by the system's crypto policy), the process stops with a message: a wrong digest handed on
// quietly would be worse than stopping.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

using Md5Digest = std::array<uint8_t, 16>;
using Sha1Digest = std::array<uint8_t, 20>;
using Sha256Digest = std::array<uint8_t, 32>;

Md5Digest Md5(std::span<const uint8_t> data);
Sha1Digest Sha1(std::span<const uint8_t> data);
Sha256Digest Sha256(std::span<const uint8_t> data);

// Lower-case hexadecimal forms.
std::string Md5Hex(std::string_view text);
std::string Md5Hex(std::span<const uint8_t> data);
std::string Sha1Hex(std::string_view text);
std::string Sha1Hex(std::span<const uint8_t> data);
std::string Sha256Hex(std::string_view text);
std::string Sha256Hex(std::span<const uint8_t> data);

Sha256Digest HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data);
Sha256Digest HmacSha256(std::string_view key, std::string_view data);
Sha1Digest HmacSha1(std::span<const uint8_t> key, std::span<const uint8_t> data);
Sha1Digest HmacSha1(std::string_view key, std::string_view data);

}  // namespace engine
