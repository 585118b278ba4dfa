#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace courtrover {

// The touch controls' state: three buttons and the joystick. A button's state is 0 while up, 1 in its
// first pushed frame, above 1 while held and below 0 in the frame it is let go.
class Joypad : public engine::Component {
public:
    // Pass, shoot and speed.
    int32_t button1 = 0;
    int32_t button2 = 0;
    int32_t button3 = 0;
    // How long the current press has lasted, in seconds.
    float buttonPressTime = 0;
    // Deflection along court x (x) and court z (y), each -1..1; (0, 0) when centred.
    engine::Vector2 joy;
    // Which controls show: the controls at all, the joystick, button 1, buttons 2 and 3.
    bool showControls = true;
    bool showJoyLeft = false;
    bool showButton1 = false;
    bool showButtons2and3 = false;
    bool ignoreInput = false;

    // Every button up, the joystick centred, no press time; input taken again.
    void Reset();

    // Button 1 "Pass", 2 "Shoot", 3 "Speed"; 0 and any other value: pass or shoot.
    bool ButtonPush(int32_t button) const;
    bool ButtonPushStart(int32_t button) const;
    bool ButtonPushAfterStart(int32_t button) const;
    bool ButtonPushEnd(int32_t button) const;
    // Clears button 1 (0: all three), 2 or 3.
    void ButtonReset(int32_t button);

private:
    template <class Test>
    bool Any(int32_t button, Test test) const;
};

}  // namespace courtrover
