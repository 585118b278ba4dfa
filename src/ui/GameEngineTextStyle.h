#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/GameEngineStyle.h"

namespace engine {
class Text;
}

namespace courtrover {

// Restyles a label from a GameEngineStyle (the shop item or promotion a screen shows), keeping the label's
// own look as the default style that a style's missing position falls back on and ResetStyle returns to.
class GameEngineTextStyle : public engine::Component {
public:
    std::optional<GameEngineStyle> defaultStyle;
    std::optional<GameEngineStyle> currentStyle;
    engine::Ref<engine::Text> label;

    // The label's look now: colour "#RRGGBBAA", largest size, alignments, anchored position and z rotation.
    GameEngineStyle GetDefaultStyle() const;
    void SetStyle(const GameEngineStyle& style);
    void ResetStyle();
    // Nothing without a style or a default style. A colour that is no colour string, and alignment names
    // it does not know, change nothing.
    void ApplyStyle(const std::optional<GameEngineStyle>& style);

    void Awake() override;
};

}  // namespace courtrover
