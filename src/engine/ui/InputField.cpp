/*
 * Holds an edited text as UTF-8 and turns focus, typing and submit events into edits of it.
 * Characters are handled on a UTF-32 copy: text set by code passes through Sanitized, typed
 * characters pass one by one through Validate, and both end in Apply, which stores the text,
 * refreshes the label and can raise onValueChanged. The focused_ flag gates typing;
 * ActivateInputField sets it and DeactivateInputField clears it, raising onEndEdit once per edit.
 */
#include "engine/ui/InputField.h"

#include <string_view>

#include "engine/text/Ascii.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiUtf8.h"

namespace engine {

namespace {
// Letters beyond ASCII count as letters for names (accented and non-Latin names).
bool IsNameLetter(char32_t c) {
    return IsAsciiLetter(c) || c >= 0xC0;
}
bool Contains(const std::u32string& text, char32_t c) {
    return text.find(c) != std::u32string::npos;
}
constexpr std::u32string_view kEmailSpecials = U"!#$%&'*+-/=?^_`{|}~";
}  // namespace

// The hook replaces the content type's rule entirely. It gets the text as UTF-8 while index counts
// code points: after "é" the index is 1 although the string holds two bytes.
char32_t InputField::Validate(const std::u32string& text, int index, char32_t added) const {
    if (onValidateInput) return onValidateInput(detail::EncodeUtf8(text), index, added);
    return ValidateByType(text, index, added);
}

// Returns the character to insert, possibly changed in case, or 0 to refuse it. Sanitized and Type
// both pass the end of the text as index, so a character is judged against what was already
// accepted: "-12.5.3" as a DecimalNumber keeps "-12.53".
char32_t InputField::ValidateByType(const std::u32string& text, int index, char32_t added) const {
    const char32_t before = index > 0 ? text[static_cast<size_t>(index - 1)] : 0;
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
        case ContentType::Custom:
            return added;
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber: {
            // Nothing goes in front of a leading minus.
            if (index == 0 && !text.empty() && text[0] == U'-') return 0;
            if (IsAsciiDigit(added)) return added;
            if (added == U'-' && index == 0) return added;
            if (added == U'.' && contentType_ == ContentType::DecimalNumber && !Contains(text, U'.'))
                return added;
            return 0;
        }
        case ContentType::Alphanumeric:
            return IsAsciiDigit(added) || IsAsciiLetter(added) ? added : 0;
        case ContentType::Pin:
            return IsAsciiDigit(added) ? added : 0;
        case ContentType::Name:
            // Words start upper case, the rest is lower case; single spaces and one apostrophe between them.
            if (IsNameLetter(added))
                return before == 0 || before == U' ' ? ToUpperAscii(added) : ToLowerAscii(added);
            // The character before decides: a second space in a row is refused, and "o'neil"
            // becomes "O'neil", as only the start or a space calls for upper case.
            if (added == U' ' && before != 0 && before != U' ' && before != U'\'') return added;
            if (added == U'\'' && before != 0 && before != U' ' && !Contains(text, U'\'')) return added;
            return 0;
        case ContentType::EmailAddress:
            if (IsAsciiDigit(added) || IsAsciiLetter(added)) return added;
            if (added == U'@' && index > 0 && !Contains(text, U'@')) return added;
            if (kEmailSpecials.find(added) != std::u32string_view::npos) return added;
            if (added == U'.' && before != 0 && before != U'.' && before != U'@') return added;
            return 0;
    }
    return 0;
}

std::u32string InputField::Limited(std::u32string text) const {
    if (characterLimit_ > 0 && text.size() > static_cast<size_t>(characterLimit_))
        text.resize(static_cast<size_t>(characterLimit_));
    return text;
}

// Offers each character to the content type's rule against what is kept so far; onValidateInput is
// not asked here. The limit cuts last, so refused characters use none of it: "1a2b3" as an
// IntegerNumber with limit 2 gives "12".
std::u32string InputField::Sanitized(std::u32string_view text) const {
    std::u32string kept;
    for (char32_t c : text) {
        if ((c == U'\n' || c == U'\r') && lineType_ == LineType::SingleLine) continue;
        char32_t accepted = c;
        if (contentType_ != ContentType::Standard && contentType_ != ContentType::Custom)
            accepted = ValidateByType(kept, static_cast<int>(kept.size()), c);
        if (accepted != 0) kept.push_back(accepted);
    }
    return Limited(std::move(kept));
}

// The one place where text_ is written. An unchanged text returns early, so a handler that sets
// the same text again does not loop. Text and label are updated before the event, so handlers see
// the new state.
void InputField::Apply(std::u32string text, bool notify) {
    std::string encoded = detail::EncodeUtf8(Limited(std::move(text)));
    if (encoded == text_) return;
    text_ = std::move(encoded);
    UpdateLabel();
    if (notify) onValueChanged.Raise(text_);
}

void InputField::SetText(std::string text) {
    Apply(Sanitized(detail::DecodeUtf8(text)), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Apply(Sanitized(detail::DecodeUtf8(text)), false);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Apply(detail::DecodeUtf8(text_), true);
}

void InputField::SetContentType(ContentType type) {
    if (contentType_ == type) return;
    contentType_ = type;
    Apply(Sanitized(detail::DecodeUtf8(text_)), true);
    UpdateLabel();  // a password shows differently even when the text stays
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

std::string InputField::DisplayText() const {
    if (contentType_ != ContentType::Password && contentType_ != ContentType::Pin) return text_;
    // Counts code points, not bytes, so "é1" shows two marks for its three bytes.
    std::string masked;
    for (size_t i = detail::CountCodePoints(text_); i > 0; --i)
        detail::AppendUtf8(masked, asteriskChar);
    return masked;
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.Get()) label->SetText(DisplayText());
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable() || focused_) return;
    // Set before selecting, because the selection can come back through OnSelect, and the guard
    // above then ends that call.
    focused_ = true;
    EventSystem* system = EventSystem::Current();
    if (system && !system->AlreadySelecting() && system->CurrentSelectedGameObject() != &Owner())
        system->SetSelectedGameObject(&Owner());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that deactivates again returns at once.
    focused_ = false;
    onEndEdit.Raise(text_);
}

void InputField::Submit() {
    onSubmit.Raise(text_);
    DeactivateInputField();
}

void InputField::Type(std::string_view characters) {
    if (!focused_ || !IsActive() || !IsInteractable()) return;
    for (char32_t c : detail::DecodeUtf8(characters)) {
        // A submit or a handler can end the focus midway: "ab\ncd" on a single line drops "cd"
        // unless a handler takes the focus back.
        if (!focused_) return;
        // Decoded afresh for each character, because onValueChanged handlers may have replaced the
        // text.
        std::u32string current = detail::DecodeUtf8(text_);
        if (c == U'\b') {
            if (current.empty()) continue;
            current.pop_back();
            Apply(std::move(current), true);
            continue;
        }
        // MultiLineSubmit submits here too; it differs from SingleLine in that Sanitized lets line
        // breaks through to the content type's rule.
        if ((c == U'\n' || c == U'\r') && lineType_ != LineType::MultiLineNewline) {
            Submit();
            continue;
        }
        if (characterLimit_ > 0 && current.size() >= static_cast<size_t>(characterLimit_)) continue;
        const char32_t accepted = Validate(current, static_cast<int>(current.size()), c);
        if (accepted == 0) continue;
        current.push_back(accepted);
        Apply(std::move(current), true);
    }
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData& /*eventData*/) {
    if (!IsActive() || !IsInteractable()) return;
    if (!focused_) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& /*eventData*/) {
    // Headless, keys arrive through Type.
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable() {
    // Ends the edit, so a field disabled while focused still raises onEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
