#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace courtrover {

// A camera of the stadium preview that the player turns by dragging: up and down within limits, round
// about freely.
class CameraSpectate : public engine::Component {
public:
    engine::Vector2 firstpoint;
    engine::Vector2 secondpoint;
    float xAngTemp = 0;
    float yAngTemp = 0;
    float xAngle = 0;
    float yAngle = 0;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    float ySpeed = 120;

    void Update() override;
    // Automated play leaves the preview through the HUD's pause button once the scene has run a second.
    void LeaveUnderAutomatedPlay();
    // A scene event: the object's timeline stops and is switched off.
    void IntroDone_XXX_Remove();
    // One frame of the drag: a new press starts it, a held pointer turns the camera.
    void Drag(engine::Vector2 pointer, bool pressed, bool held, float screenWidth, float screenHeight);
};

}  // namespace courtrover
