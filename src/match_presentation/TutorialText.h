#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace courtrover {

// One line of a tutor dialog: invisible when it appears, it waits out its delay and then fades in, quickly
// at first and ever slower toward full.
class TutorialText : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::CanvasGroup> group;
    float fadeInDelay = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    float Alpha() const;
};

}  // namespace courtrover
