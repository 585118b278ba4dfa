#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/PlayerAccountPlayerStats.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "match_presentation/PanelStatsEntry.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class SceneObject;
class Text;
class Texture2D;
class Transform;
struct Template;
}  // namespace engine

namespace courtrover {

class Badge;
class GameEngineAddressableImage;
class PanelAchievementEntry;
class PanelAnimation;
class PanelStars;
class PanelAchievements;
struct Achievement;
struct ProfileStatsRow;

// A player's profile: the own (from the player's card) or another player's (from a leaderboard row). The
// header with name, picture and country, the statistics table, the team; for the own profile the
// achievements tab and the account links, for another player the equipment, trophies and the report button.
class PopupProfile : public Menu {
public:
    static const layout::Node& Layout();
    static void RegisterTemplates();
    static constexpr const char* kStatsEntryTemplate = "PanelStatsEntry";
    static constexpr const char* kClothNodeTemplate = "PopupProfileClothNode";
    static constexpr const char* kAveragedGamesText = "AVG. 5 GAMES";
    // The full-size picture is the same address asking for the larger size.
    static constexpr const char* kSmallPicture = "width=128&height=128";
    static constexpr const char* kLargePicture = "width=512&height=512";
    static constexpr float kTimePlayedPeriod = 0.5f;
    // The timed call that refreshes the own time played.
    static constexpr const char* kUpdateTimeCall = "UpdateTime";
    // Each prize of the next rank keeps this width in its row.
    static constexpr float kNextLevelPrizeWidth = 250;

    // The player shown; none for the player's own profile. Set before the push.
    std::optional<std::string> PlayerId;
    // Set after the push, as opening clears them: the popup may lead to the team's edit, and reports
    // whether the player chose it; the profile is shown without its editing.
    bool IsEditTeamAllowed = false;
    bool IsEditTeamClicked = false;
    bool IsViewOnlyMode = false;

    engine::Ref<engine::SceneObject> panelContent;
    engine::Ref<engine::SceneObject> updatingIndicator;
    engine::Ref<engine::Text> labelUserName;
    engine::Ref<engine::Image> imageProfilePicture;
    engine::Ref<engine::Image> imageCountry;
    engine::Ref<engine::Transform> panelStats;
    const engine::Template* templateStatsEntry = nullptr;
    // The team's panel, which leads to the team's edit where the opener allows it.
    engine::Ref<engine::Button> buttonTeamDetails;
    engine::Ref<GameEngineAddressableImage> imageLogo;
    engine::Ref<engine::Text> labelTeamName;
    engine::Ref<engine::Text> labelTeamStrength;
    engine::Ref<PanelStars> panelStars;
    engine::Ref<engine::Text> labelTeamCountry;
    engine::Ref<engine::Image> imageTeamCountry;
    engine::Ref<engine::SceneObject> panelEquipment;
    const engine::Template* templateClothNode = nullptr;
    engine::Ref<engine::SceneObject> panelTrophies;
    engine::Ref<engine::SceneObject> panelAchievements;
    engine::Ref<engine::SceneObject> panelLogin;
    // The prizes of the rank after the shown player's, one reward widget each under the rewards row.
    engine::Ref<engine::SceneObject> panelNextLevel;
    engine::Ref<engine::Transform> panelNextLevelRewards;
    engine::Ref<engine::SceneObject> headerStats;
    engine::Ref<engine::SceneObject> headerAchievements;
    engine::Ref<engine::SceneObject> headerEquipment;
    engine::Ref<engine::SceneObject> headerTrophies;
    engine::Ref<engine::Button> buttonStats;
    engine::Ref<engine::Button> buttonAchievements;
    // The number of redeemable achievements not yet seen on the tab.
    engine::Ref<Badge> badgeAchievements;
    // The own trophy cabinet.
    engine::Ref<engine::Button> buttonTrophies;
    // The number of trophies not yet seen in the cabinet.
    engine::Ref<Badge> badgeTrophies;
    engine::Ref<engine::Button> buttonAvatar;
    engine::Ref<engine::Button> buttonReport;
    engine::Ref<engine::Button> buttonBack;
    engine::Ref<engine::Button> buttonProfileImage;
    engine::Ref<engine::Button> buttonFacebook;
    engine::Ref<engine::Button> ButtonAppleSignin;
    engine::Ref<engine::SceneObject> panelPopupProfileImage;
    engine::Ref<engine::Image> imagePopupProfileImage;
    engine::Ref<engine::ScrollRect> scrollRect;
    // The rows of each tab grow in, once a showing (again after another player's rows arrive).
    engine::Ref<PanelAnimation> panelAnimationStats;
    engine::Ref<PanelAnimation> panelAnimationAchievements;

    // The shown player's stats; none until loaded and after closing.
    std::optional<PlayerAccountPlayerStats> playerStats;
    engine::Ref<PanelStatsEntry> panelStatsEntryTimePlayed;
    // The downloaded full-size picture, the screen's own, and the player it shows.
    std::shared_ptr<engine::Texture2D> texturePopupProfileImage;
    std::string texturePlayerId;
    bool isRedeemingAchievement = false;
    bool isAnimatingAchievement = false;
    // The buttons a redeem switched off, switched on again when it is over.
    std::vector<engine::Ref<engine::Button>> disabledAchievementRedeemButtons;

    void Awake() override;
    // In slot order.
    void OnMenuOpening() override;
    void OnReloginRequested() override;
    void OnMenuOpen() override;
    void OnMenuClose() override;
    void OnMenuClosed() override;

    void OnStatsClicked();
    void OnAchievementsClicked();
    void OnTrophiesClicked();
    void OnBackClicked();
    void OnProfileImageClicked();
    void OnTeamDetailsClicked();
    void OnReportClicked();
    void OnFacebookClicked();
    void OnAppleSignInClicked();

    void UpdateProfile();
    void ShowProfile();
    void ShowStats();
    // Fills the list from the achievements service and marks the redeemable ones seen.
    void ShowAchievements();
    // Another player's achievements from his stats, in the service's order, without redeem buttons.
    void ShowAchievementsViewOnly();
    PanelAchievements* AchievementList() const;
    void UpdateAchievementsBadge();

    // The redeem of an entry: the back end's call and the entry's animation run side by side, and whichever
    // ends last finishes it (the packs the step granted, the list rebuilt, the reward popup after the last
    // step). Every other button of the screen is off meanwhile.
    void OnRedeemAchievementClicked(PanelAchievementEntry& entry);
    void OnRedeemAchievementAnimationFinished(PanelAchievementEntry& entry);
    void FinalizeAchievementRedeem(const Achievement& achievement);
    void EnableButtonsOnAchievementRedeem(bool isEnabled);
    void OpenAchievementPacks(const Achievement& achievement);
    void RefreshAchievements();
    static constexpr const char* kAchievementDebugEvent = "player_achievement_debug";
    // The debug event of a redeem's step, written only where the title data asks for them.
    void WriteAchievementDebugEvent(const std::string& debugEvent, const Achievement* achievement,
                                    const engine::Json& parameters);
    void UpdateTime();
    void UpdateReportButton();
    // Shown on the own profile once a trophy is collected, its badge counting the new ones.
    void UpdateTrophiesButton();
    void UpdateLogin();
    // Shown only when the title data gives the shown player's next rank at least one prize.
    void UpdateNextLevelPrizes();
    // Whether the stats shown are the local player's own, editable profile.
    bool IsOwnProfile() const;
    // The shown player's account id: the local one for the own profile.
    std::string ShownPlayerId() const;

private:
    PanelStatsEntry* AddStatsEntry(const std::string& header, const std::string& value, bool isOdd);
    void AddStatsRows(const std::vector<ProfileStatsRow>& rows);
    void ClearStatsRows();
    // Another player's equipment: a card of each cloth his team wears that the catalogue knows.
    void AddClothCard(const std::string& clothID);
    void ShowTeam();
    void DestroyPicture();
    void Subscribe(bool on);
};

}  // namespace courtrover
