#include "match/Joypad.h"

namespace courtrover {

template <class Test>
bool Joypad::Any(int32_t button, Test test) const {
    switch (button) {
        case 1:
            return test(button1);
        case 2:
            return test(button2);
        case 3:
            return test(button3);
        default:
            return test(button1) || test(button2);
    }
}

bool Joypad::ButtonPush(int32_t button) const {
    return Any(button, [](int32_t state) { return state > 0; });
}

bool Joypad::ButtonPushStart(int32_t button) const {
    return Any(button, [](int32_t state) { return state == 1; });
}

bool Joypad::ButtonPushAfterStart(int32_t button) const {
    return Any(button, [](int32_t state) { return state > 1; });
}

bool Joypad::ButtonPushEnd(int32_t button) const {
    return Any(button, [](int32_t state) { return state < 0; });
}

void Joypad::Reset() {
    button1 = button2 = button3 = 0;
    joy = engine::Vector2::Zero();
    buttonPressTime = 0;
    ignoreInput = false;
}

void Joypad::ButtonReset(int32_t button) {
    if (button == 0 || button == 1) button1 = 0;
    if (button == 0 || button == 2) button2 = 0;
    if (button == 0 || button == 3) button3 = 0;
}

}  // namespace courtrover
