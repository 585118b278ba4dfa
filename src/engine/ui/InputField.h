#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

// An editable text. Clicking or selecting it gives it the focus; typing (Type) goes through the validation
// hook when set, otherwise the content type's rule, and the character limit (in code points; 0 for none).
// Leaving the focus, or a submit on a single line, ends the edit (onEndEdit); a submit also raises
// onSubmit. Text set by code is held to the limit and the content type too.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public IUpdateSelectedHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    // Answers the character to insert for one typed at the index of the text, or 0 to refuse it.
    using Validator = std::function<char32_t(const std::string& text, int index, char32_t added)>;

    const std::string& GetText() const { return text_; }
    // Raises onValueChanged when the (limited, validated) text differs.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return characterLimit_; }
    // Cuts the text when it is longer.
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);
    LineType GetLineType() const { return lineType_; }
    void SetLineType(LineType type) { lineType_ = type; }
    Validator onValidateInput;
    Event<InputField, const std::string&> onValueChanged;
    Event<InputField, const std::string&> onEndEdit;
    Event<InputField, const std::string&> onSubmit;
    char32_t asteriskChar = U'*';

    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    // Shown while the text is empty.
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    // What the label shows: the text, or asterisks for passwords and pins.
    std::string DisplayText() const;

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Keyboard input while focused: '\b' deletes the last character, '\n' submits on a single line (and
    // breaks the line otherwise); other characters are validated and appended.
    void Type(std::string_view characters);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void OnDisable() override;

private:
    // The hook when set, otherwise the content type's rule.
    char32_t Validate(const std::u32string& text, int index, char32_t added) const;
    char32_t ValidateByType(const std::u32string& text, int index, char32_t added) const;
    std::u32string Limited(std::u32string text) const;
    std::u32string Sanitized(std::u32string_view text) const;
    void Apply(std::u32string text, bool notify);
    void UpdateLabel();
    void Submit();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
};

}  // namespace engine
