/*
 * Cleans an input field's text after each change: OnValueChangedFunction reads the field, passes a
 * copy through Clean and writes back only a different result. Clean judges just the last
 * character, so it relies on being run for each typed character. Start looks for a field on the
 * owner when none was assigned, and without one changes are ignored.
 */
#include "match/GameEngineInputFieldValidator.h"

#include <cctype>

#include "engine/core/SceneObject.h"
#include "engine/text/Ascii.h"
#include "engine/ui/InputField.h"

namespace courtrover {

namespace {

bool IsSpace(char c) {
    // The cast is needed because isspace is undefined for negative values, which a plain char can
    // have for bytes above 127.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string Trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    // Stops at begin, so text of white space alone gives an empty string.
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Each run becomes one plain space, even if it held tabs or line breaks: A, tab, space, B becomes
// A, space, B.
std::string MergeSpaces(const std::string& text) {
    std::string out;
    bool inRun = false;
    for (char c : text) {
        if (IsSpace(c)) {
            if (!inRun) out += ' ';
            inRun = true;
        } else {
            out += c;
            inRun = false;
        }
    }
    return out;
}

}  // namespace

void GameEngineInputFieldValidator::Start() {
    if (!m_TargetInputField) m_TargetInputField = Owner().GetComponent<engine::InputField>();
}

std::string GameEngineInputFieldValidator::Clean(std::string text) const {
    if (text.empty()) return text;
    // Upper case of ASCII letters; other characters pass through unchanged.
    text = engine::ToUpperAscii(text);
    const auto c = static_cast<unsigned char>(text.back());
    const bool refused = (std::isdigit(c) && !m_PermitDigits) || (std::isalpha(c) && !m_PermitLetters) ||
                         (std::isspace(c) && !m_PermitSpaces) || (c == '.' && !m_PermitPeriod) ||
                         (std::ispunct(c) && !m_PermitPunctuation);
    if (refused) {
        // A refused character is all that is removed on this change; trimming and merging wait for
        // the next accepted one.
        text.pop_back();
        return text;
    }
    if (_canTrim) text = Trim(text);
    if (_canRemoveMultipleSpaces) text = MergeSpaces(text);
    return text;
}

void GameEngineInputFieldValidator::OnValueChangedFunction() {
    if (!m_TargetInputField) return;
    const std::string& current = m_TargetInputField->GetText();
    if (current.empty()) return;
    std::string cleaned = Clean(current);
    // Written without notifying, so the field's change event does not call back into this.
    if (cleaned != current) m_TargetInputField->SetTextWithoutNotify(std::move(cleaned));
}

}  // namespace courtrover
