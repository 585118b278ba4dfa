#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
}

namespace courtrover {

// Cleans what the player types into a text field: upper case, only the permitted kinds of characters at the
// end, optionally trimmed and with runs of white space merged.
class GameEngineInputFieldValidator : public engine::Component {
public:
    engine::Ref<engine::InputField> m_TargetInputField;
    bool m_PermitDigits = false;
    bool m_PermitLetters = false;
    bool m_PermitSpaces = false;
    bool m_PermitPeriod = false;
    bool m_PermitPunctuation = false;
    bool _canTrim = false;
    bool _canRemoveMultipleSpaces = false;

    void Start() override;
    void OnValueChangedFunction();

    // What the field holds after one change to text.
    std::string Clean(std::string text) const;
};

}  // namespace courtrover
