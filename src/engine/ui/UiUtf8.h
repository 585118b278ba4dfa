#pragma once

// UTF-8 for the interface module's text fields (labels measure code points, input fields limit and validate
// them). Internal to the module. Malformed bytes decode as U+FFFD.

#include <string>
#include <string_view>

namespace engine::detail {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
size_t CountCodePoints(std::string_view text);

}  // namespace engine::detail
