#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

struct Tournament;
class TournamentMatchConnector;

// One match of the bracket: its two slots, their scores once played, the in-progress mark while a simulated
// match runs, a slot's waiting mark while the match that feeds it runs, and the anchors and marks where the
// connectors of the rounds meet it.
class TournamentMatchNode : public engine::Component {
public:
    engine::Ref<engine::Text> labelUpper;
    engine::Ref<engine::Text> labelLower;
    engine::Ref<engine::Text> labelScoreUpper;
    engine::Ref<engine::Text> labelScoreLower;
    engine::Ref<engine::SceneObject> markInProgress;
    engine::Ref<engine::SceneObject> waitingUpper;
    engine::Ref<engine::SceneObject> waitingLower;
    engine::Ref<engine::Transform> connectLeft;
    engine::Ref<engine::Transform> connectRight;
    // The connection marks on the right and the left side: dark, or white on the player's path.
    engine::Ref<engine::Image> imageOutput;
    engine::Ref<engine::Image> imageInput;

    int32_t round = 0;
    // Slots of the tournament's Players; none while the node is empty.
    std::optional<size_t> upper;
    std::optional<size_t> lower;
    bool inProgress = false;
    // Engine seconds at which a running match shows its result.
    double finishAt = 0;

    void Clear();
    void SetPlayers(const Tournament& tournament, size_t upperSlot, size_t lowerSlot);
    // Scores and the loser greyed; a wait above 0 runs the match until then instead.
    void ShowResult(const Tournament& tournament, double wait);
    void ShowInProgress();
    bool HoldsPlayer(const Tournament& tournament) const;
    bool IsWaiting() const;
    void ClearConnectors();
    // The mark moved to that world height.
    void AdjustOutputPosition(float y);
    void AdjustInputPosition(float y);
    void HighlightOutput();
    void HighlightInput();
};

// The running tournament's bracket (up to three rounds): the results so far, the other matches of the round
// played out as a short show whose pace follows the time the player stayed on the last result screen, the
// player's win carried into his next match, the prizes on his path, and play with its auto start, which open
// match-making for his next match.
class MenuTournamentGrid : public Menu {
public:
    static const layout::Node& Layout();
    static const layout::Node& MatchNode();

    // The bar's fill after a won round, and what the auto start always adds.
    static constexpr float kConnectorWinSeconds = 0.75f;
    static constexpr float kAutoStartMargin = 0.9f;
    // During automated play: the auto start's base and the longest other-match wait.
    static constexpr float kAutomatedAutoStart = 1.25f;
    static constexpr float kAutomatedWait = 0.1f;
    // Other matches of the round light up only once the bracket has shown this long.
    static constexpr float kOtherMatchesAfter = 3;

    engine::Ref<engine::Transform> columnRound1;
    engine::Ref<engine::Transform> columnRound2;
    engine::Ref<engine::Transform> columnRound3;
    // The connectors from round 1 to 2 and from 2 to the final, upper first; the final's to the trophy.
    engine::Ref<engine::Transform> connectorsRound1;
    engine::Ref<engine::Transform> connectorsRound2;
    engine::Ref<TournamentMatchConnector> connectorFinal;
    engine::Ref<engine::Text> labelHeader;
    engine::Ref<engine::Text> labelAutoStart;
    engine::Ref<engine::Button> buttonPlay;
    engine::Ref<engine::Button> buttonSimulateWin;
    engine::Ref<engine::Button> buttonSimulateLoose;

    std::string tournamentUID;
    double menuEnterTime = 0;
    double autoStartTime = 0;
    bool canAutoStart = false;
    bool isStarting = false;

    // Builds the bracket's matches (four, two and the final) and the connectors between them.
    void Awake() override;
    // Lays the connectors out over the matches they join.
    void LateUpdate() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosing() override;
    void OnReloginRequested() override;
    void OnApplicationPause(bool paused) override;
    void Update() override;

    void OnPlayClicked(bool autostart);
    void OnPlayButtonClicked() { OnPlayClicked(false); }
    void OnBackClicked();
    void OnSimulateWinClicked();
    void OnSimulateLooseClicked();

    const Tournament* GetTournament() const;
    // The nodes of a round, upper to lower; empty past the third.
    std::vector<TournamentMatchNode*> Nodes(int32_t round) const;
    // The connectors leaving a round's nodes, upper first (the final's alone for the third).
    std::vector<TournamentMatchConnector*> Connectors(int32_t round) const;
    // The connector leaving the player's node of that round; none past the third round.
    TournamentMatchConnector* PathConnector(int32_t round) const;

private:
    void DrawBracket();
    void PlacePrizes();
    void SetupPlayButton();
    void SetupAutoStart(double opponentWait);
    // Whole seconds to the auto start while play is usable; none otherwise.
    std::optional<int32_t> UpdateCountdown();
    double PreMatchWait() const;
    float OtherMatchChance() const;
    void StartWinAnimation();
    void OnConnectorAnimationFinished();
    void Simulate(bool win);
    // The node of the round on the player's path from his first-round pair; none past the third round.
    TournamentMatchNode* PathNode(int32_t round) const;
    void Redraw();
};

}  // namespace courtrover
