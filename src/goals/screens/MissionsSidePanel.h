#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}  // namespace engine

namespace courtrover {

class Badge;
class PanelAnimation;
class PanelLeaderboardTypeNode;

// What one tab of the missions popup shows. A tab the player may not have is left out of the row.
class MissionsSidePanel : public engine::Component {
public:
    // Played as the panel comes in; reset at each opening of the popup so that it plays again.
    engine::Ref<PanelAnimation> panelAnimation;

    virtual bool IsEligibile() { return true; }
    virtual void Show(bool show);
    virtual void OnCloseDialog() {}
    virtual void SetInteractable(bool /*interactable*/) {}
    // The count the tab's badge shows.
    virtual int32_t GetBadgeValue() { return 0; }
    bool IsActive() const;

protected:
    void PlayEntryAnimation();
};

// One tab button of the missions popup: the panel it opens, and the badge counting what waits there.
class PanelMissionTab : public engine::Component {
public:
    engine::Ref<MissionsSidePanel> sidePanel;
    engine::Ref<Badge> badge;
    // Names the tab ("Missions", "CommunityChallenges") and shows it selected or not.
    engine::Ref<PanelLeaderboardTypeNode> typeNode;
    engine::Ref<engine::Button> button;

    const std::string& Name() const;
    // One digit: ten and more show as "9+".
    void SetBadgeValue(int32_t value);
};

}  // namespace courtrover
