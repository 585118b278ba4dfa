/*
 * Runs the season pass's popups on one shared base that handles purchase, closing and the time
 * tick. OnMenuOpening takes the popup's own copy of the joined season and starts a tick that calls
 * the popup's UpdateSeasonTime; OnMenuClose stops it. The base OnMenuOpen hides the buttons and
 * the time panel, so a popup's own OnMenuOpen runs the base first and then shows what it needs.
 * Closing by button or by tick goes through OnBackClicked, which holds the close back while a call
 * begun with BeginUpdate is unanswered. Seasons and the account are looked up at each use and may
 * be absent.
 */
#include "competition/screens/SeasonPopups.h"

#include <memory>
#include <string>

#include "account/GameEngineItemDefinition.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "competition/SeasonsManager.h"
#include "competition/screens/SeasonPanels.h"
#include "competition/screens/SeasonScreenParts.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "shop/screens/PanelPerks.h"
#include "shop/screens/ShopTexts.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using season_screens::kTime;
using season_screens::PlayerSeasonPoints;
using season_screens::Playing;
using season_screens::Seasons;
using season_screens::T;

namespace {

std::string SeasonTitle(const SeasonConfiguration& season) {
    return season.Name + " " + T("SEASON");
}

// "Jun 01 - Jun 30": the month-and-day form of both dates.
std::string SeasonDates(const SeasonConfiguration& season) {
    return season.StartDate.ToString("m") + " - " + season.EndDate.ToString("m");
}

// Sends a function whose answer, success or not, only ends the popup's call.
void SendMarking(PopupSeasonPass& popup, const ServerFunction<NoArguments, engine::Json>& function,
                 std::function<void()> onEnd) {
    // Without an account nothing is sent and onEnd runs at once, before SendMarking returns.
    // Callers must therefore have called BeginUpdate already: the other way round, EndUpdate would
    // come first and the popup would stay marked as updating.
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) {
        onEnd();
        return;
    }
    // The callers' onEnd captures the raw popup, so it may run only while the popup still exists.
    // The Ref is tested when the answer comes, and an answer for a popup that is gone is dropped.
    engine::Ref<PopupSeasonPass> self(&popup);
    auto end = [self, onEnd] {
        if (self) onEnd();
    };
    account->ExecuteTyped(
        function, NoArguments{}, [end](const engine::Json&) { end(); },
        [end](const GameEnginePlayerAccountErrorExecute&) { end(); });
}

}  // namespace

// ---- the shared base ----

void PopupSeasonPass::Awake() {
    GameEngineMenu::Awake();
    // Binds the name that InvokeRepeating and CancelInvoke use below. UpdateSeasonTime is virtual,
    // so one binding serves the rule of whichever popup this is.
    BindInvoke(kTime, [this] { UpdateSeasonTime(); });
}

void PopupSeasonPass::OnMenuOpening() {
    GameEngineMenu::OnMenuOpening();
    const SeasonsManager* seasons = Seasons();
    joinedSeason = seasons ? seasons->joinedSeason : std::nullopt;
    // A close request left from an earlier showing would make the next EndUpdate pop the popup
    // unasked.
    requestClose = false;
    // The first repeat comes a quarter of a second later, so the time texts are filled in once by
    // hand before it.
    UpdateSeasonTime();
    InvokeRepeating(kTime, kTimeSeconds, kTimeSeconds);
}

void PopupSeasonPass::OnMenuOpen() {
    GameEngineMenu::OnMenuOpen();
    // Both buttons and the time panel start hidden at each opening. A subclass that showed its
    // button before calling this method would lose it again.
    Show(buttonPurchase, false);
    Show(buttonOk, false);
    if (panelSeasonTime) panelSeasonTime->Owner().SetActive(false);
    const SeasonConfiguration* season = Playing();
    if (!season || !labelPurchaseButton) return;
    // An empty price means the store has none to show, and the label then says so in its place.
    // The label is filled even for popups that keep the purchase button hidden.
    const std::string price = shoptext::StorePrice(season->PremiumInApp);
    labelPurchaseButton->SetText(price.empty() ? T("NOT AVAILABLE")
                                               : engine::Format(T("SEASON PASS\n{0}"), price));
}

void PopupSeasonPass::OnMenuClose() {
    CancelInvoke(kTime);
    GameEngineMenu::OnMenuClose();
}

void PopupSeasonPass::Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

void PopupSeasonPass::SetHeaders(const std::string& header, const std::string& subHeader) {
    if (labelHeader) labelHeader->SetText(header);
    if (labelSubHeader) labelSubHeader->SetText(subHeader);
}

void PopupSeasonPass::OnPurchaseClicked() {
    GameEngineAudio::ClickIfAwake();
    OnPurchase();
}

void PopupSeasonPass::OnPurchase() {
    SeasonConfiguration* season = Playing();
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    Items* items = Items::InstanceIfAwake();
    // The product is found only when the running season, the account and the item list are all
    // there. If one is missing, or the list has no such item, the click ends here without a
    // spinner or a message.
    GameEngineItemDefinition* item =
        season && account && items ? items->GetItemDefinitionByID(season->PremiumInApp) : nullptr;
    if (!item) return;
    ShowSpinner(T("PURCHASING..."), 0);
    auto request = std::make_shared<GameEnginePlayerAccountPurchaseRequest>();
    request->itemDefinition = item;
    // The answer arrives later, when the popup or the season object may be gone. The callback
    // therefore holds a Ref and the season's ID, not the raw pointers, and looks the season up
    // again.
    engine::Ref<PopupSeasonPass> self(this);
    const std::string id = season->ID;
    request->onDone = [self, id](GameEnginePlayerAccountPurchaseRequest& done) {
        if (!self) return;
        // Each way out of this callback must deal with the spinner raised above. A failed or
        // cancelled purchase replaces it with the failure spinner, whose message is empty when
        // there is no error object, and the popup stays open.
        if (done.result.insufficientFunds || done.result.error || done.result.userCancelled) {
            self->ShowPurchaseFailedSpinner({done.result.userCancelled, done.result.error
                                                                            ? done.result.error->errorMessage
                                                                            : std::string()});
            return;
        }
        SeasonsManager* seasons = Seasons();
        SeasonConfiguration* bought = seasons ? seasons->GetSeasonWithID(id) : nullptr;
        if (!bought) {
            self->HideSpinner();
            return;
        }
        // The season records the pass first, and the rest waits for its callback. The season is
        // looked up a second time there because time has passed again; if it is gone, the icon
        // name is empty.
        bought->PurchasedSeasonPass([self, id] {
            SeasonsManager* manager = Seasons();
            SeasonConfiguration* again = manager ? manager->GetSeasonWithID(id) : nullptr;
            const std::string icon = again ? again->PremiumIcon : std::string();
            // Pops the popup and takes the spinner down. With a manager it is handed to the icon
            // switch to run; without one it has to be called here, or the spinner would stay up.
            const auto close = [self] {
                if (!self) return;
                self->PopMenu();
                self->HideSpinner();
            };
            if (manager)
                manager->SwitchToPremiumIcon(icon, self.Get(), close);
            else
                close();
        });
    };
    account->PurchaseItem(this, request);
}

void PopupSeasonPass::OnBackClicked() {
    // Ticks that close the popup come through here too, so they are also ignored while the popup
    // is not interactable. A tick whose condition still holds simply asks again a quarter of a
    // second later.
    if (!IsInteractable()) return;
    GameEngineAudio::ClickIfAwake();
    if (!updateInProgress) {
        PopMenu();
        return;
    }
    // The server call is still out, so the close is only noted and a spinner shown. EndUpdate does
    // the popping when the answer comes, whether that answer is a success or an error.
    requestClose = true;
    ShowSpinner(std::nullopt, 0);
}

void PopupSeasonPass::BeginUpdate() {
    updateInProgress = true;
}

void PopupSeasonPass::EndUpdate() {
    updateInProgress = false;
    // If nobody asked to close during the call, the popup stays open and only the flag changes.
    if (!requestClose) return;
    requestClose = false;
    HideSpinner();
    PopMenu();
}

bool PopupSeasonPass::OutOfSeason() {
    const SeasonsManager* seasons = Seasons();
    const SeasonConfiguration* season = Playing();
    // A season that has ended but not expired still counts as in season here. That span is what
    // lets the end-of-season popups stay open.
    return !seasons || !seasons->joinedSeason || !season || season->hasExpired();
}

void PopupSeasonPass::CloseWhenOutOfSeason(bool endOfSeasonPopup) {
    if (panelSeasonTime) panelSeasonTime->UpdateSeasonTime();
    // The time panel above is refreshed even before the popup counts as open, but closing waits
    // until it does. The call made from OnMenuOpening can thus update the time without popping.
    if (!IsOpen()) return;
    const SeasonsManager* seasons = Seasons();
    const SeasonConfiguration* season = Playing();
    const bool endPending = season && season->hasEnded() && !seasons->joinedSeason->DidShowEndOfSeason;
    if (OutOfSeason() || (!endOfSeasonPopup && endPending)) OnBackClicked();
}

// ---- the popups ----

void PopupSeasonPass::SetSeasonPreview(const SeasonConfiguration& season) {
    // An empty address loads nothing and leaves the picture as it was.
    if (addressableImageSeasonPreview && !season.UrlImagePreview.empty())
        addressableImageSeasonPreview->LoadAsset<engine::Sprite>(season.UrlImagePreview,
                                                                 GameEngineCache::Request::FullyCached());
}

void PopupSeasonPassUpcoming::OnMenuOpen() {
    PopupSeasonPass::OnMenuOpen();
    Show(buttonOk, true);
    // Set first so that the header stands, with an empty second line, when no upcoming season is
    // found.
    SetHeaders(T("COMING SOON!"), {});
    SeasonsManager* seasons = Seasons();
    if (const SeasonConfiguration* upcoming = seasons ? seasons->GetUpcomingSeason() : nullptr) {
        SetHeaders(T("COMING SOON!"), SeasonTitle(*upcoming));
        SetSeasonPreview(*upcoming);
    }
}

void PopupSeasonPassUpcoming::UpdateSeasonTime() {
    SeasonsManager* seasons = Seasons();
    if (!seasons) return;
    // This popup announces a season not yet begun, so it has its own rule in place of
    // CloseWhenOutOfSeason. Once a season is active the countdown is given 0 seconds with NOW as
    // its text, and the popup closes itself if it is open.
    const bool active = seasons->GetActiveSeason() != nullptr;
    if (const SeasonConfiguration* upcoming = seasons->GetUpcomingSeason(); upcoming && labelSeasonUpcoming)
        labelSeasonUpcoming->SetText(
            engine::Format(T("THE SEASON KICKS OFF IN {0}. BE READY TO WIN AMAZING PRIZES!"),
                           "<color=#F8DE04>" +
                               GameEngineMisc::SecondsToRemainingTimeStringShort(
                                   active ? 0 : upcoming->GetSecondsUntilStart(), T("NOW")) +
                               "<color=#FFFFFF>"));
    if (active && IsOpen()) OnBackClicked();
}

void PopupSeasonPassStartOfSeason::OnMenuOpening() {
    // Cleared at each opening, so that a click from an earlier showing is not read as an answer to
    // this one.
    DidClickPlayNow = false;
    PopupSeasonPass::OnMenuOpening();
}

void PopupSeasonPassStartOfSeason::OnMenuOpen() {
    PopupSeasonPass::OnMenuOpen();
    if (panelSeasonTime) panelSeasonTime->Owner().SetActive(true);
    Show(buttonOk, true);
    if (const SeasonConfiguration* season = Playing())
        SetHeaders(engine::Format(T("{0} SEASON NOW OPEN!"), season->Name), SeasonDates(*season));
    // Opened late, from the hub's queue, after the player left the season (a tester's close): there is no
    // start to report, and the popup's next time tick closes it.
    if (OutOfSeason()) return;
    // Must come before SendMarking, which can end the update immediately. From here until
    // EndUpdate a click on OK raises the spinner and leaves the popup up.
    BeginUpdate();
    SendMarking(*this, ServerFunctions::SeasonStarted, [this] { EndUpdate(); });
}

void PopupSeasonPassStartOfSeason::OnButtonOkClicked() {
    // Set before the close, because OnBackClicked may pop the popup straight away and the flag has
    // to be in place by then.
    DidClickPlayNow = true;
    OnBackClicked();
}

void PopupSeasonPassInfo::OnMenuOpen() {
    PopupSeasonPass::OnMenuOpen();
    if (panelSeasonTime) panelSeasonTime->Owner().SetActive(true);
    Show(buttonOk, true);
    if (const SeasonConfiguration* season = Playing()) SetHeaders(SeasonTitle(*season), SeasonDates(*season));
}

void PopupSeasonPassPurchase::OnMenuOpen() {
    PopupSeasonPass::OnMenuOpen();
    if (panelSeasonTime) panelSeasonTime->Owner().SetActive(true);
    Show(buttonPurchase, true);
    const SeasonConfiguration* season = Playing();
    SetHeaders(T("GET GOLD PASS NOW!"), season ? SeasonTitle(*season) : std::string());
    if (season) SetSeasonPreview(*season);
    if (!panelPerks) return;
    const SeasonsManager* seasons = Seasons();
    const auto perks = seasons ? seasons->GetPerksDescription(false) : std::vector<std::string>{};
    panelPerks->Set(perks);
    // With no perks to list, the whole panel is hidden, so no empty frame is left.
    panelPerks->Owner().SetActive(!perks.empty());
}

void PopupSeasonPassRankUp::OnMenuOpen() {
    PopupSeasonPass::OnMenuOpen();
    if (panelSeasonTime) panelSeasonTime->Owner().SetActive(true);
    Show(buttonPurchase, true);
    const SeasonConfiguration* season = Playing();
    // The rank is worked out from the player's points at this moment; without an account the
    // points count as 0.
    if (labelRank && season) labelRank->SetText(std::to_string(season->GetRank(PlayerSeasonPoints()).rank));
    if (joinedSeason && season) ListPremiumUpsell(content.Get(), *Seasons()->joinedSeason);
}

void PopupSeasonPassEndOfSeason::OnMenuOpen() {
    PopupSeasonPass::OnMenuOpen();
    if (panelSeasonTime) panelSeasonTime->Owner().SetActive(true);
    Show(buttonOk, true);
    const SeasonConfiguration* season = Playing();
    SetHeaders(T("SEASON ENDED!"),
               engine::Format(T("THANKS FOR PLAYING {0}"), season ? SeasonTitle(*season) : std::string()));
    BeginUpdate();
    SendMarking(*this, ServerFunctions::SeasonEnded, [this] { EndUpdate(); });
    // The icon call does not wait for the server's answer to the marking above.
    if (SeasonsManager* seasons = Seasons()) seasons->ApplySeasonIcon(false);
}

void PopupSeasonPassEndOfSeasonUpSell::OnMenuOpen() {
    // The parent's opening also sends the season-ended call, so this popup has the same deferred
    // close. The buttons are swapped after it, since the parent has just shown OK.
    PopupSeasonPassEndOfSeason::OnMenuOpen();
    Show(buttonOk, false);
    Show(buttonPurchase, true);
    const SeasonsManager* seasons = Seasons();
    if (seasons && seasons->joinedSeason) ListPremiumUpsell(content.Get(), *seasons->joinedSeason);
}

void ListPremiumUpsell(engine::Transform* content, const Season& season) {
    if (!content || !season.seasonConfiguration) return;
    // Rows from an earlier listing are removed first, otherwise reopening the popup would add a
    // second set.
    for (engine::Transform* child : content->Children())
        engine::Destroy(child->Owner());
    const SeasonConfiguration& road = *season.seasonConfiguration;
    const SeasonRank rank = road.GetRank(PlayerSeasonPoints());
    road.ForEachReward([&](int32_t, const SeasonConfigurationReward& step) {
        if (!season.IsPremiumUpsellAvailable(step, rank)) return;
        const SeasonConfigurationLane* lane = step.GetLane(SeasonConfiguration::PREMIUM_LANE_INDEX);
        // One row is made per card pack, so a step with two packs gives two rows with the same
        // caption. Empty entries are skipped.
        for (const auto& pack : lane->CardPacks) {
            if (!pack) continue;
            std::string caption = step.isFree ? T("FREE") : engine::Format(T("RANK {0}"), step.rank);
            const int32_t count = season.GetClaimableEndOfRoadRewards(rank);
            // Only the end of the road can be claimed several times over. With a count of 3 a step
            // of rank 30 reads "RANK 30 X3"; with a count of 1 it stays "RANK 30".
            if (step.EndOfRoad && count > 1) caption += " X" + std::to_string(count);
            using namespace layout;
            LayoutBuilder::Build(Node("PrizeNode", At(Anchor::Centre, {}, {180, 180}))
                                     .Picture(art::Panel(palette::kGold))
                                     .Child(Caption(caption, {.size = 26, .color = palette::kInk})),
                                 content);
        }
    });
}

}  // namespace courtrover
