#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/text/FormatArg.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace courtrover {

// Sets a label to the translation of a text. Nothing happens when the label was destroyed.
class StyledTextLocalizationExtension {
public:
    static void SetLocalizedText(const engine::Ref<engine::Text>& label, std::string_view text,
                                 std::span<const engine::FormatArg> parameters = {});
    template <typename... Args>
    requires(sizeof...(Args) > 0) static void SetLocalizedText(const engine::Ref<engine::Text>& label,
                                                               std::string_view text,
                                                               const Args&... parameters) {
        const std::array<engine::FormatArg, sizeof...(Args)> list{engine::FormatArg(parameters)...};
        SetLocalizedText(label, text, std::span<const engine::FormatArg>(list));
    }
};

// The engine has one kind of text label; the plain labels' extension is the styled one.
class TextLocalizationExtension : public StyledTextLocalizationExtension {};

class InputFieldLocalizationExtension {
public:
    static void SetLocalizedText(const engine::Ref<engine::InputField>& field, std::string_view text);
    // Sets the text of the field's placeholder label.
    static void SetLocalizedPlaceHolder(const engine::Ref<engine::InputField>& field, std::string_view text);
};

}  // namespace courtrover
