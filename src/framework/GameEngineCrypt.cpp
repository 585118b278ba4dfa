/*
 * Adapts text to the byte-based AES functions and back. Both calls are stateless and need the same
 * key; failures come back as an empty optional, so callers must test the result.
 */
#include "framework/GameEngineCrypt.h"

#include "engine/crypto/Aes.h"
#include "engine/crypto/Bytes.h"

namespace courtrover {

std::optional<std::vector<uint8_t>> GameEngineCrypt::encrypt(std::string_view text, std::string_view key) {
    return engine::Aes256EcbEncrypt(engine::AsBytes(text), engine::AsBytes(key));
}

std::optional<std::string> GameEngineCrypt::decrypt(std::span<const uint8_t> bytes, std::string_view key) {
    auto plain = engine::Aes256EcbDecrypt(bytes, engine::AsBytes(key));
    if (!plain) return std::nullopt;
    return engine::BytesToString(*plain);
}

}  // namespace courtrover
