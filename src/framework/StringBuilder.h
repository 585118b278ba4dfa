#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace courtrover::Util {

// Builds rich text with coloured runs and inline icons for the styled text labels.
class StringBuilder {
public:
    // msg without a colour (none or empty), else "<color=" colour ">" msg "</color>".
    static std::string TextString(std::string_view msg, std::optional<std::string_view> color = std::nullopt);
    // <sprite="category" name="name">, with  color="colour"  before the ">" when a colour is given.
    static std::string IconString(std::string_view category, std::string_view name,
                                  std::optional<std::string_view> color = std::nullopt);

    StringBuilder& Text(std::string_view text, std::optional<std::string_view> color = std::nullopt);
    StringBuilder& Icon(std::string_view category, std::string_view name,
                        std::optional<std::string_view> color = std::nullopt);
    const std::string& ToString() const { return msg; }

    std::string msg;
};

}  // namespace courtrover::Util
