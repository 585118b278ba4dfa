/*
 * Runs the tournament selection screen: a carousel of tournament nodes, the selected one's fee or
 * round, its prizes, and the start of a tournament. Nodes keep only a tournament's UID and title
 * and ask the manager for the rest whenever they draw. Select is the centre of the screen: it
 * stores the selection, shares its UID with the manager and redraws what depends on it. A
 * repeating step refreshes the list or the countdowns, and a list that changed is rebuilt with the
 * same title selected again. Starting goes through StartTournament, SendStart and a delayed
 * OpenBracket, with a spinner covering the wait.
 */
#include "competition/screens/MenuTournaments.h"

#include <algorithm>

#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "competition/StadiumManager.h"
#include "competition/TournamentRules.h"
#include "competition/TournamentsManager.h"
#include "competition/screens/CarouselNodes.h"
#include "competition/screens/MatchEntry.h"
#include "competition/screens/MenuTournamentGrid.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "main_screens/screens/MenuMain.h"
#include "ui/LayoutBuilder.h"
#include "ui/PanelAnimation.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

// Names that tie a timer to its callback: Awake binds them, Invoke starts them and OnMenuClosing
// cancels them, so all three places must use the same constant.
constexpr const char* kRefresh = "Refresh";
constexpr const char* kFindingPlayers = "FindingPlayers";
constexpr const char* kOpenBracket = "OpenBracket";

// An unbound label is skipped, so a layout may leave one out.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string Translate(const std::string& text) {
    return GameEngineLocalization::Translate(text);
}

// Dereferences the instance unchecked, so the manager must exist before any method here runs.
TournamentsManager& Tournaments() {
    return *TournamentsManager::Instance();
}

// Empty without a price or an account. When the account has no formatted text for the currency,
// the plain amount and currency name are joined instead, so 50 of "Coins" reads "50 Coins".
std::string Price(const std::optional<CurrencyPrice>& price) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!price || !account) return {};
    const std::string formatted = account->GetFormattedCurrencyString(price->Currency, price->Amount);
    return formatted.empty() ? std::to_string(price->Amount) + " " + price->Currency : formatted;
}

// Owned: every round prize of a won tournament; below the round of a lost one's last match (its round has
// moved past that match); below the round to play otherwise.
bool PrizeOwned(const Tournament& tournament, int32_t round) {
    if (tournament.Won) return true;
    // With Round at 3, a running tournament owns the prizes of rounds 1 and 2. A lost one with
    // Round at 3 fell in round 2, so the bound is 2 and only round 1 is owned.
    return round < (tournament.Lost ? tournament.Round - 1 : tournament.Round);
}

}  // namespace

// ---- nodes ----

const Tournament* PanelTournamentNode::GetTournament() const {
    // Looked up afresh on each call rather than kept as a pointer, since the manager's list can
    // change under a node. The callers here treat null as nothing to draw.
    return Tournaments().GetTournamentByUID(tournamentUID);
}

// The UID finds the tournament again, while the title is what Rebuild and OnMenuOpen match nodes
// by.
void PanelTournamentNode::Set(const Tournament& tournament) {
    tournamentUID = tournament.UID;
    titleID = tournament.TitleID;
    SetText(labelName, GameEngineLocalization::Translate(tournament.Name));
    Show(panelRefresh, false);
    Show(panelEventTime, false);
    Show(panelSecondChance, tournament.Mode == "Second");
}

// The rank lock is tested before the expiry, so an expired tournament above the player's rank
// still shows the level it needs. Called again after a rank change, which can open the lock.
void PanelTournamentNode::UpdateLock() {
    const Tournament* tournament = GetTournament();
    if (!tournament) return;
    if (TournamentRules::IsLockedByRank(*tournament)) {
        const auto definition = TournamentRules::Definition(*tournament);
        Show(panelLock, true);
        SetText(labelLock, engine::Format(Translate("LEVEL {0}"), definition ? definition->MinRank : 0));
    } else if (TournamentRules::IsOutdated(*tournament)) {
        Show(panelLock, true);
        SetText(labelLock, Translate("EVENT EXPIRED"));
    } else {
        Show(panelLock, false);
    }
}

// Shows at most one of two countdowns: the time until a new tournament, or the time until the
// event ends. Both flags start false and are applied together at the end, so a panel that no
// longer applies is hidden again.
void PanelTournamentNode::UpdateRefreshTime() {
    const Tournament* tournament = GetTournament();
    if (!tournament) return;
    bool refreshShown = false;
    bool eventShown = false;
    if (!TournamentRules::IsLockedByRank(*tournament) && !TournamentRules::CanStart(*tournament)) {
        const int32_t left = Tournaments().GetRefreshTimeRemaining();
        // At zero or below there is no time left to print, so the label says the update is under
        // way.
        SetText(labelRefresh,
                left > 0 ? engine::Format(Translate("NEW IN {0}"),
                                          GameEngineMisc::SecondsToRemainingTimeStringShort(left, "NOW"))
                         : Translate("UPDATING") + "...");
        refreshShown = true;
    }
    const auto definition = TournamentRules::Definition(*tournament);
    if (definition && definition->EndDate) {
        if (TournamentRules::IsOutdated(*tournament)) {
            // An event can run out while the screen is open. This repeated step then brings up the
            // expiry lock, and the refresh countdown gives way to it.
            UpdateLock();
            refreshShown = false;
        } else if (!refreshShown) {
            SetText(labelEventTime,
                    engine::Format(Translate("EVENT ENDS IN {0}"),
                                   GameEngineMisc::SecondsToRemainingTimeStringShort(
                                       TournamentRules::GetEventTimeRemaining(*tournament), "NOW")));
            eventShown = true;
        }
    }
    Show(panelRefresh, refreshShown);
    Show(panelEventTime, eventShown);
}

// ---- the screen ----

std::vector<PanelTournamentNode*> MenuTournaments::Nodes() const {
    return CarouselNodes<PanelTournamentNode>(rowNodes.Get());
}

void MenuTournaments::Awake() {
    Menu::Awake();
    BindInvoke(kRefresh, [this] { RefreshStep(); });
    BindInvoke(kFindingPlayers, [this] { UpdateSpinner(Translate("FINDING PLAYERS..."), -1.0f); });
    BindInvoke(kOpenBracket, [this] { OpenBracket(); });
}

// The carousel must be built before a node can be chosen. A tournament returned by the second
// query overrides the one BuildCarousel preferred; if no node carries its title, the choice falls
// to the first node.
void MenuTournaments::OnMenuOpen() {
    Menu::OnMenuOpen();
    selected_ = {};
    PanelTournamentNode* preferred = BuildCarousel();
    if (const Tournament* again = Tournaments().GetPreferredSelectedTournament(true, true)) {
        preferred = nullptr;
        for (PanelTournamentNode* node : Nodes())
            if (node->titleID == again->TitleID) preferred = node;
    }
    const std::vector<PanelTournamentNode*> nodes = Nodes();
    if (!preferred && !nodes.empty()) preferred = nodes.front();
    Select(preferred);
    // Subscribed with this screen as the key, which OnMenuClosing uses to remove it. Without that
    // pairing each opening would add another handler.
    PlayerAccount::onRankChanged.Subscribe(this, [this](int32_t) { UpdateLocks(); });
    InvokeRepeating(kRefresh, 0, kRefreshSeconds);
    MenuManager::WriteDebugMatchMenu("Tournaments", "OnMenuOpen", "mt0");
    Upgrade();
}

void MenuTournaments::OnMenuClosing() {
    Menu::OnMenuClosing();
    PlayerAccount::onRankChanged.UnsubscribeAll(this);
    Tournaments().ResetRefreshedCount();
    CancelInvoke(kRefresh);
    // Stops a start still waiting on its timers, so the bracket does not open over whatever screen
    // the player moved to.
    CancelInvoke(kFindingPlayers);
    CancelInvoke(kOpenBracket);
}

void MenuTournaments::OnReloginRequested() {
    Menu::OnReloginRequested();
    MatchEntry::ShowLoading();
}

void MenuTournaments::OnMenuPoped(GameEngineMenu* popedMenu) {
    Menu::OnMenuPoped(popedMenu);
    const MenuManager* manager = MenuManager::Current();
    // The shared selection is dropped before the call below acts on the pending request and may
    // leave this screen.
    if (manager && manager->HasPendingRequestAction(this)) Tournaments().selectedTournamentUID.clear();
    MatchEntry::BackOnPendingRequest(*this);
}

// Replaces all nodes and returns the one for the preferred tournament, or null. It selects
// nothing, so each caller must follow with Select; until then the selection is empty.
PanelTournamentNode* MenuTournaments::BuildCarousel() {
    if (!rowNodes) return nullptr;
    selected_ = {};
    // Destroyed at once rather than at the end of the frame, so that Nodes no longer finds the old
    // ones when the callers search the new row.
    for (PanelTournamentNode* node : Nodes())
        engine::DestroyImmediate(node->Owner());
    const Tournament* preferred = Tournaments().GetPreferredSelectedTournament(false, true);
    PanelTournamentNode* preferredNode = nullptr;
    for (const Tournament* tournament : Tournaments().GetEligibleTournaments()) {
        auto* node =
            LayoutBuilder::Build(TournamentNode(), rowNodes.Get()).GetComponent<PanelTournamentNode>();
        node->Set(*tournament);
        node->UpdateLock();
        // The click handler holds references it can test, because the screen or the node may be
        // gone when it runs.
        engine::Ref<MenuTournaments> self(this);
        engine::Ref<PanelTournamentNode> tapped(node);
        if (node->button)
            node->button->onClick.Subscribe(this, [self, tapped] {
                if (!self || !tapped) return;
                GameEngineAudio::ClickIfAwake();
                // The first tap on a node only selects it; a tap on the node already selected
                // starts its tournament, under the same conditions that enable the play button.
                if (self->SelectedNode() != tapped.Get()) {
                    self->Select(tapped.Get());
                    return;
                }
                const Tournament* shown = tapped->GetTournament();
                if (shown && TournamentRules::CanStart(*shown) && !TournamentRules::IsLockedByRank(*shown))
                    self->StartTournament();
            });
        if (preferred && tournament->UID == preferred->UID) preferredNode = node;
    }
    return preferredNode;
}

// Nodes are matched by title, so callers read the title before their request, while the old nodes
// still exist. If that title has left the list, the first node is selected, or none when the list
// is empty.
void MenuTournaments::Rebuild(const std::string& titleID) {
    Tournaments().selectedTournamentUID.clear();
    BuildCarousel();
    PanelTournamentNode* kept = nullptr;
    for (PanelTournamentNode* node : Nodes())
        if (node->titleID == titleID) kept = node;
    const std::vector<PanelTournamentNode*> nodes = Nodes();
    Select(kept ? kept : nodes.empty() ? nullptr : nodes.front());
    UpdateRefreshTimes();
}

std::string MenuTournaments::SelectedTitleID() const {
    const PanelTournamentNode* node = SelectedNode();
    return node ? node->titleID : std::string();
}

void MenuTournaments::RefreshStep() {
    TournamentsManager& tournaments = Tournaments();
    // A spinner means a refresh, an upgrade or a start is in progress. Refreshing then could
    // replace the nodes and the selection that request relies on.
    if (tournaments.isUpdating || spinnerCanvas) return;
    if (tournaments.NeedsRefresh()) {
        const std::string kept = SelectedTitleID();
        ShowSpinner(Translate("UPDATING TOURNAMENTS..."), 0);
        engine::Ref<MenuTournaments> self(this);
        tournaments.RefreshTournaments(
            [self, kept](bool dirty) {
                if (!self) return;
                // The rebuild comes before the spinner goes, so the old nodes are not usable in
                // between. When nothing changed the nodes stay as they are.
                if (dirty) self->Rebuild(kept);
                self->HideSpinner();
            },
            [self] {
                // A failed refresh leaves for the main menu instead of keeping a list that is out
                // of date.
                if (!self) return;
                self->HideSpinner();
                if (MenuManager* manager = MenuManager::Current()) manager->ShowMenu(manager->MenuMain.Get());
            });
    }
    UpdateRefreshTimes();
}

void MenuTournaments::Upgrade() {
    TournamentsManager& tournaments = Tournaments();
    if (tournaments.isUpdating || !tournaments.CanAnyTournamentUpgrade()) return;
    const std::string kept = SelectedTitleID();
    ShowSpinner(Translate("UPDATING TOURNAMENTS..."), 0);
    engine::Ref<MenuTournaments> self(this);
    tournaments.UpgradeTournaments([self, kept](bool dirty) {
        if (!self) return;
        if (dirty) {
            self->Rebuild(kept);
            self->UpdateLocks();
        }
        self->HideSpinner();
    });
}

void MenuTournaments::UpdateLocks() {
    for (PanelTournamentNode* node : Nodes())
        node->UpdateLock();
    // The play button depends on the same rank lock, so it is redrawn along with the nodes.
    DrawButtons();
}

void MenuTournaments::UpdateRefreshTimes() {
    for (PanelTournamentNode* node : Nodes())
        node->UpdateRefreshTime();
}

// Null is valid and clears the selection. The arrows stop at the ends: with three nodes, choosing
// the first disables previous only, and a lone node disables both. The emptiness tests come first
// because front and back need a non-empty list.
void MenuTournaments::Select(PanelTournamentNode* node) {
    const std::vector<PanelTournamentNode*> nodes = Nodes();
    if (buttonPrevious) buttonPrevious->SetInteractable(!nodes.empty() && node != nodes.front());
    if (buttonNext) buttonNext->SetInteractable(!nodes.empty() && node != nodes.back());
    for (PanelTournamentNode* each : nodes)
        Show(each->panelSelected, each == node);
    selected_ = engine::Ref<PanelTournamentNode>(node);
    CentreOn(node);
    const Tournament* tournament = node ? node->GetTournament() : nullptr;
    // StartTournament and SendStart take their tournament from the manager, not from the node, so
    // this UID must follow every change of selection.
    Tournaments().selectedTournamentUID = tournament ? tournament->UID : std::string();
    DrawButtons();
    DrawInfo();
    DrawPrizes();
    if (!tournament) return;
    if (const auto definition = TournamentRules::Definition(*tournament))
        if (StadiumManager* stadiums = StadiumManager::Instance())
            stadiums->SelectStadiumByID(definition->StadiumID);
}

void MenuTournaments::CentreOn(const PanelTournamentNode* node) {
    auto* row = rowNodes ? dynamic_cast<engine::RectTransform*>(rowNodes.Get()) : nullptr;
    if (!row || !node) return;
    // Freshly built nodes have no final position until the layout has run, so it is forced before
    // the position is read. The row then moves the opposite way: a node at x 800 puts the row at
    // -800.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    row->SetAnchoredPosition({-node->GetTransform().LocalPosition().x, row->AnchoredPosition().y});
}

void MenuTournaments::DrawButtons() {
    const PanelTournamentNode* node = SelectedNode();
    const Tournament* tournament = node ? node->GetTournament() : nullptr;
    if (buttonPlay)
        buttonPlay->SetInteractable(tournament && !TournamentRules::IsLockedByRank(*tournament) &&
                                    TournamentRules::CanStart(*tournament));
}

void MenuTournaments::DrawInfo() {
    const PanelTournamentNode* node = SelectedNode();
    const Tournament* tournament = node ? node->GetTournament() : nullptr;
    const bool started = tournament && tournament->Started;
    // Either the fee or the round is visible, and neither without a tournament.
    if (labelEntryFee) labelEntryFee->Owner().SetActive(tournament && !started);
    if (labelRoundInfo) labelRoundInfo->Owner().SetActive(started);
    if (!tournament) return;
    if (started)
        SetText(labelRoundInfo, TournamentRules::GetNextRoundDescription(*tournament));
    else
        SetText(labelEntryFee,
                Translate("ENTRY FEE") + ": " + Price(TournamentRules::GetEntryFee(*tournament)));
}

void MenuTournaments::DrawPrizes() {
    if (!rowPrizes) return;
    // Copied first, because destroying a child changes the list being walked.
    const std::vector<engine::Transform*> shown(rowPrizes->Children().begin(), rowPrizes->Children().end());
    for (engine::Transform* child : shown)
        engine::DestroyImmediate(child->Owner());
    const PanelTournamentNode* node = SelectedNode();
    const Tournament* tournament = node ? node->GetTournament() : nullptr;
    if (!tournament) return;
    const bool eventPrize = TournamentRules::HasEventPrize(*tournament);
    const size_t rounds = tournament->Prizes.size();
    // One pass per round prize plus one for the event prize. With three rounds and an event,
    // indexes 0 to 2 are rounds 1 to 3 and index 3 is the event; without an event that index is
    // never reached, so EventPrize is read only when HasEventPrize holds.
    for (size_t index = 0; index < rounds + (eventPrize ? 1 : 0); ++index) {
        const bool isEvent = index == rounds;
        const CardPack& pack = isEvent ? *tournament->EventPrize : tournament->Prizes[index];
        const auto round = static_cast<int32_t>(index) + 1;
        engine::SceneObject& reward = LayoutBuilder::Build(RoundReward(), rowPrizes.Get());
        const bool owned = isEvent ? tournament->Won : PrizeOwned(*tournament, round);
        if (auto* name = reward.GetTransform().Find("LabelPrize"))
            if (auto* text = name->Owner().GetComponent<engine::Text>())
                text->SetText(pack.DisplayName.empty() ? pack.Type : pack.DisplayName);
        if (auto* points = reward.GetTransform().Find("LabelLeaderPoints"))
            if (auto* text = points->Owner().GetComponent<engine::Text>()) {
                // The event prize is won with the final, whose points its round's panel shows.
                text->Owner().SetActive(!isEvent);
                text->SetText(std::to_string(TournamentsManager::GetLeaderPointsForRound(tournament, round)) +
                              " <sprite=\"Currency\" name=\"Leaderpoints\">");
            }
        if (auto* tick = reward.GetTransform().Find("Owned")) tick->Owner().SetActive(owned);
        // Starts at zero size for the row's animation to grow; the loop at the end restores full
        // size when no animation is playing.
        reward.GetTransform().SetLocalScale({0, 0, 1});
        // Built right after the last round's panel, so it stands between the rounds and the event
        // prize.
        if (eventPrize && index + 1 == rounds) LayoutBuilder::Build(EventSeparator(), rowPrizes.Get());
    }
    if (rowPrizesAnimation) rowPrizesAnimation->Animate({}, {});
    // A row drawn while the screen is hidden stands at once.
    if (!rowPrizesAnimation || !rowPrizesAnimation->isPlaying)
        for (engine::Transform* child : rowPrizes->Children())
            child->SetLocalScale({1, 1, 1});
}

void MenuTournaments::Move(int step) {
    GameEngineAudio::ClickIfAwake();
    // No node to step to leaves the selection as it is.
    if (PanelTournamentNode* next = CarouselStep(Nodes(), SelectedNode(), step)) Select(next);
}

void MenuTournaments::OnNextClicked() {
    Move(1);
}

void MenuTournaments::OnPreviousClicked() {
    Move(-1);
}

void MenuTournaments::OnInfoClicked() {
    GameEngineAudio::ClickIfAwake();
    if (MenuManager* manager = MenuManager::Current())
        manager->ShowDialog(nullptr, Translate("TOURNAMENTS"),
                            Translate("TOURNAMENTS ARE FREE FROM ANY RENTAL FEE!"), Translate("OK"), nullptr);
}

void MenuTournaments::OnBackClicked() {
    GameEngineAudio::ClickIfAwake();
    MenuManager::WriteDebugMatchMenu("Tournaments", "OnBackClicked", "mt1");
    Tournaments().selectedTournamentUID.clear();
    Back();
}

void MenuTournaments::OnPlayClicked() {
    GameEngineAudio::ClickIfAwake();
    StartTournament();
}

// Reached from the play button and from a tap on the selected node, so it repeats the checks
// itself. A tournament already started goes no further, and the request is sent only once the
// stamina gate lets it through.
void MenuTournaments::StartTournament() {
    if (spinnerCanvas) return;
    const Tournament* tournament = Tournaments().GetSelectedTournament();
    if (!tournament || TournamentRules::IsLockedByRank(*tournament)) return;
    const auto fee = TournamentRules::GetEntryFee(*tournament);
    if (fee && MatchEntry::ShowShortfall(fee->Currency, fee->Amount)) return;
    if (tournament->Started) return;
    engine::Ref<MenuTournaments> self(this);
    // The tournament pointer is not carried into the callback; the selection is looked up again
    // there, since the list may have changed meanwhile.
    MatchEntry::BehindStaminaGate(*this, [self] {
        if (!self) return;
        // The balance may have changed while the stamina popup was open.
        const Tournament* chosen = Tournaments().GetSelectedTournament();
        const auto due = chosen ? TournamentRules::GetEntryFee(*chosen) : std::nullopt;
        if (due && MatchEntry::ShowShortfall(due->Currency, due->Amount)) return;
        self->SendStart();
    });
}

// The spinner shown here blocks a second start and the periodic refresh. On success it stays up
// until OpenBracket hides it; on failure the callback does.
void MenuTournaments::SendStart() {
    const Tournament* tournament = Tournaments().GetSelectedTournament();
    if (!tournament) return;
    ShowSpinner(Translate("CREATING TOURNAMENT..."), 0);
    engine::Ref<MenuTournaments> self(this);
    const std::string kept = tournament->TitleID;
    Tournaments().StartTournament(
        *tournament,
        [self] {
            if (!self) return;
            // If the screen closed during the request, its timers were already cancelled, so none
            // are started again and only the spinner is cleared.
            if (!self->IsOpen()) {
                self->HideSpinner();
                return;
            }
            const Tournament* running = Tournaments().GetRunningTournament();
            GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake();
            if (running && analytics) analytics->PaidTournamentFee(*running);
            self->Invoke(kFindingPlayers, kFindingPlayersSeconds);
            // The delay is drawn anew for each start, so the search for players does not take the
            // same time twice in a row by design of the range.
            self->Invoke(kOpenBracket,
                         engine::Random::Range(kBracketShortestSeconds, kBracketLongestSeconds));
        },
        [self, kept](bool rebuild) {
            if (!self) return;
            // The list is rebuilt only when the failure asks for it and the screen is still open;
            // the spinner goes either way.
            if (rebuild && self->IsOpen()) self->Rebuild(kept);
            self->HideSpinner();
        });
}

void MenuTournaments::OpenBracket() {
    // Hidden before the checks, so the screen is usable again even when there is no bracket screen
    // to show.
    HideSpinner();
    MenuManager* manager = MenuManager::Current();
    if (manager && manager->MenuTournamentGrid) manager->ShowMenu(manager->MenuTournamentGrid.Get());
}

}  // namespace courtrover
