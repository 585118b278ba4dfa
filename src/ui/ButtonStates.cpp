/*
 * Looks up an entry by name and applies it to the button's image first and its label second, each
 * only if the button has one.
 */
#include "ui/ButtonStates.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace courtrover {

void ButtonStates::SetState(std::string_view state) {
    engine::Button* target = button.Get();
    if (!target) return;
    for (const ButtonStatesEntry& entry : states) {
        if (entry.state != state) continue;
        if (auto* image = target->Owner().GetComponent<engine::Image>()) {
            if (entry.sprite) {
                image->SetSprite(entry.sprite);
            } else {
                image->SetEnabled(entry.enableSprite);
            }
        }
        engine::Text* label = target->Owner().GetComponentInChildren<engine::Text>(true);
        // A setting the entry leaves out keeps what an earlier state gave it, since nothing is
        // reset between states.
        if (label && entry.colorText) label->SetColor(entry.textColor);
        if (label && entry.fontSize != 0) label->SetFontSizeMax(entry.fontSize);
        return;
    }
}

}  // namespace courtrover
