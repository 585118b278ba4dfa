/*
 * Shows the player's standings on one of several boards, chosen by tab. Opening the screen,
 * tapping a tab or using a tester's button leads to UpdateLeaderboard, which sets the headings and
 * then asks either LeagueManager for the league group or PlayerAccount for a statistic board. Both
 * answers arrive through callbacks that check the popup still shows the same tab, then empty the
 * list and rebuild it through Fill. A repeating timer refreshes the countdown from the data held,
 * and a routine animates the player's own row when the league place has changed. Both have to be
 * stopped when the popup closes.
 */
#include "goals/screens/PopupLeaderboard.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "account/GameEnginePlayerAccountError.h"
#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "competition/LeagueManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CountryFlags.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "framework/GameProfile.h"
#include "goals/screens/LeaderboardPrizeRows.h"
#include "goals/screens/PanelLeaderboardEntry.h"
#include "goals/screens/PanelLeaderboardLeagueInfo.h"
#include "main_screens/screens/PopupProfile.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/PlaceholderArt.h"
#include "ui/ScrollViewSticky.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

using engine::Ref;

// Changes ASCII letters only, so "us" becomes "US" while the bytes of accented UTF-8 letters pass
// through untouched.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Tolerates an unset label, so callers can update optional parts of the layout without checking
// each one.
void SetText(const Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetShown(const Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string BoardHeader(const std::string& name) {
    return name + " " + GameEngineLocalization::Translate("LEADERBOARD");
}

// Empty while no account is awake, so a caller comparing ids has to expect an empty string as well
// as a real one.
std::string OwnId() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->userProfile.userPlayerAccountID : std::string();
}

// Prefers the account's server time, so that countdowns run on the clock the league and board ends
// are given against; the engine's UTC clock stands in when there is no account.
engine::DateTime ServerNow() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->serverTimeUTC() : engine::Time::UtcNow();
}

std::string EndsIn(const std::string& remaining) {
    return GameEngineLocalization::Translate("ENDS IN: {0}", remaining);
}

// Which board the player chose, once it is shown; the league is none and "league".
void ReportSelected(const Leaderboard& board, const std::string& name) {
    if (GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake())
        analytics->LeaderboardSelected(board, name);
}

bool DebugLeaderboards() {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    return profile && profile->debugLeaderboards;
}

// Fractions are cut toward zero, so 0.9 seconds left gives 0, which UpdateTime already treats as
// ended.
int32_t SecondsUntil(const engine::DateTime& end) {
    return static_cast<int32_t>(std::trunc((end - ServerNow()).TotalSeconds()));
}

void DestroyChildren(const Ref<engine::Transform>& parent) {
    if (!parent) return;
    // The loop takes child 0 until none remain, which needs the immediate form of destruction: a
    // deferred one would leave the count unchanged and never finish. It also means new rows are
    // built into an empty parent.
    while (parent->ChildCount() > 0)
        engine::DestroyImmediate(parent->GetChild(0)->Owner());
}

}  // namespace

void PanelLeaderboardTypeNode::SetSelected(bool selected) {
    selected_ = selected;
    if (background) background->SetColor(selected ? layout::palette::kAccent : layout::palette::kPanelLight);
}

// Raw pointers in a fixed order, null for a tab that is not set, so whoever loops over them checks
// each one.
std::array<PanelLeaderboardTypeNode*, 4> PopupLeaderboard::Tabs() const {
    return {panelLeaderboardTypeLeague.Get(), panelLeaderboardTypeWorld.Get(),
            panelLeaderboardTypeCountry.Get(), panelLeaderboardTypeFriends.Get()};
}

// The first test matters when nothing is selected: without it, an empty selection would equal an
// unset league tab and count as the league.
bool PopupLeaderboard::IsLeagueSelected() const {
    return selectedLeaderboard && selectedLeaderboard == panelLeaderboardTypeLeague;
}

// Returns the bare code, such as "US", or "ROW"; the "Country" prefix is added by
// GetLeaderboardStatistics. A missing account, missing settings, a missing country list or a
// country outside that list all end in "ROW".
std::string PopupLeaderboard::GetCountryCode() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return kRestOfWorld;
    const std::string code = account->userProfile.countryCode();
    const GameSettings* settings = account->titleData && account->titleData->GameSettings_
                                       ? &*account->titleData->GameSettings_
                                       : nullptr;
    if (!settings || !settings->SupportedLeaderboardCountries) return kRestOfWorld;
    const auto& supported = *settings->SupportedLeaderboardCountries;
    return std::find(supported.begin(), supported.end(), Upper(code)) != supported.end() ? code
                                                                                         : kRestOfWorld;
}

// Builds the statistic to ask for from the tab's template. With the country "US", "Country"
// becomes "CountryUS"; a template without that word is returned as it is.
std::string PopupLeaderboard::GetLeaderboardStatistics(const PanelLeaderboardTypeNode& tab) {
    static constexpr std::string_view kCountry = "Country";
    std::string statistic = tab.statisticsValue;
    const std::string replacement = std::string(kCountry) + GetCountryCode();
    // The replacement itself contains "Country", so each search resumes behind the inserted text.
    // After replacing at 0 with "CountryUS" the next search starts at 9; starting at 0 again would
    // never end.
    for (size_t at = statistic.find(kCountry); at != std::string::npos;
         at = statistic.find(kCountry, at + replacement.size()))
        statistic.replace(at, kCountry.size(), replacement);
    return statistic;
}

// ---- opening and closing ----

void PopupLeaderboard::OnMenuOpen() {
    Menu::OnMenuOpen();
    // Decides both whether the league tab is visible and which tab opens first: world when leagues
    // are off, the league otherwise.
    const bool leaguesDisabled = LeagueManager::Instance()->LeaguesDisabled();
    if (panelLeaderboardTypeLeague) {
        panelLeaderboardTypeLeague->GetTransform().SetAsFirstSibling();
        if (panelLeaderboardTypeLeague->button) panelLeaderboardTypeLeague->button->SetInteractable(true);
        panelLeaderboardTypeLeague->Owner().SetActive(!leaguesDisabled);
    }
    SetShown(panelNoMatches, false);
    SetShown(panelDebug, false);
    SetShown(panelLeaderboard, true);
    SetShown(panelPrizesInfo, false);
    SetShown(panelLastWeek, false);
    SetShown(panelLeaguePromote, false);
    SetShown(panelLeaderboardResult, false);
    if (panelLeagueInfo) {
        panelLeagueInfo->HidePages();
        panelLeagueInfo->SetRules();
        panelLeagueInfo->Owner().SetActive(false);
    }
    // The popup object is reused between openings, so the earlier tab and board are dropped before
    // anything reads them.
    selectedLeaderboard = {};
    leaderboard.reset();
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const bool friendsEnabled = account && account->titleData && account->titleData->Facebook &&
                                account->titleData->Facebook->FriendsEnabled;
    if (panelLeaderboardTypeFriends) panelLeaderboardTypeFriends->Owner().SetActive(friendsEnabled);
    ClearList();
    // Not forced, and run only after the panels are reset, because it can show panels of its own,
    // such as the testers' buttons.
    SelectLeaderboardType(
        leaguesDisabled ? panelLeaderboardTypeWorld.Get() : panelLeaderboardTypeLeague.Get(), false);
    // Cancelled first so that opening again without a close in between does not leave two timers
    // running.
    CancelInvoke(kUpdateTime);
    BindInvoke(kUpdateTime, [this] { UpdateTime(); });
    InvokeRepeating(kUpdateTime, kTimePeriod, kTimePeriod);
}

void PopupLeaderboard::OnMenuClosed() {
    Menu::OnMenuClosed();
    // Stopped before the lists are cleared; a running MoveOwnRow would otherwise fill the list
    // again after the close.
    StopAllRoutines();
    if (resultConfettiParent) GameEngineMisc::DestroyChildObjects(*resultConfettiParent, true, false);
    ClearPrizes();
    ClearList();
    CancelInvoke(kUpdateTime);
}

void PopupLeaderboard::OnReloginRequested() {
    Menu::OnReloginRequested();
    PopMenu();
}

void PopupLeaderboard::OnBackClicked() {
    // A shown end of the league cycle is collected rather than left behind.
    if (panelLeaguePromote && panelLeaguePromote->ActiveSelf()) return OnRedeemLeagueResults();
    GameEngineAudio::ClickIfAwake();
    engine::SceneObject* leagueInfo = panelLeagueInfo ? &panelLeagueInfo->Owner() : nullptr;
    // One press closes one overlay, the first shown in this order. The popup itself is popped only
    // when none of them is open.
    for (engine::SceneObject* overlay : {panelLastWeek.Get(), panelPrizesInfo.Get(), leagueInfo})
        if (overlay && overlay->ActiveSelf()) {
            overlay->SetActive(false);
            return;
        }
    if (MenuManager* manager = MenuManager::Current()) manager->PopMenu(this, true);
}

void PopupLeaderboard::OnButtonInfoClicked() {
    GameEngineAudio::ClickIfAwake();
    // League rules and board prizes share this button, so the selected tab decides which panel
    // opens.
    if (!IsLeagueSelected()) return SetShown(panelPrizesInfo, true);
    if (!panelLeagueInfo) return;
    panelLeagueInfo->ShowPage(PanelLeaderboardLeagueInfo::Page::Overview);
    panelLeagueInfo->Refresh();
    panelLeagueInfo->Owner().SetActive(true);
}

// ---- the boards ----

void PopupLeaderboard::SelectLeaderboardType(PanelLeaderboardTypeNode* tab, bool force) {
    // Exactly the given tab ends up highlighted. A null tab clears all highlights and the
    // selection, and UpdateLeaderboard then asks for nothing.
    for (PanelLeaderboardTypeNode* each : Tabs())
        if (each) each->SetSelected(each == tab);
    // Dropped before the new request, so the countdown cannot show the previous board's reset time
    // under the new tab.
    leaderboard.reset();
    selectedLeaderboard = Ref<PanelLeaderboardTypeNode>(tab);
    UpdateLeaderboard(force, true);
}

// Refreshes everything known without an answer, then starts the request. It can run again for the
// same tab, as the testers' buttons do; `force` matters only to the league, since boards are
// requested every time.
void PopupLeaderboard::UpdateLeaderboard(bool force, bool report) {
    // Ends an own row still moving from an earlier league view, which would otherwise write league
    // rows into whichever tab is now shown.
    StopAllRoutines();
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const auto rules =
        LeagueManager::Instance()->GetLeagueConfiguration(account ? account->userProfile.league() : 0);
    // Hidden up front and shown again only for a league with a bonus above 0, so a bonus never
    // lingers on another tab.
    SetShown(panelCardBonus, false);
    SetShown(panelDebug, IsLeagueSelected() && DebugLeaderboards());
    if (IsLeagueSelected()) {
        const std::string name =
            GameEngineLocalization::Translate("{0} LEAGUE", rules ? rules->Name : std::string());
        SetText(labelHeader, BoardHeader(name));
        SetText(labelTitle, name);
        if (rules && rules->CardPackBonus > 0) {
            SetShown(panelCardBonus, true);
            SetText(labelCardBonus, "+" + std::to_string(rules->CardPackBonus) + "%");
        }
    } else if (selectedLeaderboard) {
        const PanelLeaderboardTypeNode& tab = *selectedLeaderboard;
        std::string title = GameEngineLocalization::Translate(Upper(tab.name));
        // Compares the tab's raw template, not the expanded statistic, so "Country" matches here
        // whichever country the player has. The title is then the country's name rather than the
        // tab's.
        if (tab.statisticsValue == "Country") {
            title = GameEngineLocalization::Translate(
                Upper(CountryFlags::GetCountryNameForCountryCode(GetCountryCode())));
            SetText(labelHeader, BoardHeader(title));
        } else {
            SetText(labelHeader,
                    BoardHeader(GameEngineLocalization::Translate(tab.isFriends ? "FRIENDS" : "WORLD")));
        }
        SetText(labelTitle, title);
        SetText(labelPrizesTitle, GameEngineLocalization::Translate("{0} PRIZES", title));
        SetShown(panelNoMatches, false);
    }
    UpdateTime();
    SetShown(panelNoFriends, false);
    // Has to follow UpdateTime, which enables this button while a held league is still running.
    // The answer's handler decides anew whether earlier standings can be opened.
    if (buttonLastWeek) buttonLastWeek->SetInteractable(false);
    // A first guess from the tab alone; AddPrizes hides the button again when the board's answer
    // carries no prizes.
    if (buttonInfo)
        buttonInfo->Owner().SetActive(IsLeagueSelected() ||
                                      (selectedLeaderboard && selectedLeaderboard->hasPrizes));
    if (IsLeagueSelected())
        GetLeague(force, report);
    else if (selectedLeaderboard)
        GetLeaderboard(report);
}

// Guards late answers: the popup must still be active and the same tab selected. It compares tabs
// rather than requests, so an earlier answer for a tab chosen again also counts.
bool PopupLeaderboard::StillAsking(const Ref<PanelLeaderboardTypeNode>& tab) const {
    return Owner().ActiveSelf() && selectedLeaderboard == tab;
}

void PopupLeaderboard::GetLeague(bool force, bool report) {
    // Takes the popup as a parameter and `report` by value, so the same steps serve the immediate
    // path and a callback that runs after this method has returned.
    const auto shown = [report](PopupLeaderboard& popup) {
        popup.RebuildLeague();
        if (report) ReportSelected({}, "league");
    };
    // A waiting end of the cycle is presented from the group held, which the back end asked again would
    // only repeat.
    if (LeagueManager::Instance()->ShouldShowLeagueResults()) return shown(*this);
    ShowSpinner(GameEngineLocalization::Translate("UPDATING"), 0);
    Ref<PopupLeaderboard> self(this);
    // Remembered now because selectedLeaderboard may point to another tab by the time the answer
    // comes.
    const Ref<PanelLeaderboardTypeNode> tab = selectedLeaderboard;
    LeagueManager::Instance()->UpdateLeague(
        "PopupLeaderboard",
        [self, tab, shown] {
            if (self && self->StillAsking(tab)) shown(*self);
        },
        force);
}

namespace {

// A group's entries; none when the answer carried none.
const std::vector<LeaderboardEntry>& EntriesOf(const League& league) {
    // Static so that the returned reference stays valid for a league without entries; a local
    // vector would be gone on return.
    static const std::vector<LeaderboardEntry> none;
    return league.leagueEntries ? *league.leagueEntries : none;
}

}  // namespace

// Draws the held league group. When the player's place differs from the one last shown, the list
// is first built with the old place and MoveOwnRow carries it to the new one; otherwise it goes
// straight to the current standings.
void PopupLeaderboard::RebuildLeague() {
    LeagueManager& standings = *LeagueManager::Instance();
    leaderboard.reset();
    if (buttonLastWeek) buttonLastWeek->SetInteractable(true);
    HideSpinner();
    ClearPrizes();
    ClearList();
    // Follows the enabling of the last-week button on purpose: for a league that has already
    // ended, UpdateTime disables it again.
    UpdateTime();
    int32_t added = 0;
    if (standings.league && standings.league->leagueEntrySelf) {
        League current = *standings.league;
        const std::optional<League>& shown = standings.lastShownLeague;
        const int32_t newPosition = current.leagueEntrySelf->Position;
        // A move is animated only against a previous view that is unexpired, has entries and holds
        // a real place. The check for at least 1 also protects the index below, where a place of 0
        // would wrap round to a huge unsigned value.
        const bool moves = shown && shown->leagueActive && !shown->leagueActive->IsExpired() &&
                           !EntriesOf(*shown).empty() && shown->leagueEntrySelf &&
                           shown->leagueEntrySelf->Position >= 1 &&
                           shown->leagueEntrySelf->Position != newPosition;
        if (!moves) {
            added = AddLeaderboardEntries(EntriesOf(current), current.leagueEntrySelf, true);
            if (added > 0) ScrollToOwnPlace(true, kScrollSeconds);
        } else {
            // The list starts from the old standings: the own row at its old place, in its old colours.
            const int32_t oldPosition = shown->leagueEntrySelf->Position;
            std::vector<LeaderboardEntry> entries = EntriesOf(current);
            const std::string own = current.leagueEntrySelf->PlayFabId;
            // The current entries hold the own row at its new place, so it is taken out before
            // being inserted at the old one; otherwise it would appear twice.
            std::erase_if(entries, [&own](const LeaderboardEntry& entry) { return entry.PlayFabId == own; });
            LeaderboardEntry self = *current.leagueEntrySelf;
            self.Position = oldPosition;
            // Places count from 1 and indexes from 0: old place 5 gives index 4. If the group now
            // has fewer rows, say 9 others and an old place of 15, the row goes to the end at
            // index 9.
            const auto at = std::min(entries.size(), static_cast<size_t>(oldPosition - 1));
            entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), self);
            added = AddLeaderboardEntries(entries, self, true);
            ScrollToOwnPlace(false, 0);
            // The routine outlives this call, so it receives its own copies of the league and both
            // places, independent of the manager's data replaced below.
            StartRoutine(MoveOwnRow(current, oldPosition, newPosition));
        }
    }
    // Stored only after the comparison above has read the old value. From here on the same
    // standings count as seen, and the next rebuild does not repeat the move.
    standings.lastShownLeague = standings.league;
    ShowList(added > 0);
    SetShown(panelNoMatches, added == 0);
    SetShown(panelNoFriends, false);
    HandlePossiblePopups();
}

// Runs over several frames. The league is taken by value because the coroutine keeps using it
// after the caller has returned; StopAllRoutines ends it on a tab change or close.
engine::Routine PopupLeaderboard::MoveOwnRow(League league, int32_t oldPosition, int32_t newPosition) {
    const auto rules = LeagueManager::Instance()->GetLeagueConfiguration(league.leagueEntrySelf->League);
    const auto count = static_cast<int32_t>(EntriesOf(league).size());
    // The first pass has a share of 0, so the old place is drawn before any time is added.
    // Clamping makes the last pass land on exactly 1, however long the final frame was.
    for (float elapsed = 0;; elapsed += engine::Time::DeltaTime()) {
        const float share = std::clamp(elapsed / kOwnRowMoveSeconds, 0.0f, 1.0f);
        // Moves linearly and drops the fraction: from place 8 to 3, half way is 8 - 2.5 = 5.5, so
        // the zone colours are those of place 5.
        const auto position = static_cast<int32_t>(static_cast<float>(oldPosition) +
                                                   static_cast<float>(newPosition - oldPosition) * share);
        if (ownRow) {
            ownRow->SetPromotion(rules, position, count);
            ownRow->SetPosition(newPosition);
        }
        if (share >= 1) break;
        co_await engine::NextFrame();
    }
    // Moved: the list takes the new standings, the own row's place with them.
    const int32_t added = AddLeaderboardEntries(EntriesOf(league), league.leagueEntrySelf, true);
    ShowList(added > 0);
    ScrollToOwnPlace(false, kScrollSeconds);
}

void PopupLeaderboard::GetLeaderboard(bool report) {
    ShowSpinner(GameEngineLocalization::Translate("UPDATING"), 0);
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const Ref<PanelLeaderboardTypeNode> tab = selectedLeaderboard;
    // The spinner is already up, and OnBoardError takes it down again.
    if (!account) return OnBoardError();
    if (!tab->isFriends) return RequestBoard(tab, std::nullopt, report);
    Ref<PopupLeaderboard> self(this);
    // The friends board takes two steps: the friends list, then the board with it. A failed
    // friends list still leads to a board request, only without the list.
    account->GetFriendsList(
        [self, tab, report](const std::vector<playfab::FriendInfo>& friends) {
            if (self) self->RequestBoard(tab, friends, report);
        },
        [self, tab, report](const playfab::PlayFabError&) {
            engine::Log::Warning("Error getting friends list");
            if (self) self->RequestBoard(tab, std::nullopt, report);
        },
        true, true);
}

// Shared end of both paths in GetLeaderboard. `friends` is empty for ordinary boards and when the
// friends list could not be read.
void PopupLeaderboard::RequestBoard(const Ref<PanelLeaderboardTypeNode>& tab,
                                    std::optional<std::vector<playfab::FriendInfo>> friends, bool report) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !tab) return;
    LeaderboardRequest request;
    request.StatisticName = GetLeaderboardStatistics(*tab);
    request.GetFriendsLeaderboard = tab->isFriends;
    request.Friends = std::move(friends);
    Ref<PopupLeaderboard> self(this);
    // An answer for a tab no longer shown (or a closed popup) is dropped.
    account->GetLeaderboard(
        request,
        [self, tab, report](const Leaderboard& board) {
            if (self && self->StillAsking(tab)) self->OnBoard(board, report);
        },
        [self, tab](const GameEnginePlayerAccountError&) {
            if (self && self->StillAsking(tab)) self->OnBoardError();
        });
}

void PopupLeaderboard::OnBoard(const Leaderboard& board, bool report) {
    SetShown(panelNoFriends, false);
    // Kept before UpdateTime is called, which reads the reset time from this copy, as does the
    // timer afterwards.
    leaderboard = board;
    if (buttonLastWeek)
        buttonLastWeek->SetInteractable(board.StatisticVersionPrevious &&
                                        board.StatisticVersionPrevious->DeactivationTime.has_value());
    HideSpinner();
    UpdateTime();
    ClearPrizes();
    ClearList();
    AddPrizes(board);
    const int32_t added = AddLeaderboardEntries(board.entries, board.playerEntry, false);
    ShowList(added > 0);
    if (selectedLeaderboard && selectedLeaderboard->isFriends && added == 0) SetShown(panelNoFriends, true);
    if (added > 0) ScrollToOwnPlace(false, kScrollSeconds);
    if (report && selectedLeaderboard) ReportSelected(board, selectedLeaderboard->name);
}

// Leaves an empty list without a spinner. With no board held, the countdown falls back to dashes
// on the next timer tick.
void PopupLeaderboard::OnBoardError() {
    leaderboard.reset();
    if (buttonLastWeek) buttonLastWeek->SetInteractable(false);
    HideSpinner();
    ClearList();
}

// Adds one row per prize rank and expects the old rows to be gone already, which OnBoard sees to
// with ClearPrizes.
void PopupLeaderboard::AddPrizes(const Leaderboard& board) {
    if (!board.Prizes || board.Prizes->Ranks.empty()) {
        if (buttonInfo) buttonInfo->Owner().SetActive(false);
        return;
    }
    if (!prizesContent) return;
    for (const LeaderboardPrizesRank& rank : board.Prizes->Ranks) {
        auto* row = LayoutBuilder::Build(PanelLeaderboardResultPrize::Layout(), prizesContent.Get())
                        .GetComponent<PanelLeaderboardResultPrize>();
        // A range of one place reads as a single rank: 1 to 1 shows rank 1, while 4 to 10 shows
        // the range.
        if (rank.RankMin == rank.RankMax)
            row->SetRank(rank.RankMin);
        else
            row->SetRankRange(rank.RankMin, rank.RankMax);
        if (row->labelAmount) row->labelAmount->SetText(engine::ToString(rank.Amount, "N0"));
        // The currency's picture is replaced only if one is found, otherwise the layout's own
        // stays.
        if (row->imageCurrency)
            if (auto sprite = PlaceholderArt::Picture("Currency/" + rank.Currency))
                row->imageCurrency->SetSprite(sprite);
    }
}

// ---- testers' buttons ----

void PopupLeaderboard::OnDebugNewLeagueClicked() {
    GameEngineAudio::ClickIfAwake();
    ShowSpinner(GameEngineLocalization::Translate("END LEAGUE CYCLE..."), 0);
    Ref<PopupLeaderboard> self(this);
    // Success reloads the group with force, since the held one belongs to the ended cycle. An
    // error only removes the spinner and leaves the list as it was.
    LeagueManager::Instance()->StartNewLeague(
        kDebugLeagueSeconds,
        [self] {
            if (!self) return;
            self->HideSpinner();
            self->UpdateLeaderboard(true);
        },
        [self](const GameEnginePlayerAccountErrorExecute& error) {
            engine::Log::Warning("Error " + error.errorMessage);
            if (self) self->HideSpinner();
        });
}

// `waits` has two uses: it shows the spinner before the action and forces a fresh request for the
// group after it.
void PopupLeaderboard::OnDebugLeagueActionClicked(const std::string& action, bool waits) {
    GameEngineAudio::ClickIfAwake();
    if (waits) ShowSpinner(GameEngineLocalization::Translate("SIMULATING..."), 0);
    Ref<PopupLeaderboard> self(this);
    LeagueManager::Instance()->LeagueDebugAction(action, [self, waits] {
        if (!self) return;
        self->HideSpinner();
        self->UpdateLeaderboard(waits);
    });
}

void PopupLeaderboard::OnDebugWinClicked(bool set) {
    GameEngineAudio::ClickIfAwake();
    ShowSpinner(GameEngineLocalization::Translate("SIMULATING GAME..."), 0);
    Ref<PopupLeaderboard> self(this);
    LeagueManager::Instance()->UpdateLeague(
        set ? "SimulateSetWin" : "SimulateAddWin",
        [self] {
            if (!self) return;
            self->HideSpinner();
            // Not forced, because the call that simulated the win already went through
            // UpdateLeague with force on.
            self->UpdateLeaderboard(false);
        },
        true, set ? debugSetWinPoints : debugAddWinPoints, set ? std::optional<bool>(true) : std::nullopt);
}

// ---- the list ----

int32_t PopupLeaderboard::AddLeaderboardEntries(const std::vector<LeaderboardEntry>& entries,
                                                const std::optional<LeaderboardEntry>& entrySelf,
                                                bool showPromotions) {
    // The list's members are references and pointers to this popup's fields, so Fill and Clear
    // change those fields although the list is passed by value.
    return Fill({content, ownRow, rows, &ownPlace, &preferredAutoScrollToNode}, entries, entrySelf,
                showPromotions);
}

// Replaces a list's rows with `entries`, zone lines included, and updates the separate own row. It
// works on whichever set of widgets the list names. The result counts the other players plus one
// for the own row: 10 entries including the player's give 9 + 1 = 10.
int32_t PopupLeaderboard::Fill(List list, const std::vector<LeaderboardEntry>& entries,
                               const std::optional<LeaderboardEntry>& entrySelf, bool showPromotions) {
    Clear(list);
    if (!list.content) return 0;
    std::optional<LeagueConfiguration> zones;
    // Without zones no dividers are built, which is the case for ordinary boards and for a group
    // that lacks the player's entry.
    if (entrySelf && showPromotions)
        zones = LeagueManager::Instance()->GetLeagueConfiguration(entrySelf->League);
    const auto count = static_cast<int32_t>(entries.size());
    const std::string own = OwnId();
    bool allPromoted = true;
    bool demotionPlaced = false;
    int32_t added = 0;
    bool ownPlaced = false;
    const auto divider = [&list](const char* name, const char* caption, engine::Color colour) {
        return &LayoutBuilder::Build(LeaderboardDivider::Layout(name, caption, colour), list.content.Get());
    };
    const auto addRow = [&](const LeaderboardEntry& entry) {
        auto* row = LayoutBuilder::Build(PanelLeaderboardEntry::Layout(), list.content.Get())
                        .GetComponent<PanelLeaderboardEntry>();
        row->Set(&entry, true, showPromotions, count);
        // Copied into the click handler, because the entry belongs to the caller's vector and may
        // be gone when the row is clicked.
        const std::string id = entry.PlayFabId;
        row->onClicked = [this, id] { OpenProfile(id); };
        list.rows.emplace_back(row);
        return row;
    };
    for (const LeaderboardEntry& entry : entries) {
        // The line goes in front of the first entry that will not promote, and only once. If
        // places 1 to 3 of 10 promote, it stands before place 4; if all promote, there is none.
        if (zones && allPromoted && !zones->WillPromote(entry.Position, count)) {
            allPromoted = false;
            engine::SceneObject* line = divider("DividerPromote", "PROMOTION ZONE", layout::palette::kGreen);
            // Remembered only while the own row has not appeared yet, meaning the player stands
            // below the line. A player inside the promotion zone gets no line to scroll to.
            if (!ownPlaced && list.divider) *list.divider = Ref<engine::SceneObject>(line);
        }
        if (zones && !demotionPlaced && zones->WillDemote(entry.Position, count)) {
            demotionPlaced = true;
            divider("DividerDemote", "DEMOTION ZONE", layout::palette::kRed);
        }
        // The own entry's place in the list is the row that stands for the own row kept in view.
        PanelLeaderboardEntry* row = addRow(entry);
        // The own row inside the list is not counted here; it is counted once below, with the
        // separate own row, so the player never adds two.
        if (entry.PlayFabId == own) {
            row->Owner().SetName("PanelLeaderboardEntryOwnPlace");
            ownPlaced = true;
            if (list.ownPlace) *list.ownPlace = Ref<engine::SceneObject>(&row->Owner());
        } else {
            ++added;
        }
    }
    if (list.ownRow) {
        // With no entry for the player the separate row is hidden, so it cannot keep showing the
        // place from an earlier board.
        list.ownRow->Owner().SetActive(entrySelf.has_value());
        if (entrySelf) {
            list.ownRow->Set(&*entrySelf, true, showPromotions, count);
            list.ownRow->onClicked = [this] { OpenProfile(OwnId()); };
            ++added;
        }
    }
    return added;
}

// Walks the entries with the same divider rules as Fill, so the two have to change together. With
// 10 entries of which the first 3 promote, index 4 gives 5: four rows and the promotion line.
int32_t PopupLeaderboard::GetSiblingIndexForPosition(const std::vector<LeaderboardEntry>& entries,
                                                     const std::optional<LeagueConfiguration>& configuration,
                                                     size_t index) {
    const auto count = static_cast<int32_t>(entries.size());
    int32_t rowsBefore = 0;
    bool allPromoted = true;
    bool demotionFound = false;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (configuration && allPromoted && !configuration->WillPromote(entries[i].Position, count)) {
            allPromoted = false;
            ++rowsBefore;
        }
        if (configuration && !demotionFound && configuration->WillDemote(entries[i].Position, count)) {
            demotionFound = true;
            ++rowsBefore;
        }
        // Tested after the dividers, so a line directly above the entry is counted too. An index
        // past the end falls through to the total of rows and lines.
        if (i == index) return rowsBefore;
        ++rowsBefore;
    }
    return rowsBefore;
}

// Drops the kept references before destroying the objects they point to. The own row lives outside
// the content, so it is hidden and reused rather than destroyed.
void PopupLeaderboard::Clear(List list) {
    list.rows.clear();
    if (list.ownPlace) *list.ownPlace = {};
    if (list.divider) *list.divider = {};
    DestroyChildren(list.content);
    if (list.ownRow) list.ownRow->Owner().SetActive(false);
}

void PopupLeaderboard::ClearList() {
    Clear({content, ownRow, rows, &ownPlace, &preferredAutoScrollToNode});
}

// Does nothing if the player has no row in the list, as with a board that holds only the player's
// separate entry.
void PopupLeaderboard::ScrollToOwnPlace(bool toDivider, float seconds) {
    if (!listScroll || !ownPlace) return;
    // Laid out first, so that the places are where they will be drawn.
    listScroll->Rebuild();
    engine::RectTransform* line =
        toDivider && preferredAutoScrollToNode ? preferredAutoScrollToNode->GetRectTransform() : nullptr;
    engine::RectTransform* place = ownPlace->GetRectTransform();
    if (line)
        listScroll->ScrollTo(line, seconds, line->GetRect().height * 0.5f - place->GetRect().height + 16);
    else
        listScroll->ScrollTo(place, seconds, 0);
}

void PopupLeaderboard::ClearPrizes() {
    DestroyChildren(prizesContent);
}

void PopupLeaderboard::ShowList(bool rowsAdded) {
    if (content) content->Owner().SetActive(rowsAdded);
}

void PopupLeaderboard::OpenProfile(const std::string& playerId) {
    MenuManager* manager = MenuManager::Current();
    if (!manager || !manager->PopupProfile) return;
    PopupProfile& popup = *manager->PopupProfile;
    // The own profile is asked for by an empty PlayerId rather than by the player's id, so a value
    // left from an earlier profile has to be cleared here.
    if (playerId == OwnId())
        popup.PlayerId.reset();
    else
        popup.PlayerId = playerId;
    manager->PushMenu(&popup);
    popup.IsViewOnlyMode = true;
}

// ---- the time ----

void PopupLeaderboard::UpdateTime() {
    if (!labelEndsIn) return;
    // Skipped for the league even if a board were held, since the league's end comes from
    // LeagueManager instead.
    if (!IsLeagueSelected() && leaderboard && leaderboard->nextReset) {
        const int32_t seconds = SecondsUntil(*leaderboard->nextReset);
        labelEndsIn->SetText(seconds > 0
                                 ? EndsIn(GameEngineMisc::SecondsToRemainingTimeStringShort(seconds, ""))
                                 : "LEADERBOARD ENDED, REWARDING IN PROGRESS...");
        return;
    }
    const LeagueManager* standings = LeagueManager::InstanceIfAwake();
    const League* league = standings && standings->league ? &*standings->league : nullptr;
    // Reached by boards without a reset time or still loading, and by the league before its group
    // is known; both show dashes.
    if (!IsLeagueSelected() || !league) {
        labelEndsIn->SetText(EndsIn("--:--:--"));
        return;
    }
    const std::optional<engine::DateTime> ends =
        league->leagueActive ? league->leagueActive->LeagueEnds : std::optional<engine::DateTime>();
    // An unknown end counts as 1 second left, so the league is treated as running and shows dashes
    // instead of the message that it has ended.
    const int32_t seconds = ends ? SecondsUntil(*ends) : 1;
    const bool running = seconds > 0;
    labelEndsIn->SetText(running
                             ? EndsIn(ends ? GameEngineMisc::SecondsToRemainingTimeStringShort(seconds, "")
                                           : std::string("--:--:--"))
                             : GameEngineLocalization::Translate("LEAGUE ENDED, EVALUATION IN PROGRESS..."));
    // Earlier standings stay closed while an ended league is being evaluated, and this follows the
    // clock on every tick.
    if (buttonLastWeek) buttonLastWeek->SetInteractable(running);
}

}  // namespace courtrover
