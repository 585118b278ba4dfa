#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "account/FinishMatchRequest.h"
#include "competition/RankEvaluation.h"
#include "competition/WinStreakConfiguration.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/EnumNames.h"
#include "engine/math/Vector3.h"
#include "engine/text/DateTime.h"
#include "match/TeamResult.h"
#include "shop/VictoryCardPack.h"
#include "ui/GameEngineMenu.h"
#include "ui/ISpawnCoinDelegate.h"

namespace engine {
class Animator;
class AudioClip;
class Image;
class Sprite;
class Button;
class Text;
}  // namespace engine

namespace courtrover {

class CoinSpawner;
class ConfettiEffect;
class CountingValue;
class GameEngineAddressableImage;
class GlitterManager;
class MenuMatchResult;
class PanelPlayerEntryFee;
class PanelStars;
struct MatchConfiguration;
struct GameEnginePlayerAccountErrorExecute;

// Beside the content animator: its event "IntroFinished" starts the reward sequence.
class MatchResultAnimationEvents : public engine::Component, public engine::IAnimationEventReceiver {
public:
    engine::Ref<MenuMatchResult> menuMatchResult;

    void OnEvent(const std::string& id);
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

// One side of the result screen: the winner mark and the two prize panels.
class MatchResultPlayerNode : public engine::Component {
public:
    engine::Ref<engine::Image> imagePreview;
    // Loads the pictures that are not built in into the picture.
    engine::Ref<GameEngineAddressableImage> addressableImagePreview;
    engine::Ref<engine::Image> imageRank;
    engine::Ref<engine::Text> labelRank;
    engine::Ref<engine::SceneObject> labelWinner;
    engine::Ref<PanelPlayerEntryFee> panelEntryFee;
    engine::Ref<PanelPlayerEntryFee> panelPlayerLPFee;

    void Awake() override;
    // Hiding the mark hides both prize panels.
    void ShowWinner(bool show);
    // The leader-point panel alone, in the middle.
    void CenterLPFee();
    void ShowRank(bool show);
    // A given sprite replaces the picture; the coin panel shown or hidden; the rank and its league's badge.
    void SetInfo(std::shared_ptr<engine::Sprite> sprite, int32_t rank, int32_t league, bool showEntryFree);
    // The configured opponent: his rank and league, and his custom avatar or simulated player's picture.
    void SetInfo(const MatchConfiguration& matchConfiguration, bool showEntryFree);
};

// The result screen after a played match: shows both sides and the score at once, reports the result to
// the back end ("FinishMatch"), accepts the reply once for the current match, then plays the reward
// sequence (coins, leader points, victory pack, experience, season points) and ends with its buttons or
// closes itself after a while. Everything economic comes from the reply, whose update keys the account
// applies before the screen hears of it.
class MenuMatchResult : public Menu, public ISpawnCoinDelegate {
public:
    static const layout::Node& Layout();

    enum class WaitState : int32_t { None = 0, Wait = 1, Reconnect = 2 };

    static constexpr const char* kExecuteFinishMatch = "ExecuteFinishMatch";
    // The chance, in percent, that automated play fails a finish call while it simulates connection losses.
    static constexpr int kSimulatedFinishFailPercent = 4;
    static constexpr const char* kSuggestReplay = "SuggestReplay";
    // The sequence checks for the reply and for the league update this often.
    static constexpr float kWaitTime = 0.15f;

    NormalizedMatchResult normalizedMatchResult{TeamResult{}, TeamResult{}};
    std::string handledMatchID;
    std::optional<FinishMatchResult> finishMatchResult;
    int32_t finishMatchExecutes = 0;
    int32_t finishMatchExecutesOnError = 0;
    bool isFailed = false;
    bool handledTimeOut = false;
    bool loggedTimeOut = false;
    bool allowExecuteFinishMatch = false;
    // Drawn at opening with the title data's percent chance; the diagnostics report it.
    bool alternateExecutes = false;
    float timeWaitingServerResponse = 0;
    float timeInMenu = 0;
    engine::DateTime menuEnterTime;
    bool startedMenuFlow = false;
    bool introAnimationFinished = false;
    bool menuFlowFinished = false;
    float timerMenuFlowFinished = 0;
    float maxMenuTimeAfterAnimationFinish = 0;
    bool triggeredMenuLeave = false;
    bool showingDialog = false;
    WaitState waitState = WaitState::None;
    bool reloginRequested = false;
    std::string debugMenuUID;
    std::string tutorialStepCompleted;
    // The win streak's match just played, as it stood when the screen opened.
    std::optional<WinStreakEventMatch> winStreakMatch;
    // The running tournament's round when the screen opened.
    int32_t tournamentRound = 0;
    float coinAmountToShow = 0;
    int32_t earnedSP = 0;
    std::optional<VictoryCardPack> rewardedCardPack;
    std::optional<RankEvaluation> rankEvaluation;
    bool updatedLeague = false;
    bool calledUpdateLeague = false;
    bool spawnedCoins = false;
    bool shotGlitter = false;
    bool spawnedLeaderPoints = false;
    bool spawnedPack = false;
    bool allowRematchButton = true;
    bool opponentWantsRematch = false;
    engine::DateTime dateOpponentLeaves;
    engine::Vector3 coinEndPositionLeft;
    engine::Vector3 coinEndPositionRight;

    // Editor-set parts; each may be missing.
    engine::Ref<engine::Animator> animatorContent;
    engine::Ref<MatchResultPlayerNode> playerLeft;
    engine::Ref<MatchResultPlayerNode> playerRight;
    engine::Ref<CoinSpawner> coinSpawner;
    engine::Ref<CoinSpawner> packSpawner;
    engine::Ref<CoinSpawner> leaderPointSpawner;
    engine::Ref<engine::Text> labelTimeInfo;
    engine::Ref<engine::Transform> coinPile;
    engine::Ref<engine::Transform> coinInterimLeft;
    engine::Ref<engine::Transform> coinInterimRight;
    engine::Ref<engine::Text> labelXP;
    engine::Ref<engine::Text> labelXPSummary;
    engine::Ref<engine::Text> _labelMultiplierSp;
    engine::Ref<engine::Text> labelOwnName;
    engine::Ref<engine::Text> labelOpponentName;
    engine::Ref<engine::Text> labelPrize;
    engine::Ref<engine::Text> labelEventName;
    engine::Ref<engine::Text> labelResult;
    engine::Ref<engine::Text> labelLeaderpoints;
    engine::Ref<CountingValue> _countingValueSp;
    engine::Ref<CountingValue> countingValuePrize;
    engine::Ref<CountingValue> countingValueLeaderpointsPrize;
    engine::Ref<engine::SceneObject> stretchBackWin;
    engine::Ref<engine::SceneObject> stretchBackLoose;
    engine::Ref<engine::Button> buttonBack;
    engine::Ref<engine::Button> buttonRematch;
    engine::Ref<engine::Button> buttonContinue;
    engine::Ref<engine::Transform> imagePrizePack;
    // The won pack's picture, on the pack that flies and in the summary.
    engine::Ref<engine::Image> imagePrizePackPicture;
    engine::Ref<engine::Image> imagePrizePackSummary;
    engine::Ref<engine::Image> imageFrameOwn;
    engine::Ref<engine::Image> imageFrameOpponent;
    engine::Ref<engine::Text> speechBubbleRematch;
    engine::Ref<engine::Text> speechBubbleNoPack;
    engine::Ref<PanelStars> starsOwn;
    engine::Ref<PanelStars> starsOpponent;
    engine::Ref<engine::Text> labelTeamStrengthOwn;
    engine::Ref<engine::Text> labelTeamStrengthOpponent;
    engine::Ref<GameEngineAddressableImage> imageTeamLogoOwn;
    engine::Ref<GameEngineAddressableImage> imageTeamLogoOpponent;
    // The glitter that rains over the winner and the confetti that bursts there as his prize comes.
    engine::Ref<GlitterManager> glitter;
    engine::Ref<ConfettiEffect> confetti;
    std::shared_ptr<engine::AudioClip> audioClipIntro;
    std::shared_ptr<engine::AudioClip> audioClipCoins;
    std::shared_ptr<engine::AudioClip> audioClipWin;
    std::shared_ptr<engine::AudioClip> audioClipLoose;

    // The derived values of the match just played.
    static bool IsTournament();
    static bool IsGettingCoins();
    int32_t GetLeaderPoints() const;
    static std::string GetHeader();
    bool IsWin() const { return normalizedMatchResult.IsWin(); }
    bool HasOpponentLeft() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnReloginRequested() override;
    void OnMenuClosing() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosed() override;
    void OnCoinSpawned(SpawnCoin& coin) override;
    void OnCoinArrived(SpawnCoin& coin) override;

    void OnIntroAnimationFinished();
    // The win clip after a win, else the lose clip.
    void PlayResultAudio();
    void ExecuteFinishMatch();
    // Whether automated play has this finish call fail unsent.
    static bool SimulatesFailedFinish();
    // Whether a request went out or is scheduled.
    bool ReExecuteFinishMatch(const GameEnginePlayerAccountErrorExecute* error, bool instant);
    void SetMatchResult(const FinishMatchResult& reply);
    void SetWonXP(int32_t xp);
    void SetWonSP(int32_t sp);
    void EnableButtons(bool needResultReceive);
    void ShowWait(bool show);
    void IncreaseWaitState(WaitState newState, const std::string& text);
    void OnBackClicked(bool autoClose);
    void OnRematchClicked();
    // The rank-up popup with the reply's rank evaluation; the buttons show as it closes. The sequence does
    // not open it.
    void ShowRankUpDialog();
    // A tournament runs and holds prize packs for the player: they open before the buttons show.
    static bool NeedsTournamentPrizePopup();
    void ShowTournamentPackPopup();
    void SuggestReplay();
    void StopTasks();

private:
    void OnFinishMatchReply(const engine::Json& reply);
    void OnFinishMatchError(const GameEnginePlayerAccountErrorExecute& error);
    void UpdateLeague();
    void SendAnalytics();
    void SpawnCoins();
    void ShootGlitter();
    void StopGlitter();
    void SpawnLeaderpoints();
    // The pack spawner's items look like the won pack's picture: its sprite, size, scale and turn.
    void FlyAsThePrizePack(CoinSpawner& spawner) const;
    void SetPrizePanels();
    void BackToMainMenu(bool autoClose);
    void HandleFail();
    float AutoCloseLimit() const;
    bool IsLeaving() const;
    void Trigger(const char* name);
    engine::Routine HandleMenuFlow();
    void WriteDebugEvent(const std::string& event, const engine::Json& parameters = engine::Json::object(),
                         const GameEnginePlayerAccountErrorExecute* error = nullptr);

    engine::RoutineHandle menuFlow_;
};

ENGINE_ENUM_NAMES(MenuMatchResult::WaitState, None, Wait, Reconnect);

}  // namespace courtrover
