#pragma once

#include <cstddef>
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

struct TrophyEntry;

// One trophy of the cabinet: its picture on its rarity's card, its name and count, the new mark, the lock of
// a trophy not yet won and the marks of the selected one.
class TrophyNode : public engine::Component {
public:
    std::string trophyID;
    bool isLocked = false;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> imageCard;
    engine::Ref<engine::SceneObject> imageBadgeNew;
    engine::Ref<engine::SceneObject> imageLocked;
    engine::Ref<engine::SceneObject> imageSelected;
    engine::Ref<engine::Text> labelTrophyName;
    engine::Ref<engine::Text> labelCount;

    void SetPreview(const TrophyEntry& trophy, bool showCount);
    // Locks or unlocks by ownership and follows the screen's selection.
    void UpdateNode();
    void SetLocked(bool locked);
    void SetSelected(bool selected);
    const TrophyEntry* Trophy() const;
};

// The player's trophy cabinet: the trophies he may see, seasonal ones apart and owned ones first, built one a
// frame; the chosen trophy large with its name and the day it was first won; how many are collected and
// locked. Leaving it tells the back end the trophies were seen.
class MenuTrophy : public Menu {
public:
    static const layout::Node& Layout();
    static const layout::Node& TrophyNodeLayout();

    engine::Ref<engine::Transform> panelNormal;
    engine::Ref<engine::Transform> panelSeasonal;
    engine::Ref<engine::SceneObject> panelSeasonsComingSoon;
    engine::Ref<engine::SceneObject> imageTrophy;
    engine::Ref<engine::Text> labelTrophyName;
    engine::Ref<engine::Text> labelCollectDate;
    engine::Ref<engine::Text> labelCollected;
    engine::Ref<engine::Text> labelLocked;
    engine::Ref<engine::Button> buttonBack;

    void Update() override;
    void OnMenuOpen() override;
    void OnMenuClosing() override;
    void OnMenuClosed() override;
    void OnReloginRequested() override;
    void OnBackClicked();
    void OnTrophySelected(TrophyNode* node);
    void OnTrophyClicked(TrophyNode* node);
    void UpdatePreview();

    TrophyNode* SelectedNode() const { return selected_.Get(); }
    // The built nodes, seasonal ones first.
    std::vector<TrophyNode*> Nodes() const;
    // The grid is still being built, one node a frame.
    bool IsBuilding() const { return building_; }

private:
    void SelectFirst();
    void BuildNext();
    void Release();

    engine::Ref<TrophyNode> selected_;
    std::vector<std::string> pending_;
    size_t next_ = 0;
    bool building_ = false;
    bool selectionDone_ = false;
};

}  // namespace courtrover
