#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

struct StadiumDefinition;

// One arena of the carousel: its name, and its lock while the team is weaker than its tier takes.
class PanelStadiumNode : public engine::Component {
public:
    std::shared_ptr<StadiumDefinition> stadium;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> labelName;
    engine::Ref<engine::SceneObject> panelSelected;
    engine::Ref<engine::SceneObject> panelLock;
    engine::Ref<engine::Text> labelLock;

    void Set(std::shared_ptr<StadiumDefinition> shown);
    void UpdateLock();
    bool IsLocked() const;
};

// The arena choice of a one-against-one match: the offered arenas in catalogue order, the chosen one's
// name, prize, leader points and entry fee, its lock by team strength, and play, which sends to match-making
// once the line-up can play and the fee is paid, or to the shop when it cannot be.
class MenuStadium : public Menu {
public:
    static const layout::Node& Layout();
    static const layout::Node& StadiumNode();

    engine::Ref<engine::Transform> rowNodes;
    engine::Ref<engine::Text> labelHeader;
    engine::Ref<engine::Text> labelPrize;
    engine::Ref<engine::Text> labelEntryFee;
    engine::Ref<engine::Button> buttonPlay;
    engine::Ref<engine::Button> buttonNext;
    engine::Ref<engine::Button> buttonPrevious;
    engine::Ref<engine::Button> buttonInfo;
    engine::Ref<engine::Button> buttonSpectate;
    // Over the whole screen while the arena's scene is on its way; it takes every tap.
    engine::Ref<engine::SceneObject> spectateLoading;
    engine::Ref<engine::SceneObject> ftueMaskPlay;
    // The first build of the carousel of this screen opens on the last unlocked arena whatever its fee.
    bool canShowMostExpensiveStadium = true;

    // The spectate-loading layer shows this long before the arena's scene is asked for.
    static constexpr float kSpectateDelay = 0.8f;

    void Awake() override;
    void OnMenuOpen() override;
    void OnMenuClosing() override;
    void OnReloginRequested() override;
    void OnMenuPoped(GameEngineMenu* popedMenu) override;

    void OnNextClicked();
    void OnPreviousClicked();
    void OnPlayClicked();
    void OnInfoClicked();
    void OnSpectateClicked();
    void OnBackClicked();

    void Select(PanelStadiumNode* node);
    PanelStadiumNode* SelectedNode() const { return selected_.Get(); }
    std::vector<PanelStadiumNode*> Nodes() const;

private:
    PanelStadiumNode* BuildCarousel();
    void UpdateLocks();
    void DrawButtons();
    // Slides the row so that the node stands in the middle of the screen.
    void CentreOn(const PanelStadiumNode* node);
    void Play();
    void Spectate();
    void Move(int step);

    engine::Ref<PanelStadiumNode> selected_;
};

}  // namespace courtrover
