#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace courtrover {

// A speech bubble (its object) that can hide itself after a time, with a fill showing the time gone.
class SpeechBubble : public engine::Component {
public:
    static constexpr float kNoTimer = -1;

    bool showOnStart = false;
    engine::Ref<engine::Text> text;
    // Seconds left before the bubble hides; -1 while no timer runs.
    float timeBeforeHide = kNoTimer;
    float timeBeforeHideInitial = kNoTimer;
    // A radial or linear fill of the time gone.
    engine::Ref<engine::Image> imageFill;

    // Shows or hides the bubble, with a new text when given; a time other than -1 starts the timer with the
    // fill at 0.
    void Show(bool show, std::optional<std::string> message = std::nullopt, float time = kNoTimer);
    void Hide();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowFill(bool show);
};

}  // namespace courtrover
