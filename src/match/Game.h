#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Listed.h"
#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "match/GamePlay.h"

namespace engine {
class AudioClip;
class Camera;
class PlayableDirector;
class SceneObject;
}  // namespace engine

namespace courtrover {

class AtmosphereView;
class Ball;
class CameraMove;
class Recorder;
class CamerasView;
class FakeUser;
class GameEngineAnimatedCharacter;
class GameProfile;
class GameStadium;
class Global;
class HudView;
class Joypad;
class PanelOverlay;
struct PlayerResult;
class ClothDefinition;
class SlamDunkView;
class SpectateView;
class Stick;
class Team;
class TutorialView;

// The match driver: it owns the court characters, the ball and the rules around them. This holds its court
// constants, the match state the characters and the ball read, and its small queries and operations.
// Listed: the running match's driver is asked for every frame.
class Game : public engine::Component, public engine::Listed<Game> {
public:
    enum class TeamSide : int32_t { NotSet = 0, Team1 = 1, Team2 = 2 };
    enum class Out : int32_t {
        NotSet = 0,
        Goalkick1 = 1,
        Goalkick2 = 2,
        Throwin1 = 20,
        Throwin2 = 21,
        ThrowinDone = 24,
        PenaltyMiss = 30
    };

    // A ball holder's decision of the frame, and the start of a set piece.
    enum class PassOrShot : int32_t { None = 0, Pass = 1, Shot = 2 };
    enum class ActionSelected : int32_t { None = 0, Throwin = 1, Penalty = 2 };
    // The referee's signals; each has its sound.
    enum class Whistle : int32_t {
        Kickoff = 0,
        Normal = 1,
        Intervention = 2,
        PeriodEnd = 3,
        GameEnd = 4,
        ShootoutEnd = 5
    };
    // The follow camera's presets, four values each in cameraSettings.
    enum class CameraValues : int32_t {
        NotUsed = 0,
        Ingame = 1,
        IngameOffense = 2,
        ThrowinTop = 3,
        ThrowinBottom = 4,
        ThrowinSide = 5,
        Kickoff = 6,
        Dunk = 7
    };
    // The debug test scenes.
    enum class TestCase : int32_t {
        None = 0,
        BasketShots = 1,
        BasketNet = 2,
        ShotMeter = 3,
        BasePositions = 4,
        Endless = 5
    };

    // Court constants: metres and seconds.
    static constexpr float HALFX = 27;
    static constexpr float HALFZ = 15;
    static constexpr float BLOCKX = 3;
    static constexpr float BLOCKZ = 3;
    static constexpr float MAXX = 30;
    static constexpr float MAXZ = 17;
    static constexpr float RUNMAXX = 26.25f;
    static constexpr float RUNMAXZ = 14.25f;
    static constexpr float FREETHROWLINEX = 16.5f;
    static constexpr float BALL_R = 0.35f;
    static constexpr float BALL_D = 0.7f;
    static constexpr float BASKETX = 23.65f;
    static constexpr float BOARDX = 25;
    static constexpr float BASKETY = 6.2f;
    static constexpr float BASKETRING_R = 0.75f;
    static constexpr float BASKETNET_DY = 1;
    static constexpr float BALLBESTSHOT_TIMER = 0.6f;
    static constexpr float BALLBESTDUNK_TIMER = 0.5f;
    static constexpr float BALLBESTLAYUP_TIMER = 0.45f;
    static constexpr float BALLDUNKRELEASE_TIMER = 0.8f;
    static constexpr float BALLLAYUPRELEASE_TIMER = 0.7f;
    static constexpr float HEADY = 2.9f;
    static constexpr float CHESTY = 1.9f;
    static constexpr float HEAD_R = 0.5f;
    static constexpr float HAND_Y = 1.9f;
    static constexpr float FINGERLENGTH = 0.2f;
    static constexpr float DUNKFLYTIME = 1.3f;
    static constexpr float DUNKJUMPHEIGHT = 2;
    static constexpr float DUNKHANGAMP = 9;
    static constexpr float DIST3POINTER = 12.3f;
    static constexpr float DISTDUNK = 5.25f;
    static constexpr float DISTLAYUP = 6;
    // The float just above 1.8.
    static constexpr float DISTDEFEND = 1.8000001f;
    static constexpr float DISTSTEALOK = 3;
    static constexpr float DISTSTEALSTART = 2.4f;
    static constexpr float DISTSTEALMIN = 1.5f;
    static constexpr float DISTSTEALMAX = 2.1f;
    static constexpr float DISTBLOCKSTART = 2.4f;
    static constexpr float DISTBLOCKMIN = 1.5f;
    static constexpr float DISTBLOCKMAX = 2.1f;
    static constexpr float DISTBLOCKFOUL = 1.2f;
    static constexpr float SHOTSUCCESSPERCENTGREEN = 0.65f;
    static constexpr float SHOTSUCCESSPERCENTYELLOW = 0.45f;
    // The user's player who holds the trophy at the award.
    static constexpr int32_t TrophyHolder = 4;

    // Kind of match and play state.
    bool isTutor = false;
    bool spectateMode = false;
    bool isSlamDunk = false;
    bool isTrophyAwardVisible = false;
    bool isGameRunningCached = false;
    bool playbackModeActive = false;
    engine::Ref<engine::SceneObject> hudLineUp;

    // The match's objects.
    engine::Ref<FakeUser> fakeUser;
    GamePlay gamePlay;
    engine::Ref<GameStadium> stadium;
    engine::Ref<Ball> ball;
    engine::Ref<Joypad> joypad;
    engine::Ref<HudView> hud;
    engine::Ref<TutorialView> tutorial;
    engine::Ref<SlamDunkView> slamDunk;
    engine::Ref<SpectateView> stadiumSpectate;
    std::shared_ptr<engine::AudioClip> audioClipSlowmo;
    // The court characters: 0 to stickCountTeam - 1 the user's team, the next stickCountTeam the opponent,
    // then the benches.
    std::vector<engine::Ref<Stick>> stick;
    int32_t stickCount = 10;
    int32_t stickCountTeam = 5;
    int32_t stickCountAll = 10;
    // The referee, the two mascots and the three cheerleaders, made with the characters.
    engine::Ref<Stick> referee;
    std::vector<engine::Ref<Stick>> mascots;
    std::vector<engine::Ref<Stick>> cheerleaders;

    // Character indices, -1 for none.
    int32_t hasBall = -1;
    int32_t hadBall = -1;
    int32_t getBall = -1;
    int32_t hasCtrl = -1;
    int32_t passTarget = -1;
    int32_t kickoffJumpTeam1PassTo1 = -1;
    int32_t kickoffJumpTeam1PassTo2 = -1;
    int32_t kickoffJumpTeam2PassTo1 = -1;
    int32_t kickoffJumpTeam2PassTo2 = -1;

    // Phases: 0 when not running.
    int32_t start = 0;
    int32_t end = 0;
    int32_t intro = 0;
    int32_t kickoff = 0;
    int32_t shootout = 0;
    // Orientation of the court: team 2 attacks toward x * side > 0, team 1 the other way.
    int32_t side = -1;
    TeamSide foul = TeamSide::NotSet;
    int32_t foulStick = -1;
    TeamSide penalty = TeamSide::NotSet;
    TeamSide replay = TeamSide::NotSet;
    TeamSide goal = TeamSide::NotSet;
    Out throwin = Out::NotSet;
    Out out = Out::NotSet;

    // Seconds.
    float teamWithBallTimer = 0;
    float timeBall = 0;
    float timer = 0;
    float timerPreventShot = 0;
    float timeShot = 24.999f;
    float timeStep = 0;
    // The game clock in sixtieths of a game second, the running period (0 before the match, 1, 2, then 3
    // for every overtime) and the game minute at which each period ends.
    float time = 0;
    int32_t period = 0;
    static constexpr std::array<int32_t, 5> timeTable{0, 24, 48, 53, 58};
    float evalCtrl = 0;
    // The remembered run point of the user-controlled character (x, z); (0, 0) for none.
    engine::Vector2 joyRunTo;
    // The worst and the best success chance of the shot the ball holder prepares.
    float minPercentSuccess = 0;
    float maxPercentSuccess = 0;

    // The frame time (the step's length inside a physics step) and that time times 60.
    static float deltaTime();
    static float deltaTimeFactor();

    // Floor distances.
    float dist2Sticks(int32_t a, int32_t b) const;
    static float dist2Sticks(const Stick& a, const Stick& b);
    static float distance(float x1, float z1, float x2, float z2);
    float distToBall(const Stick& who) const;
    // To the basket the character's team attacks.
    float distToBasket(int32_t who) const;
    static float distToRunTo(const Stick& who);
    static float distToPos(const Stick& who, engine::Vector3 point);
    bool IsNear3PointLine(int32_t who, float addBlocks) const;
    // The point at distance from start toward end.
    static engine::Vector3 MoveDirection(engine::Vector3 start, engine::Vector3 end, float distance);
    // Maps value from from..to onto outFrom..outTo; clamped keeps the result inside the output range; an
    // empty source range gives outTo.
    static float ScaleValue(bool clamped, float value, float from, float to, float outFrom, float outTo);
    // Uniform draws of the engine generator; the range in either order.
    static float RandomValue();
    static float RandomRange(float min, float max);

    // The two orderings of the tip-off set-up, as comparisons (negative: a first): the taller character
    // first, heights within 1 cm equal; the run target farther from the court's lengthwise centre first,
    // differences under a metre equal. The sort that uses them need not keep equal elements in order.
    static int32_t CompareHeight(const Stick& a, const Stick& b);
    static int32_t CompareRunTargetX(const Stick& a, const Stick& b);
    // Exchanges two values of one type (characters, floats, points).
    template <class T>
    static void Swap(T& lhs, T& rhs) {
        T held = std::move(lhs);
        lhs = std::move(rhs);
        rhs = std::move(held);
    }

    // The character with that index, or nothing.
    Stick* StickAt(int32_t index) const;
    Stick* HasBall() const { return StickAt(hasBall); }
    Stick* HadBall() const { return StickAt(hadBall); }
    // The user controls the character; never in demo mode.
    bool HasCtrl(int32_t who) const;
    bool HasCtrl(const Stick* check) const;
    void SetCtrl(int32_t who, bool resetJoy);
    void RemoveHasBall();
    bool IsFirstPersonCamActive() const;
    float UserNeedsHelpToWinSkillWinLimit() const;
    // Game seconds left in the running period; negative once its time is up.
    float TimeLeftThisPeriod() const;
    // The side's score so far; 0 for a side without a team.
    int32_t TeamScore(TeamSide team) const;
    // Whether the character's team gets the help rules' favour: never in the tutorial, nor for a team that
    // already leads by the margin its win factor allows; otherwise by chance with random, else when its
    // win factor is above 0.
    bool NeedsHelpToWin(int32_t who, bool withRandom) const;

    // Records the clip for the replay and plays it once at the volume; nothing for no clip.
    void PlayRecordableAudioClip(const std::shared_ptr<engine::AudioClip>& clip, engine::Vector3 position,
                                 float volume) const;
    // The match is left: the profile's one-on-one and no-steal test switches go off.
    void RemoveDelegates();
    // Replay start and end: the characters switch to and from their replay state.
    void OnPlayback(bool playbackMode);

    // Builds the court characters from the "Stick" template: the two teams (with their cards from the
    // line-ups), then the referee, the two mascots and the three cheerleaders.
    void CreateStickmen(Team* own, Team* opponent);
    // Gives every character its model: players as tutorial players in the tutorial and as slam dunkers in
    // the slam-dunk game; the referee; the mascots and cheerleaders from their teams' cosmetics.
    void CreateAnimatedCharacters(Team* own, Team* opponent);

    // The match scene root's driver, or nothing.
    static Game* Current();

    // ---- The match flow: the scene, its modes and the frame (GameFrame.cpp) ----
    engine::Ref<Global> global;
    engine::Ref<CamerasView> cameras;
    // The scene's match camera, and the camera that shows the match now.
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> cameraMain;
    std::shared_ptr<engine::AudioClip> audioClipWhistle;
    std::shared_ptr<engine::AudioClip> audioClipWhistleEnd;
    std::shared_ptr<engine::AudioClip> audioClipIntervention;
    std::shared_ptr<engine::AudioClip> audioClipHorn;
    std::shared_ptr<engine::AudioClip> audioClipShotClockWarning;
    std::shared_ptr<engine::AudioClip> audioClipHeartBeat;
    std::shared_ptr<engine::AudioClip> audioClipGameIntro;
    // The match has begun its set-up (its first frame ran).
    bool isGameReady = false;
    // The instant replay records the frames.
    bool isRecording = false;
    // The intro is to end now.
    bool userQuit = false;
    // The frame whose press skipped the intro: that press does not also pause the match.
    int32_t introSkippedInFrame = -1;
    bool IntroSkippedThisFrame() const;
    float introWaitDelay = 0;
    // The intro is skipped as a whole (the slam-dunk game).
    bool skipIntro = false;
    // The stoppage under way may be skipped with a press now; the HUD shows the hint.
    bool canSkipSequence = false;
    // The follow camera's active preset, and the four values of every preset in CameraValues order:
    // scroll limit along x, height, distance along z (negative: behind the near sideline), pitch.
    CameraValues cameraSetting = CameraValues::NotUsed;
    std::array<float, 32> cameraSettings{0, 0,  0,   0, 6, 36, -57, 0, 6, 39, -61, 0, 6,  40, -70, 0,
                                         6, 40, -65, 0, 6, 30, -60, 0, 6, 10, -40, 0, 14, 12, -40, 0};
    // The follow camera, its sideways and depth shifts, and the seconds the free-throw view stays after the
    // last attempt.
    engine::Ref<CameraMove> cameraMove;
    // The instant replay's store of the last frames.
    engine::Ref<Recorder> recorder;
    float cameraShiftX = 0;
    float cameraShiftZ = 0;
    float timerPenaltyPost = 0;

    // The scene object's creation, its first frame and its frame.
    void Awake() override;
    void Start() override;
    void Update() override;
    // The frame's own parts: the timers of the frame (the state timer, the crowd sounds, the scene's life,
    // the shot protection), and the match's steps once the intro is over and the connection checked.
    void AdvanceTimers();
    void MatchStep();
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    // The cameras after every frame's updates (GameCamera.cpp).
    void LateUpdate() override;

    // Kickoff, throwin, foul, penalty or shootout is under way.
    bool isSpecial() const;
    // Open play: no restart, score, ball out, foul, free throw or period end, and no replay playing back.
    bool isGameRunning() const;
    bool hideControls() const;
    bool ignoreControls() const;
    // A tap anywhere counts as button 1 (it shows the skip picture) or button 2 (the slam-dunk game).
    bool isButton1WholeScreen() const;
    bool isButton2WholeScreen() const;
    // The engine's time scale is 0.
    static bool IsPause();
    // A player holds the ball and dunks, or shoots.
    bool IsDunking() const;
    bool IsShooting() const;
    Stick* GetBall() const { return StickAt(getBall); }
    // One step on: the state field grows by 1 and the state timer restarts.
    void NextStep(int32_t& state);
    void ResetCheckedTimes();
    // The debug log of the match: about the last 20 lines, kept only while the profile asks for it.
    static void Log(const std::string& txt, bool addTime);
    static const std::string& LogText();
    // Reports every player but the controlled one whose run target lies beyond the end lines.
    void DebugTestXPos() const;

    // ---- The match flow: clock, periods and the end of the match (GameClock.cpp) ----
    // Game seconds per real second in overtime, Team 1's score when the first overtime began.
    float timeStepOvertime = 0;
    int32_t overtimeScoreAtStart = 0;
    // 0 until a period from the second on ends with a winner, then the end-of-match steps 1 to 7.
    int32_t endMatch = 0;
    TeamSide won = TeamSide::NotSet;
    bool statsShownAfterPeriod = false;
    bool hornPlayedAfterPeriod = false;
    bool showCenterCamAfterPeriod = false;
    // Seconds since the last repeated crowd sound.
    float timerSound = 0;
    // Seconds since the match scene began updating.
    float life = 0;
    // The application went to the background and came back.
    bool applicationPaused = false;
    bool suppressOfflineDialog = false;
    bool suppressApplicationPauseDialog = false;

    void PreparePeriod();
    void UpdateTime();
    // Game seconds per real second for a regulation time (48 game minutes) or one overtime (5) lasting
    // that many real seconds.
    static float CalculateTimeStep(int32_t matchTimeInSeconds, bool calcOverTime);
    // A period whose time is up may end now: no shot or pass in the air, no replay, no replay decision
    // pending.
    bool IsLastAttackAndReplayFinished();
    void EndPeriodAndGame();
    // Books a basket for the side in goal (else the side in penalty) and for its shooter.
    void CountGoalInTeamResult();
    // The shooter's own share of a basket worth shotPoints.
    void CountGoalInPlayerResult(PlayerResult& result) const;
    void ReportMatchEnd();
    bool CheckShowTrophy() const;
    bool CheckHasWonTrophy() const;
    void ResetPlayerResults();
    void PlayShotClockWarning() const;
    void PlayHeartBeat() const;

    // ---- The match flow: restarts (GameRestarts.cpp) ----
    int32_t kickoffJumpTeam1 = -1;
    int32_t kickoffJumpTeam2 = -1;
    // Where the ball went out or the inbound is taken, and whether over an end line.
    engine::Vector3 outPos;
    bool throwinFromSide = false;
    // The receiver of the inbound pass.
    int32_t throwinPassTo = -1;
    // The players who touched, passed and shot the ball last; the points of the shot in flight; whether it
    // is a dunk or an alley-oop.
    int32_t lastTouch = -1;
    int32_t lastPass = -1;
    int32_t lastShot = -1;
    int32_t shotPoints = 0;
    bool dunkReleased = false;
    bool alleyOopReleased = false;
    // Banners between periods: 0 not shown, 1 playing, 2 done.
    int32_t secondHalfAnimation = 0;
    int32_t overtimeAnimation = 0;
    int32_t goldenGoalAnimation = 0;
    int32_t shootoutAnimation = 0;

    // The intro line-up.
    void PrepareStartup();
    void PrepareKickoff();
    // The side's tallest player takes the jumper's spot; his two receivers are the ones farthest out.
    void UseLargestPlayers(TeamSide teamSide);
    // The tip-off step of one jumper; updateRef for Team 1's, which moves the tip-off on.
    void Kickoff(Stick& who, bool updateRef);
    // Ends the stoppages after a basket, a replay, a ball out and a foul.
    void GameStarters();
    void PrepareGoalkick();
    void PrepareThrowin();
    // The inbounder's step, and every player's end of the inbound.
    void Throwin();
    void ThrowinEnd();
    void ResetForNextPlay(bool lerpSticks);
    void PlayWhistle(Whistle whistle, float volume);
    // The same without the referee's gesture.
    void PlayWhistle(Whistle whistle, engine::Vector3 point, float volume);

    // ---- The match flow: fouls and free throws (GameFouls.cpp) ----
    // The side that fouled, the fouled player and where; a shooting foul gives free throws.
    int32_t fouledStick = -1;
    engine::Vector3 foulPos;
    bool foulIsPenalty = false;
    // The step of the current free throw (0 to 4, then 98), the free throws still to take including it,
    // and whether its result is shown.
    int32_t penaltyStep = 0;
    int32_t penaltyCount = 0;
    bool penaltyResultSet = false;

    void HandleFoul();
    // A foul away from the basket: the fouled side inbounds from the nearer sideline.
    void PrepareFreekick();
    void PreparePenalty();
    // The shooter's step, and every player's end of the attempt.
    void Penalty();
    void PenaltyEnd();
    // How many steals (in the two-point area, or anywhere) may succeed before the next one is a foul.
    int32_t GetStealFoulLimit(bool in2pointArea);
    void IncreaseStealFoulLimit(bool in2pointArea);

    // ---- The match flow: intro, banners, replay and cameras as the presentation shows them
    // (GamePresentation.cpp) ----
    int32_t replayCam = 0;
    int32_t replayCount = 0;
    // The last basket waits for its instant replay.
    bool replayLastScore = false;
    float timerReplay = 0;

    void DoIntro();
    void EndIntro();
    void CancelIntro();
    // The intro timeline stopped: the follow camera takes over.
    void OnIntroStopped();
    // The score bar's logos; the crowd's flags carry the user team's once it is there.
    void LoadBallAndLogos();
    // The user team's ball texture goes on the ball once it has loaded.
    void LoadBallTexture(const ClothDefinition& ballCloth);
    // Mascots walk and jump, cheerleaders dance during the intro and leave the court after it.
    void UpdateMascotAndCheerleaders();
    // A period banner plays; it ends when the HUD's banner does, or at its time limit.
    bool IsEffectsAnimationPlaying();
    void UpdatePresentationMode();
    // The player labels (the controlled player left, the opponent in play right), the debug label over the
    // ball's holder, else its last holder, and the user's shot on the shot meter.
    void ShowPlayerInfo();
    void ShowPlayerNames();
    // The instant replay: set up, each run, and its end.
    void PrepareReplay();
    void RestartReplay();
    // One replay run's camera: the replay camera at replayCam at its start transform, mirrored for the
    // scoring side; then the next camera a random 1 to 3 on.
    void ShowReplayCamera();
    void EndReplay();
    void ActivateCameraSetting(CameraValues setting);
    // The instant replay's recording (GameRecording.cpp): the objects registered once at the match start,
    // and a frame recorded after every frame's updates.
    void InitRecording();
    // Records a frame at the end of every frame (Recording below).
    engine::Routine RecordEveryFrame();
    void Recording();
    // The stadium has replay cameras: without any a score goes straight to the inbound.
    bool HasReplayCameras() const;
    // Automated play runs (never in production builds).
    static bool AutoplayActive();
    // The intro's timeline: the tutorial's or the match's.
    engine::PlayableDirector* IntroTimeline() const;
    // The frame's choice of camera, target and preset (GameCamera.cpp).
    void MoveCamera();
    // The point the close-up views look at; the zero vector when none does.
    engine::Vector3 CloseUpCamTarget() const;
    // The active intro camera's position, rotation and field of view go to the follow camera.
    void ApplyIntroCameraSettingsToMainCamera();
    // Enables or disables a camera; an enabled one shows the match.
    void EnableCamera(engine::Camera* camera, bool enable);
    // The slam dunker the slam-dunk camera keeps in view; the slam-dunk scene sets it.
    engine::Ref<Stick> slamDunkLookAtTarget;
    void SetSlamDunkLookAtTarget(Stick* dunker);
    // The slam-dunk round in place of the match: the scene's set-up (from the round's first step), and the
    // round's frame.
    void InitSlamDunk();
    void UpdateSlamDunk();
    // The slam-dunk camera looks at the point half-way between the dunker and (HALFX, BASKETY, 0).
    void LateUpdateSlamDunkCameraLookAt();

    // The match scene's name, saved with the local game state.
    std::string sceneName;

    // ---- Team set-up on court, the character update, the referee, possession and connectivity ----
    // Steals the side without the ball has won since it lost the ball, and how many it may win.
    int32_t teamStealSuccessCount = 0;
    int32_t teamStealSuccessLimit = 0;
    // Seconds without connection to the back end.
    float timerOffline = 0;

    // The bot plays with the match set-up's behaviour, or the game profile's test values without one.
    void ApplyBehaviour();
    void TestApplyBehaviour();
    // Base positions (defence and offence) and roles of the ten players from their teams' formations.
    void ApplyFormations();
    // Every frame: the pass line, the ball dropped at a stoppage, the bench, the scenes after a basket, the
    // wait before an inbound, each player's step, the guard pairs and the separation of players.
    void UpdateSticks();
    // Every frame: the referee follows play along the near sideline, never back against the attack.
    void UpdateReferee();
    // Every frame: which side has the ball and for how long; a change of possession draws the steal limit.
    void UpdateTeam();
    // Every frame after the intro: the connection dialog once the link has been lost long enough.
    void CheckIsOnline();
    // Debug: one player of each side, the user's with the ball.
    void Prepare1vs1();
    bool IsIn2PointArea(int32_t who) const;
    // 0 for nobody.
    float distToRunTo(int32_t who) const;
    // The angle (0 to 180 degrees) at the character's floor position between the directions to two floor
    // points (x, z); 0 when either point lies on him.
    static float angleDiff(const Stick& stick, float point1x, float point1y, float point2x, float point2y);
    // The unit disc onto the square [-1, 1] x [-1, 1] (the elliptical grid mapping).
    static engine::Vector2 EllipticalDiscToSquare(engine::Vector2 start);
    // ScaleValue eased quadratically from outputMin inside the source range; outside it ScaleValue's value.
    static float ScaleExponential(bool clamped, float sourceVal, float sourceMin, float sourceMax,
                                  float outputMin, float outputMax);
    // The line value of the side's first player; 0 for no side.
    int32_t GetActiveLine(TeamSide teamSide) const;
    // Strictly ahead; false for no side and at a tie.
    bool IsTeamLeading(TeamSide teamSide) const;

    // ---- Ball possession and player control ----
    // Every frame of open play: a score, the ball out of bounds, the shot clock, the next play's set-up,
    // the ring touch that frees the ball, and the ball hanging on the ring.
    void CheckBall();
    // Every frame of open play, after the ball check: the user's control moves to another player of his
    // team on a tap or a hold of the switch button, or by itself after a knock-down.
    void ChangeControl();
    // The user's player nearest to the ball who is on his feet; -1 when all are down.
    int32_t GetNearestDefender() const;
    // The user's player best placed between the ball and his own basket; with nextCtrl never the controlled
    // one. -1 when nobody qualifies.
    int32_t GetNextDefender(bool nextCtrl);
    // Where the ball will come down: its position while held, else a point of its predicted flight.
    engine::Vector3 GetBallLandSpot() const;
    // The user's player nearest to the landing spot who can run takes control.
    void ChangeControlNearLandSpot();
    // One player of each side runs to a loose ball once it has flown long enough for his side.
    void GoForBall();

    // ---- Shot success model ----
    // The green area of the shot meter, 0 to 1.
    float GetShotGreenAreaPercent(int32_t who) const;
    // The timing error against the best release time, 0 (perfect) to 1.
    float GetShotMissValueUnified(int32_t who) const;
    // The success chance 0 to 1, with the lowest and highest chance reachable for this shot.
    float GetShotMissValuePercentSuccess(int32_t who, bool improveProbability, float& minPercent,
                                         float& maxPercent) const;
    float GetShotMissValuePercentSuccess(int32_t who, bool improveProbability) const;
    // Draws the outcome; the result is the aiming error in ring radii (inside the ring on success).
    float GetShotMissValue(int32_t who, bool& success, bool debugMessages) const;
    bool IsLayUpSuccess(int32_t who, bool debugMessages) const;
    bool IsDunkSuccess(int32_t who, bool debugMessages) const;

    // ---- Shooting, passing and receiving (GameShooting.cpp) ----
    // The power of the last pass.
    float lastActionPower = 0;

    // Movement of a player without the ball.
    void RunNoBall(int32_t who);
    // The holder's AI refreshes its pass choice.
    void UpdateBrainPassTo(int32_t who);
    // Movement of the holder and his decision of the frame.
    PassOrShot RunWithBall(int32_t who);
    // Starts and releases shots, dunks and passes: the shot's start, its release, the dunk's release, the
    // pass's start and its release, in this order every frame.
    void DoShotPass(int32_t who, PassOrShot doPass);
    // The first team-mate near the attacked basket who can run; nothing when none.
    Stick* FindAlleyOopStick(int32_t who) const;
    // The alley-oop catch at the ring, once the lob has flown half its time.
    void DoAlleyOop(int32_t who);
    // The pass receiver runs to where he meets the ball and catches it.
    void RunReceive(int32_t who);
    // The sprint decision and the spin move, which trips the marking defender.
    void DoSprintOrSpin(int32_t who);
    // The direction from the character to the floor point in degrees: 0 along +x, -90 along +z.
    static float angle(const Stick& stick, float x, float z);
    // The sign of the x of the basket the character's team attacks.
    float AttackSign(const Stick& who) const;

    // ---- Defence (GameDefence.cpp) ----
    // Drawn when a steal or block starts, read when it ends.
    bool avoidSteal = false;
    bool avoidBlock = false;
    bool avoidFoul = false;
    // The running steal has reached the ball once and been counted.
    bool teamStealSuccessCounted = false;

    // A player catches a ball in flight that was not passed to him: a loose ball, a rebound, a pass.
    void Intercept(int32_t who);
    // The steal reach time, and the start of a steal or block when the player decides on one.
    void BlockJumpOrStealOrCollision(int32_t who);
    // The user's team-mate nearest to the ball joins the controlled player's block or steal.
    void BlockJumpOrStealSecondPlayer(int32_t who, bool blockjump);
    void ReboundJump(int32_t who);
    // The steal's moment: a clean steal, a foul from behind or nothing.
    void StealEnd(int32_t who);
    // The block's moment: the ball taken, a shooting foul or nothing.
    void BlockJumpEnd(int32_t who);
    // The top of the character's head: head height plus twice HEAD_R.
    static float HeadTop(const Stick& who);

    // ---- Hidden help and skill balance ----
    // The lead from which the character's side gets no more help.
    int32_t NeedsHelpScoreDifference(int32_t who) const;
    // In the player's first match the bot's shot that would tie or take the lead must miss.
    bool EnsureBotMisses(int32_t shootingTeam) const;
    // Debug: every player at the game profile's test upgrade level.
    void TestApplyUpgradeLevel();

    // ---- Per-player match step and team positioning ----
    // Floor distances are read from a 450 x 450 table of 0.1 m cells; each axis saturates at 44.9 m.
    static constexpr int32_t kDistanceTableSize = 450;
    // Seconds until the guard pairs are drawn again.
    float evalGuard = 0;

    float distToBall(int32_t who) const;
    float distToPos(int32_t who, float x, float y, float z) const;
    static float distToPos(const Stick& who, float x, float y, float z);
    // From the point to the basket the player's team attacks (a free-throw shoot-out: the one at +x).
    float distToBasket(int32_t who, float x, float y, float z) const;
    // From the point to the basket at x = BASKETX * dir; behind the basket line the distance is |z|. The
    // direction is a float: an int argument picks the player form above.
    static float distToBasket(float dir, float x, float y, float z);
    float distToOwnBasket(int32_t who) const;
    float distToOwnBasket(int32_t who, float x, float y, float z) const;
    // A player's step in open play: the holder's decision, shot or pass, the receiver's catch, the
    // alley-oop, interceptions, steals, blocks, rebounds and the sprint.
    void GameplayStandard(int32_t who);
    // The nearest team-mate farther than BLOCKX who can run, never the controlled player; -1 for none.
    int32_t GetClosestPassTarget(int32_t who);
    // A player's step in a set piece: the tip-off jumpers, the inbounder and the others, the free-throw
    // shooter and the others.
    void GameplaySpecial(Stick& who);
    // Clears the guard pairs once a second (and whenever nobody had the ball), then links one new pair.
    void CalcGuards();
    void CalcGuard();
    void ResetGuards();
    // One defender of the holder's opponents steps into the path between the holder and the basket.
    void DefendBasketPath();
    // Players whose run targets collide move apart along x.
    void AvoidDoublePositions();
    // The player runs to his defensive base, with a small jitter unless forced; unforced, a target already
    // within BLOCKX of the spot in both axes stays.
    void RunToBase(int32_t who, bool forceSet);
    // True once per run of the state timer for each check time (hundredths, halves to even), from the frame
    // the timer reaches it.
    bool TimerReached(float check);

    // ---- The testers' cheats of the debug overlay and the match's test windows (GameCheats.cpp) ----
    // The cheats that act on a play wait for open play after somebody has had the ball.
    bool CheatCanActOnPlay() const;
    // The running period's time is up at the next clock check; the shoot-out's likewise.
    void CheatEndPeriod();
    void CheatShootout();
    // The match ends at the next clock check with the user's team ahead (or behind) by 1 to 4: the side to
    // lose stands at a drawn 0 to 4 or at what it has, the other side that plus the lead or at what it has,
    // the losing side then closing up to the lead. Every point is a basket booked as the match books one,
    // so that the score, the box score and the shooters' records agree.
    void CheatSimulateResult(bool userWins);
    // The last ball holder is fouled by the other team's first player where the ball is.
    void CheatFoul();
    // The last ball holder is fouled for free throws at the other team's free-throw spot: 3 from outside
    // the two-point area, else 2; by the other team's nearest active player, or by its first.
    void CheatFreeThrows(bool foulerNearest);
    // The last ball holder shoots two points at the basket his team attacks from four blocks out.
    void CheatShootTwo();
    // The last ball holder passes to the point, nobody catching it.
    void CheatPassTo(float x, float z, float power, bool countsAsShot);
    // The last ball holder falls; the ball is free.
    void CheatFaint();

private:
    // ---- The simulated result's baskets (GameCheats.cpp) ----
    // The side scores that many points in two- and three-pointers (a last single point from the line), its
    // players shooting in turn.
    void CheatScore(TeamSide scoring, int32_t points);
    // A made basket of the side worth 1 (a free throw), 2 or 3, with its attempt; the shooter, of that side,
    // is credited when there is one.
    void CheatBasket(TeamSide scoring, Stick* shooter, int32_t points);

    // ---- The match flow (GameFrame.cpp) ----
    engine::Ref<GameProfile> gp;
    bool introStoppedConnected = false;
    void FirstFrameSetUp();
    // The scene's weather takes the coming match's: rain or snow, the court, the lights and the sky.
    void ApplyWeather();
    void UpdateJoystickVisibility();
    // Button 1 or 2 went down this frame, or the Escape key.
    bool SkipPressed() const;
    // The in-match time scale: 1, or automated play's outside production builds.
    static float InMatchTimeScale();
    static TeamSide Other(TeamSide side);

    // ---- The match flow: clock (GameClock.cpp) ----
    int32_t pauseCount = 0;
    // Measured on the engine's real-time clock, which a change of the device's clock or time zone leaves
    // alone.
    double timePaused = 0;
    float pausedSecondsTotal = 0;
    void EndOfMatchSequence(bool pressed);
    void TrophyScene();
    void BetweenPeriods();
    void WalkOff();

    // ---- The match flow: restarts and free throws (GameRestarts.cpp, GameFouls.cpp) ----
    float throwinPassX = 0;
    float throwinPassZ = 0;
    ActionSelected lastActionSelected = ActionSelected::None;
    int32_t stealFoulLimit = 0;
    int32_t stealFoulLimit2pointArea = 0;
    // The side of the free throws' shooting team: +1 when it shoots at the basket at positive x.
    float PenaltySideFactor() const;
    void ThrowinPass(Stick& inbounder);
    void ReleasePenalty(Stick& shooter);
    void PlaceForThrowin(Stick& player, TeamSide inbounding, bool endLine);
    // Team set-up: the side that had the ball last.
    TeamSide teamWithBall = TeamSide::NotSet;
    // Positioning: the check times TimerReached has answered since the state timer last restarted.
    std::vector<int32_t> timeChecked;
    // The team of a side; nothing for no side.
    Team* TeamOf(TeamSide side) const;
    // Set-up: one character's part of the per-frame update.
    void UpdateBench(Stick& character, int32_t& benchTeam1, int32_t& benchTeam2) const;
    void UpdateAfterBasket(Stick& character);
    void UpdateInPlay(Stick& character);
    // Shooting: the shot's start, its release, the dunk's release, the pass's start and its release.
    void StartShot(Stick& shooter);
    void ReleaseShot(Stick& shooter);
    void ReleaseJumpShot(Stick& shooter);
    void ReleaseDunk(Stick& shooter);
    void StartPass(Stick& passer);
    void ReleasePass(Stick& passer);
    // The shot has left the shooter's hands: he is its shooter, the crowd rises, the ball is free.
    void ShotReleased(const Stick& shooter);
    // Plays the stadium clip once at full volume, recorded for the replay; nothing in the tutorial.
    void PlayCrowdExcite() const;
    // The catch of a pass, a loose ball or a rebound: the counts and the possession record.
    void CountRebound(const Stick& catcher);
    // Defence: the ball taken by a steal or a block.
    void TakeBall(Stick& taker);
    // A foul of the defender on the player: he goes down and the foul record is set, outside the tutorial.
    void CommitFoul(Stick& fouler, Stick& fouled, bool isPenalty, int32_t freeThrows);
    // The ball is knocked loose in a random direction.
    void KnockBallAway();
    bool TutorStepIs(int32_t step) const;
    // Possession: where the ball was at the last ball check.
    engine::Vector3 looseBallLastPosition;
    // Possession: the next play after a score or a ball out of bounds.
    void PrepareNextPlay();
    void ShowScoreBanner(const Stick& shooter, int32_t pointsBefore) const;
    // The overlay banner of the HUD, or nothing.
    PanelOverlay* Overlay() const;
    // The stadium's crowd, screens and boards, or nothing in a scene without them.
    AtmosphereView* Atmosphere() const;
};

ENGINE_ENUM_NAMES(Game::TeamSide, NotSet, Team1, Team2);
ENGINE_ENUM_NAMES(Game::PassOrShot, None, Pass, Shot);
ENGINE_ENUM_NAMES(Game::ActionSelected, None, Throwin, Penalty);
ENGINE_ENUM_NAMES(Game::Whistle, Kickoff, Normal, Intervention, PeriodEnd, GameEnd, ShootoutEnd);
ENGINE_ENUM_NAMES(Game::Out, NotSet, Goalkick1, Goalkick2, Throwin1, Throwin2, ThrowinDone, PenaltyMiss);
ENGINE_ENUM_NAMES(Game::CameraValues, NotUsed, Ingame, IngameOffense, ThrowinTop, ThrowinBottom, ThrowinSide,
                  Kickoff, Dunk);

}  // namespace courtrover
