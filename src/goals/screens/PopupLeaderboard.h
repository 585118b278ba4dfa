#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/Leaderboard.h"
#include "competition/League.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "goals/screens/LeaderboardPrizeRows.h"
#include "ui/GameEngineMenu.h"
#include "ui/Layout.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
struct Template;
}  // namespace engine

namespace courtrover {

class CountingValue;
class PanelLeaderboardEntry;
class PanelLeaderboardLeagueInfo;
class RankStatus;
class ScrollViewSticky;
struct LeagueConfiguration;

// The tab of one board: its name picks its title and picture, its statistic what is asked for.
class PanelLeaderboardTypeNode : public engine::Component {
public:
    std::string name;
    // "Country" in it becomes "Country" and the player's board country.
    std::string statisticsValue;
    bool hasPrizes = false;
    bool isFriends = false;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> background;

    void SetSelected(bool selected);
    bool IsSelected() const { return selected_; }

private:
    bool selected_ = false;
};

// The player's standings on four boards: his league group with its zones, the world, his country and his
// friends. The header, the time until the board resets, the rows with his own kept in view under them, and
// a board's prizes.
class PopupLeaderboard : public Menu {
public:
    static const layout::Node& Layout();
    static constexpr float kTimePeriod = 0.5f;
    static constexpr const char* kUpdateTime = "UpdateTime";
    // How long the own row takes to climb or fall to its new place.
    static constexpr float kOwnRowMoveSeconds = 1.3f;
    // How long the list takes to scroll to the player's place.
    static constexpr float kScrollSeconds = 1.0f;
    static constexpr const char* kRestOfWorld = "ROW";

    // What the results panel shows.
    enum class Results { LastWeekLeague = 0, LastWeekLeaderboard = 1, LeaderboardResults = 2 };

    engine::Ref<PanelLeaderboardTypeNode> panelLeaderboardTypeLeague;
    engine::Ref<PanelLeaderboardTypeNode> panelLeaderboardTypeWorld;
    engine::Ref<PanelLeaderboardTypeNode> panelLeaderboardTypeCountry;
    engine::Ref<PanelLeaderboardTypeNode> panelLeaderboardTypeFriends;

    engine::Ref<engine::SceneObject> panelLeaderboard;
    engine::Ref<engine::Transform> content;
    // Scrolls the list to the player's place.
    engine::Ref<ScrollViewSticky> listScroll;
    // The place of the own row in the list, and the promotion line above it, which the list scrolls to
    // rather than the place so that the zone shows.
    engine::Ref<engine::SceneObject> ownPlace;
    engine::Ref<engine::SceneObject> preferredAutoScrollToNode;
    // The own row, kept in view under the list.
    engine::Ref<PanelLeaderboardEntry> ownRow;
    engine::Ref<engine::Text> labelHeader;
    engine::Ref<engine::Text> labelTitle;
    engine::Ref<engine::Text> labelEndsIn;
    engine::Ref<engine::SceneObject> panelCardBonus;
    engine::Ref<engine::Text> labelCardBonus;
    engine::Ref<engine::Button> buttonInfo;
    engine::Ref<engine::Button> buttonLastWeek;
    engine::Ref<engine::SceneObject> panelNoMatches;
    engine::Ref<engine::SceneObject> panelNoFriends;

    engine::Ref<PanelLeaderboardLeagueInfo> panelLeagueInfo;
    engine::Ref<engine::SceneObject> panelPrizesInfo;
    engine::Ref<engine::Transform> prizesContent;
    engine::Ref<engine::Text> labelPrizesTitle;

    // Earlier standings: their own list, own row, spinner and the panel of none.
    engine::Ref<engine::SceneObject> panelLastWeek;
    engine::Ref<engine::Transform> lastWeekContent;
    engine::Ref<PanelLeaderboardEntry> lastWeekOwnRow;
    engine::Ref<engine::SceneObject> lastWeekSpinner;
    engine::Ref<engine::SceneObject> panelLastWeekNoResults;
    std::vector<engine::Ref<PanelLeaderboardEntry>> lastWeekRows;
    // Counts the results panel's requests: only the latest one's answer is shown.
    int32_t showResultsRequestCount = 0;

    // The end of a league cycle that stays or goes down: the league, the final place and what it means.
    engine::Ref<engine::SceneObject> panelLeaguePromote;
    engine::Ref<engine::Text> labelLeaguePromoteHeader;
    engine::Ref<engine::Image> imageLeaguePromote;
    engine::Ref<engine::Text> labelLeaguePromoteRank;
    engine::Ref<engine::Text> labelLeaguePromoteText;
    engine::Ref<engine::SceneObject> imageLeaguePromoteUp;
    engine::Ref<engine::SceneObject> imageLeaguePromoteDown;

    // A finished board's result: the board, the final place, the score won and the prize.
    engine::Ref<engine::SceneObject> panelLeaderboardResult;
    engine::Ref<engine::Text> labelResultBoard;
    engine::Ref<engine::Image> imageResultBoard;
    engine::Ref<engine::SceneObject> imageResultCountryMask;
    engine::Ref<engine::Text> labelResultRank;
    RankMedals resultMedals;
    engine::Ref<CountingValue> resultScore;
    engine::Ref<engine::Text> labelResultPrizeAmount;
    engine::Ref<engine::Image> imageResultPrize;
    engine::Ref<engine::Text> labelResultPrizeCurrency;
    // The player as his profile shows him: name, picture, rank badge and flag.
    engine::Ref<engine::Text> labelResultName;
    engine::Ref<engine::Image> imageResultProfile;
    engine::Ref<RankStatus> resultRankStatus;
    engine::Ref<engine::Image> imageResultCountry;
    // Each presented result bursts a copy of the confetti under its parent; the copy goes when it is done.
    const engine::Template* resultConfetti = nullptr;
    engine::Ref<engine::Transform> resultConfettiParent;
    // The result being presented, until its prize is collected.
    std::optional<LeaderboardResult> leaderboardResult;

    // Testers' buttons over the league group, while the leaderboards' debug switch is on; the back end
    // answers them for test accounts only.
    engine::Ref<engine::SceneObject> panelDebug;
    // The points the add-win and set-win buttons send.
    int32_t debugAddWinPoints = 100;
    int32_t debugSetWinPoints = 1000;
    // How long a league started by the testers' button lasts.
    static constexpr int32_t kDebugLeagueSeconds = 60;

    engine::Ref<PanelLeaderboardTypeNode> selectedLeaderboard;
    std::optional<Leaderboard> leaderboard;
    // The rows of the list in order, the own row's place among them kept empty.
    std::vector<engine::Ref<PanelLeaderboardEntry>> rows;

    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosed() override;
    void OnReloginRequested() override;

    void SelectLeaderboardType(PanelLeaderboardTypeNode* tab, bool force);
    void OnBackClicked();
    void OnButtonInfoClicked();
    void OnLastWeekResultsClicked();
    void ShowResults(Results kind);

    // Presents a waiting league or board result while this popup is the open top screen and shows none.
    void HandlePossiblePopups();
    // A promotion above the first league celebrates in the league reward popup, then its packs open; any
    // other end of a cycle shows the stay-or-down panel.
    void ShowLeagueResults();
    void ShowLeaderboardResults();
    // The stay-or-down panel's collect.
    void OnRedeemLeagueResults();
    void OnCollectPrizeClicked();

    void OnDebugNewLeagueClicked();
    // "End", "Up" and "Down" wait under a spinner and ask for the group again; the zone placements show the
    // group their answer brought.
    void OnDebugLeagueActionClicked(const std::string& action, bool waits);
    void OnDebugWinClicked(bool set);

    // "Country" and the player's country when the boards list it, else the rest of the world.
    static std::string GetCountryCode();
    static std::string GetLeaderboardStatistics(const PanelLeaderboardTypeNode& tab);

    // The rows (and zone lines) for `entries` with the own entry kept apart; answers the rows added.
    int32_t AddLeaderboardEntries(const std::vector<LeaderboardEntry>& entries,
                                  const std::optional<LeaderboardEntry>& entrySelf, bool showPromotions);
    // The number of rows and lines before the entry at `index`.
    static int32_t GetSiblingIndexForPosition(const std::vector<LeaderboardEntry>& entries,
                                              const std::optional<LeagueConfiguration>& configuration,
                                              size_t index);
    void UpdateTime();

private:
    std::array<PanelLeaderboardTypeNode*, 4> Tabs() const;
    bool IsLeagueSelected() const;
    // `report` tells the analytics which board the player chose once it is shown.
    void UpdateLeaderboard(bool force, bool report = false);
    void GetLeague(bool force, bool report);
    void RebuildLeague();
    void GetLeaderboard(bool report);
    void RequestBoard(const engine::Ref<PanelLeaderboardTypeNode>& tab,
                      std::optional<std::vector<playfab::FriendInfo>> friends, bool report);
    void OnBoard(const Leaderboard& board, bool report);
    void OnBoardError();
    void AddPrizes(const Leaderboard& board);
    struct List {
        const engine::Ref<engine::Transform>& content;
        const engine::Ref<PanelLeaderboardEntry>& ownRow;
        std::vector<engine::Ref<PanelLeaderboardEntry>>& rows;
        // Where the list keeps its own place and the line above it, when it scrolls to them.
        engine::Ref<engine::SceneObject>* ownPlace = nullptr;
        engine::Ref<engine::SceneObject>* divider = nullptr;
    };
    int32_t Fill(List list, const std::vector<LeaderboardEntry>& entries,
                 const std::optional<LeaderboardEntry>& entrySelf, bool showPromotions);
    static void Clear(List list);
    void ClearList();
    void ClearPrizes();
    void ShowList(bool rowsAdded);
    // Over `seconds`, to the promotion line above the own place when asked and there is one, else to the
    // place.
    void ScrollToOwnPlace(bool toDivider, float seconds);
    void OpenProfile(const std::string& playerId);
    bool StillAsking(const engine::Ref<PanelLeaderboardTypeNode>& tab) const;
    engine::Routine MoveOwnRow(League league, int32_t oldPosition, int32_t newPosition);
    // Collects the league result on the back end (which holds its packs), then runs `then` before the
    // board is asked again.
    void RedeemLeagueResults(std::function<void(std::function<void()> refresh)> then);
    void ShowLeagueResultsPanel(const LeagueUserResult& result);
    void ShowResultProfile();
    void BurstResultConfetti();
};

}  // namespace courtrover
