#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "match/GamePlay.h"

namespace engine {
class AudioClip;
class SceneObject;
}  // namespace engine

namespace courtrover {

class Ball;
class FakeUser;
class GameEngineAnimatedCharacter;
class GameStadium;
class HudView;
class Joypad;
class SlamDunkView;
class Stick;
class Team;
class TutorialView;

// The match driver: it owns the court characters, the ball and the rules around them. This holds its court
// constants, the match state the characters and the ball read, and its small queries and operations.
class Game : public engine::Component {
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
    static constexpr float DISTDEFEND = 1.8f;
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

    // Kind of match and play state.
    bool isTutor = false;
    bool spectateMode = false;
    bool isSlamDunk = false;
    bool isTrophyAwardVisible = false;
    bool isGameRunningCached = false;
    // The match has started its set-up.
    bool isGameReady = false;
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
    // The steps of the match's end, 1 to 7.
    int32_t endMatch = 0;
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
    // The game clock in sixtieths of a game second, the running period (1, 2, then overtimes) and the game
    // minute at which each period ends.
    float time = 0;
    int32_t period = 1;
    static constexpr std::array<int32_t, 5> timeTable{0, 24, 48, 53, 58};
    float evalCtrl = 0;
    // The remembered run point of the user-controlled character (x, z); (0, 0) for none.
    engine::Vector2 joyRunTo;
    // The worst and the best success chance of the shot the ball holder prepares.
    float minPercentSuccess = 0;
    float maxPercentSuccess = 0;
    // The shot in flight is a dunk that has been released.
    bool dunkReleased = false;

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
};

ENGINE_ENUM_NAMES(Game::TeamSide, NotSet, Team1, Team2);
ENGINE_ENUM_NAMES(Game::PassOrShot, None, Pass, Shot);
ENGINE_ENUM_NAMES(Game::ActionSelected, None, Throwin, Penalty);
ENGINE_ENUM_NAMES(Game::Out, NotSet, Goalkick1, Goalkick2, Throwin1, Throwin2, ThrowinDone, PenaltyMiss);

}  // namespace courtrover
