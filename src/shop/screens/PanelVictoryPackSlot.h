#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shop/VictoryCardPack.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

// One of the main menu's four victory-pack slots: the pack the back end put in it, or an empty slot. A tap on
// a filled slot hands its pack on (the main menu opens it); a tap on an empty one says so (the main menu
// hides the slots' speech bubbles).
class PanelVictoryPackSlot : public engine::Component {
public:
    int32_t slotIndex = 0;
    engine::Ref<engine::SceneObject> panelPack;
    engine::Ref<engine::Text> labelName;
    engine::Ref<engine::Text> labelState;
    engine::Ref<engine::SceneObject> labelEmpty;
    engine::Ref<engine::SceneObject> speechBubble;
    std::function<void(const VictoryCardPack&)> onOpenClicked;
    std::function<void()> onEmptyClicked;
    std::optional<VictoryCardPack> cardPack;

    void OnEnable() override;
    // Shows the pack the victory-pack service holds for this slot, or the empty slot.
    void Refresh();
    void SetEmpty();
    void SetCardPack(const VictoryCardPack& pack);
    void HideSpeechBubble();
    void OnClicked();
};

}  // namespace courtrover
