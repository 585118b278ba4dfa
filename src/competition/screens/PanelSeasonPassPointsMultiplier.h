#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Place;
}  // namespace layout

// The banner of a running season-point multiplier event: the multiplier and the time left, kept for a few
// seconds after the event ends. It looks for an event only as it is enabled.
class PanelSeasonPassPointsMultiplier : public engine::Component {
public:
    static constexpr float INVOKE_REPEAT_RATE = 1.0f;
    static constexpr float MESSAGE_DISAPPEAR_DELAY_IN_SECONDS = 5.0f;
    static constexpr const char* TEXT_EVENT_ACTIVE = "X{0} SEASON POINTS, {1}";
    static constexpr const char* TEXT_EVENT_EXPIRED = "EVENT EXPIRED";

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Text> _labelMessage;
    bool _isUpdating = false;

    static layout::Node Layout(std::string name, const layout::Place& place);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetVisibility(bool isVisible);

private:
    void BeginUpdating();
    void UpdateText();
    void StopUpdating(float delay);

    engine::Connection ended_;
};

}  // namespace courtrover
