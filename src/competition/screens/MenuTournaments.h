#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

struct Tournament;

// One tournament of the carousel: its name, its lock (rank or an ended event), the second-chance badge, and
// the time to the next list or to the event's end. It keeps the tournament's UID: the manager replaces its
// tournaments whole, so the node looks its tournament up each time.
class PanelTournamentNode : public engine::Component {
public:
    std::string tournamentUID;
    std::string titleID;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> labelName;
    engine::Ref<engine::SceneObject> panelSelected;
    engine::Ref<engine::SceneObject> panelLock;
    engine::Ref<engine::Text> labelLock;
    engine::Ref<engine::SceneObject> panelSecondChance;
    engine::Ref<engine::SceneObject> panelRefresh;
    engine::Ref<engine::Text> labelRefresh;
    engine::Ref<engine::SceneObject> panelEventTime;
    engine::Ref<engine::Text> labelEventTime;

    const Tournament* GetTournament() const;
    void Set(const Tournament& tournament);
    void UpdateLock();
    void UpdateRefreshTime();
};

// The tournament list: the eligible tournaments side by side, the chosen one's entry fee (or its state once
// started) and its prizes round by round with their leader points. Play pays the fee and starts it, then,
// while players are found, opens its bracket. The list is refreshed when the back end's refresh time comes
// and the played tournaments are upgraded each time the screen opens.
class PanelAnimation;

class MenuTournaments : public Menu {
public:
    static const layout::Node& Layout();
    static const layout::Node& TournamentNode();
    static const layout::Node& RoundReward();
    // Between the last round's prize and the event prize.
    static const layout::Node& EventSeparator();

    // The refresh step's period; the spinner's second text and the bracket's opening after a start.
    static constexpr float kRefreshSeconds = 1;
    static constexpr float kFindingPlayersSeconds = 1;
    static constexpr float kBracketShortestSeconds = 3;
    static constexpr float kBracketLongestSeconds = 6;
    // The prize panels grow in one after another, each over kPrizeAppearSeconds.
    static constexpr float kPrizeAppearSeconds = 0.25f;
    static constexpr float kPrizeAppearStagger = 0.1f;

    engine::Ref<engine::Transform> rowNodes;
    engine::Ref<engine::Text> labelEntryFee;
    engine::Ref<engine::Text> labelRoundInfo;
    engine::Ref<engine::Transform> rowPrizes;
    engine::Ref<PanelAnimation> rowPrizesAnimation;
    engine::Ref<engine::Button> buttonPlay;
    engine::Ref<engine::Button> buttonNext;
    engine::Ref<engine::Button> buttonPrevious;
    engine::Ref<engine::Button> buttonInfo;

    void Awake() override;
    void OnMenuOpen() override;
    void OnMenuClosing() override;
    void OnReloginRequested() override;
    void OnMenuPoped(GameEngineMenu* popedMenu) override;

    void OnNextClicked();
    void OnPreviousClicked();
    void OnPlayClicked();
    void OnInfoClicked();
    void OnBackClicked();

    void Select(PanelTournamentNode* node);
    PanelTournamentNode* SelectedNode() const { return selected_.Get(); }
    std::vector<PanelTournamentNode*> Nodes() const;

private:
    PanelTournamentNode* BuildCarousel();
    // Builds the carousel again and selects the tournament of that title, else the first.
    void Rebuild(const std::string& titleID);
    void RefreshStep();
    void Upgrade();
    void UpdateLocks();
    void UpdateRefreshTimes();
    void DrawButtons();
    void DrawInfo();
    void DrawPrizes();
    void CentreOn(const PanelTournamentNode* node);
    void Move(int step);
    void StartTournament();
    void SendStart();
    void OpenBracket();
    std::string SelectedTitleID() const;

    engine::Ref<PanelTournamentNode> selected_;
};

}  // namespace courtrover
