#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// Colours written as HTML colour strings, as styles from outside data give them.
class ColorUtility {
public:
    // "#RRGGBB" (opaque) or "#RRGGBBAA", hexadecimal digits in either case, or one of the rich-text colour
    // names (aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, lightblue, lime, magenta,
    // maroon, navy, olive, orange, purple, red, silver, teal, white, yellow; any case). Nothing otherwise.
    static std::optional<Color> TryParseHtmlString(std::string_view text);
    // Eight upper-case hexadecimal digits RRGGBBAA of the colour in 8 bits a channel, without "#".
    static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace engine
