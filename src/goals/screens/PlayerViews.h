#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "ui/IDraggableProvider.h"
#include "ui/InterfaceRef.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

class MenuTeam;
class PanelPlayerNodeView;
class Player;

// The big node of the line-up player the user opened, in place of the court: upgrade and stamina refill
// on it, and a bench player dropped on it takes his slot.
class PanelFieldPlayer : public engine::Component, public IDraggableProvider {
public:
    static constexpr float kShrinkScale = 0.355f;
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.8f;
    static constexpr float kBlinkSeconds = 0.5f;

    engine::Ref<PanelPlayerNodeView> panelPlayerNode;
    std::shared_ptr<Player> player;

    void Set(const std::shared_ptr<Player>& shown);
    void UpdatePlayer();
    void OnCloseClicked();
    // The exchange of the two open players once both nodes have glided to each other's place and no
    // upgrade runs on either.
    void SwapWithBenchPlayer();
    // A copy of the arriving player's big node shrinks into his court card after the delay and fades out.
    void ShowShrinkPlayerCard(const std::shared_ptr<Player>& arriving, engine::Vector3 worldPosition,
                              engine::Vector3 scale, float delay);
    // The arriving player's court card blinks into place.
    void BlinkPlayerCard(const Player& arriving);

    engine::SceneObject* CreateDraggingObject(DraggableObject&, engine::PointerEventData&) override {
        return nullptr;
    }
    void Drop(DraggableObject* dragSource, DroppableReplace* dropReplace) override;
    void UpdateDraggingNode(DraggableObject* dragSource, DroppableReplace* dropReplace, bool enter,
                            bool leave, engine::PointerEventData* eventData) override;
    bool CanDrop(DraggableObject*, DroppableReplace*) override { return true; }
    void OnApplicationFocus(bool focused) override;

private:
    MenuTeam* Screen() const;
    engine::Routine Swap();
};

// The big node of the bench player the user opened, in the right-hand panel: dragged onto the court or the
// line-up player's node, it takes that slot. It takes no drops.
class PanelPlayer : public engine::Component, public IDraggableProvider {
public:
    static constexpr const char* kDragText = "DRAG TO SWAP PLAYERS";
    static constexpr const char* kFindText = "FIND A CARD TO UNLOCK THIS PLAYER";
    static constexpr float kCopyShrinkScale = 0.355f;
    static constexpr float kCopyShrinkSeconds = 0.7f;

    engine::Ref<PanelPlayerNodeView> panelPlayerNode;
    engine::Ref<engine::Text> labelDrag;
    // The node was dropped during the current drag.
    bool dropped = false;
    std::shared_ptr<Player> player;
    engine::Ref<PanelPlayerNodeView> draggingPlayerNode;
    bool IsClosing = false;

    void Set(const std::shared_ptr<Player>& shown);
    void UpdatePlayer();
    void OnCloseClicked();
    void Release();
    void SetFieldPlayer(const Player* fieldPlayer);
    // The node's skill with the role's boost forced on exactly when the bench player's own role is the one
    // the line-up player fills; without a line-up player, the node's own.
    static void ApplyFieldPlayer(const Player* fieldPlayer, PanelPlayerNodeView* node);

    engine::SceneObject* CreateDraggingObject(DraggableObject& dragObject,
                                              engine::PointerEventData& eventData) override;
    void Drop(DraggableObject*, DroppableReplace*) override {}
    void UpdateDraggingNode(DraggableObject*, DroppableReplace*, bool, bool,
                            engine::PointerEventData*) override {}
    bool CanDrop(DraggableObject*, DroppableReplace*) override { return false; }

private:
    MenuTeam* Screen() const;
};

// A new big node of the player under the parent, named "PanelPlayerNode", that takes drops for the provider
// (refusing them when asked) and closes through onClose; nothing without a template.
PanelPlayerNodeView* MakeBigNode(const std::shared_ptr<Player>& player, engine::Transform& parent,
                                 InterfaceRef<IDraggableProvider> provider, bool allowDrop);

}  // namespace courtrover
