/*
 * Translates a text through GameEngineLocalization and puts the result on a label, an input field
 * or the field's placeholder, doing nothing when the target is gone.
 */
#include "framework/LocalizationExtensions.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"

namespace courtrover {

void StyledTextLocalizationExtension::SetLocalizedText(const engine::Ref<engine::Text>& label,
                                                       std::string_view text,
                                                       std::span<const engine::FormatArg> parameters) {
    // The reference tests false once its label is destroyed, so a late call ends here before any
    // translation is made.
    if (!label) return;
    label->SetText(GameEngineLocalization::Translate(text, parameters));
}

void InputFieldLocalizationExtension::SetLocalizedText(const engine::Ref<engine::InputField>& field,
                                                       std::string_view text) {
    if (!field) return;
    field->SetText(GameEngineLocalization::Translate(text));
}

void InputFieldLocalizationExtension::SetLocalizedPlaceHolder(const engine::Ref<engine::InputField>& field,
                                                              std::string_view text) {
    if (!field) return;
    // Only a placeholder that is a text label can take the translation; with none, or another
    // kind, the cast gives null and nothing changes.
    if (auto* placeholder = dynamic_cast<engine::Text*>(field->Placeholder())) {
        placeholder->SetText(GameEngineLocalization::Translate(text));
    }
}

}  // namespace courtrover
