/*
 * Writes rich-text tags: the static functions each return one finished piece, and Text and Icon
 * append such pieces to msg and return the builder so that calls can be chained.
 */
#include "framework/StringBuilder.h"

namespace courtrover::Util {

namespace {

// An empty colour counts as none, so no tag with an empty colour value is written.
bool HasColor(std::optional<std::string_view> color) {
    return color.has_value() && !color->empty();
}

}  // namespace

std::string StringBuilder::TextString(std::string_view msg, std::optional<std::string_view> color) {
    if (!HasColor(color)) return std::string(msg);
    return "<color=" + std::string(*color) + ">" + std::string(msg) + "</color>";
}

std::string StringBuilder::IconString(std::string_view category, std::string_view name,
                                      std::optional<std::string_view> color) {
    // Category "ui", name "coin" and colour "red" give <sprite="ui" name="coin" color="red">.
    std::string tag = "<sprite=\"" + std::string(category) + "\" name=\"" + std::string(name) + "\"";
    if (HasColor(color)) tag += " color=\"" + std::string(*color) + "\"";
    return tag + ">";
}

StringBuilder& StringBuilder::Text(std::string_view text, std::optional<std::string_view> color) {
    msg += TextString(text, color);
    return *this;
}

StringBuilder& StringBuilder::Icon(std::string_view category, std::string_view name,
                                   std::optional<std::string_view> color) {
    msg += IconString(category, name, color);
    return *this;
}

}  // namespace courtrover::Util
