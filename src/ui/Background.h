#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
}

namespace courtrover {

// The menus' background image and the pictures laid over it, tinted between a normal and a blurred look.
// The menu scene's bindings call it.
class Background : public engine::Component {
public:
    engine::Ref<engine::Image> background;
    std::vector<engine::Ref<engine::Image>> backgroundInlays;
    // Seconds of the blend to the blurred colour, and of the blend back.
    float blurTransitionSpeed = 1;
    float normalTransitionSpeed = 1;
    engine::Color colorNormal = engine::Color::White();
    engine::Color colorBlurred = engine::Color::White();

    void ShowInlay(bool show);
    // Blends to the blurred colour, then hides the background image (the inlays stay); at once when not
    // animated.
    void ShowBlurred(bool animated);
    void Blurred();
    // Shows the background image again and blends back to the normal colour. A hide still pending from an
    // animated blur is called off, so the image stays shown; each blend replaces one under way.
    void ShowMainMenu(bool animated);

    void Awake() override;

private:
    void TintAll(engine::Color color, bool animated, float seconds);
};

}  // namespace courtrover
