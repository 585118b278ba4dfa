#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/EnumNames.h"
#include "engine/math/Vector3.h"
#include "ui/GameEngineMenu.h"
#include "ui/ISpawnCoinDelegate.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class CanvasGroup;
class Image;
class Sprite;
class Button;
class Text;
}  // namespace engine

namespace courtrover {

class CoinSpawner;
class CountingValue;
class GameEngineAddressableImage;
class ImpactEffect;
class MatchMakingCoinPile;
class MatchMakingEffects;
class MatchMakingPlayerNode;
class MenuMatch;
class PanelMatchMakingDebugInfo;
class PanelOpponentSkill;
class PanelStars;
class StripeAnimation;
struct MatchConfiguration;
struct StadiumDefinition;
struct StartMatchResult;
class Team;
struct Tournament;
struct TournamentPlayer;
struct UserPic;

// Beside the content animator: hands its named events to the match-making screen.
class MatchMakerAnimationEvents : public engine::Component, public engine::IAnimationEventReceiver {
public:
    engine::Ref<MenuMatch> menuMatch;
    engine::Ref<engine::Animator> animator;

    void OnEvent(const std::string& id);
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

// The match-making screen: asks the back end for a match ("StartMatch"), reveals the opponent it describes,
// takes the entry fee in a coin flight, counts down and loads the stadium scene. The content animator's
// events drive it: "StartConfigureMatch" comes first, "StartCountDown" after the coin flight, "StartGame"
// after the outro.
class MenuMatch : public Menu, public ISpawnCoinDelegate {
public:
    static const layout::Node& Layout();

    enum class State : int32_t {
        Preparing = 0,
        ServerCommunication = 1,
        StartingMatch = 2,
        LoadingScene = 3,
        Retry = 4
    };
    enum class ExecuteResult : int32_t { None = 0, Success = 1, Error = 2 };

    static constexpr const char* kConfigureMatchWithSegment = "ConfigureMatchWithSegment";
    static constexpr const char* kConfigureMatch = "ConfigureMatch";
    static constexpr const char* kStartGameIntroBackgroundMusic = "StartGameIntroBackgroundMusic";
    static constexpr const char* kPlayOutroAudio = "PlayOutroAudio";
    static constexpr const char* kReturnScreen = "MenuMatchResult";
    static constexpr float kConnectionIssueSeconds = 4.0f;
    static constexpr float kStripesSearchSpeed = 8000.0f;
    static constexpr float kStripesFadeOutSpeed = 1.5f;
    static constexpr float kPreviewFadeSeconds = 2.0f;
    static constexpr float kHeaderFadeSeconds = 1.0f;
    static constexpr float kImpactStrength = 45.0f;
    static constexpr int kImpactFrames = 15;

    State state = State::Preparing;
    ExecuteResult executeResult = ExecuteResult::None;
    int32_t executeStartTriesOnError = 0;
    bool paidMatchFee = false;
    bool connectionIssueShown = false;
    bool canExchangeToPinnaclePrize = false;
    bool fromTutorialScene = false;
    float countDownTime = 0;
    int32_t lastCountdownShown = -1;
    int32_t countSpawnCoins = 6;
    bool simulateWin = false;
    bool simulateLose = false;
    std::string debugMenuUID;

    // Editor-set parts; each may be missing.
    engine::Ref<engine::Animator> animatorContent;
    engine::Ref<engine::Button> buttonBack;
    engine::Ref<engine::Text> labelOwnName;
    engine::Ref<engine::Text> labelOpponentName;
    engine::Ref<engine::Text> labelCountdown;
    engine::Ref<engine::Text> labelPrize;
    engine::Ref<engine::Text> labelEventName;
    engine::Ref<engine::Text> labelDuration;
    engine::Ref<CountingValue> countingValuePrize;
    engine::Ref<CoinSpawner> coinSpawnerLeft;
    engine::Ref<CoinSpawner> coinSpawnerRight;
    engine::Ref<MatchMakingCoinPile> coinPile;
    engine::Ref<MatchMakingPlayerNode> playerLeft;
    engine::Ref<MatchMakingPlayerNode> playerRight;
    engine::Ref<MatchMakingEffects> effects;
    engine::Ref<StripeAnimation> stripes;
    // The stadium's picture that fades in before the scene loads, over the header that fades out.
    engine::Ref<engine::Image> imagePreview;
    engine::Ref<engine::CanvasGroup> canvasGroupHeader;
    std::shared_ptr<engine::AudioClip> audioClipMusic;
    std::shared_ptr<engine::AudioClip> audioClipGameIntro;
    // Heard once each, in this order: as the screen opens, as the opponent is found, as the fees set off,
    // and as the first fee lands in the pot (or soon after the reveal when no fee is paid).
    std::shared_ptr<engine::AudioClip> audioClipIntro;
    std::shared_ptr<engine::AudioClip> audioClipPlayerFound;
    std::shared_ptr<engine::AudioClip> audioClipCoinsAppear;
    std::shared_ptr<engine::AudioClip> audioClipOutro;
    engine::Ref<GameEngineAddressableImage> imageTeamLogoOwn;
    engine::Ref<GameEngineAddressableImage> imageTeamLogoOpponent;
    engine::Ref<engine::Image> imageFrameOwn;
    engine::Ref<engine::Image> imageFrameOpponent;
    engine::Ref<PanelStars> starsOwn;
    engine::Ref<PanelStars> starsOpponent;
    engine::Ref<engine::Text> labelTeamStrengthOwn;
    engine::Ref<engine::Text> labelTeamStrengthOpponent;
    engine::Ref<engine::Transform> coinInterimLeft;
    engine::Ref<engine::Transform> coinInterimRight;
    engine::Ref<engine::SceneObject> imageBall;
    // The shake of the content when the players face off, and the loop that plays while searching.
    engine::Ref<ImpactEffect> impactEffect;
    engine::Ref<engine::AudioSource> audioSourceSearchLoop;
    // One prize panel shows: the cup's next prize, the stadium's pot, or nothing during a win streak.
    engine::Ref<engine::SceneObject> panelPrizeTournament;
    engine::Ref<engine::SceneObject> panelPrize1vs1;
    engine::Ref<engine::SceneObject> panelPrizeEmpty;
    engine::Ref<engine::Text> labelTournamentPrizeAmount;
    engine::Ref<engine::Button> buttonSimulateWin;
    engine::Ref<engine::Button> buttonSimulateLose;
    // Debug builds only: the panel of the back end's match-making diagnostics, shown before the stadium
    // loads when the match-creator switch is on, and the slider that overrides the opponent's skill.
    engine::Ref<PanelMatchMakingDebugInfo> panelMatchMakingDebugInfo;
    engine::Ref<PanelOpponentSkill> panelOpponentSkill;

    // The derived values of the coming match.
    static bool IsTournament();
    static const Tournament* RunningTournament();
    static bool IsWinStreak();
    static std::string GetMatchMode();
    static std::shared_ptr<StadiumDefinition> GetStadium();
    static bool IsPayingCoins();
    static bool IsPinnacle();
    static std::string GetHeader();

    void Update() override;
    void OnMenuOpening() override;
    void OnReloginRequested() override;
    void OnMenuClosing() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClose() override;
    void OnCoinSpawned(SpawnCoin& coin) override;
    void OnCoinArrived(SpawnCoin& coin) override;

    // The animation events' operations.
    void StartConfigureMatch();
    void StartLightning();
    void FadeOutStripes();
    void DoImpactEffect();
    void SpawnCoins();
    void StartCountDown();
    void StartGame();
    // The game-intro music and the stadium's picture, 3 s after the fee's coins set off.
    void StartGameIntroBackgroundMusic();
    void PlayOutroAudio();
    // The panel of what this match plays for; in a tournament the round's prize node, made from the
    // template of its first content's type in place of the node the panel holds.
    void SetupPrizePanel();

    void ConfigureMatch();
    void OnBackClicked();
    // The player's own profile picture; none before it loaded.
    static std::shared_ptr<engine::Sprite> OwnPicture();
    // Both screens' profile frames: golden for the season pass's perk or a premium opponent, else plain.
    static void ColorFrames(const engine::Ref<engine::Image>& own, const engine::Ref<engine::Image>& opponent,
                            bool opponentPremium);
    // A team's strength on its star bar and, as a whole number, in its label; the result screen's too.
    static void ShowStrength(const Team* team, const engine::Ref<PanelStars>& stars,
                             const engine::Ref<engine::Text>& label);
    void OnSimualteWinClicked();
    void OnSimulateLoseClicked();
    // The opponent-skill slider moved: an open debug panel marks its skill as overridden.
    void OnSliderOpponentSkillChanged();
    // The next simulated opponents' pictures of both genders, loaded ahead so that the reveal finds them.
    void PreloadOpponent();
    // The next opponent picture of that gender, when it is not loaded: it keeps its sprite, the shared
    // cache gives its use back at once.
    static void PreloadOpponent(const std::string& gender);

    void Awake() override;

private:
    void ConfigureMatchWithSegment();
    void OnStartMatchResult(const StartMatchResult& result);
    void ReConfigureMatch();
    void ShowConnectionIssue(bool showBackButton, bool stopMatchStart);
    void StopMatchStart();
    void SetSearchText();
    void ShowOpponent(const MatchConfiguration& matchConfiguration);
    // The tournament's next opponent, before the match is asked for; a missing player or picture is
    // reported and leaves the slot as it is.
    void SetOpponentInfo(const TournamentPlayer* tournamentPlayer);
    struct OpponentSlot {
        std::shared_ptr<UserPic> picture;
        std::string name;
        bool useCustomAvatar = false;
        int32_t avatarModulo = 0;
        int32_t rank = 0;
        int32_t league = 0;
        int32_t fee = 0;
        bool showFee = false;
        bool premium = false;
    };
    void ShowOpponentSlot(const OpponentSlot& slot);
    void ShowOpponentTeamLogo();
    // The fee paid (or the win streak's play cost) and the set-up, to analytics.
    static void ReportMatchFee(const MatchConfiguration& configuration);
    static engine::Vector3 FeeIcon(const engine::Ref<MatchMakingPlayerNode>& node);
    engine::Vector3 PilePosition() const;
    void ResetCountDownTime();
    void UpdateCountDown();
    void DoOutro();
    engine::Routine CountDown();
    void LoadStadium();
    // The opponent-skill slider's value once the tester moved it, else -1.
    float OpponentSkillOverride() const;
    void ShowMainMenu();
    void ShowBackButton(bool show);
    bool IsRematch() const;
    static void PlayMenuMusic();

    engine::RoutineHandle countDownRoutine_;
};

ENGINE_ENUM_NAMES(MenuMatch::State, Preparing, ServerCommunication, StartingMatch, LoadingScene, Retry);
ENGINE_ENUM_NAMES(MenuMatch::ExecuteResult, None, Success, Error);

}  // namespace courtrover
