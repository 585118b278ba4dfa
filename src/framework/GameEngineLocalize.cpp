/*
 * Swaps authored UI text for its translation when the component wakes. Each Awake finds its
 * target, does nothing when there is none, and passes on the text the target holds at that moment.
 * The styled variant translates and sets the text itself, while the others hand target and text to
 * a localization extension.
 */
#include "framework/GameEngineLocalize.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "framework/LocalizationExtensions.h"

namespace courtrover {

void GameEngineLocalizeButton::Awake() {
    if (auto* label = Owner().GetComponentInChildren<engine::Text>()) {
        StyledTextLocalizationExtension::SetLocalizedText(label, label->GetText());
    }
}

void GameEngineLocalizeStyledText::Awake() {
    if (auto* label = GetComponent<engine::Text>()) {
        label->SetText(GameEngineLocalization::TranslateNonEscape(label->GetText()));
    }
}

void GameEngineLocalizeText::Awake() {
    if (auto* label = GetComponent<engine::Text>())
        TextLocalizationExtension::SetLocalizedText(label, label->GetText());
}

void GameEngineLocalizeInputField::Awake() {
    if (auto* field = GetComponent<engine::InputField>()) {
        InputFieldLocalizationExtension::SetLocalizedText(field, field->GetText());
    }
}

}  // namespace courtrover
