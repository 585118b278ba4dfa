#pragma once

#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// How a label of a shop item or promotion is styled, from the JSON of the catalog's custom data. Every key
// is optional.
struct GameEngineStyle {
    // An HTML colour string: "#" and six or eight hexadecimal digits, or a colour name.
    std::optional<std::string> Color;
    // Carried along; the label styling does not use it.
    std::optional<std::string> ColorDisabled;
    // The largest font size of the auto-sized label.
    std::optional<float> FontSizeMax;
    // "top", "middle", "bottom" or "baseline".
    std::optional<std::string> Vertical;
    // "left", "center" or "right".
    std::optional<std::string> Horizontal;
    // The anchored position.
    std::optional<float> X;
    std::optional<float> Y;
    // Degrees about z.
    std::optional<float> Rotation;
    // Hides the label.
    bool Disabled = false;
    // An English text key, shown translated.
    std::optional<std::string> Text;
};
ENGINE_RECORD(GameEngineStyle, Color, ColorDisabled, FontSizeMax, Vertical, Horizontal, X, Y, Rotation,
              Disabled, Text);

}  // namespace courtrover
