#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "collection/Hands.h"
#include "collection/PlayerRole.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "match/BrainBehaviour.h"
#include "match/Game.h"

namespace engine {
class Animator;
class AudioClip;
class Collider;
class LineRenderer;
class Rigidbody;
class SkinnedMeshRenderer;
class SphereCollider;
class SpriteRenderer;
class Transform;
struct Template;
}  // namespace engine

namespace courtrover {

class Ball;
class Basket;
class BrainCanvas;
class CharacterDefinition;
class ClothCelebrationDefinition;
class ClothDunkDefinition;
class GameEngineAnimatedCharacter;
class GameProfile;
class Global;
class Joypad;
class Player;
class StickArrow;
class StickControl;
class Team;

// One figure on the court: a player of either team or their bench, the referee, a mascot, a cheerleader,
// the tutorial player or the slam dunker. It moves itself toward its target every physics step, carries its
// current action through the animation state machine, holds and dribbles the ball, dunks, falls and gets up,
// reaches for the ball and draws its floor markers.
//
// The work is spread over files by concern: the model here, movement (StickMovement), the animation step
// (StickAnimation), actions (StickActions), the dunk (StickDunk), the knock-down (StickKnockDown), IK
// (StickIK), the 3D model and outfits (StickOutfit), the floor markers (StickMarkers), the team AI (TeamAI)
// and user control (UserControl).
class Stick final : public engine::Component, public engine::IAnimationEventReceiver {
public:
    enum class CharacterType : int32_t {
        Player = 0,
        Referee = 1,
        Mascot = 2,
        Cheerleader = 3,
        TutorPlayer = 4,
        SlamDunker = 5
    };
    using Hands = courtrover::Hands;
    enum class DribbleState : int32_t {
        NotDribbling = 0,
        HoldingBall = 1,
        BallMovingDown = 2,
        BallMovingUp = 3
    };
    // Animator layer indices.
    enum class AnimLayers : int32_t { Default = 0, Dribble = 1, PassAndSteal = 2 };
    // The member names are the animator's state, trigger and parameter names.
    enum class AnimationState : int32_t {
        Unknown = -999,
        None = 0,
        End = 29,
        Dunk = -998,
        DunkSlamdunk = -997,
        DunkTomahawk = -996,
        DunkBackwards = -995,
        DunkBackflip = -994,
        DunkHangOneArm = -993,
        DunkThreeSixty = -992,
        DunkWindmillOverhead = -991,
        DunkOverhead = -990,
        DunkFromTheBack = -989,
        DunkRingRotation = -988,
        DunkForYou = -987,
        DunkThreeSixtyBackflip = -986,
        DunkUnderTheLeg = -985,
        DunkUnderBothLegs = -984,
        DunkUnderTheLegBackwards = -983,
        DunkThreeSixtyAndHang = -982,
        Faint = -981,
        Dancing = -980,
        Dancing1 = -979,
        Dancing2 = -978,
        Dancing3 = -977,
        CheerleaderDance = -976,
        CheerleaderDance1 = -975,
        CheerleaderDance2 = -974,
        CheerleaderDance3 = -973,
        Emotion = -972,
        Fail1 = -971,
        Fail2 = -970,
        Fail3 = -969,
        Fail4 = -968,
        Fail5 = -967,
        Fail6 = -966,
        Fail7 = -965,
        Fail8 = -964,
        Fail9 = -963,
        Fail10 = -962,
        Celebration_AboutTime = -961,
        Celebration_Archer = -960,
        Celebration_Baby = -959,
        Celebration_BigJoy = -958,
        Celebration_GuitarPlay = -957,
        Celebration_IceVeins = -956,
        Celebration_Joy = -955,
        Celebration_Jump = -954,
        Celebration_KneeCrash = -953,
        Celebration_Pistol = -952,
        Celebration_Ritual = -951,
        Celebration_Shake = -950,
        Celebration_Stir = -949,
        StandUpBack = -948,
        StandUpFront = -947,
        RefWhistle = -946,
        RefThrowUpIdle = -945,
        RefThrowUp = -944,
        DribbleAnimation = -943,
        Stand = 1,
        Walk = 2,
        Run = 3,
        Sprint = 4,
        JogBackward = 5,
        SideStep = 6,
        Pass = 7,
        PassBounce = 8,
        PassOverhead = 9,
        PassSingleArm = 10,
        PassBehindBack = 11,
        ShootJump = 12,
        ShootLayUp = 13,
        ShootRelease = 14,
        ShootFreethrow = 15,
        ThrowInIdle = 16,
        ThrowIn = 17,
        Stumble = 18,
        FallFront = 19,
        FallBack = 20,
        ReceiveJump = 21,
        ChearJump = 22,
        Spin = 23,
        KickoffJump = 24,
        BlockJump = 25,
        Steal = 26,
        WaitIdle = 27,
        StandDribble = 28
    };
    using TeamSide = Game::TeamSide;
    static constexpr int kRagdollBlendParts = 12;

    // Scene references, set on the template.
    engine::Ref<engine::Transform> visualParts;
    engine::Ref<engine::Transform> shadow1;
    engine::Ref<engine::Transform> dunkBallPivot;
    engine::Ref<StickControl> control;
    engine::Ref<StickArrow> arrows;
    engine::Ref<engine::SpriteRenderer> shotSuccess;
    engine::Ref<engine::Rigidbody> basicRigidbody;
    engine::Ref<engine::SphereCollider> basicCollider;
    int32_t basicColliderLayerMask = 0;
    engine::Ref<engine::Transform> transformRightHandFingers;
    engine::Ref<engine::Transform> transformLeftHandFingers;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    engine::Ref<GameEngineAnimatedCharacter> animatedCharacter;
    engine::Ref<Global> global;
    engine::Ref<Game> game;
    engine::Ref<Ball> ball;
    engine::Ref<GameProfile> gp;
    engine::Ref<Joypad> joypad;

    // Identity and side.
    std::shared_ptr<courtrover::Player> player;
    int32_t KI = 0;
    TeamSide teamSide = TeamSide::NotSet;
    CharacterType characterType = CharacterType::Player;
    int32_t line = 0;
    bool active = false;
    bool isWoman = false;

    // Movement switches.
    bool dontRun = false;
    bool dontMove = false;
    bool dontWalk = false;
    bool dunkFreeze = false;
    bool backwards = false;
    bool sideStep = false;
    bool rotationFixed = false;
    bool heightFixed = false;

    // Positions (metres) and headings (degrees).
    engine::Vector3 basePos, basePosOff, basePosDefInitValue, basePosOffInitValue;
    engine::Vector3 pos3d;
    engine::Vector3 runTo;
    engine::Vector3 runFreeTo;
    engine::Vector2 runDir;
    engine::Vector3 posShadow;
    float rot3d = 0;
    float rot3dnow = 0;
    // Degrees per 1/60 s.
    float rot3dspeed = 10;
    float leanXnow = 0;
    float correctionY = 0;

    // Speed (metres per 1/60 s), sprint and statistics.
    float curSpeed = 0;
    float defend = 0;
    float sprint = 1;
    float sprintByUser = 1;
    bool isSprinting = false;
    bool isJogging = false;
    bool isRunningRotationMode = false;
    float shiftZ = 0;
    float runFreeCorrectionZ = 0;
    float currentSprint = 0;
    float longestSprint = 0;
    float totalRunDistance = 0;
    float totalIdleTime = 0;

    // Guarding and contact.
    engine::Ref<Stick> guarding;
    engine::Ref<Stick> guardedFrom;
    bool isColliding = false;
    bool isCollidingWithOpponent = false;

    // Action counters: 0 when not performing.
    int32_t run = 0, faint = 0, standup = 0, chearJump = 0, spin = 0, kickoffJump = 0, dance = 0, trip = 0,
            pass = 0, shot = 0, throwin = 0, receive = 0, jump = 0, chear = 0, emotion = 0, referee = 0,
            sitting = 0, dunk = 0, alleyOop = 0, blockJump = 0, steal = 0;
    float waitSeconds = 0;
    bool shotLayUp = false;
    bool missed = false;

    // The ball in the hands.
    Hands holdingBall = Hands::None;
    bool releaseBall = false;
    DribbleState dribbleState = DribbleState::NotDribbling;
    int32_t dribbleAnimation = 0;
    // Dribble phase in radians.
    float timerDribble = 0;

    // Dunk and ring.
    Hands dunkHand = Hands::Both;
    float dunkHangTimer = 0;
    bool hangingOnRing = false;
    engine::Vector2 hangingOnRingDir;
    engine::Vector3 hangingOnRingPos;
    engine::Vector3 hangingOnRingHandPos;
    float hangingOnRingMoveX = 0;
    bool slowmoPlayed = false;
    std::shared_ptr<ClothCelebrationDefinition> celebrationDefinition;
    std::shared_ptr<ClothDunkDefinition> dunkDefinition;

    // AI delays and timers (seconds).
    float AIshotDelay = 0;
    float AIJumpDelay = 0;
    float timer = 0;
    float timerEvalRun = 0;
    float timerEvalSprint = 0;
    float timerGuard = 0;
    float timerRunFree = 0;
    float timerSteal = 0;
    float life = 0;
    // Written every frame by the match driver.
    float distanceToBall = 0;
    float distanceToBallPrev = 0;

    // The switch back from ragdoll to animation.
    bool switchedFromPhysicToRagdoll = false;
    float ragdoll2AnimRot3d = 0;
    bool ragdoll2AnimTurnOnBack = false;
    engine::Vector3 ragdoll2AnimBodyStartAngle;
    std::array<engine::Ref<engine::Transform>, kRagdollBlendParts> ragdoll2AnimParts;
    std::array<engine::Quaternion, kRagdollBlendParts> ragdoll2AnimStartAngles{};
    std::array<engine::Vector3, kRagdollBlendParts> ragdoll2AnimBackEndAngles{};
    std::array<engine::Vector3, kRagdollBlendParts> ragdoll2AnimFrontEndAngles{};

    // Test and tutorial.
    bool poseMode = false;
    std::vector<int32_t> tutorTrigger;

    // Replay.
    bool playbackAnimatorWasEnabled = false;
    bool playbackWasRagdoll = false;

    std::shared_ptr<engine::AudioClip> audioClipPain;
    std::shared_ptr<engine::AudioClip> audioClipPaingirl;

    // Animation tables; entry 0 is always None.
    std::vector<AnimationState> danceAnims, cheerleaderAnims, emotionAnims, standardCelebrationAnims,
        angryEmotionAnims, standardDunkAnims, dunkAnims, slamDunkAnims;
    // The state last requested.
    AnimationState animationState = AnimationState::Unknown;

    // IK.
    float IKweightRight = 0;
    float IKweightLeft = 0;
    float IKweightHead = 0;
    engine::Vector3 IKRightHand, IKLeftHand, IKHead;
    Hands IKcatchHand = Hands::None;

    // AI debug display: per team-mate index, the ends of the two pass-path probes.
    std::array<std::array<engine::Vector3, 2>, 10> debugLinesStart{};
    std::array<std::array<engine::Vector3, 2>, 10> debugLinesEnd{};
    float debugLineWidth1 = 0;
    float debugLineWidth2 = 0;
    engine::Ref<BrainCanvas> canvasBrain;
    std::vector<BrainBehaviour> brainBehaviours;
    engine::Ref<engine::LineRenderer> debugLine1;
    engine::Ref<engine::LineRenderer> debugLine2;

    Stick();

    // Read-only properties.
    Team* team() const;
    const CharacterDefinition* characterDefinition() const;
    PlayerRole role() const;
    float attributeSpeed() const;
    float attributeAgility() const;
    float attributeJumping() const;
    float attributePassing() const;
    float attributeShootingInside() const;
    float attributeShootingOutside() const;
    float skillWin() const { return CalcWinFactor(); }
    float skillWinVarianceFactor() const { return 1 - CalcWinFactor(); }
    bool hasBall() const;
    bool hasCtrl() const;
    explicit operator int32_t() const { return KI; }

    float CalcWinFactor() const;
    // Knocked down, or getting out of the ragdoll.
    bool isPhysics() const { return faint != 0; }
    bool IsConcentrated() const;

    // Engine hooks.
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnAnimatorIK(int layerIndex) override;
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    // Movement: the physics step's parts, the per-frame parts and the queries.
    void Position();
    void Dribble();
    void Player();
    void Rotations();
    void LookAt();
    void FixStandUpRotation();
    void SetRot3d(engine::Vector3 lookAt);
    bool IsMovingIntoCollidingStick();
    void SetSprintValueForUser();
    void OnPlayback(bool playbackMode);
    engine::Vector3 PositionBetweenHands() const;
    bool IsOnDefenseSide() const { return IsOnDefenseSide(pos3d); }
    bool IsOnDefenseSide(engine::Vector3 checkPosition) const;
    bool IsOnOffenseSide() const { return !IsOnDefenseSide(pos3d); }
    bool IsOnOffenseSide(engine::Vector3 checkPosition) const { return !IsOnDefenseSide(checkPosition); }

    // Animation.
    void SetAnimationState(AnimationState newState, int32_t param = 0);
    int GetHash(AnimationState anim) const;
    bool IsAnimationRunning(AnimationState state, bool checkAnimationState, AnimLayers layer) const;
    bool IsAnimationRunning(int animHash, bool checkAnimationState, AnimLayers layer) const;
    bool IsAnimationRunningAfterTransition(AnimationState state) const;
    bool IsAnimationRunningAfterTransition(std::string_view animation) const;
    float AnimatorGetCurrentAnimatorStateInfoNormalizedTime() const;
    bool AnimatorIsInTransition() const;
    void ResetTriggers();
    // value applied once per started 1/60 s of the frame, at least once.
    static float CalcFactorWithDeltaTime(float value);
    void Anim();
    void doStand();

    // Actions.
    bool CanRun() const;
    void resetStats(bool resetRot3dSpeed);
    void doRun();
    void doStandUp();
    float CalcBodyAngle() const;
    void doStandInstant();
    void doStandDribble();
    void doWaitIdle();
    void doSitting();
    void doSittingStart();
    void LimitRunTo();
    void doKickoffJump();
    void doThrowinIdle();
    void doThrowin();
    void doPass(float distance);
    void doReceive(bool dojump);
    void doShot(bool moveFast, bool jumpHigh);
    void doShotLayUp();
    void doShotRelease();
    int GetDunkIndex(AnimationState state) const;
    int GetDunkIndex(std::string_view name) const;
    int GetEmotionIndex(AnimationState state) const;
    int GetEmotionIndex(std::string_view name) const;
    void doDunk(AnimationState dunkAnimation = AnimationState::None);
    std::shared_ptr<ClothDunkDefinition> GetDunkDefinition(AnimationState dunkAnimation) const;
    void doAlleyOop();
    void doBlockJump();
    void doReboundJump();
    bool isBlockJump() const { return blockJump == 1; }
    void doSteal();
    void doSpin();
    void doTrip(bool stumble);
    void doFaint(bool loudPain);
    void doRefWhistle();
    void doRefThrowUpIdle();
    void doRefThrowUp();
    void doEmotion(bool celebration, int32_t avoidCelebration);
    void doDance(bool forceSetNewDance);
    void doCheerleaderDance(int32_t setDance);
    void doCheerleaderDanceStart();
    void doChearJump();
    void doChearTrophy();
    void doChearTrophyStart();
    void doChearLiftTrophy();
    // The team AI (TeamAI.cpp): the decisions of every character the user does not control. The driver
    // calls them every frame; each sets the run target, answers a yes/no question or returns a decision.
    using PassOrShot = Game::PassOrShot;
    using ActionSelected = Game::ActionSelected;
    void AIRunNoBall();
    PassOrShot AIRunWithBall();
    void AIPassTo();
    bool IsPassPathFree(int32_t passTo);
    float GetBrainWeight(int32_t forStick) const;
    void SetBrainWeight(const Stick& forStick, float weight);
    void AIPassNoTarget(float& x, float& z, float dir) const;
    float AIActionPower() const;
    void AIShotStart();
    void AIDunkStart();
    bool AIShotRelease() const;
    bool AIDunkRelease() const;
    bool AILayUpRelease() const;
    bool AIKickoffJump();
    bool AIReboundJump();
    int32_t AIKickoffPassTo() const;
    ActionSelected AIThrowinStarted() const;
    int32_t AIThrowinPassTo() const;
    void AIThrowinNoTarget(float& x, float& z) const;
    ActionSelected AIPenaltyStarted();
    int32_t AIPenaltyRelease() const;
    bool AIDoDefend() const { return true; }
    bool AIDoIntercept() const { return !poseMode; }
    bool AIDoBlockJumpOrSteal();
    bool AIDoSprint();
    // A ball holder the user does not control, whose team needs help, with the user's character near him:
    // he runs 15 % faster.
    bool AINeedsSprintHelp() const;

    // User control (UserControl.cpp): the same questions answered from the joystick and the buttons for the
    // character the user controls.
    void UserRunNoBall();
    PassOrShot UserRunWithBall();
    int32_t UserStickOnPassline() const;
    float UserActionPower() const;
    bool UserKickoffJump() const;
    int32_t UserKickoffPassTo() const;
    bool UserReboundJump() const;
    ActionSelected UserThrowinStarted() const;
    void UserThrowinNoTarget(float& x, float& z) const;
    ActionSelected UserPenaltyStarted() const;
    int32_t UserPenaltyRelease() const;
    void UserShotStart() {}
    void UserDunkStart() {}
    bool UserShotRelease() const;
    bool UserDunkRelease() const;
    bool UserLayUpRelease() const;
    void UserPassNoTarget(float& x, float& z, float dir) const;
    bool UserDoIntercept() const { return true; }
    bool UserDoBlockJumpOrSteal() const;
    bool UserDoSprint();

    // The AI debug display.
    void BrainInitialize();
    void BrainEnable();
    void BrainDestroy();
    // The pass option of greatest weight above 0.1, marked selected; -1 when none.
    int32_t GetPassTargetFromBrain();

    // The 3D model and outfits.
    void CreateAnimatedCharacter(CharacterType characterType_, const engine::Template* characterTemplate);
    void ApplyPlayerOutfit(const CharacterDefinition* definition, GameEngineAnimatedCharacter& model);
    void ApplySlamDunkerOutfit(const CharacterDefinition* definition, GameEngineAnimatedCharacter& model,
                               bool isGolden);
    float GetCharacterHeight() const;
    void SetCharacterHeadScale();

    // Floor markers and the debug display.
    void DrawShadowsArrows();
    void UpdateBrainDebug();
    void SetInspectorName();

    // The name of a state, as the animator knows it.
    static std::string_view AnimationStateName(AnimationState state);

private:
    // Team AI helpers.
    float AttackDirection() const;
    engine::Vector3 OwnBasket() const;
    bool RunDefender();
    void RunToFormation(bool offence);
    void RunFree(float interval);
    bool DribbleDirection(bool standStill);
    float RunWithBallInterval() const;
    bool JumpWhenBallFlew(float minimum, float maximum, float earlyFrom, float lateFrom);
    template <class Visit>
    void ForEachOnCourt(bool ownTeam, Visit visit) const;

    // Movement helpers.
    bool IsPhysical() const;
    void HeadToward(engine::Vector3 point);
    float DeltaTime() const;
    void MoveAlongRunDir(float step);
    bool IsLivePlay() const;

    // The animation step's parts.
    void AnimBallInHands();
    void AnimCorrectionY();
    void AnimActions();
    void AnimTrip();
    void AnimStandUp();
    void AnimSpin();
    void AnimChearJump();
    void AnimKickoffJump();
    void AnimDance();
    void AnimThrowin();
    void AnimBlockJump();
    void AnimSteal();
    void AnimEmotion();
    void AnimReferee();
    void AnimReceive();
    void AnimShot();
    void AnimPass();
    void AnimWalkRunStand();
    void AnimCourtLimits();
    void RequestMoving(AnimationState state);
    engine::Vector3 HoldPoint(Hands hands) const;
    void SetLayerWeight(AnimLayers layer, float weight);
    float LayerWeight(AnimLayers layer) const;

    // The dunk and the knock-down.
    void AnimDunk();
    void RestoreTimeScaleAfterDunk() const;
    void AnimKnockDown();
    void KnockDownFalling();
    void KnockDownLying();
    void KnockDownBlending();

    // Switches the model back to animation when it lies as a ragdoll.
    void EnsureAnimated();

    void ApplyModelRotation();
    Basket* BasketOnSide() const;

    bool animatorWasEnabled_ = false;
    // The rotations last worked out for the heading and the lean.
    float appliedHeading_ = -1e9f;
    float appliedLean_ = 0;
    engine::Quaternion headingRotation_ = engine::Quaternion::Identity();
    engine::Quaternion leanRotation_ = engine::Quaternion::Identity();
};

ENGINE_ENUM_NAMES(Stick::AnimationState, Unknown, None, End, Dunk, DunkSlamdunk, DunkTomahawk, DunkBackwards,
                  DunkBackflip, DunkHangOneArm, DunkThreeSixty, DunkWindmillOverhead, DunkOverhead,
                  DunkFromTheBack, DunkRingRotation, DunkForYou, DunkThreeSixtyBackflip, DunkUnderTheLeg,
                  DunkUnderBothLegs, DunkUnderTheLegBackwards, DunkThreeSixtyAndHang, Faint, Dancing,
                  Dancing1, Dancing2, Dancing3, CheerleaderDance, CheerleaderDance1, CheerleaderDance2,
                  CheerleaderDance3, Emotion, Fail1, Fail2, Fail3, Fail4, Fail5, Fail6, Fail7, Fail8, Fail9,
                  Fail10, Celebration_AboutTime, Celebration_Archer, Celebration_Baby, Celebration_BigJoy,
                  Celebration_GuitarPlay, Celebration_IceVeins, Celebration_Joy, Celebration_Jump,
                  Celebration_KneeCrash, Celebration_Pistol, Celebration_Ritual, Celebration_Shake,
                  Celebration_Stir, StandUpBack, StandUpFront, RefWhistle, RefThrowUpIdle, RefThrowUp,
                  DribbleAnimation, Stand, Walk, Run, Sprint, JogBackward, SideStep, Pass, PassBounce,
                  PassOverhead, PassSingleArm, PassBehindBack, ShootJump, ShootLayUp, ShootRelease,
                  ShootFreethrow, ThrowInIdle, ThrowIn, Stumble, FallFront, FallBack, ReceiveJump, ChearJump,
                  Spin, KickoffJump, BlockJump, Steal, WaitIdle, StandDribble);

}  // namespace courtrover
