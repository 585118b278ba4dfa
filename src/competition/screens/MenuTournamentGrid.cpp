/*
 * Runs the bracket screen of a knockout tournament of up to three rounds: it builds the match
 * nodes and connectors, fills them with players and results, and starts the player's next match by
 * a tap or a countdown. Opening clears the widgets, draws the bracket and the prizes, then sets up
 * the play button, which depends on the waits DrawBracket has set. Once the screen is open the
 * player's last win is animated, and Update reveals held-back results and counts down. The
 * tournament is looked up by tournamentUID on each use, and menuEnterTime, finishAt and
 * autoStartTime share the clock of Now.
 */
#include "competition/screens/MenuTournamentGrid.h"

#include <algorithm>
#include <cmath>

#include "account/PlayerAccount.h"
#include "competition/TournamentRules.h"
#include "competition/TournamentsManager.h"
#include "competition/screens/MatchEntry.h"
#include "competition/screens/TournamentMatchConnector.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "ui/LayoutBuilder.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

// SetupAutoStart adds kConnectorWinSeconds to the start time. If the fill took longer than that,
// the match could start in the middle of it.
static_assert(MenuTournamentGrid::kConnectorWinSeconds == TournamentMatchConnector::kFillSeconds,
              "the auto start waits for the connector's fill");

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

TournamentsManager& Tournaments() {
    return *TournamentsManager::Instance();
}

double Now() {
    return engine::Time::ScaledTimeAsDouble();
}

bool AutomatedPlay() {
    return GameEngineAutoplayBase::Running() != nullptr;
}

// While there is no title data a default-built configuration is used, so callers can read its
// fields without a check.
PlayerAccountTitleDataTournamentsConfiguration Settings() {
    return TournamentRules::TitleData().value_or(PlayerAccountTitleDataTournamentsConfiguration{});
}

// Slots count from 0 but are shown from 1: a nameless opponent in slot 2 is called player 3. The
// player's own slot falls back to the translated "YOU" when no account is awake or its display
// name is empty.
std::string SlotName(const Tournament& tournament, size_t slot) {
    const TournamentPlayer& player = tournament.Players[slot];
    if (player.IsPlayer) {
        const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
        const std::string name = account ? account->userProfile.userDisplayName : std::string();
        return name.empty() ? GameEngineLocalization::Translate("YOU") : name;
    }
    return player.Name.empty() ? GameEngineLocalization::Translate("PLAYER") + " " + std::to_string(slot + 1)
                               : player.Name;
}

// Rounds count from 1 and the goals from 0, so round 2 reads index 1. A round below 1 or one
// without an entry yet counts as 0 goals.
int32_t Goals(const TournamentPlayer& player, int32_t round) {
    const auto index = static_cast<size_t>(round - 1);
    return round >= 1 && index < player.Goals.size() ? player.Goals[index] : 0;
}

// A linear step from `from` at `start` to `to` at `end`, held beyond both.
float Ramp(float value, float start, float end, float from, float to) {
    // Ramp(30, 15, 45, 1, 0) has a share of 15 / 30 = 0.5 and gives 0.5. The end must differ from
    // the start, since their difference is the divisor.
    const float share = std::clamp((value - start) / (end - start), 0.0f, 1.0f);
    return from + share * (to - from);
}

}  // namespace

// ---- the match nodes ----

void TournamentMatchNode::Clear() {
    upper.reset();
    lower.reset();
    inProgress = false;
    finishAt = 0;
    SetText(labelUpper, {});
    SetText(labelLower, {});
    SetText(labelScoreUpper, {});
    SetText(labelScoreLower, {});
    // DrawBracket may have hidden the player's own label for the win animation, so both labels are
    // turned on again for the next drawing.
    if (labelUpper) labelUpper->Owner().SetActive(true);
    if (labelLower) labelLower->Owner().SetActive(true);
    Show(markInProgress, false);
    Show(waitingUpper, false);
    Show(waitingLower, false);
    ClearConnectors();
}

void TournamentMatchNode::SetPlayers(const Tournament& tournament, size_t upperSlot, size_t lowerSlot) {
    upper = upperSlot;
    lower = lowerSlot;
    SetText(labelUpper, SlotName(tournament, upperSlot));
    SetText(labelLower, SlotName(tournament, lowerSlot));
}

// A positive wait only marks the match as running and stores when it ends; Update calls again with
// 0 at that time to write the goals. A wait of 0 or less writes them at once. Without both players
// there is nothing to show.
void TournamentMatchNode::ShowResult(const Tournament& tournament, double wait) {
    if (!upper || !lower) return;
    if (wait > 0) {
        ShowInProgress();
        finishAt = Now() + wait;
        return;
    }
    inProgress = false;
    finishAt = 0;
    Show(markInProgress, false);
    SetText(labelScoreUpper, std::to_string(Goals(tournament.Players[*upper], round)));
    SetText(labelScoreLower, std::to_string(Goals(tournament.Players[*lower], round)));
}

// Leaves finishAt alone. When Update calls this for a match without an end time, finishAt is 0 and
// the match stays marked as running until the next Clear.
void TournamentMatchNode::ShowInProgress() {
    inProgress = true;
    Show(markInProgress, true);
    SetText(labelScoreUpper, {});
    SetText(labelScoreLower, {});
}

bool TournamentMatchNode::HoldsPlayer(const Tournament& tournament) const {
    return (upper && tournament.Players[*upper].IsPlayer) || (lower && tournament.Players[*lower].IsPlayer);
}

// The waiting marks themselves are the state: DrawBracket turns one on while the match leading
// into that entry is held back, and Update turns it off.
bool TournamentMatchNode::IsWaiting() const {
    return (waitingUpper && waitingUpper->ActiveSelf()) || (waitingLower && waitingLower->ActiveSelf());
}

namespace {

void Mark(const engine::Ref<engine::Image>& mark, engine::Color colour) {
    if (mark) mark->SetColor(colour);
}

void MoveToHeight(const engine::Ref<engine::Image>& mark, float y) {
    if (!mark) return;
    // The height alone changes; the mark keeps its other two coordinates.
    engine::Vector3 position = mark->GetTransform().Position();
    position.y = y;
    mark->GetTransform().SetPosition(position);
}

}  // namespace

void TournamentMatchNode::ClearConnectors() {
    Mark(imageOutput, engine::Color::Black());
    Mark(imageInput, engine::Color::Black());
}

void TournamentMatchNode::AdjustOutputPosition(float y) {
    MoveToHeight(imageOutput, y);
}

void TournamentMatchNode::AdjustInputPosition(float y) {
    MoveToHeight(imageInput, y);
}

void TournamentMatchNode::HighlightOutput() {
    Mark(imageOutput, engine::Color::White());
}

void TournamentMatchNode::HighlightInput() {
    Mark(imageInput, engine::Color::White());
}

// ---- the screen ----

const Tournament* MenuTournamentGrid::GetTournament() const {
    return Tournaments().GetTournamentByUID(tournamentUID);
}

// Nodes come in the order of the column's children, which the pairing by index relies on. A round
// outside 1 to 3 gives an empty list, so callers may ask for the round after the final and simply
// find no match there.
std::vector<TournamentMatchNode*> MenuTournamentGrid::Nodes(int32_t round) const {
    const engine::Ref<engine::Transform>* column = round == 1   ? &columnRound1
                                                   : round == 2 ? &columnRound2
                                                   : round == 3 ? &columnRound3
                                                                : nullptr;
    std::vector<TournamentMatchNode*> nodes;
    if (!column || !*column) return nodes;
    for (engine::Transform* child : (*column)->Children())
        if (auto* node = child->Owner().GetComponent<TournamentMatchNode>()) nodes.push_back(node);
    return nodes;
}

std::vector<TournamentMatchConnector*> MenuTournamentGrid::Connectors(int32_t round) const {
    std::vector<TournamentMatchConnector*> connectors;
    // The final has a single connector that is held directly instead of in a column.
    if (round == 3) {
        if (connectorFinal) connectors.push_back(connectorFinal.Get());
        return connectors;
    }
    const engine::Ref<engine::Transform>* column = round == 1   ? &connectorsRound1
                                                   : round == 2 ? &connectorsRound2
                                                                : nullptr;
    if (!column || !*column) return connectors;
    for (engine::Transform* child : (*column)->Children())
        if (auto* connector = child->Owner().GetComponent<TournamentMatchConnector>())
            connectors.push_back(connector);
    return connectors;
}

// Finds the connector that leads out of the player's match of the round. The upper and lower ends
// serve the first two rounds, the centre end the final.
TournamentMatchConnector* MenuTournamentGrid::PathConnector(int32_t round) const {
    const TournamentMatchNode* node = PathNode(round);
    if (!node) return nullptr;
    for (TournamentMatchConnector* connector : Connectors(round))
        if (connector->matchNodeLeftUp == node || connector->matchNodeLeftBottom == node ||
            connector->matchNodeLeftCenter == node)
            return connector;
    return nullptr;
}

TournamentMatchNode* MenuTournamentGrid::PathNode(int32_t round) const {
    const Tournament* tournament = GetTournament();
    if (!tournament || round < 1) return nullptr;
    const auto player = std::find_if(tournament->Players.begin(), tournament->Players.end(),
                                     [](const TournamentPlayer& slot) { return slot.IsPlayer; });
    if (player == tournament->Players.end()) return nullptr;
    // Two slots share a match in round 1, and the index halves with each later round. A player in
    // slot 5 is in match 2 of round 1, match 1 of round 2 and match 0 of the final.
    const size_t index = static_cast<size_t>(player - tournament->Players.begin()) / 2 >> (round - 1);
    const std::vector<TournamentMatchNode*> nodes = Nodes(round);
    return index < nodes.size() ? nodes[index] : nullptr;
}

void MenuTournamentGrid::Awake() {
    Menu::Awake();
    const engine::Ref<engine::Transform>* columns[] = {&columnRound1, &columnRound2, &columnRound3};
    for (int32_t round = 1; round <= 3; ++round) {
        engine::Transform* column = columns[round - 1]->Get();
        // A column that already has children is kept as it is, so nodes are built just for empty
        // ones.
        if (!column || !column->Children().empty()) continue;
        // Each match takes an equal share of its column's height, so that it stands halfway between the
        // pair that leads into it.
        const int matches = 8 >> round;
        // The shift gives 4, 2 and 1 matches for rounds 1 to 3. In columns 800 high they are 200,
        // 400 and 800 high.
        for (int match = 0; match < matches; ++match) {
            auto* node = LayoutBuilder::Build(MatchNode(), column).GetComponent<TournamentMatchNode>();
            node->round = round;
            engine::RectTransform* place = node->Owner().GetRectTransform();
            const engine::RectTransform* height = column->Owner().GetRectTransform();
            if (place && height)
                place->SetSizeDelta(
                    {place->SizeDelta().x, height->SizeDelta().y / static_cast<float>(matches)});
        }
    }
    // Each pair of a round joins the match of the next; the final leads to the trophy.
    const engine::Ref<engine::Transform>* joins[] = {&connectorsRound1, &connectorsRound2};
    for (int32_t round = 1; round <= 2; ++round) {
        engine::Transform* column = joins[round - 1]->Get();
        if (!column || !column->Children().empty()) continue;
        // The nodes of both rounds have to exist by now, because the connectors keep references to
        // them.
        const std::vector<TournamentMatchNode*> left = Nodes(round);
        const std::vector<TournamentMatchNode*> right = Nodes(round + 1);
        // Matches 0 and 1 lead to match 0 of the next round, 2 and 3 to match 1. The second
        // condition stops at a left match that has no partner.
        for (size_t pair = 0; pair < right.size() && 2 * pair + 1 < left.size(); ++pair) {
            auto* connector = LayoutBuilder::Build(TournamentMatchConnector::Layout(), column)
                                  .GetComponent<TournamentMatchConnector>();
            connector->matchNodeLeftUp = engine::Ref<TournamentMatchNode>(left[2 * pair]);
            connector->matchNodeLeftBottom = engine::Ref<TournamentMatchNode>(left[2 * pair + 1]);
            connector->matchNodeRight = engine::Ref<TournamentMatchNode>(right[pair]);
        }
    }
    if (connectorFinal && !Nodes(3).empty())
        connectorFinal->matchNodeLeftCenter = engine::Ref<TournamentMatchNode>(Nodes(3).front());
    for (int32_t round = 1; round <= 3; ++round)
        for (TournamentMatchConnector* connector : Connectors(round)) {
            // The connector holds on to this callback, so it captures a reference that is checked
            // before use instead of the bare pointer.
            engine::Ref<MenuTournamentGrid> self(this);
            connector->onAnimationEnd = [self] {
                if (self) self->OnConnectorAnimationFinished();
            };
        }
}

void MenuTournamentGrid::LateUpdate() {
    Menu::LateUpdate();
    for (int32_t round = 1; round <= 3; ++round) {
        const std::vector<TournamentMatchConnector*> connectors = Connectors(round);
        // The connectors of a round share one parent, so the first one's parent gives the height
        // for all of them; without a rect it is 0. The ends are joined again each frame, after the
        // base class has done its own late update.
        const engine::Transform* parent =
            connectors.empty() ? nullptr : connectors.front()->GetTransform().Parent();
        const engine::RectTransform* rect = parent ? parent->Owner().GetRectTransform() : nullptr;
        const float height = rect ? rect->SizeDelta().y : 0;
        for (TournamentMatchConnector* connector : connectors)
            connector->Connect(height);
    }
}

void MenuTournamentGrid::OnMenuOpen() {
    Menu::OnMenuOpen();
    TournamentsManager& tournaments = Tournaments();
    const Tournament* running = tournaments.GetRunningTournament();
    const Tournament* selected = tournaments.GetSelectedTournament();
    // A mismatch between the running and the selected tournament is reported with both ids and the
    // previous menu, and the screen then goes on with the running one.
    if (running != selected) {
        const auto uid = [](const Tournament* tournament) {
            return tournament ? engine::Json(tournament->UID) : engine::Json();
        };
        const GameEngineMenu* previous = previousMenu.Get();
        if (PlayerAccount* account = PlayerAccount::InstanceIfAwake())
            account->WriteClientErrorEvent(
                "Inconsistent tournament in MenuGrid",
                engine::Json{
                    {"tournamentUID", uid(running)},
                    {"selectedUID", uid(selected)},
                    {"previousMenu", previous ? engine::Json(previous->Owner().Name()) : engine::Json()}});
    }
    tournamentUID = running ? running->UID : std::string();
    SetText(labelHeader, running ? GameEngineLocalization::Translate(running->Name) : std::string());
    // The countdown and the delay before other matches are marked both count from here, so it is
    // set before SetupPlayButton works out the start time.
    menuEnterTime = Now();
    // Everything is cleared before drawing, because DrawBracket and PlacePrizes turn on marks and
    // highlights but do not turn off those of an earlier visit.
    for (int32_t round = 1; round <= 3; ++round) {
        for (TournamentMatchNode* node : Nodes(round)) {
            node->Clear();
            node->round = round;
        }
        for (TournamentMatchConnector* connector : Connectors(round))
            connector->Clear();
    }
    DrawBracket();
    PlacePrizes();
    SetupPlayButton();
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    const bool debug = profile && profile->debugTournaments;
    if (buttonSimulateWin) buttonSimulateWin->Owner().SetActive(debug);
    if (buttonSimulateLoose) buttonSimulateLoose->Owner().SetActive(debug);
    MenuManager::WriteDebugMatchMenu("TournamentGrid", "OnMenuOpen", "mg0");
    // The automatic start stays off until OnMenuOpened, so a countdown cannot run out while the
    // menu is still opening.
    canAutoStart = false;
    isStarting = false;
}

void MenuTournamentGrid::OnMenuOpened() {
    Menu::OnMenuOpened();
    StartWinAnimation();
    canAutoStart = true;
}

void MenuTournamentGrid::OnMenuClosing() {
    Menu::OnMenuClosing();
    canAutoStart = false;
}

void MenuTournamentGrid::OnReloginRequested() {
    Menu::OnReloginRequested();
    // Hiding the button also stops the automatic start, as UpdateCountdown gives no value while
    // the button is inactive.
    if (buttonPlay) buttonPlay->Owner().SetActive(false);
    MatchEntry::ShowLoading();
}

void MenuTournamentGrid::OnApplicationPause(bool paused) {
    canAutoStart = !paused;
}

void MenuTournamentGrid::DrawBracket() {
    const Tournament* tournament = GetTournament();
    if (!tournament || tournament->Players.empty()) return;
    const bool animate = Settings().AnimateWinner;
    // Rounds before the current one get players and results, the current one just its players.
    // Later rounds stay cleared.
    for (int32_t round = 1; round <= std::min(tournament->Round, 3); ++round) {
        const std::vector<size_t> slots = TournamentsManager::GetTournamentPlayersForRound(
            *tournament, round, TournamentsManager::WinEvaluation::Score);
        const std::vector<TournamentMatchNode*> nodes = Nodes(round);
        for (size_t pair = 0; pair < nodes.size() && 2 * pair + 1 < slots.size(); ++pair) {
            TournamentMatchNode& node = *nodes[pair];
            node.SetPlayers(*tournament, slots[2 * pair], slots[2 * pair + 1]);
            // The player's entry comes in with his bar's fill.
            if (round > 1 && round == tournament->Round && animate && node.HoldsPlayer(*tournament)) {
                // Just the player's own label is hidden; OnConnectorAnimationFinished turns it on
                // again.
                const bool upperIsPlayer = tournament->Players[slots[2 * pair]].IsPlayer;
                (upperIsPlayer ? node.labelUpper : node.labelLower)->Owner().SetActive(false);
            }
            if (round >= tournament->Round) continue;
            const bool lastRound = round == tournament->Round - 1;
            // Results are held back for the round just played and for matches without the player;
            // his own result and those of older rounds appear at once. PreMatchWait may also give
            // a negative value, which means no delay.
            const double wait = lastRound && !node.HoldsPlayer(*tournament) ? PreMatchWait() : 0;
            node.ShowResult(*tournament, wait);
            if (wait <= 0) continue;
            // Its winner's entry in the next round waits for it.
            const std::vector<TournamentMatchNode*> next = Nodes(round + 1);
            // Matches 0 and 1 feed match 0 of the next round and 2 and 3 feed match 1; the even
            // one fills the upper entry, the odd one the lower.
            if (pair / 2 < next.size())
                Show(pair % 2 == 0 ? next[pair / 2]->waitingUpper : next[pair / 2]->waitingLower, true);
        }
    }
}

// Draws a delay in seconds, where 0 or less means the result is shown at once. With a longest wait
// of 10 the draw runs from -10 to 10 below 16 seconds, so about half the matches wait. At 30
// seconds it runs from -10 to 5, and from 45 on nothing waits.
double MenuTournamentGrid::PreMatchWait() const {
    const double longest = AutomatedPlay() ? kAutomatedWait : Settings().MaxMatchInProgressTime;
    const float seconds = static_cast<float>(Tournaments().secondsInLastMatchResult);
    const float pace = seconds < 16 ? 1.0f : Ramp(seconds, 15, 45, 1, 0);
    return engine::Random::Range(static_cast<float>(-longest), static_cast<float>(longest) * pace);
}

// The result is a percentage that Update draws against in each frame: 0.5 below 16 seconds, about
// 50 at 27.5 and 100 from 40 on.
float MenuTournamentGrid::OtherMatchChance() const {
    const float seconds = static_cast<float>(Tournaments().secondsInLastMatchResult);
    return seconds < 16 ? 0.5f : Ramp(seconds, 15, 40, 0.5f, 100);
}

void MenuTournamentGrid::PlacePrizes() {
    const Tournament* tournament = GetTournament();
    const auto definition = tournament ? TournamentRules::Definition(*tournament) : std::nullopt;
    if (!definition) return;
    const bool animate = Settings().AnimateWinner;
    // In round 3 of a running tournament rounds 1 and 2 count as owned. With the animation on just
    // round 1 does, because the connector of round 2 is left for StartWinAnimation to fill.
    const int32_t won = tournament->Round - (tournament->Lost || animate ? 1 : 0);
    for (int32_t round = 1; round <= std::min(definition->Rounds, 3); ++round) {
        TournamentMatchConnector* connector = PathConnector(round);
        // Without a connector on the player's path there is nothing to attach prizes to, so the
        // later rounds are given up as well.
        if (!connector) break;
        const auto index = static_cast<size_t>(round - 1);
        std::vector<std::string> prizes;
        if (index < tournament->Prizes.size()) prizes.push_back(tournament->Prizes[index].DisplayName);
        // The last round can carry two prizes, its own and that of the event.
        if (round == definition->Rounds && TournamentRules::HasEventPrize(*tournament))
            prizes.push_back(tournament->EventPrize->DisplayName);
        const bool owned = round < won || tournament->Won;
        connector->SetPrizes(prizes, owned, !owned);
        connector->SetLeaderPoints(TournamentsManager::GetLeaderPointsForRound(tournament, round));
        // The path the player has won so far is lit.
        if (owned) connector->Highlight(connector->matchNodeLeftUp == PathNode(round));
    }
}

void MenuTournamentGrid::SetupPlayButton() {
    const Tournament* tournament = GetTournament();
    const bool canPlay = tournament && TournamentRules::CanPlayNextMatch(*tournament);
    if (buttonPlay) buttonPlay->Owner().SetActive(canPlay);
    double opponentWait = 0;
    // Round 1 has no earlier matches that an opponent could still be playing, so the wait stays 0
    // there.
    if (tournament && (tournament->Round == 2 || tournament->Round == 3)) {
        const TournamentMatchNode* node = PathNode(tournament->Round);
        if (node && node->IsWaiting() && node->upper && node->lower) {
            const size_t opponent = tournament->Players[*node->upper].IsPlayer ? *node->lower : *node->upper;
            // Finds the opponent's match of the previous round by his slot and takes the time left
            // until its result is revealed. An end time already past gives 0.
            for (const TournamentMatchNode* previous : Nodes(tournament->Round - 1))
                if (previous->upper == opponent || previous->lower == opponent)
                    opponentWait = std::max(0.0, previous->finishAt - Now());
        }
    }
    // The button is visible but disabled while the opponent's match is held back; Update enables
    // it once that result is out.
    if (buttonPlay && canPlay) buttonPlay->SetInteractable(opponentWait <= 0);
    SetupAutoStart(opponentWait);
    UpdateCountdown();
}

void MenuTournamentGrid::SetupAutoStart(double opponentWait) {
    const Tournament* tournament = GetTournament();
    if (!tournament || !TournamentRules::CanPlayNextMatch(*tournament)) return;
    const auto settings = Settings();
    const double base = AutomatedPlay()          ? kAutomatedAutoStart
                        : tournament->Round == 1 ? settings.TimeAutoStartFirstMatch
                                                 : settings.TimeAutoStart;
    const double animation = settings.AnimateWinner && tournament->Round >= 2 ? kConnectorWinSeconds : 0;
    // The animation and the opponent's match run side by side, so the longer one counts. Entering
    // at 100 with a base of 10, no animation and an opponent wait of 6 gives 116 plus
    // kAutoStartMargin. Counting from menuEnterTime keeps a repeated call from starting the
    // countdown afresh.
    autoStartTime = menuEnterTime + base + std::max(animation, opponentWait) + kAutoStartMargin;
}

// Refreshes the label and gives 0 exactly when the match is due. With 3.7 seconds left the label
// reads 3 and the result is 4; with 0.4 left they are 0 and 1. An unusable button gives no value,
// which never equals 0, so nothing starts.
std::optional<int32_t> MenuTournamentGrid::UpdateCountdown() {
    const bool usable = buttonPlay && buttonPlay->Owner().ActiveSelf() && buttonPlay->IsInteractable();
    if (labelAutoStart) labelAutoStart->Owner().SetActive(usable);
    if (!usable) return std::nullopt;
    const double left = autoStartTime - Now();
    const auto seconds = static_cast<int32_t>(std::max(0.0, std::trunc(left)));
    SetText(labelAutoStart, engine::Format(GameEngineLocalization::Translate("AUTOSTART IN {0}"), seconds));
    // The match starts at the auto-start time itself; the label's last second reads 0.
    return left <= 0 ? std::optional<int32_t>(0) : std::optional<int32_t>(seconds + 1);
}

void MenuTournamentGrid::StartWinAnimation() {
    const Tournament* tournament = GetTournament();
    const auto definition = tournament ? TournamentRules::Definition(*tournament) : std::nullopt;
    if (!definition || !Settings().AnimateWinner) return;
    // The win to animate lies in the round before the current one, or in the last round once the
    // tournament is won. In round 1 this gives 0 and nothing is animated.
    const int32_t round = tournament->Won ? definition->Rounds : tournament->Round - 1;
    if (round < 1 || round > 3) return;
    TournamentMatchConnector* connector = PathConnector(round);
    if (!connector) return;
    // The fill has to start at the end where the player's match joins: the centre for the final,
    // otherwise the upper or lower one.
    if (connector->matchNodeLeftCenter)
        connector->AnimateCenterConnection();
    else if (connector->matchNodeLeftUp == PathNode(round))
        connector->AnimateUpperConnection();
    else
        connector->AnimateBottomConnection();
}

void MenuTournamentGrid::OnConnectorAnimationFinished() {
    const Tournament* tournament = GetTournament();
    // The player comes in to his next match as the fill ends.
    if (TournamentMatchNode* mine = tournament ? PathNode(tournament->Round) : nullptr;
        mine && tournament->Round <= 3) {
        // DrawBracket hid one of the two labels, and turning on both saves finding out which.
        if (mine->labelUpper) mine->labelUpper->Owner().SetActive(true);
        if (mine->labelLower) mine->labelLower->Owner().SetActive(true);
    }
    if (!tournament || !TournamentRules::CanPlayNextMatch(*tournament)) return;
    const TournamentMatchNode* node = PathNode(tournament->Round);
    // While the opponent is still waited for, the button is left to Update, which enables it when
    // that result comes.
    if (node && !node->IsWaiting()) SetupPlayButton();
}

void MenuTournamentGrid::Update() {
    Menu::Update();
    const Tournament* tournament = GetTournament();
    if (!IsOpen() || !tournament) return;
    const double now = Now();
    for (int32_t round = 1; round <= 3; ++round)
        for (TournamentMatchNode* node : Nodes(round)) {
            // Passes over matches without an end time, including those marked as running at random
            // further down. ShowResult clears both the flag and the time, so each held-back result
            // is revealed once.
            if (!node->inProgress || node->finishAt <= 0 || now < node->finishAt) continue;
            node->ShowResult(*tournament, 0);
            const std::vector<TournamentMatchNode*> next = Nodes(round + 1);
            const std::vector<TournamentMatchNode*> own = Nodes(round);
            // The node's place in its column tells which entry of the next round was waiting for
            // it, by the same halving as in DrawBracket.
            const size_t at = static_cast<size_t>(std::find(own.begin(), own.end(), node) - own.begin());
            if (at / 2 < next.size())
                Show(at % 2 == 0 ? next[at / 2]->waitingUpper : next[at / 2]->waitingLower, false);
            const TournamentMatchNode* mine = PathNode(tournament->Round);
            // The revealed match may not have been the opponent's, so the player's own node is
            // checked before the button is enabled.
            if (mine && !mine->IsWaiting() && buttonPlay && buttonPlay->Owner().ActiveSelf())
                buttonPlay->SetInteractable(true);
        }
    const auto definition = TournamentRules::Definition(*tournament);
    // Now and then marks another match of the current round as running. The last round is left
    // out, since the player's match is the only one there.
    if (definition && now - menuEnterTime > kOtherMatchesAfter &&
        TournamentRules::CanPlayNextMatch(*tournament) && tournament->Round != definition->Rounds &&
        engine::Random::Range(0.0f, 100.0f) < OtherMatchChance()) {
        const std::vector<TournamentMatchNode*> current = Nodes(tournament->Round);
        if (!current.empty()) {
            TournamentMatchNode* picked =
                current[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(current.size())))];
            // A draw that hits the player's match, a running one or one still waiting for an
            // entrant changes nothing in this frame.
            if (!picked->inProgress && !picked->HoldsPlayer(*tournament) && !picked->IsWaiting())
                picked->ShowInProgress();
        }
    }
    // The countdown is refreshed only while the automatic start is allowed, so the label stands
    // still when it is not.
    if (canAutoStart && UpdateCountdown() == 0) OnPlayClicked(true);
}

void MenuTournamentGrid::OnPlayClicked(bool autostart) {
    const Tournament* tournament = GetTournament();
    if (!tournament || isStarting) return;
    if (!autostart) GameEngineAudio::ClickIfAwake();
    // The automatic start needs a visible button, and it returns here before any flag is changed.
    if (autostart && !(buttonPlay && buttonPlay->Owner().ActiveSelf())) return;
    canAutoStart = false;
    // Keeps a tap and the countdown from starting the match twice; OnMenuOpen sets it back.
    isStarting = true;
    if (MenuManager* manager = MenuManager::Current()) manager->ShowMatchScreen(tournament, false);
}

void MenuTournamentGrid::OnBackClicked() {
    GameEngineAudio::ClickIfAwake();
    const Tournament* tournament = GetTournament();
    engine::Ref<MenuTournamentGrid> self(this);
    // The running tournament is given up even if the screen has gone by the time the dialog
    // answers; going back needs the screen itself.
    const auto quit = [self] {
        Tournaments().ResetRunningTournament();
        if (self) self->Back();
    };
    MenuManager* manager = MenuManager::Current();
    // With no tournament, a finished one or no manager to show the dialog, there is nothing to
    // confirm and the screen quits at once.
    if (!tournament || tournament->Won || tournament->Lost || !manager) {
        quit();
        return;
    }
    const auto T = [](const char* text) { return GameEngineLocalization::Translate(text); };
    manager->ShowDialog(
        nullptr, T("QUIT TOURNAMENT"), T("DO YOU REALLY WANT TO QUIT THE TOURNAMENT?"), T("QUIT"),
        T("CONTINUE"), [quit](Dialog&) { quit(); }, [](Dialog&) {});
}

void MenuTournamentGrid::OnSimulateWinClicked() {
    Simulate(true);
}

void MenuTournamentGrid::OnSimulateLooseClicked() {
    Simulate(false);
}

void MenuTournamentGrid::Simulate(bool win) {
    const Tournament* tournament = GetTournament();
    if (!tournament || !TournamentRules::CanPlayNextMatch(*tournament)) return;
    // Debug texts, as the testers know them.
    ShowSpinner(win ? "SIMULATING WIN..." : "SIMULATING LOOSE...", 0);
    engine::Ref<MenuTournamentGrid> self(this);
    const auto done = [self] {
        if (!self) return;
        // The id is taken over first, because Redraw finds its tournament through it.
        self->tournamentUID = Tournaments().selectedTournamentUID;
        self->Redraw();
        self->HideSpinner();
    };
    if (win)
        Tournaments().SimulateWin(tournament, done);
    else
        Tournaments().SimulateLoose(tournament, done);
}

void MenuTournamentGrid::Redraw() {
    for (int32_t round = 1; round <= 3; ++round)
        for (TournamentMatchNode* node : Nodes(round)) {
            node->Clear();
            node->round = round;
        }
    // Starting the clock again gives the next match a full countdown instead of one that began
    // when the menu opened. It has to come before SetupPlayButton, which counts from it.
    menuEnterTime = Now();
    DrawBracket();
    SetupPlayButton();
    StartWinAnimation();
}

}  // namespace courtrover
