/*
 * Runs the season pass screen from the playing season, the player's joined season and his season
 * points. Opening builds one node per reward step, and UpdateSeason then brings nodes, bars, skip
 * panel and purchase offer to the current rank. Popups go through Push, whose closing calls
 * UpdateSeason again, so whatever changed meanwhile shows at once. A repeating timer watches the
 * season's end while the screen is open. Skipping and collecting ask the back end and refresh the
 * screen from the callbacks.
 */
#include "competition/screens/MenuSeason.h"

#include <algorithm>
#include <memory>
#include <string>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/InsufficientFunds.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "analytics/GameEngineAnalytics.h"
#include "competition/SeasonRequests.h"
#include "competition/SeasonsManager.h"
#include "competition/screens/SeasonPanels.h"
#include "competition/screens/SeasonPassNode.h"
#include "competition/screens/SeasonPopups.h"
#include "competition/screens/SeasonScreenParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/crypto/NewGuid.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "ui/GameEngineMenuParameters.h"
#include "ui/LayoutBuilder.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

using season_screens::Joined;
using season_screens::kTime;
using season_screens::PlayerSeasonPoints;
using season_screens::Playing;
using season_screens::Seasons;
using season_screens::T;

void MenuSeason::Awake() {
    GameEngineMenu::Awake();
    // Only binds the action to its name; the timer itself starts as the menu opens and is
    // cancelled as it closes.
    BindInvoke(kTime, [this] { UpdateSeasonTime(); });
}

void MenuSeason::OnMenuOpening() {
    GameEngineMenu::OnMenuOpening();
    const SeasonConfiguration* season = Playing();
    if (labelSeasonHeader)
        labelSeasonHeader->SetText(season ? season->Name + " " + T("SEASON") : std::string());
    // Updated by hand here because the timer's first tick comes only after a full interval.
    if (panelSeasonTime) panelSeasonTime->UpdateSeasonTime();
    // The testers' shortcuts show in a test build once its seasons switch is on.
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    if (panelDebug)
        panelDebug->SetActive(!GameEngine::IsProductionBuild() && profile && profile->debugSeasons.value());
    InvokeRepeating(kTime, kTimeSeconds, kTimeSeconds);
    // The nodes have to exist before UpdateSeason, which only updates those it finds in the list.
    AddRewards();
    UpdateSeason();
}

void MenuSeason::OnMenuOpen() {
    GameEngineMenu::OnMenuOpen();
    // UpdateSeason has already looked for popups during the opening; a rank recorded then is not
    // announced a second time here.
    HandlePossiblePopups();
    if (const SeasonConfiguration* season = Playing())
        UpdatePanelSkipTier(season->GetRank(PlayerSeasonPoints()));
}

void MenuSeason::OnMenuClosing() {
    CancelInvoke(kTime);
    GameEngineMenu::OnMenuClosing();
}

void MenuSeason::AddRewards() {
    // The old nodes go before the season is looked up, so without a playing season the row stays
    // empty rather than showing stale rewards.
    for (auto& node : seasonPassNodes)
        if (node) engine::DestroyImmediate(node->Owner());
    seasonPassNodes.clear();
    SeasonConfiguration* season = Playing();
    if (!season || !contentNodes) return;
    const SeasonRank rank = season->GetRank(PlayerSeasonPoints());
    for (const SeasonConfigurationReward& step : season->Rewards) {
        engine::SceneObject& made =
            LayoutBuilder::Build(SeasonPassNodeLayout(step.EndOfRoad), contentNodes.Get());
        auto* node = made.GetComponent<SeasonPassNode>();
        // The node gets its way back to this screen before it is filled.
        node->menu = this;
        node->Set(step, rank);
        seasonPassNodes.emplace_back(node);
    }
}

void MenuSeason::UpdateSeason() {
    const SeasonConfiguration* season = Playing();
    if (!season) return;
    const SeasonRank rank = season->GetRank(PlayerSeasonPoints());
    for (auto& node : seasonPassNodes)
        if (node) node->UpdateNode(rank);
    if (panelSeasonPoints) panelSeasonPoints->Set(rank);
    const auto steps = static_cast<int32_t>(season->Rewards.size());
    if (imageSeasonProgress) {
        // The main bar runs to the last step before the end of the road.
        const int32_t paid = std::max(season->maxRank - 1, 1);
        // With a maxRank of 11 the bar has 10 parts. Rank 3 with 50 of 200 points towards the next
        // gives 0.3 + 0.25 / 10 = 0.325. Ranks above 10 are held at a full bar.
        const float reached = std::min(static_cast<float>(rank.rank), static_cast<float>(paid));
        float fill = reached / static_cast<float>(paid);
        // From rank `steps - 2` on, the points towards the next rank belong to the end-of-road
        // bar. The test for zero also keeps the division defined.
        if (rank.rank < steps - 2 && rank.spRequiredForNextRank > 0)
            fill += static_cast<float>(rank.spRelativeToRank) /
                    static_cast<float>(rank.spRequiredForNextRank) / static_cast<float>(paid);
        imageSeasonProgress->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    }
    // With 12 steps this bar stays empty below rank 10; at rank 10, 50 of 200 points fill a
    // quarter of it. A rank that asks no further points leaves it empty.
    if (imageSeasonProgressEndOfRoad)
        imageSeasonProgressEndOfRoad->SetFillAmount(rank.rank < steps - 2 || rank.spRequiredForNextRank == 0
                                                        ? 0.0f
                                                        : static_cast<float>(rank.spRelativeToRank) /
                                                              static_cast<float>(rank.spRequiredForNextRank));
    UpdatePanelSkipTier(rank);
    UpdatePremiumPurchase();
    // Comes last, so the screen behind a rank-up popup already shows the new rank.
    HandlePossiblePopups();
}

void MenuSeason::UpdatePremiumPurchase() {
    const Season* joined = Joined();
    // Someone who has not joined a season gets no offer, just like a premium holder. The button's
    // state set here is also what PurchasePremium goes by.
    const bool offer = joined && !joined->IsPremium;
    if (buttonPurchase) buttonPurchase->Owner().SetActive(offer);
    if (panelSeasonPassGold) panelSeasonPassGold->EnableAnimations(offer);
}

void MenuSeason::HandlePossiblePopups() {
    SeasonConfiguration* season = Playing();
    const Season* joined = Joined();
    if (!season || !joined) return;
    const SeasonRank rank = season->GetRank(PlayerSeasonPoints());
    if (season->GetLastSeenRank() >= rank.rank) return;
    // Recorded before the popup is pushed: its closing runs UpdateSeason and so this method again,
    // which would otherwise push the same popup without end.
    season->SetLastSeenRank(rank.rank);
    // A premium holder's new rank is recorded as seen too, but brings no popup.
    if (!joined->IsPremium) Push(popupSeasonPassRankUp.Get());
}

void MenuSeason::UpdatePanelSkipTier(const SeasonRank& seasonRank) {
    if (!panelSkipTier) return;
    const SeasonConfiguration* season = Playing();
    const Season* joined = Joined();
    const auto steps = static_cast<int32_t>(season ? season->Rewards.size() : 0);
    // The reward must be there as well, since the label below reads its skip price.
    bool shown = season && joined && !seasonRank.endOfRoadRank && !season->hasEnded() && seasonRank.reward;
    // Without premium the skip ends one step earlier: with 12 steps, a player at rank 10 is no
    // longer offered it.
    if (shown && seasonRank.rank == steps - 2 && !joined->IsPremium) shown = false;
    panelSkipTier->SetActive(shown);
    if (!shown) return;
    if (labelSkipTier)
        labelSkipTier->SetText(T("SKIP") + "\n" + std::to_string(seasonRank.reward->Skip) +
                               "<sprite=\"Currency\" name=\"GM\">");
}

void MenuSeason::UpdateSeasonTime() {
    if (panelSeasonTime) panelSeasonTime->UpdateSeasonTime();
    SeasonConfiguration* season = Playing();
    Season* joined = Joined();
    MenuManager* manager = MenuManager::Current();
    // Ended and expired are two stages: a season that has ended but not expired keeps the screen
    // open and may show its end popup, while an expired one leads to the way back below.
    if (joined && season && !season->hasExpired()) {
        // The timer asks again on each tick, so the popup simply waits while another menu is on
        // top or a spinner runs. The flag keeps later ticks from showing it again.
        if (season->hasEnded() && !joined->DidShowEndOfSeason && manager &&
            manager->CurrentMenu.Get() == this && !GameEngineMenu::IsAnySpinnerActive())
            ShowEndOfSeason();
        return;
    }
    // Also reached when no season is playing or joined. A screen that is not interactable at this
    // moment is tried again on the next tick.
    if (IsOpen() && IsInteractable()) Back();
}

// Without popup or menu manager nothing happens and `onOpened` is never called.
void MenuSeason::Push(PopupSeasonPass* popup, std::function<void()> onOpened) {
    MenuManager* manager = MenuManager::Current();
    if (!popup || !manager) return;
    auto parameters = std::make_shared<MenuParameters>();
    engine::Ref<MenuSeason> self(this);
    parameters->onOpened = std::move(onOpened);
    parameters->onClosed = [self] {
        // Purchases and rank changes made while the popup was open reach the screen here.
        if (self) self->UpdateSeason();
    };
    manager->PushMenu(popup, parameters);
}

void MenuSeason::ShowEndOfSeason() {
    Season* joined = Joined();
    if (!joined) return;
    // Set before the push, so no timer tick can ask for the same popup again.
    joined->DidShowEndOfSeason = true;
    Push(joined->IsPremium ? popupSeasonPassEndOfSeason.Get() : popupSeasonPassEndOfSeasonUpSell.Get());
}

// Does not use Push, because closing this popup may lead to the season screen instead of
// refreshing it.
void MenuSeason::ShowStartOfSeason() {
    Season* joined = Joined();
    MenuManager* manager = MenuManager::Current();
    if (!joined || !manager || !popupSeasonPassStartOfSeason) return;
    joined->DidShowStartOfSeason = true;
    auto parameters = std::make_shared<MenuParameters>();
    engine::Ref<MenuSeason> self(this);
    engine::Ref<PopupSeasonPassStartOfSeason> popup(popupSeasonPassStartOfSeason.Get());
    parameters->onClosed = [self, popup] {
        if (!self || !popup || !popup->DidClickPlayNow) return;
        const SeasonsManager* seasons = Seasons();
        const SeasonConfiguration* season = Playing();
        // The season is checked anew, as it may have run out while the popup stood open.
        if (seasons && seasons->IsSeasonAvailable() && season && !season->hasExpired()) self->Show();
    };
    manager->PushMenu(popupSeasonPassStartOfSeason.Get(), parameters);
}

void MenuSeason::PurchasePremium(std::function<void()> onOpened) {
    // The button's visibility stands for the offer: where UpdatePremiumPurchase hid it, no popup
    // opens and `onOpened` is dropped.
    if (!buttonPurchase || !buttonPurchase->Owner().ActiveSelf()) return;
    Push(popupSeasonPassPurchase.Get(), std::move(onOpened));
}

void MenuSeason::OnPurchase() {
    if (popupSeasonPassPurchase) popupSeasonPassPurchase->OnPurchase();
}

void MenuSeason::Show() {
    if (MenuManager* manager = MenuManager::Current()) manager->ShowMenu(this);
}

void MenuSeason::ShowWithEndOfSeason() {
    MenuManager* manager = MenuManager::Current();
    if (!manager) return;
    auto parameters = std::make_shared<MenuParameters>();
    engine::Ref<MenuSeason> self(this);
    // The end popup waits until this screen has opened, so that it lies on top of it. Unlike the
    // timer, this way does not ask whether the popup was shown before.
    parameters->onOpened = [self] {
        if (self) self->ShowEndOfSeason();
    };
    manager->ShowMenu(this, parameters);
}

void MenuSeason::ShowUpcomingSeason() {
    if (MenuManager* manager = MenuManager::Current(); manager && popupSeasonPassUpcoming)
        manager->PushMenu(popupSeasonPassUpcoming.Get());
}

void MenuSeason::OnBackClicked() {
    GameEngineAudio::ClickIfAwake();
    Back();
}

void MenuSeason::OnPurchasePremiumPassClicked() {
    GameEngineAudio::ClickIfAwake();
    PurchasePremium({});
}

void MenuSeason::OnSeasonInfoClicked() {
    GameEngineAudio::ClickIfAwake();
    Push(popupSeasonPassInfo.Get());
}

void MenuSeason::OnSkipRankClicked() {
    GameEngineAudio::ClickIfAwake();
    SeasonConfiguration* season = Playing();
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    MenuManager* manager = MenuManager::Current();
    if (!season || !account) return;
    const SeasonRank rank = season->GetRank(PlayerSeasonPoints());
    if (!rank.reward) return;
    std::optional<InsufficientFunds> shortfall;
    // A price the known balance cannot pay ends here with the shop's view, without a request to
    // the back end.
    if (account->InsufficientFunds("GM", rank.reward->Skip, shortfall)) {
        if (manager && shortfall) manager->ShowInsufficientFunds(*shortfall, {});
        return;
    }
    // Stays up until the back end answers; both the reply and the error callback take it down.
    ShowSpinner(std::nullopt, 0);
    engine::Ref<MenuSeason> self(this);
    // Kept for the analytics, which report the difference after the reply: 340 points before and
    // 400 after are logged as 60.
    const int32_t pointsBefore = PlayerSeasonPoints();
    const int32_t price = rank.reward->Skip;
    // The rank goes along with the season's ID, so the request names the step the player saw when
    // he clicked.
    account->ExecuteTyped(
        ServerFunctions::SeasonSkip, SeasonSkipRequest{season->ID, rank.rank},
        [self, pointsBefore, price](const engine::Json& reply) {
            if (!self) return;
            self->HideSpinner();
            std::optional<InsufficientFunds> shortfall;
            const PlayerAccount* owner = PlayerAccount::InstanceIfAwake();
            // The back end can still refuse for lack of funds in an ordinary reply; then no
            // analytics are sent and the screen is not refreshed.
            if (owner && owner->InsufficientFunds(reply, shortfall)) {
                if (MenuManager* menus = MenuManager::Current(); menus && shortfall)
                    menus->ShowInsufficientFunds(*shortfall, {});
                return;
            }
            // The points and the gems of one skip go out under one reference.
            if (GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake()) {
                const std::string refID = engine::NewGuid().ToString();
                analytics->SeasonPointsFlow("skip", PlayerSeasonPoints() - pointsBefore, refID);
                analytics->CurrencyFlowOnSeasonSkipRank("GM", price, refID);
            }
            // Moves the bars and nodes on and, when the skip brought a rank not yet seen, leads to
            // the rank-up popup for a player without premium.
            self->UpdateSeason();
        },
        [self](const GameEnginePlayerAccountErrorExecute&) {
            if (self) self->HideSpinner();
        });
}

void MenuSeason::CollectReward(SeasonPassNode& node, int32_t laneIndex, int32_t cardPackIndex,
                               bool isFullKit) {
    SeasonConfiguration* season = Playing();
    if (!season || !node.reward) return;
    ShowSpinner(T("COLLECTING..."), 0);
    engine::Ref<MenuSeason> self(this);
    engine::Ref<SeasonPassNode> collected(&node);
    // Taken before the request, so the analytics report the rank at which the prize was claimed.
    const SeasonRank rank = season->GetRank(PlayerSeasonPoints());
    season->CreateSeasonCardPack(
        *node.reward, rank, laneIndex, cardPackIndex, isFullKit,
        [self, collected, rank, laneIndex, cardPackIndex] {
            // Screen and node are tested separately: the node may be gone, as AddRewards destroys
            // and rebuilds the row, while the screen still has its spinner to hide.
            if (!self) return;
            // Reported whatever the back end answered: the prize was asked for.
            if (GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake();
                analytics && collected && collected->reward)
                analytics->SeasonPrizeCollected(*collected->reward, cardPackIndex, rank, laneIndex == 1);
            // Opens whatever packs the seasons manager holds by now, or just refreshes the screen
            // when there are none.
            if (collected) self->RedeemSeasonCardPacks(*collected);
            self->HideSpinner();
        });
}

void MenuSeason::RedeemSeasonCardPacks(SeasonPassNode& node) {
    SeasonsManager* seasons = Seasons();
    MenuManager* manager = MenuManager::Current();
    // With no packs to open, the whole screen is refreshed, as no popup callback will follow to do
    // it.
    if (!seasons || !seasons->HasCardPacks() || !manager) {
        UpdateSeason();
        return;
    }
    ShowSpinner(T("COLLECTING..."), 0);
    engine::Ref<MenuSeason> self(this);
    engine::Ref<SeasonPassNode> opened(&node);
    manager->ShowPopupPackOpen(
        seasons->GetCardPacks(),
        [self, opened](bool) {
            if (!self) return;
            self->HideSpinner();
            const SeasonConfiguration* season = Playing();
            // Only the node whose prize was collected is brought up to date, with the rank read
            // anew after the packs were opened.
            if (opened && season) opened->UpdateNode(season->GetRank(PlayerSeasonPoints()));
        },
        true, 0, true);
}

}  // namespace courtrover
