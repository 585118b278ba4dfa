#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace courtrover {

// Loading tips: while enabled, a tip drawn from the game profile's list at once and a new one every 4 s,
// shown as listed (not translated); empty when the list is.
class Tip : public engine::Component {
public:
    static constexpr float kSecondsPerTip = 4;

    // On the same object when not set.
    engine::Ref<engine::Text> labelText;

    void NextTip();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace courtrover
