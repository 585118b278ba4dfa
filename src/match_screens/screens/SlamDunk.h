#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/PlayerAccountUserReadOnlyData.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match_screens/SlamDunkManager.h"
#include "match_screens/SlamDunkRules.h"

namespace engine {
class Camera;
class Tween;
struct Template;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

class Ball;
class DisplayScreenProvider;
class HUD;
class PopupSlamDunk;

// A prop of the slam-dunk scene that an attempt may move: the next attempt puts it back where it stood.
class SlamDunkProp : public engine::Component {
public:
    void Awake() override;
    void ResetToStart();

private:
    engine::Vector3 startPosition_;
    engine::Vector3 startRotation_;
};

// One camera path of a dunk.
struct SlamDunkCameraSteps {
    engine::Ref<engine::Camera> cameraDunkStart;
    engine::Ref<engine::Camera> cameraDunkEnd;
};

// The state of one visit of the slam-dunk game and its rules: the attempt and sub-dunk being played, the
// dunks landed, the set-up of the attempt (prize variant, dunk sequence, difficulty of each sub-dunk), the
// kind of attempt, and the flags through which the round and its popups talk.
class SlamDunk : public SlamDunkView {
public:
    enum class SlamDunkStep : int32_t {
        InitOnce = 0,
        PrepareAttempt = 1,
        PrepareSubDunk = 2,
        Intro = 3,
        Tutor = 4,
        Prizes = 5,
        Countdown = 6,
        DunkStart = 7,
        Dunking = 8,
        DunkDone = 9,
        NextSubDunk = 10,
        Result = 11,
        ShowPack = 12,
        PrizesAgain = 13,
        Golden = 14,
        End = 15,
        BackToMenu = 16
    };
    using SlamDunkDifficulty = SlamDunkRules::Difficulty;
    using AnimationState = Stick::AnimationState;
    using SlamDunkSetup = PlayerAccountUserReadOnlyDataSlamDunk::SlamDunkSetup;

    static constexpr int32_t AmountRandomPrizes = SlamDunkRules::kAmountRandomPrizes;
    // The local save key of the day of the month the prize variant was last drawn on.
    static constexpr const char* kLastDayRandomPrizeIndexSet = "LastDayRandomPrizeIndexSet";

    SlamDunkStep currentStep = SlamDunkStep::InitOnce;
    std::string uid;
    int32_t attempts = 0;
    int32_t subDunk = 1;
    int32_t resultLastDunks = 0;
    int32_t totalSuccessfulDunks = 0;
    bool resultChecked = false;
    bool cameraMoved = false;
    bool popupShown = false;
    bool popupClosed = false;
    bool packShown = false;
    bool packOpening = false;
    bool isGolden = false;
    bool backToMenuStarted = false;
    float shotMeterGreenPercent = 0;
    float shotMeterSpeed = 0;
    float shotMeterValue = 0;
    engine::Ref<DisplayScreenProvider> displayScreenProvider;
    engine::Ref<engine::Camera> cameraGameStart;
    engine::Ref<engine::Camera> cameraDunkPrepare;
    engine::Ref<engine::Camera> cameraDunkFinish;
    std::vector<SlamDunkCameraSteps> cameraSteps = std::vector<SlamDunkCameraSteps>(5);
    // The open golden offer, for its purchase.
    engine::Ref<PopupSlamDunk> popupGoldenDunk;
    // The template of every slam-dunk popup.
    const engine::Template* prefabPopupSlamDunk = nullptr;
    // The HUD whose exit action the popups' close buttons call.
    engine::Ref<HUD> hud;
    bool updateUserDataDone = false;
    // By won prize number (1 top, 2 middle, 3 lowest): the prize-pack step ran for it in this attempt.
    std::array<bool, 4> gotPrize{};
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Text> getReadyText;
    engine::Ref<engine::Text> dunkNameText;
    engine::Ref<engine::SceneObject> explosionParticle;
    bool switchedToGold = false;
    bool switchedToFree = false;
    engine::DateTime datePrizeRequest;
    bool sentPrizeTimeout = false;
    bool showTutor = false;
    std::string levelID;
    int32_t randomPrizeIndex = -1;
    std::optional<SlamDunkAttempt> slamDunkAttempt;
    bool slamDunkAttemptReceived = false;
    std::vector<AnimationState> dunkAnimations;
    std::vector<SlamDunkDifficulty> dunkDifficulty;

    void Awake() override;

    void Init();
    int32_t attemptsSD() const;
    int32_t attemptsGD() const;
    int32_t attemptsLeft() const { return attemptsSD() + attemptsGD(); }
    int32_t AttemptsSD() const override { return attemptsSD(); }
    int32_t AttemptsLeft() const override { return attemptsLeft(); }
    bool IsIAPavailable() const;

    // The title data's rules, with their built-in values.
    SlamDunkRules Rules() const { return SlamDunkRules::Current(); }
    int32_t GetSubDunksAmount() const { return Rules().GetSubDunksAmount(); }
    SlamDunkRules::MeterValues GetDifficultyValues(SlamDunkDifficulty difficulty) const {
        return Rules().GetDifficultyValues(difficulty, subDunk);
    }

    // The profile's stored set-up, made empty when the profile has none.
    SlamDunkSetup& GetSetup();
    // The day of the month differs from the one stored: it is stored (and saved at once) and the answer is
    // true.
    bool IsNewSessionDay();
    bool GotFirstPrize() const { return gotPrize[1]; }
    // The set-up of the next attempt for the dunker: a new one on a new day, after a top prize or without
    // stored dunks (another prize variant, new dunks); otherwise the stored one, without the dunks this
    // dunker cannot do, topped up with new ones.
    void CreateSetup(const Stick& stick);
    // Copies the set-up into the stored record and reports it; with decreaseCurrency the attempt is paid
    // ("SlamDunkStarted") and its record awaited.
    void UpdateSlamDunkSetup(bool decreaseCurrency);
    void ResetShotValues();
    bool CheckResultSubDunk(const Ball& ball);
    static bool GetResultSubDunk(const Ball& ball);
    bool DidWinPrize() const;
    int32_t GetWonPrize() const;
    bool SwitchedToGold();
    bool SwitchedToFree();
    void NextStep();
    void SetStep(SlamDunkStep step);
    void UpdateSubDunkText(bool resetDunkName);
    void UpdateGetReadyAndDunkName(const Stick& stick);
    const SlamDunkCameraSteps* GetCameraStep() const;

    // The popups of the game and the prize packs.
    void ShowPrizes(bool firstShow);
    void ShowGoldenPopup();
    void ShowResult();
    void ShowCardPack();
    bool IsCardPackAnimationFinished() const { return !packOpening; }
    void PurchaseGoldenSlamDunk(PopupSlamDunk& popup);
    engine::Routine ClosePopupDelayed(engine::Ref<PopupSlamDunk> popup);
    engine::Routine WaitForUpdateSlamDunkResult(engine::Ref<PopupSlamDunk> popup, int32_t resultScore,
                                                std::vector<CardPack> possiblePrizes);
    // Stops the wait for the attempt record (leaving the game).
    void StopRewardWait();
    // The finished attempt for analytics, with the prize packs the table offered.
    void ReportPlayed(const std::vector<CardPack>& possiblePrizes) const;

    // The round the match driver runs in this scene (SlamDunkRound.cpp): the scene's set-up, one step every
    // frame, and leaving for the menu (once; "SlamDunkFinished" only after a landed dunk).
    void InitSlamDunk(Game& game) override;
    void UpdateSlamDunk(Game& game) override;
    void BackToMenu() override;
    // Every prop of the scene back where it stood.
    void ResetObjects();

    // A dunker needs a dunk besides the first entry of his slam dunks; without one the scene data is wrong,
    // which is logged as an error. Answers whether he has one.
    static bool CheckDunker(const Stick& stick);

private:
    PopupSlamDunk* MakePopup();
    void PushPopup(PopupSlamDunk& popup, bool rotateOpen, bool rotateClose);
    void ExitAction();
    void WriteScoreEvent(int32_t wonPrize) const;
    void WriteTimeoutEvent(const PopupSlamDunk* popup) const;

    // The result popup's reward is on its way, and the player asked the popup to close meanwhile.
    bool rewardInProgress_ = false;
    bool closeRequested_ = false;
    engine::RoutineHandle rewardWait_;

    // The round's steps.
    void RunStep(Game& game, Stick& dunker);
    void PrepareAttempt(Game& game, Stick& dunker);
    void PrepareSubDunk(Game& game, Stick& dunker);
    void StepTutor();
    void StepPrizes(Game& game);
    void StepCountdown(Game& game, Stick& dunker);
    void StepDunkStart(Game& game, Stick& dunker);
    void StepDunking(Game& game, Stick& dunker);
    void StepDunkDone(Game& game, Stick& dunker);
    void StepResult(Game& game, Stick& dunker);
    void StepGolden(Game& game, Stick& dunker);
    void StepEnd();
    // The slam-dunk camera: placed at a scene camera, or moved there by a tween of its position.
    void PlaceCamera(Game& game, const engine::Camera* at);
    void MoveCamera(Game& game, const engine::Camera* to, float duration, bool easeOut);
    void StopCameraTween();
    std::shared_ptr<engine::Tween> cameraTween_;

    // The dunker's slam dunks that may be drawn: all but the first entry.
    static std::vector<int32_t> DrawableDunks(const Stick& stick);
    void ClearStepFlags();
};

}  // namespace courtrover
