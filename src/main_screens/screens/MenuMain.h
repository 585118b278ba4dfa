#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "match/GameEngineSwipe.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Animator;
class Button;
class Image;
class RawImage;
class SceneObject;
class Text;
struct Template;
}  // namespace engine

namespace courtrover {

class Badge;
class ButtonDebug;
class FTUEMask;
class MenuMainSeasonPremiumBanner;
class PanelProgressiveRewards;
class PanelPromotionBadge;
class PanelSeasonBadge;
class PanelUser;
class PanelVictoryPacks;
class RenderVolumePig;
class RenderVolumePlayer;
struct VictoryCardPack;
enum class PromotionImpression : int32_t;

// The main menu hub. Every feature screen leads back here. While it is open a popup queue runs every 3 s,
// whenever a popup over it closes, when a new play session starts and when the league refreshes report back;
// each run shows at most one feature popup, in a fixed order of priority. Its feature buttons appear as the
// player walks the first-time road, with a hint mask pointing at the next step.
class MenuMain : public Menu {
public:
    // The name of the timed call that runs the popup queue.
    static constexpr const char* kHandlePossiblePopups = "HandlePossiblePopups";
    static constexpr float kPopupQueuePeriod = 3;
    // The local save key of the line-up player shown in the preview.
    static constexpr const char* kPlayerPreviewIndexKey = "PlayerPreviewIndex";
    static constexpr const char* kEquipmentMenuShownKey = "EquipmentMenuShown";

    // Its layout, kept beside it.
    static const layout::Node& Layout();

    // Header and rows.
    engine::Ref<PanelVictoryPacks> panelVictoryPacks;
    engine::Ref<PanelSeasonBadge> panelSeasonBadge;
    engine::Ref<PanelProgressiveRewards> panelProgressiveRewards;
    engine::Ref<PanelPromotionBadge> panelPromotionBadge;
    engine::Ref<PanelUser> panelUser;
    engine::Ref<MenuMainSeasonPremiumBanner> menuPremiumSeasonBanner;
    // The player preview and the piggy-bank model, each drawn into a texture shown by its raw image.
    engine::Ref<RenderVolumePlayer> renderVolume;
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<RenderVolumePig> renderVolumePig;
    engine::Ref<engine::RawImage> rawImagePig;
    engine::Ref<engine::Image> imageLogo;
    engine::Ref<GameEngineSwipe> characterSwipe;

    // Feature buttons.
    engine::Ref<engine::Button> buttonPlay;
    engine::Ref<engine::Button> buttonTeam;
    engine::Ref<engine::Button> buttonMissions;
    engine::Ref<engine::Button> buttonCloth;
    engine::Ref<engine::Button> buttonPig;
    engine::Ref<engine::Button> buttonLeaders;
    engine::Ref<engine::Button> buttonShop;
    engine::Ref<engine::Button> buttonFacebookLogin;
    engine::Ref<engine::Button> buttonDebugGiveVictoryPack;
    engine::Ref<engine::Animator> animatorMissions;
    engine::Ref<engine::Text> labelFacebookPrize;

    // First-time hint masks, each pointing at the button of the next step.
    engine::Ref<FTUEMask> ftueMaskOpenFirstVictoryPack;
    engine::Ref<FTUEMask> ftueMaskOpenTeamManager;
    engine::Ref<FTUEMask> ftueMaskOpenLeaderboard;
    engine::Ref<FTUEMask> ftueMaskPlay;

    // Count badges. The team, cloth and missions badges are the ones found among their buttons' children.
    engine::Ref<Badge> badgeShopNotification;
    engine::Ref<Badge> badgePlayNotification;

    // Test builds only.
    engine::Ref<engine::SceneObject> panelDebugButtons;
    engine::Ref<GameEngineMenu> menuDebugCards;
    engine::Ref<GameEngineMenu> menuDebugPacks;
    // The panel's buttons that open the image-loading and the tab test screens.
    engine::Ref<ButtonDebug> buttonDebugImages;
    engine::Ref<ButtonDebug> buttonDebugTabs;

    // The two-button dialog that introduces the community challenges.
    const engine::Template* dialogCommunityChallengesIntroduction = nullptr;

    void Awake() override;
    // The screen's life cycle, in slot order.
    void EnableNavigation() override;
    // Without the content that comes after the tutorial the hub opens the download screen instead, which
    // comes back here once the content is there; before the first match it goes straight to match-making.
    void OnMenuOpening() override;
    void OnReloginRequested() override;
    void OnMenuClosing() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuPoped(GameEngineMenu* popedMenu) override;

    // The popup queue: one run, and whether a run may show anything now.
    void HandlePossiblePopups();
    bool CanShowPossiblePopups() const;
    // The queue's steps, each telling whether it showed something.
    bool ShowRankUpPopup();
    bool RedeemSkippedCardPacks();
    bool ShowPromotion(PromotionImpression promotionImpression);
    bool ShowFacebookLogin();
    bool ShowPiggyBankLastChance();
    bool IntroduceCommunityChallenges();
    void ShowCommunityMissions();
    void ShowFacebookPopup(bool userInitiated);
    // Queues a level-up popup for every rank-up pack whose popup was never shown.
    void AddDiscardedRankUpPopUps();

    // Followed while the hub is open.
    void OnRankChanged(int previousRank);
    void OnCardPacksChanged(const std::string& uid);
    void OnCardsRedeemed(const std::string& uid);
    void OnPlayerLogin();
    void OnSessionStarted();
    void OnShopUpdated();
    void OnPromotionReady();
    void OnMissionsUpdated();
    void OnChallengesUpdated();

    // Which feature buttons show and, when allowed, which hint mask opens.
    void CheckFTUE(bool allowOpen);
    bool IsAnyFTUEActive() const;

    // Count badges: one digit, "9+" above nine, hidden at zero.
    void UpdateTeams();
    void UpdateCloth();
    void UpdateMissions();
    void UpdateShopNotification();
    void UpdatePlayNotification();
    void UpdateBadge();
    void UpdateFacebookLogin();
    void UpdateFacebookPrize();
    // More than one game played.
    static bool CanEditCloth();

    // The line-up player in the preview, changed by swiping.
    void UpdatePreviewPlayer();
    void OnChangeCharacter(GameEngineSwipe::DraggedDirection direction);

    // The piggy-bank model and its redeem button.
    void EnablePigOnConditions();
    void UpdatePigWeight();

    // Buttons.
    // After the first match the game-mode carousel; before it straight to match-making, which then does
    // not lead back here.
    void OnPlayClicked();
    void OnTeamClicked();
    void OnKitsClicked();
    void OnPreviewClicked();
    void OnMissionsClicked();
    void OnShopClicked();
    void OnLeaderboardClicked();
    void OnTournamentClicked();
    void OnProgressiveRewardsClicked();
    void OnSeasonPassClicked();
    void OnOptionsClicked();
    void OnFacebookLoginClicked();
    void OnPiggyClicked();
    // A filled victory-pack slot was tapped.
    void OnVictoryPackOpenClicked(const VictoryCardPack& cardPack);
    // An empty victory-pack slot was tapped.
    void OnCardPacksHideSpeechBubbles();
    void OnDebugAnimationsClicked();
    void OnDebugDesignCardsClicked();
    void OnDebugDesignPacksClicked();
    // The back key: asks whether to quit the game.
    void OnBackClicked();

private:
    void Subscribe();
    void Unsubscribe();
    void UpdateDebugElements();
    bool RunRequestAction();
    bool ShowLeagueResults();
    // The preview's and the pig's raw images show what their render volumes draw.
    void ShowRenderTextures();
    void HideFTUEMasks();
    void ShowMask(FTUEMask* mask);
    void ShowTeamAndMissions(bool canShowMissions);
    void ShowEquipment();
    // Pushes the shop and brings a tab to the front as it opens (or only once it is opened).
    void OpenShopOn(int tab, bool animated, bool onceOpened);
    void Log(const std::string& decision);

    std::string lastDecision_;
};

}  // namespace courtrover
