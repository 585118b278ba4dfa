#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The local save's cipher: AES-256 in ECB mode with ISO 10126 padding, keyed with the UTF-8 bytes of a
// 32-character key, and no framing around the cipher text. Every failure gives nothing.
class GameEngineCrypt : public GameEngineSingleton<GameEngineCrypt> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The cipher text of the text's UTF-8 bytes; nothing when the key is not 32 bytes long.
    static std::optional<std::vector<uint8_t>> encrypt(std::string_view text, std::string_view key);
    // The deciphered bytes as text; nothing for a wrong key size, a cipher text that is empty or not whole
    // blocks, or a padding count out of range. (A wrong key of the right size is caught by the padding
    // about fifteen times in sixteen; the reader of the text catches the rest.)
    static std::optional<std::string> decrypt(std::span<const uint8_t> bytes, std::string_view key);
};

}  // namespace courtrover
