#pragma once

#include <string>
#include <string_view>

namespace courtrover::Helpers {

class StringHelper {
public:
    // The input filter of name fields (engine::InputField::Validator): refuses (answers 0 for) combining
    // marks, surrogates, modifier symbols and other symbols, which keeps emoji out of names; any other
    // character passes unchanged.
    static char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar);
    // Puts the text on the system clipboard.
    static void CopyToClipboard(std::string_view str);
};

}  // namespace courtrover::Helpers
