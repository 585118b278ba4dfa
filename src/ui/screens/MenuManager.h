#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "shop/CardPack.h"
#include "shop/RequestAction.h"
#include "shop/screens/DialogConfirmPurchase.h"
#include "ui/GameEngineMenuManager.h"

namespace engine {
class SceneObject;
struct Template;
}  // namespace engine

namespace playfab {
struct StoreItem;
}

namespace courtrover {

class Avatar;
class Dialog;
class GameEngineSpinnerCanvas;
class MenuAnimations;
class MenuCloth;
class MenuDownload;
class MenuGameMode;
class MenuLoading;
class MenuMain;
class MenuMatch;
class MenuMatchResult;
class MenuSeason;
class MenuStadium;
class MenuTeam;
class PopupTeamEdit;
class MenuTournamentGrid;
class MenuTournaments;
class MenuTrophy;
class MenuWinStreak;
class MissionProgressReminder;
class PopUpLevelUp;
class PopupAdsConsent;
class PopupAvatar;
class PopupCardPack;
class PopupCardPackDetails;
class PopupFacebook;
class PopupLeaderboard;
class PopupMissions;
class PopupOptions;
class PopupPackOpen;
class PopupPiggyBankLastChance;
class PopupPiggyBankPoints;
class PopupPiggyExplode;
class PopupProfile;
class PopupProgressiveRewards;
class PopupPromotion;
class PopupRate;
class PopupReportPlayer;
class PopupRewardAchievement;
class PopupRewardLeague;
class PopupShop;
class PopupStaminaEmpty;
struct ShopItem;
struct InsufficientFunds;
struct Promotion;
struct RankEvaluation;
struct Tournament;
enum class PromotionContext : int32_t;
enum class PromotionImpression : int32_t;

// The game's menu manager, the scene object "MenuManager" of the menu scene: the directory of its screens,
// the factory of generic dialogs, the quit dialog, a scene-wide spinner, one pending request of server data,
// and shortcuts to the most used popups. The navigation, the count of first-time hints and the download
// menu are the toolkit's manager's.
class MenuManager : public GameEngineMenuManager {
public:
    using DialogCallback = std::function<void(courtrover::Dialog&)>;

    // The screens of the menu scene, set with the scene.
    engine::Ref<courtrover::MenuMain> MenuMain;
    engine::Ref<courtrover::MenuAnimations> MenuAnimations;
    engine::Ref<courtrover::MenuStadium> MenuStadium;
    engine::Ref<courtrover::MenuCloth> MenuCloth;
    engine::Ref<courtrover::MenuTeam> MenuTeam;
    engine::Ref<courtrover::PopupTeamEdit> PopupTeamEdit;
    engine::Ref<courtrover::MenuGameMode> MenuGameMode;
    engine::Ref<courtrover::MenuMatch> MenuMatch;
    engine::Ref<courtrover::MenuMatchResult> MenuMatchResult;
    engine::Ref<courtrover::MenuTournaments> MenuTournaments;
    engine::Ref<courtrover::MenuTournamentGrid> MenuTournamentGrid;
    engine::Ref<courtrover::MenuLoading> MenuLoading;
    engine::Ref<courtrover::MenuTrophy> MenuTrophy;
    engine::Ref<courtrover::MenuSeason> MenuSeason;
    engine::Ref<courtrover::MenuDownload> MenuDownload;
    engine::Ref<courtrover::MenuWinStreak> MenuWinStreak;
    engine::Ref<courtrover::PopupShop> PopupShop;
    engine::Ref<courtrover::PopupProfile> PopupProfile;
    engine::Ref<courtrover::PopupLeaderboard> PopupLeaderboard;
    engine::Ref<courtrover::PopupPackOpen> PopupPackOpen;
    engine::Ref<courtrover::PopUpLevelUp> PopupLevelUp;
    engine::Ref<courtrover::PopupPiggyExplode> PopupPiggyExplode;
    engine::Ref<courtrover::PopupProgressiveRewards> PopupProgressiveRewards;
    engine::Ref<courtrover::PopupRewardAchievement> PopupRewardAchievement;
    engine::Ref<courtrover::PopupRewardLeague> PopupRewardLeague;
    engine::Ref<courtrover::PopupCardPack> PopupCardPack;
    engine::Ref<courtrover::PopupOptions> PopupOptions;
    engine::Ref<courtrover::PopupPiggyBankLastChance> PopupPiggyLastChance;
    engine::Ref<courtrover::PopupPiggyBankPoints> PopupPiggyBankPoints;
    engine::Ref<courtrover::PopupRate> PopupRate;
    engine::Ref<courtrover::PopupFacebook> PopupFacebook;
    engine::Ref<courtrover::PopupAdsConsent> PopupAdsConsent;
    engine::Ref<courtrover::PopupPromotion> PopupPromotion;
    engine::Ref<courtrover::PopupAvatar> PopupAvatar;
    engine::Ref<courtrover::PopupMissions> PopupMissions;
    engine::Ref<courtrover::PopupStaminaEmpty> PopupStaminaEmpty;
    engine::Ref<courtrover::PopupReportPlayer> PopupReportPlayer;
    engine::Ref<courtrover::PopupCardPackDetails> PopupCardPackDetails;

    // Dialog templates: the generic one, the single-button one and the purchase confirmation (which carries
    // a DialogConfirmPurchase).
    const engine::Template* Dialog = nullptr;
    const engine::Template* DialogSingleClose = nullptr;
    const engine::Template* DialogConfirmPurchaseTemplate = nullptr;
    engine::Ref<courtrover::MissionProgressReminder> MissionProgressReminder;
    // Hidden when the manager is made.
    engine::Ref<GameEngineSpinnerCanvas> SpinnerCanvas;
    bool _isQuitDialogOpen = false;
    // The done callback of the last dialog made by a single-callback operation.
    std::function<void()> _onDialogDone;

    static constexpr const char* kMatchMenusDebugEvent = "player_match_menus_debug";

    // The global spinner's canvas sorts above every screen and popup.
    static constexpr int kSpinnerCanvasSortingOrder = 30000;

    // Adds the game's menu manager to that object, with its global spinner made from the shared spinner
    // template, under the object and hidden. The menu scene's and every stadium's manager are made so.
    static MenuManager& AddTo(engine::SceneObject& owner);

    void Awake() override;

    // The scene's menu manager when it is the game's: the newest manager made, none when that one is the
    // toolkit's plain manager or there is none.
    static MenuManager* Current() { return dynamic_cast<MenuManager*>(menuManager.Get()); }

    // The one pending request of server data; the main menu takes it, clears it and performs it.
    const std::optional<courtrover::RequestAction>& RequestAction() const { return requestAction_; }
    void SetRequestAction(std::optional<courtrover::RequestAction> value) {
        requestAction_ = std::move(value);
    }

    // The dialog factory. Each but NewDialog pushes a new copy of the template (the default one when none is
    // given) with no parameters; the dialog destroys itself when it is closed.
    courtrover::Dialog* NewDialog(const engine::Template* dialogTemplate);
    courtrover::Dialog* ShowDialog(const engine::Template* dialogTemplate);
    courtrover::Dialog* ShowDialog(const engine::Template* dialogTemplate, std::function<void()> done);
    courtrover::Dialog* ShowSingleCloseDialog(const engine::Template* dialogTemplate, const std::string& text,
                                              std::function<void()> done);
    courtrover::Dialog* ShowDialog(const engine::Template* dialogTemplate, const std::string& header,
                                   const std::string& text, const std::string& buttonText,
                                   std::function<void()> done);
    courtrover::Dialog* ShowDialog(const engine::Template* dialogTemplate, const std::string& header,
                                   const std::string& text, const std::string& buttonLeft,
                                   const std::string& buttonRight, DialogCallback onLeft,
                                   DialogCallback onRight);
    courtrover::Dialog* ShowDialog(const engine::Template* dialogTemplate, const std::string& header,
                                   const std::string& text, const std::string& buttonLeft,
                                   const std::string& buttonMiddle, const std::string& buttonRight,
                                   DialogCallback onLeft, DialogCallback onMiddle, DialogCallback onRight);
    courtrover::Dialog* ShowDialog(const engine::Template* dialogTemplate, DialogCallback onLeft,
                                   DialogCallback onRight);
    // Always the confirmation template; without one nothing opens.
    void ShowConfirmPurchaseDialog(DialogConfirmPurchase::ConfirmationType confirmationType,
                                   std::shared_ptr<const ShopItem> shopItem,
                                   std::shared_ptr<const playfab::StoreItem> storeItem,
                                   std::shared_ptr<const Avatar> avatar, std::function<void()> done);
    void OnDialogDone(courtrover::Dialog& dialog);

    // The back key on the start-up and loading screens: asks whether to close the game, once at a time.
    void OnAskQuit();

    // Opens the pack-opening popup when it is free, the device is online and a pack has content the client
    // can show; otherwise tells onFinished(false) at once. It never queues. Every pack keeps its kind.
    void ShowPopupPackOpen(CardPackList cardPacks, std::function<void(bool)> onFinished,
                           bool showOpenAnimation, float autoClickTime, bool allowMenuRequestInResult);
    template <std::derived_from<CardPack> T>
    void ShowPopupPackOpen(const std::vector<T>& cardPacks, std::function<void(bool)> onFinished,
                           bool showOpenAnimation, float autoClickTime, bool allowMenuRequestInResult) {
        ShowPopupPackOpen(KeepingKind(cardPacks), std::move(onFinished), showOpenAnimation, autoClickTime,
                          allowMenuRequestInResult);
    }
    template <std::derived_from<CardPack> T>
    void ShowPopupPackOpen(const T& cardPack, std::function<void(bool)> onFinished, bool showOpenAnimation,
                           float autoClickTime, bool allowMenuRequestInResult) {
        ShowPopupPackOpen(CardPackList{std::make_shared<T>(cardPack)}, std::move(onFinished),
                          showOpenAnimation, autoClickTime, allowMenuRequestInResult);
    }
    void ShowPopupRankUp(std::optional<RankEvaluation> rankEvaluation, bool limitRedeemToRank,
                         std::function<void()> onClosed);
    void ShowPopupPiggyExplode(std::function<void()> onClosed);
    void ShowPopupRewardAchievement(std::function<void()> onClosed);
    void ShowPopupRewardLeague(std::function<void()> onClosed);
    void ShowPromotion(const Promotion& promo, PromotionContext promotionContext,
                       PromotionImpression promotionImpression, std::function<void()> onClose);
    // Reuses the shop when it is the open current screen.
    void ShowInsufficientFunds(const InsufficientFunds& insufficientFunds, std::function<void()> onMenuClose);
    void ShowMatchScreen(const Tournament* tournament, bool setPrevious);

    // The scene-wide spinner. The time-out is not used: the canvas stays until hidden.
    void ShowSpinnerCanvas(std::optional<std::string> text, float delayShow, float timeout);
    void ShowSpinnerCanvasDelayed();
    void HideSpinnerCanvas();
    // From the show on, also while the spinner waits out its delay unseen (it already blocks the screens).
    bool IsSpinnerCanvasShown() const;

    bool IsSafeToOpenMenus(const GameEngineMenu* menuSource) const;
    bool HasPendingRequestAction(const GameEngineMenu* menu) const;

    // The diagnostic event of the match screens' navigation, when the title data asks for it; it never fails
    // towards its caller.
    static void WriteDebugMatchMenu(const std::string& menuName, const std::string& action,
                                    const std::string& callID);

private:
    courtrover::Dialog* PushNewDialog(const engine::Template* dialogTemplate,
                                      const engine::Template* fallback);
    // The single-callback forms: only the left button shows; it runs OnDialogDone, which runs done.
    courtrover::Dialog* PushDoneDialog(courtrover::Dialog* dialog, std::function<void()> done);
    // The forms with a callback per button: without the middle button it is hidden and the back key acts as
    // the left button, with it as the middle one.
    courtrover::Dialog* PushButtonsDialog(courtrover::Dialog* dialog, bool middle, DialogCallback onLeft,
                                          DialogCallback onMiddle, DialogCallback onRight);
    void PushWithOnClosed(GameEngineMenu* menu, std::function<void()> onClosed);

    std::optional<courtrover::RequestAction> requestAction_;
};

}  // namespace courtrover
