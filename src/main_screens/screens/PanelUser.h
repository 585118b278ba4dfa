#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Place;
}  // namespace layout

class Badge;
class GameEngineMenu;
class RankStatus;
class XPBar;

// The player's card in the main menu's header: his name, picture in its frame, rank, experience and flag,
// with a count badge; it opens his profile and, in test builds, offers buttons that add or reset experience.
class PanelUser : public engine::Component {
public:
    // The card at that place, every field below bound.
    static layout::Node Layout(std::string name, const layout::Place& place);

    engine::Ref<engine::Text> labelUserName;
    engine::Ref<engine::Image> imageProfilePicture;
    engine::Ref<engine::Image> imageFrame;
    engine::Ref<RankStatus> rankStatus;
    engine::Ref<XPBar> xpBar;
    engine::Ref<engine::Image> imageCountry;
    engine::Ref<engine::Button> buttonDebugAddXP;
    engine::Ref<engine::Button> buttonDebugResetXP;
    engine::Ref<engine::Button> buttonEdit;
    engine::Ref<Badge> badge;
    // Which counts the badge adds.
    bool showBadgeAchievements = true;
    bool showBadgeNewAvatar = true;
    bool showBadgeTrophies = true;
    // The card shows a player without editing: no badge.
    bool viewOnlyMode = false;
    // The profile popup may lead to the team's edit.
    bool allowEditTeam = false;
    // The account id shown; empty until the card was filled, or set by the screen that hosts the card.
    std::string profileID;

    static constexpr const char* kRankingUpText = "RANKING UP...";
    static constexpr const char* kResettingText = "RESETTING...";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPlayerLogin();
    void UpdatePanel();
    void UpdateBadge();
    void UpdateDebugOptions();
    void OnEditClicked();
    void OnDebugAddXP();
    void OnDebugReseteXP();

private:
    // The screen that shows the spinner of a debug call: the current one when the call starts.
    static GameEngineMenu* CurrentScreen();
    void OnProfileClosed();
};

}  // namespace courtrover
