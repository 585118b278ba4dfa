/*
 * Runs the hub screen's life cycle and the queue that decides which popup comes up over it.
 * OnMenuOpening may send the player on to the download screen or the first match. Otherwise it
 * prepares the saved preview index and the logo, OnMenuOpen fills the panels, subscribes to
 * account, shop and goal events and starts the timer, and OnMenuClosing undoes the subscriptions
 * and the timer. HandlePossiblePopups first asks CanShowPossiblePopups, then tries its steps in
 * order until one reports true. The steps keep almost no state here: they ask the managers anew on
 * each run, so a step that finds nothing simply lets the next one try.
 */
#include "main_screens/screens/MenuMain.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEngineConnectivity.h"
#include "account/PlayerAccount.h"
#include "collection/PiggyBankManager.h"
#include "collection/Promotion.h"
#include "collection/PromotionContext.h"
#include "collection/PromotionImpression.h"
#include "collection/PromotionManager.h"
#include "collection/RenderVolumePig.h"
#include "collection/screens/PopupPiggyBankLastChance.h"
#include "competition/LeagueManager.h"
#include "competition/RankManager.h"
#include "competition/SeasonsManager.h"
#include "competition/TournamentsManager.h"
#include "competition/WinStreakManager.h"
#include "competition/screens/MenuSeason.h"
#include "competition/screens/PanelSeasonBadge.h"
#include "competition/screens/PopUpLevelUp.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/JsonMapping.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/GameEngineAddressableAssetPacks.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "goals/CommunityChallengesManager.h"
#include "goals/MissionsManager.h"
#include "goals/screens/PopupLeaderboard.h"
#include "goals/screens/PopupMissions.h"
#include "main_screens/AchievementsManager.h"
#include "main_screens/MenuMainSeasonPremiumBanner.h"
#include "main_screens/screens/MenuDownload.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMainHelpers.h"
#include "main_screens/screens/PanelUser.h"
#include "match/TeamManager.h"
#include "match_presentation/FTUEMask.h"
#include "match_presentation/RenderVolumePlayer.h"
#include "match_presentation/TeamLogo.h"
#include "match_screens/screens/MenuMatch.h"
#include "services/FacebookLogin.h"
#include "services/GameEngineServices.h"
#include "services/screens/PopupFacebook.h"
#include "shop/ShopManager.h"
#include "shop/ShopPurchasesManager.h"
#include "shop/screens/PanelProgressiveRewards.h"
#include "shop/screens/PanelPromotionBadge.h"
#include "shop/screens/PanelVictoryPacks.h"
#include "shop/screens/PopupCardPack.h"
#include "shop/screens/PopupProgressiveRewards.h"
#include "shop/screens/PopupShop.h"
#include "ui/Dialog.h"
#include "ui/RenderVolumeImage.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

using namespace mainmenu;

namespace {

// Animator bool that tells the header whether to fade in; OnMenuOpening checks that the animator
// has it before setting it.
constexpr const char* kHeaderFadeIn = "HeaderFadeIn";

// The sources of unopened card packs, in the order the queue offers them.
CardPackList FirstUnopenedCardPacks() {
    // The array order is the priority. The entries are callables, so a manager further down is not
    // asked at all once an earlier one has packs.
    const std::function<CardPackList()> sources[] = {
        [] { return Packs(Service<RankManager>(), [](RankManager& m) { return m.GetCardPacks(); }); },
        [] {
            return Packs(Service<TournamentsManager>(),
                         [](TournamentsManager& m) { return m.GetCardPacks(); });
        },
        [] {
            return Packs(Service<MissionsManager>(),
                         [](MissionsManager& m) { return m.GetCardPacks(MissionsPackType::All); });
        },
        [] {
            // This getter returns an optional; value_or turns "no value" into an empty list, so
            // the loop below treats it like a source without packs.
            return Packs(Service<AchievementsManager>(), [](AchievementsManager& m) {
                return m.GetPackOpenCardPacks().value_or(std::vector<CardPack>{});
            });
        },
        [] {
            return Packs(Service<ShopPurchasesManager>(),
                         [](ShopPurchasesManager& m) { return m.GetCardPacks(); });
        },
        [] { return Packs(Service<SeasonsManager>(), [](SeasonsManager& m) { return m.GetCardPacks(); }); },
        [] {
            return Packs(Service<WinStreakManager>(), [](WinStreakManager& m) { return m.GetCardPacks(); });
        },
        [] {
            return Packs(Service<CommunityChallengesManager>(),
                         [](CommunityChallengesManager& m) { return m.GetCardPacks(); });
        },
        [] {
            return Packs(Service<PiggyBankManager>(), [](PiggyBankManager& m) { return m.GetCardPacks(); });
        },
    };
    // Packs of different sources are not merged. With packs waiting in both missions and the shop,
    // this returns the missions' list, and the shop's turn comes in a later run, once the sources
    // before it are empty.
    for (const auto& source : sources) {
        CardPackList packs = source();
        if (!packs.empty()) return packs;
    }
    return {};
}

}  // namespace

// Binds the name to the call before anything schedules it: OnMenuOpen's InvokeRepeating and
// OnMenuClosing's CancelInvoke refer to the queue by this name alone.
void MenuMain::Awake() {
    Menu::Awake();
    BindInvoke(kHandlePossiblePopups, [this] { HandlePossiblePopups(); });
}

// Checks the piggy bank again whenever navigation is enabled, because its eligibility may have
// changed since the model was last shown or hidden.
void MenuMain::EnableNavigation() {
    Menu::EnableNavigation();
    EnablePigOnConditions();
}

// The steps at the top run on every opening. The two early returns further down leave for another
// screen, so the swipe handler, preview index and logo are set up only when the hub really stays.
void MenuMain::OnMenuOpening() {
    Menu::OnMenuOpening();
    if (auto* services = Service<GameEngineServices>()) services->CheckRateConditions();
    if (auto* challenges = Service<CommunityChallengesManager>()) challenges->MonitorChallenges();
    // A mask left active from an earlier visit would make IsAnyFTUEActive true and hold back the
    // popup queue. CheckFTUE only turns masks on, so they are cleared here.
    HideFTUEMasks();
    if (panelDebugButtons) panelDebugButtons->SetActive(DebugMenus());
    // Being back at the hub ends a tournament run or win streak as the current context, even if
    // one of the redirects below follows.
    if (auto* tournaments = Service<TournamentsManager>()) tournaments->ResetRunningTournament();
    if (auto* winStreak = Service<WinStreakManager>()) winStreak->IsWinStreakActive = false;

    MenuManager* manager = MenuManager::Current();
    const GameEngineAddressableAssetPacks* packs = Service<GameEngineAddressableAssetPacks>();
    // A missing asset-pack service counts as content present. If the flag is false the function
    // returns even when there is no manager to show the download screen, so nothing below runs
    // without the content.
    if (packs && !packs->downloadedAfterTutorialContent) {
        if (manager && manager->MenuDownload) manager->ShowMenu(manager->MenuDownload.Get());
        return;
    }
    // The header fades in only on arrival from the loading screen. The false case has to be
    // written too, because an animator bool keeps its last value between visits.
    if (_animator && _animator->HasParameter(kHeaderFadeIn))
        _animator->SetBool(kHeaderFadeIn,
                           manager && fromMenu && fromMenu.Get() == manager->MenuLoading.Get());
    // Until the first match is done the hub is only a stop on the way. The tutorial flag is set
    // before the match screen is shown, so that it is in place when the screen starts.
    if (!StepDone("FirstMatch")) {
        if (manager && manager->MenuMatch) {
            manager->MenuMatch->fromTutorialScene = true;
            manager->ShowMatchScreen(nullptr, false);
        }
        return;
    }
    // Passing false sorts out the buttons without opening a hint mask; OnMenuOpen repeats the call
    // with true once the screen is open.
    CheckFTUE(false);
    // The swipe component keeps this handler beyond the call, so it holds a Ref and tests it
    // instead of relying on this.
    if (characterSwipe)
        characterSwipe->onSwipped = [self =
                                         engine::Ref<MenuMain>(this)](GameEngineSwipe::DraggedDirection d) {
            if (self) self->OnChangeCharacter(d);
        };
    GameProfile* profile = Service<GameProfile>();
    const GameEngineStorage* storage = Service<GameEngineStorage>();
    // The saved index is taken as it is, 0 if none was saved. It may be out of range for the
    // present line-up; UpdatePreviewPlayer, called from OnMenuOpen, brings it back into range.
    if (profile) profile->previewPlayerIndex = storage ? storage->plist.getInt(kPlayerPreviewIndexKey, 0) : 0;
    const TeamManager* teams = Service<TeamManager>();
    if (imageLogo && teams && teams->teamOwn)
        LoadTeamLogo(imageLogo->Owner().GetComponent<GameEngineAddressableImage>(), teams->teamOwn.get());
}

// A new login goes through the loading screen rather than being handled in place.
void MenuMain::OnReloginRequested() {
    Menu::OnReloginRequested();
    MenuManager* manager = MenuManager::Current();
    if (manager && manager->MenuLoading) manager->ShowMenu(manager->MenuLoading.Get());
}

// Counterpart of OnMenuOpening and OnMenuOpen: whatever they start that goes on by itself has to
// be stopped here, or it would keep working on a closed screen. StopUpdating is also called on the
// rewards panel when it was never started because rewards are unsupported.
void MenuMain::OnMenuClosing() {
    Menu::OnMenuClosing();
    CancelInvoke(kHandlePossiblePopups);
    Unsubscribe();
    if (auto* challenges = Service<CommunityChallengesManager>()) challenges->StopMonitorChallenges(true);
    if (panelProgressiveRewards) panelProgressiveRewards->StopUpdating();
    if (panelPromotionBadge) panelPromotionBadge->StopUpdating();
}

// Fills the panels and badges from the managers' current state, then subscribes, so later changes
// arrive as events. The timer is started last, when the whole screen is up to date.
void MenuMain::OnMenuOpen() {
    Menu::OnMenuOpen();
    if (auto* promotions = Service<PromotionManager>()) promotions->LoadResources();
    SetShown(buttonDebugGiveVictoryPack, DebugCards());
    ShowRenderTextures();
    UpdatePreviewPlayer();

    if (panelVictoryPacks) panelVictoryPacks->UpdateSlots();
    if (panelSeasonBadge) panelSeasonBadge->UpdateSeasonBadge();
    if (panelProgressiveRewards) {
        // Support is asked on each opening, and an unsupported panel is hidden and never starts
        // its updates.
        const bool supported = PopupProgressiveRewards::IsSupported();
        panelProgressiveRewards->Owner().SetActive(supported);
        if (supported) panelProgressiveRewards->StartUpdating();
    }
    if (panelPromotionBadge) panelPromotionBadge->StartUpdating();

    UpdateTeams();
    UpdateCloth();
    UpdateBadge();
    UpdateMissions();
    Subscribe();

    // Must come after UpdateCloth above: CheckFTUE hides the feature buttons first and shows again
    // only those the player has reached. In the other order, UpdateCloth could bring back the
    // cloth button too early.
    CheckFTUE(true);
    // Queued before the first run from OnMenuOpened, so that a level-up popup comes ahead of the
    // card packs of the same rank, as the queue's order intends.
    AddDiscardedRankUpPopUps();
    UpdateFacebookLogin();
    UpdateShopNotification();
    UpdatePlayNotification();
    // Comes after UpdateFacebookLogin, which may have shown the button: without a reward to offer,
    // this hides it again.
    UpdateFacebookPrize();
    // A tap on the badge reports a Click impression, where the queue reports Auto. The handler
    // captures nothing and looks up the manager when it is called, so it does not depend on this
    // screen.
    if (panelPromotionBadge)
        panelPromotionBadge->onShowPromotion = [](const Promotion& promotion) {
            Click();
            if (MenuManager* manager = MenuManager::Current())
                manager->ShowPromotion(promotion, PromotionContext::MainMenu, PromotionImpression::Click, {});
        };

    if (panelVictoryPacks) panelVictoryPacks->PlayAppearAnimation();
    EnablePigOnConditions();
    // With the period as both delay and interval, runs come about 3, 6 and 9 seconds after
    // opening. OnMenuOpened makes the earlier first run itself.
    InvokeRepeating(kHandlePossiblePopups, kPopupQueuePeriod, kPopupQueuePeriod);
}

// With a hint mask up, the function ends after the log line, so the league refresh, the immediate
// queue run and the server version check are skipped for this opening.
void MenuMain::OnMenuOpened() {
    Menu::OnMenuOpened();
    engine::Log::Info("MenuMain: opened");
    if (IsAnyFTUEActive()) return;
    // Each answer runs the queue again, and so may the run below in the same frame when both answer at
    // once: every step of the queue holds while what it started is still on its way.
    if (auto* league = LeagueManager::Instance()) {
        // The league's answers can come after the hub has gone, so the callback tests its Ref. If
        // the hub is merely closed or covered, CanShowPossiblePopups stops the run.
        const auto runQueue = [self = engine::Ref<MenuMain>(this)] {
            if (self) self->HandlePossiblePopups();
        };
        league->UpdateLastLeaderboardResults(runQueue, false);
        league->UpdateLeague("MenuMain", runQueue, false, 0);
    }
    // Does not wait for the league: pending purchases or a level-up can show at once, and results
    // that arrive later start a run of their own.
    HandlePossiblePopups();
    if (auto* connectivity = Service<GameEngineConnectivity>()) connectivity->CheckServerVersion();
    UpdatePigWeight();
}

// A popup may have finished a first-time step, spent packs or signed the player in, so buttons and
// badges are worked out again before the queue gets its chance to show the next one.
void MenuMain::OnMenuPoped(GameEngineMenu* popedMenu) {
    Menu::OnMenuPoped(popedMenu);
    if (panelUser) panelUser->UpdateDebugOptions();
    UpdateDebugElements();
    CheckFTUE(true);
    UpdateBadge();
    UpdateFacebookLogin();
    UpdateShopNotification();
    UpdatePlayNotification();
    if (menuPremiumSeasonBanner) menuPremiumSeasonBanner->SetMenuHeaderBackground();

    // The level-up popup and the card-pack popup that goes on to open its pack lead to more on screen:
    // the queue waits for the next timed run.
    const MenuManager* manager = MenuManager::Current();
    // A null popedMenu skips this test, and dynamic_cast turns it into null in the next one, so it
    // ends in a normal queue run.
    if (popedMenu && manager && popedMenu == manager->PopupLevelUp.Get()) return;
    // Only a card-pack popup that is about to open its pack holds the queue back; one that was
    // simply dismissed goes on to the run below.
    if (const auto* cardPack = dynamic_cast<const PopupCardPack*>(popedMenu);
        cardPack && cardPack->opensCardPack)
        return;
    UpdatePigWeight();
    HandlePossiblePopups();
}

// The handlers capture a bare this and are registered under it as key. An event added here
// therefore needs its line in Unsubscribe, or it could call into a hub that no longer exists.
void MenuMain::Subscribe() {
    PlayerAccount::onRankChanged.Subscribe(this,
                                           [this](int32_t previousRank) { OnRankChanged(previousRank); });
    PlayerAccount::onCardPacksChanged.Subscribe(this,
                                                [this](const std::string& uid) { OnCardPacksChanged(uid); });
    PlayerAccount::onCardsRedeemed.Subscribe(this, [this](const std::string& uid) { OnCardsRedeemed(uid); });
    PlayerAccount::onPlayerLogin.Subscribe(this, [this] { OnPlayerLogin(); });
    PlayerAccount::onSessionStarted.Subscribe(this, [this] { OnSessionStarted(); });
    ShopManager::onShopUpdated.Subscribe(this, [this] { OnShopUpdated(); });
    PromotionManager::onPromotionReady.Subscribe(this, [this] { OnPromotionReady(); });
    MissionsManager::onMissionsUpdated.Subscribe(this, [this] { OnMissionsUpdated(); });
    CommunityChallengesManager::onChallengesUpdated.Subscribe(this, [this] { OnChallengesUpdated(); });
}

// Removes by owner, so it needs no handler handles and also covers a closing where OnMenuOpen
// never got as far as Subscribe.
void MenuMain::Unsubscribe() {
    PlayerAccount::onRankChanged.UnsubscribeAll(this);
    PlayerAccount::onCardPacksChanged.UnsubscribeAll(this);
    PlayerAccount::onCardsRedeemed.UnsubscribeAll(this);
    PlayerAccount::onPlayerLogin.UnsubscribeAll(this);
    PlayerAccount::onSessionStarted.UnsubscribeAll(this);
    ShopManager::onShopUpdated.UnsubscribeAll(this);
    PromotionManager::onPromotionReady.UnsubscribeAll(this);
    MissionsManager::onMissionsUpdated.UnsubscribeAll(this);
    CommunityChallengesManager::onChallengesUpdated.UnsubscribeAll(this);
}

void MenuMain::ShowRenderTextures() {
    ShowVolumeIn(renderVolume.Get(), rawImage);
    ShowVolumeIn(renderVolumePig.Get(), rawImagePig);
}

// The gate in front of every automatic popup. It has no side effects, so OnPromotionReady can use
// it as well.
bool MenuMain::CanShowPossiblePopups() const {
    // Both states are accepted because the queue can be started by an event between OnMenuOpen and
    // OnMenuOpened.
    if (menuState != MenuState::Open && menuState != MenuState::Opened) return false;
    const GameEngineMenuManager* manager = GameEngineMenuManager::menuManager.Get();
    // While a popup lies over the hub it is not the top level, which is what keeps automatic
    // popups from stacking up.
    if (!manager || !manager->IsTopLevelAndOpen(this)) return false;
    const PlayerAccount* account = Service<PlayerAccount>();
    if (!account || !account->IsUserLoggedIn() || account->LoginTimeExpired()) return false;
    if (!Online()) return false;
    // A spinner means an answer is awaited, as in IntroduceCommunityChallenges; a mask means the
    // player is being led to one button, and a popup would cover it.
    return !anySpinnerActive() && !IsAnyFTUEActive();
}

// A step that returns true ends the run, so the order of these lines is the order of importance.
// Moving one changes which popup wins when several are due: with a level-up and a promotion both
// waiting, the level-up shows now and the promotion in a later run.
void MenuMain::HandlePossiblePopups() {
    if (!CanShowPossiblePopups()) return;
    if (RunRequestAction()) return;
    // The account is used without a null check because CanShowPossiblePopups has just returned
    // false for a missing one.
    if (Service<PlayerAccount>()->ProcessPendingPurchases(this)) return Log("pending purchases");
    if (ShowLeagueResults()) return Log("league results");
    if (ShowRankUpPopup()) return Log("level-up popup");
    if (RedeemSkippedCardPacks()) return Log("unopened card packs");
    if (ShowPromotion(PromotionImpression::Auto)) return Log("promotion");
    if (ShowFacebookLogin()) return Log("social login offer");
    if (ShowPiggyBankLastChance()) return Log("piggy bank's last chance");
    if (IntroduceCommunityChallenges()) return Log("community challenges introduction");
    auto* services = Service<GameEngineServices>();
    // The rate box is the last resort, asked for only when no other step had anything to show.
    Log(services && services->ShowRateBoxOnConditions() ? "rate box" : "nothing");
}

// Writes a decision only when it differs from the last one, since the timer would otherwise repeat
// the same line every few seconds. The runs "nothing", "nothing", "promotion", "nothing" give
// three lines. lastDecision_ starts empty, so the first decision is written.
void MenuMain::Log(const std::string& decision) {
    if (decision == lastDecision_) return;
    lastDecision_ = decision;
    engine::Log::Info("MenuMain: popup queue shows " + decision);
}

// Carries out a navigation request left with the manager. True means that the run is used up;
// false lets the queue go on to its ordinary steps.
bool MenuMain::RunRequestAction() {
    MenuManager* manager = MenuManager::Current();
    if (!manager || !manager->RequestAction()) return false;
    // Copied before the next line clears it. Clearing comes first whatever the outcome, so a
    // request that is unknown or cannot be met is dropped instead of being tried again in the next
    // run.
    const RequestAction action = *manager->RequestAction();
    manager->SetRequestAction(std::nullopt);
    // "Nothing" still counts as handled: no popup follows in this run.
    if (action.Action == "Nothing") return true;
    if (action.Action != "MenuNavigation") return false;
    const auto menu = action.Parameters.find("Menu");
    if (menu == action.Parameters.end()) return false;
    const std::string& target = menu->second;
    if (target == "RewardedVideos") {
        OpenShopOn(static_cast<int>(PopupShop::Tab::ProgressiveRewards), false, true);
        return true;
    }
    if (target == "CommunityMissions") {
        const auto* challenges = Service<CommunityChallengesManager>();
        // With no active challenge there is nothing to show, so the queue carries on as if no
        // request had been made. The piggy-bank target below works the same way.
        if (!challenges || !challenges->HasActiveChallenge()) return false;
        ShowCommunityMissions();
        return true;
    }
    if (target == "PiggyBank") {
        const auto* piggyBank = Service<PiggyBankManager>();
        if (!piggyBank || !piggyBank->IsEligible()) return false;
        OpenShopOn(static_cast<int>(PopupShop::Tab::PiggyBank), true, true);
        return true;
    }
    if (target != "MenuSeason") return false;
    if (MenuSeason* season = manager->MenuSeason.Get()) {
        auto parameters = std::make_shared<MenuParameters>();
        // Only the presence of the key matters, its value is not read. The purchase waits for
        // onOpened so that it starts over a season screen that is already up, and the Ref is
        // tested again when the purchase reports back.
        if (action.Parameters.find("PurchasePremium") != action.Parameters.end())
            parameters->onOpened = [ref = engine::Ref<MenuSeason>(season)] {
                if (ref)
                    ref->PurchasePremium([ref] {
                        if (ref) ref->OnPurchase();
                    });
            };
        manager->ShowMenu(season, parameters);
    }
    return true;
}

// Players below rank 2 never see this popup. From there on, waiting results or a rise in the
// league are each enough.
bool MenuMain::ShowLeagueResults() {
    const auto* league = Service<LeagueManager>();
    MenuManager* manager = MenuManager::Current();
    if (!league || !manager || !manager->PopupLeaderboard || Rank() < 2) return false;
    if (!league->ShouldShowAnyResults() && !league->DidRankUpInLeague()) return false;
    manager->PushMenu(manager->PopupLeaderboard.Get());
    return true;
}

bool MenuMain::ShowRankUpPopup() {
    auto* ranks = Service<RankManager>();
    MenuManager* manager = MenuManager::Current();
    if (!ranks || !manager || ranks->rankEvaluationsToHandle.empty()) return false;
    // A copy, because the next line removes the entry that front() refers to. It is removed before
    // the popup is shown, so the next run cannot show the same level-up again. Two waiting entries
    // take two runs.
    const RankEvaluation evaluation = ranks->rankEvaluationsToHandle.front();
    ranks->RemoveRankEvaluationToHandle(evaluation);
    manager->ShowPopupRankUp(evaluation, true, [] {});
    return true;
}

// Offers packs that were earned or bought but not opened, if the settings allow it. The login and
// connection tests repeat those of the queue because this method is public and can be called
// without it.
bool MenuMain::RedeemSkippedCardPacks() {
    const GameSettings* settings = Settings();
    const PlayerAccount* account = Service<PlayerAccount>();
    MenuManager* manager = MenuManager::Current();
    if (!settings || !settings->RedeemSkippedCardPacksInMainMenu || !manager) return false;
    if (!account || !account->IsUserLoggedIn() || !Online()) return false;
    // Only one source's packs are handed over per run; the list is moved into the popup and is not
    // used here afterwards.
    if (CardPackList packs = FirstUnopenedCardPacks(); !packs.empty()) {
        manager->ShowPopupPackOpen(std::move(packs), {}, true, -1, true);
        return true;
    }
    // Reached only when no source has packs. A purchased piggy bank that is not yet redeemed has
    // none to give until its redeem is answered.
    const auto* piggyBank = Service<PiggyBankManager>();
    if (!piggyBank || !piggyBank->HasUnredeemedPurchase()) return false;
    // The redeem on its way brings the bank's packs: nothing else comes up before its answer.
    if (piggyBank->IsRedeeming()) return true;
    // Reached only when no redeem is under way, so a second one is not started on top of the
    // first. Returning true holds back the steps after this one.
    if (manager->PopupShop) manager->PopupShop->PiggyBankRedeem();
    return true;
}

// The impression tells how the promotion came up; both callers here pass Auto. The shared pointer
// keeps the promotion alive through the call even if the manager replaces its own.
bool MenuMain::ShowPromotion(PromotionImpression promotionImpression) {
    const auto* promotions = Service<PromotionManager>();
    MenuManager* manager = MenuManager::Current();
    const std::shared_ptr<Promotion> promotion = promotions ? promotions->GetAutoPopupPromotion() : nullptr;
    if (!promotion || !manager) return false;
    manager->ShowPromotion(*promotion, PromotionContext::MainMenu, promotionImpression, {});
    return true;
}

bool MenuMain::ShowFacebookLogin() {
    // The button's visibility carries the earlier decisions of UpdateFacebookLogin and
    // UpdateFacebookPrize: supported platform, not yet signed in, a reward to offer. The popup is
    // not offered when the button is hidden.
    if (!Shown(buttonFacebookLogin)) return false;
    const std::optional<FacebookLogin> login = FacebookLoginEntry();
    const PlayerAccount* account = Service<PlayerAccount>();
    if (!login || !account || !account->titleData) return false;
    // value_or returns a temporary, and binding it to a const reference keeps it alive to the end
    // of the function. Without a Facebook section the struct's defaults apply.
    const auto& rules = account->titleData->Facebook.value_or(PlayerAccountTitleDataFacebook{});
    // The limits themselves are enough: with 5 wins required, 4 since the last show is too few and
    // 5 passes. The rank test below counts in the same way.
    if (login->WonGamesSinceLastShow < rules.IncentivizedMinRequiredGamesWon) return false;
    if (Rank() < rules.IncentivizedMinRankRequiredForPopup || login->OmitIncentivizedPopup) return false;
    ShowFacebookPopup(false);
    return true;
}

// The queue passes false and the button true. Success and failure both refresh the button, since
// either answer may arrive after the account's state has changed.
void MenuMain::ShowFacebookPopup(bool userInitiated) {
    MenuManager* manager = MenuManager::Current();
    if (!manager || !manager->PopupFacebook) return;
    const engine::Ref<MenuMain> self(this);
    manager->PopupFacebook->ShowIncentivisedFacebookLogin(
        this,
        [self](const GameEnginePlayerAccountLoginResult&) {
            if (self) self->UpdateFacebookLogin();
        },
        [self](const GameEnginePlayerAccountError&) {
            if (self) self->UpdateFacebookLogin();
        },
        userInitiated);
}

bool MenuMain::ShowPiggyBankLastChance() {
    const auto* piggyBank = Service<PiggyBankManager>();
    MenuManager* manager = MenuManager::Current();
    if (!piggyBank || !manager || !manager->PopupPiggyLastChance) return false;
    if (!piggyBank->IsEligible() || !piggyBank->IsLastChance()) return false;
    manager->PushMenu(manager->PopupPiggyLastChance.Get());
    return true;
}

// Two things finish in an unknown order: the server's answer and the player's choice in the
// dialog. Whichever comes second opens the missions, and a spinner covers the wait if the player
// was first.
bool MenuMain::IntroduceCommunityChallenges() {
    auto* challenges = Service<CommunityChallengesManager>();
    MenuManager* manager = MenuManager::Current();
    if (!challenges || !manager || !challenges->NeedsFeatureIntroduction()) return false;
    struct Flags {
        bool serverAnswered = false;
        bool showWhenAnswered = false;
    };
    // Shared by the three callbacks, which run after this function has returned; the last one to
    // go frees the flags.
    auto flags = std::make_shared<Flags>();
    const engine::Ref<MenuMain> self(this);
    // If the player is still reading, this only notes the answer and the dialog opens the missions
    // later. If the player has already accepted, showWhenAnswered is set and the missions open
    // from here.
    challenges->SetFeatureIntroduced([self, flags] {
        flags->serverAnswered = true;
        if (!self) return;
        self->HideSpinner();
        if (flags->showWhenAnswered) self->ShowCommunityMissions();
    });
    // The hub's own template is optional; the manager's general dialog stands in for it.
    const engine::Template* dialog =
        dialogCommunityChallengesIntroduction ? dialogCommunityChallengesIntroduction : manager->Dialog;
    manager->ShowDialog(
        dialog,
        [self, flags](Dialog&) {
            if (!self) return;
            if (flags->serverAnswered) return self->ShowCommunityMissions();
            self->ShowSpinner(std::string(), 0);
            flags->showWhenAnswered = true;
        },
        [self, flags](Dialog&) {
            // The second choice does not open the missions, but an unanswered request still gets a
            // spinner. That closes the gate in CanShowPossiblePopups, so the introduction is not
            // offered twice while the answer is on its way.
            if (self && !flags->serverAnswered) self->ShowSpinner(std::string(), 0);
        });
    return true;
}

void MenuMain::ShowCommunityMissions() {
    MenuManager* manager = MenuManager::Current();
    if (!manager || !manager->PopupMissions) return;
    auto parameters = std::make_shared<MenuParameters>();
    // The tab is chosen while the popup is opening, before the player can see another one. The
    // callback receives the base type, hence the cast.
    parameters->onOpening = [](GameEngineMenu& menu) {
        if (auto* missions = dynamic_cast<PopupMissions*>(&menu))
            missions->SelectInitialTab(PopupMissions::kCommunityChallengesTab);
    };
    manager->PushMenu(manager->PopupMissions.Get(), parameters);
}

// Rebuilds the evaluation from the pack, which stores only the rank reached: a pack with
// PlayerRank 5 gives RankBefore 4 and RankAfter 5. OnMenuOpen calls this on every visit, so
// evaluations the manager already holds are left out.
void MenuMain::AddDiscardedRankUpPopUps() {
    auto* ranks = Service<RankManager>();
    if (!ranks || !ranks->HasCardPacks()) return;
    for (const RankUpCardPack& pack : ranks->GetCardPacks()) {
        const RankEvaluation evaluation{
            .RankBefore = pack.PlayerRank - 1, .RankAfter = pack.PlayerRank, .RankUp = true};
        if (!ranks->ContainsRankEvaluation(evaluation)) ranks->AddRankEvaluationToHandle(evaluation);
    }
}

// A new rank can affect nearly everything on the hub, so it reuses the other two handlers. Neither
// reads its uid, which is why an empty one will do.
void MenuMain::OnRankChanged(int /*previousRank*/) {
    EnablePigOnConditions();
    OnCardPacksChanged({});
    OnCardsRedeemed({});
}

void MenuMain::OnCardPacksChanged(const std::string& /*uid*/) {
    if (panelVictoryPacks) panelVictoryPacks->UpdateSlots();
}

// The uid is ignored because the badges are counted afresh from the managers rather than adjusted
// for one pack.
void MenuMain::OnCardsRedeemed(const std::string& /*uid*/) {
    UpdateTeams();
    UpdateCloth();
    UpdateBadge();
    UpdateMissions();
    UpdatePigWeight();
}

// The login may bring different data, so slots, badges and the preview player are all read again.
void MenuMain::OnPlayerLogin() {
    OnCardPacksChanged({});
    OnCardsRedeemed({});
    UpdatePreviewPlayer();
}

void MenuMain::OnSessionStarted() {
    HandlePossiblePopups();
}

void MenuMain::OnShopUpdated() {
    if (panelProgressiveRewards) panelProgressiveRewards->OnShopUpdated();
}

// Shows the promotion at once instead of waiting for the timer, so it passes over the queue's
// order but not its gate. If the gate is closed nothing is lost here: the queue asks for the
// promotion again in its own runs.
void MenuMain::OnPromotionReady() {
    if (CanShowPossiblePopups()) ShowPromotion(PromotionImpression::Auto);
}

void MenuMain::OnMissionsUpdated() {
    UpdateMissions();
}

// Challenges and missions share one badge, so both events lead to the same recount.
void MenuMain::OnChallengesUpdated() {
    UpdateMissions();
}

void MenuMain::UpdateDebugElements() {
    if (panelDebugButtons) panelDebugButtons->SetActive(DebugMenus());
    SetShown(buttonDebugGiveVictoryPack, DebugCards());
}

// The tab travels as an int so that the header need not know PopupShop; it is cast back inside the
// callback. Exactly one of the two hooks receives the callback: onOpened when onceOpened is true,
// so an animated change of tab can be seen, otherwise onOpen.
void MenuMain::OpenShopOn(int tab, bool animated, bool onceOpened) {
    MenuManager* manager = MenuManager::Current();
    if (!manager || !manager->PopupShop) return;
    auto parameters = std::make_shared<MenuParameters>();
    auto select = [shop = engine::Ref<PopupShop>(manager->PopupShop), tab, animated] {
        if (shop) shop->Select(static_cast<PopupShop::Tab>(tab), animated);
    };
    (onceOpened ? parameters->onOpened : parameters->onOpen) = std::move(select);
    manager->PushMenu(manager->PopupShop.Get(), parameters);
}

}  // namespace courtrover
