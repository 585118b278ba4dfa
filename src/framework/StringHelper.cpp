/*
 * Filters typed characters by Unicode category and hands text to the device's clipboard.
 */
#include "framework/StringHelper.h"

#include "engine/device/Clipboard.h"
#include "engine/text/UnicodeCategory.h"

namespace courtrover::Helpers {

char32_t StringHelper::OnValidateInput(const std::string& /*text*/, int /*charIndex*/, char32_t addedChar) {
    // The added character alone decides; the text so far and the position are ignored, so a
    // character gets the same answer anywhere in the field.
    switch (engine::GetUnicodeCategory(addedChar)) {
        case engine::UnicodeCategory::NonSpacingMark:
        case engine::UnicodeCategory::Surrogate:
        case engine::UnicodeCategory::ModifierSymbol:
        case engine::UnicodeCategory::OtherSymbol:
            return U'\0';
        default:
            return addedChar;
    }
}

void StringHelper::CopyToClipboard(std::string_view str) {
    engine::Clipboard::Current().SetText(std::string(str));
}

}  // namespace courtrover::Helpers
