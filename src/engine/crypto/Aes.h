#pragma once

// AES-256 in ECB mode with ISO 10126 padding: the cipher of the local save file. ECB needs no initialisation
// vector and the padding is random fill ending in the count of padding bytes (1 to 16; a whole block when the
// input already fills its last block), so there is no framing around the cipher text.
//
// Every failure (wrong key size, cipher text that is empty or not whole blocks, a padding count that is out
// of range) gives an empty result; no input makes these functions crash or throw. Note that ISO 10126 cannot
// recognise a wrong key reliably: about one wrong key in sixteen still yields a plausible padding count.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

inline constexpr size_t kAes256KeySize = 32;
inline constexpr size_t kAesBlockSize = 16;

std::optional<std::vector<uint8_t>> Aes256EcbEncrypt(std::span<const uint8_t> plain,
                                                     std::span<const uint8_t> key);
std::optional<std::vector<uint8_t>> Aes256EcbDecrypt(std::span<const uint8_t> cipher,
                                                     std::span<const uint8_t> key);

}  // namespace engine
