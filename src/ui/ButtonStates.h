#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace courtrover {

// One named look of a button.
struct ButtonStatesEntry {
    std::string state;
    // Shown by the button's image when set; without it the image is switched on or off by enableSprite.
    std::shared_ptr<engine::Sprite> sprite;
    bool enableSprite = true;
    // With colorText the button's first label takes textColor.
    engine::Color textColor = engine::Color::White();
    bool colorText = false;
    // The label's largest auto-size; 0 keeps it.
    float fontSize = 0;
};

// Named looks of a button (its sprite, label colour and size), applied by name.
class ButtonStates : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    std::vector<ButtonStatesEntry> states;

    // The first entry whose name is exactly `state` (case counts); an unknown name changes nothing.
    void SetState(std::string_view state);
};

}  // namespace courtrover
