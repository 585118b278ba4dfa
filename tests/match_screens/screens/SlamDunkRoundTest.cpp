// The slam-dunk round in the stadium scene as the game builds it: the step machine the match driver runs, the
// timed press of each dunk with presses of the shoot key on the engine clock, what a landed count wins, and
// leaving.

#include <gtest/gtest.h>

#include "SlamDunkPrizes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analytics/GameEngineAnalytics.h"
#include "debug/DebugHUD.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Camera.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineInput.h"
#include "kit/CaseNames.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/GameModes.h"
#include "match/Global.h"
#include "match/Joypad.h"
#include "match/Stick.h"
#include "match_presentation/HUD.h"
#include "match_presentation/StadiumSceneFixture.h"
#include "match_presentation/TutorialManager.h"
#include "match_presentation/screens/MenuPause.h"
#include "match_screens/SlamDunkManager.h"
#include "match_screens/screens/PopupSlamDunk.h"
#include "match_screens/screens/SlamDunk.h"
#include "match_screens/screens/SlamDunkScene.h"
#include "shop/screens/PopupPackOpen.h"
#include "ui/Dialog.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/MenuFixture.h"
#include "ui/UiTemplates.h"
#include "ui/screens/MenuManager.h"

namespace {

using namespace courtrover;
using engine::Json;
using engine::ScriptedAnswer;
using Step = SlamDunk::SlamDunkStep;

using slamdunktest::Slot;

// Short pauses between the dunks, so that an attempt plays in a few hundred frames.
const Json kShortPauses = {{"DelayFirstDunk", 0.2},
                           {"DelayNextDunks", 0.2},
                           {"DelayAfterDunkSuccess", 0.3},
                           {"DelayAfterDunkFail", 0.3}};

class SlamDunkRound : public StadiumSceneFixture {
protected:
    void SetUp() override {
        StadiumSceneFixture::SetUp();
        RegisterUiTemplates();
        SlamDunkScene::Register();
        // The stadium's manager is the game's, as the game registers it.
        MatchScenes::SetMenuManagerBuilder(&MenuManager::AddTo);
        account->userProfile.userVirtualCurrency = {{"SD", 1}, {"GD", 0}};
        SetRules(kShortPauses);
        TutorialManager::Instance()->CompleteStep("SlamDunkTutorial");
        transport->SetResponder([this](const engine::HttpRequest& request) { return Answer(request); });
        GameModes::SetSlamDunk(false);
        engine::InputManager::Current().Configure(Joypad::ControllerActions());
        ASSERT_NE(GameEngineInput::Instance(), nullptr);
    }
    void TearDown() override {
        Shoot(false);
        engine::Time::SetTimeScale(1);
        StadiumSceneFixture::TearDown();
    }
    // The title data's slam-dunk record with the prize table 3/4/5 and these rules.
    void SetRules(Json rules) {
        const Json table = {{"SlotPrizes", {Slot(3, 100), Slot(4, 250), Slot(5, 5000)}}};
        rules["SlamDunkConfigurations"] = {{{"Tiers", {{{"PrizeConfiguration", {table, table}}}}}}};
        account->titleData.emplace();
        account->titleData->SlamDunk = rules;
    }
    // The back end's answers: the attempt record, the reward, the visit's report, and an empty reply to the
    // rest.
    ScriptedAnswer Answer(const engine::HttpRequest& request) {
        if (request.url.ends_with("/SlamDunkStarted")) {
            return ScriptedAnswer::Ok(R"({"Attempt":{"UID":"server-1","Golden":false}})");
        }
        if (request.url.ends_with("/SlamDunkReward")) return ScriptedAnswer::Ok(rewardReply);
        if (request.url.ends_with("/SlamDunkFinished")) return finishedAnswer;
        return ScriptedAnswer::Ok("{}");
    }
    std::string rewardReply = R"({"CardPacks":[]})";
    ScriptedAnswer finishedAnswer = ScriptedAnswer::Ok("{}");

    // The controller's shoot button, seen by the joypad as its button 2 from the next frame on.
    static void Shoot(bool held) {
        engine::InputManager::Current().GetPlayer(0)->ReportButton("Shoot", held);
    }

    void Enter() {
        engine::SceneManager::LoadScene("StadiumTheBlock");
        harness.Step();
        root = Global::global();
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(harness.StepUntil([&] { return root->game->isGameReady; }, 200));
        ASSERT_TRUE(root->game->isSlamDunk);
        slamDunk = dynamic_cast<SlamDunk*>(root->game->slamDunk.Get());
        ASSERT_NE(slamDunk, nullptr);
    }
    Game& game() { return *root->game; }
    MenuManager& Menus() const { return *dynamic_cast<MenuManager*>(root->menuManager.Get()); }
    PopupSlamDunk* Popup() const {
        const GameEngineMenuManager* menus = root->menuManager.Get();
        return menus ? dynamic_cast<PopupSlamDunk*>(menus->CurrentMenu.Get()) : nullptr;
    }
    // Frames, each followed by the check, until it holds.
    bool EveryFrame(const std::function<bool()>& check, int frames) {
        for (int i = 0; i < frames; ++i) {
            harness.Step();
            if (check()) return true;
        }
        return false;
    }
    // The open popup of a step, once its opening has ended.
    PopupSlamDunk* OpenPopup() const {
        PopupSlamDunk* popup = Popup();
        return popup && popup->menuState == GameEngineMenu::MenuState::Opened ? popup : nullptr;
    }
    // Frames until the round reaches the step; every popup is answered with its main button, as the player
    // would, and the steps it was open in are noted.
    bool RunUntil(Step step, int frames = 3000) {
        return harness.StepUntil(
            [&] {
                if (PopupSlamDunk* popup = OpenPopup()) {
                    if (popupSteps.empty() || popupSteps.back() != slamDunk->currentStep)
                        popupSteps.push_back(slamDunk->currentStep);
                    if (popup->buttonOk && popup->buttonOk->Owner().ActiveSelf()) popup->OnOkClicked();
                }
                return slamDunk->currentStep == step;
            },
            frames);
    }
    std::vector<std::string> Calls() const {
        std::vector<std::string> names;
        for (const auto& request : transport->Requests()) {
            const auto slash = request.url.rfind('/');
            names.push_back(request.url.substr(slash + 1));
        }
        return names;
    }
    int CallsOf(const std::string& name) const {
        int count = 0;
        for (const std::string& call : Calls())
            count += call == name;
        return count;
    }

    // One dunk with the marker held still where the press comes: a press at that value of the marker, with
    // a green zone of that size. Answers whether the dunker missed.
    bool PressAt(float value, float green = 0.2f) {
        EXPECT_TRUE(RunUntil(Step::Dunking));
        const Stick& dunker = *game().StickAt(0);
        EXPECT_TRUE(harness.StepUntil([&] { return dunker.dunkFreeze; }, 100));
        // At speed 0 a marker on the meter stands where it is.
        slamDunk->shotMeterSpeed = 0;
        slamDunk->shotMeterValue = value;
        slamDunk->shotMeterGreenPercent = green;
        Shoot(true);
        EXPECT_TRUE(harness.StepUntil([&] { return game().dunkReleased; }, 10));
        Shoot(false);
        const bool missed = dunker.missed;
        EXPECT_TRUE(harness.StepUntil([&] { return slamDunk->resultChecked; }, 2000));
        return missed;
    }
    // One attempt: the first landed dunks hit, the rest miss; frames until its result popup.
    void PlayAttempt(int landed) {
        for (int i = 0; i < slamDunk->GetSubDunksAmount(); ++i)
            PressAt(i < landed ? 0.0f : 0.5f);
    }

    // One dunk from its run-up to its judgment: with hit the shoot key goes down inside the green zone and
    // up again after the release, else nothing is pressed and the marker's end releases it. Answers the
    // marker's value at the release.
    float PlayDunk(bool hit) {
        EXPECT_TRUE(RunUntil(Step::Dunking));
        const Stick& dunker = *game().StickAt(0);
        float released = 99;
        EXPECT_TRUE(harness.StepUntil(
            [&] {
                const bool inside =
                    std::abs(slamDunk->shotMeterValue) < 0.5f * slamDunk->shotMeterGreenPercent;
                Shoot(hit && dunker.dunkFreeze && inside);
                if (game().dunkReleased && released == 99) released = slamDunk->shotMeterValue;
                return slamDunk->currentStep != Step::Dunking;
            },
            2000));
        Shoot(false);
        EXPECT_TRUE(harness.StepUntil([&] { return slamDunk->resultChecked; }, 2000));
        return released;
    }

    Global* root = nullptr;
    SlamDunk* slamDunk = nullptr;
    std::vector<Step> popupSteps;
};

TEST_F(SlamDunkRound, TheMarkerWaitsOffTheMeterAtThePlainClockThenRunsAtItsSpeedUntilItsEnd) {
    Enter();
    ASSERT_TRUE(RunUntil(Step::Dunking));
    EXPECT_GE(slamDunk->shotMeterValue, -2.0f);
    EXPECT_LE(slamDunk->shotMeterValue, -1.5f);
    const float speed = slamDunk->shotMeterSpeed;
    EXPECT_FLOAT_EQ(speed, 1) << "the first dunk's meter without a difficulty table";
    float previous = slamDunk->shotMeterValue;
    float released = 99;
    int plain = 0;
    int fast = 0;
    ASSERT_TRUE(EveryFrame(
        [&] {
            if (game().dunkReleased) {
                if (released == 99) released = slamDunk->shotMeterValue;
                return slamDunk->currentStep != Step::Dunking;
            }
            EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.7f) << "slow motion while the marker runs";
            const float dt = engine::Time::DeltaTime();
            const float step = slamDunk->shotMeterValue - previous;
            if (previous < -1.05f) {
                EXPECT_NEAR(step, dt, 1e-5f) << "at " << previous;
                ++plain;
            } else {
                EXPECT_NEAR(step, dt * speed * 2.5f, 1e-5f) << "at " << previous;
                ++fast;
            }
            previous = slamDunk->shotMeterValue;
            return false;
        },
        2000));
    EXPECT_GT(plain, 10);
    EXPECT_GT(fast, 10);
    // Nobody pressed: the marker's end releases the dunk, a miss.
    EXPECT_GE(released, 0.81f);
    EXPECT_LT(released, 0.81f + 2.5f * speed * engine::Time::DeltaTime() + 1e-4f);
    EXPECT_TRUE(game().StickAt(0)->missed);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1) << "once the ball is let go";
}

// Every dunk is filmed along its own camera path from the scene's data, the first path again after the last.
TEST_F(SlamDunkRound, EachDunkStartsOnItsCameraPathAndThePressTurnsTheCameraToTheFinish) {
    Enter();
    ASSERT_EQ(slamDunk->cameraSteps.size(), 5u);
    const engine::Transform& camera = game().cameras->cameraSlamDunk->GetTransform();
    const auto at = [](const engine::Ref<engine::Camera>& mark) { return mark->GetTransform().Position(); };
    for (int dunk = 1; dunk <= 2; ++dunk) {
        ASSERT_TRUE(RunUntil(Step::Dunking));
        const SlamDunkCameraSteps& path = slamDunk->cameraSteps[static_cast<size_t>(dunk - 1)];
        EXPECT_LT((camera.Position() - at(path.cameraDunkStart)).Magnitude(), 1e-3f) << "dunk " << dunk;
        harness.StepFrames(10);
        const engine::Vector3 towardEnd = at(path.cameraDunkEnd) - at(path.cameraDunkStart);
        EXPECT_GT(engine::Vector3::Dot(camera.Position() - at(path.cameraDunkStart), towardEnd), 0)
            << "moving along the path";
        PressAt(0.0f);
        EXPECT_LT((camera.Position() - at(slamDunk->cameraDunkFinish)).Magnitude(),
                  (at(path.cameraDunkEnd) - at(slamDunk->cameraDunkFinish)).Magnitude())
            << "on its way to the finish";
    }
    slamDunk->subDunk = 6;
    EXPECT_EQ(slamDunk->GetCameraStep(), &slamDunk->cameraSteps[0]);
}

TEST_F(SlamDunkRound, APressWhileTheMarkerIsBelowMinusOneIsIgnored) {
    Enter();
    ASSERT_TRUE(RunUntil(Step::Dunking));
    const Stick& dunker = *game().StickAt(0);
    ASSERT_TRUE(harness.StepUntil([&] { return dunker.dunkFreeze; }, 100));
    ASSERT_LT(slamDunk->shotMeterValue, -1.2f);
    // Pressed early and held on: the press does not count, and a held button does not press again.
    Shoot(true);
    float released = 99;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            if (game().dunkReleased && released == 99) released = slamDunk->shotMeterValue;
            return game().dunkReleased;
        },
        2000));
    EXPECT_GE(released, 0.81f) << "released by the marker's end only";
}

struct PressCase {
    float value;
    bool landed;
};

class SlamDunkPress : public SlamDunkRound, public testing::WithParamInterface<PressCase> {};

// The hit window is 0.99 of the green zone's size either side of 0.
const PressCase kPresses[] = {{0.0f, true},  {0.197f, true},  {-0.197f, true},
                              {0.2f, false}, {-0.25f, false}, {0.6f, false}};

TEST_P(SlamDunkPress, APressInsideTheHitWindowLandsTheDunk) {
    Enter();
    const bool missed = PressAt(GetParam().value, 0.2f);
    EXPECT_EQ(missed, !GetParam().landed);
    EXPECT_EQ(slamDunk->resultLastDunks, GetParam().landed ? 1 : 0) << "the ball went through the ring";
    EXPECT_EQ(slamDunk->totalSuccessfulDunks, GetParam().landed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, SlamDunkPress, testing::ValuesIn(kPresses), testkit::CaseIndex());

struct AttemptCase {
    int dunks;  // the title data's sub-dunks; 0 for the built-in 5
    int landed;
    int prize;   // 1 top, 2 middle, 3 lowest, 0 none
    int result;  // the "Result" of the reward call; -1 for no call
};

class SlamDunkAttempt : public SlamDunkRound, public testing::WithParamInterface<AttemptCase> {};

const AttemptCase kAttempts[] = {{0, 5, 1, 2}, {0, 4, 2, 1}, {0, 3, 3, 0}, {0, 2, 0, -1}, {3, 3, 3, 0}};

TEST_P(SlamDunkAttempt, TheLandedDunksWinTheirPrizeAndTheAttemptIsPaidOnceItsFirstDunkIsJudged) {
    const AttemptCase c = GetParam();
    Json rules = kShortPauses;
    if (c.dunks != 0) rules["Dunks"] = c.dunks;
    SetRules(rules);
    Enter();

    // The first dunk's release pays nothing yet; its judgment pays the attempt.
    ASSERT_TRUE(RunUntil(Step::Dunking));
    ASSERT_TRUE(harness.StepUntil([&] { return game().StickAt(0)->dunkFreeze; }, 100));
    Shoot(true);
    slamDunk->shotMeterSpeed = 0;
    slamDunk->shotMeterValue = c.landed > 0 ? 0.0f : 0.6f;
    ASSERT_TRUE(harness.StepUntil([&] { return game().dunkReleased; }, 10));
    Shoot(false);
    EXPECT_EQ(CallsOf("SlamDunkStarted"), 0);
    EXPECT_EQ(slamDunk->attemptsSD(), 1);
    ASSERT_TRUE(harness.StepUntil([&] { return slamDunk->resultChecked; }, 2000));
    EXPECT_EQ(CallsOf("SlamDunkStarted"), 1);
    EXPECT_EQ(slamDunk->attemptsSD(), 0) << "paid at once";
    for (int i = 1; i < slamDunk->GetSubDunksAmount(); ++i)
        PressAt(i < c.landed ? 0.0f : 0.6f);

    ASSERT_TRUE(RunUntil(Step::Result));
    EXPECT_EQ(slamDunk->resultLastDunks, c.landed);
    EXPECT_EQ(slamDunk->GetWonPrize(), c.prize);
    ASSERT_TRUE(RunUntil(Step::ShowPack));
    std::vector<int> results;
    for (size_t i = 0; i < transport->Requests().size(); ++i)
        if (transport->Requests()[i].url.ends_with("/SlamDunkReward"))
            results.push_back(Argument(i)["Result"]);
    EXPECT_EQ(results, c.result < 0 ? std::vector<int>{} : std::vector<int>{c.result});
    EXPECT_EQ(CallsOf("SlamDunkStarted"), 1);
    // One report of the finished attempt, with its landed dunks: on the reward's reply after a prize, as the
    // result opens without one.
    std::vector<std::string> played;
    for (const std::string& event : GameEngineAnalytics::Instance()->reportedEvents)
        if (event.starts_with("SlamDunkPlayed ")) played.push_back(event);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_NE(played[0].find(" " + std::to_string(c.landed) + " ["), std::string::npos) << played[0];
    ASSERT_FALSE(slamDunk->uid.empty());
    EXPECT_TRUE(played[0].ends_with("] " + slamDunk->uid)) << "the attempt's identity, not at game start";
}

INSTANTIATE_TEST_SUITE_P(Table, SlamDunkAttempt, testing::ValuesIn(kAttempts), testkit::CaseIndex());

struct VisitCase {
    int golden;  // golden attempts owned besides the one free attempt
    bool win;
    bool prizesAgain;  // the prize table shows after the result
    bool goldenOffer;  // the golden offer shows
};

class SlamDunkVisit : public SlamDunkRound, public testing::WithParamInterface<VisitCase> {};

const VisitCase kVisits[] = {
    {0, true, true, false}, {0, false, false, false}, {1, true, true, true}, {1, false, false, true}};

TEST_P(SlamDunkVisit, AfterTheFreeAttemptThePrizesShowOnlyAfterAPrizeThenTheGoldenOfferOrTheEnd) {
    const VisitCase c = GetParam();
    account->userProfile.userVirtualCurrency = {{"SD", 1}, {"GD", c.golden}};
    Enter();
    PlayAttempt(c.win ? 3 : 0);
    ASSERT_TRUE(RunUntil(Step::End));
    const auto shown = [&](Step step) {
        return std::find(popupSteps.begin(), popupSteps.end(), step) != popupSteps.end();
    };
    EXPECT_TRUE(shown(Step::Result));
    EXPECT_EQ(shown(Step::PrizesAgain), c.prizesAgain);
    EXPECT_EQ(shown(Step::Golden), c.goldenOffer);
    harness.Step();
    if (c.golden > 0) {
        EXPECT_TRUE(slamDunk->isGolden) << "the next attempt is a golden one";
        EXPECT_EQ(slamDunk->currentStep, Step::PrepareAttempt);
        harness.Step();
        EXPECT_EQ(slamDunk->attempts, 2);
        EXPECT_FALSE(slamDunk->backToMenuStarted);
    } else {
        EXPECT_TRUE(slamDunk->backToMenuStarted) << "nothing left to play";
        EXPECT_EQ(slamDunk->currentStep, Step::BackToMenu);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SlamDunkVisit, testing::ValuesIn(kVisits), testkit::CaseIndex());

TEST_F(SlamDunkRound, LeavingBeforeTheFirstJudgmentCostsNothing) {
    Enter();
    // The prize table's close button asks whether to leave; the player says yes.
    ASSERT_TRUE(harness.StepUntil([&] { return OpenPopup() != nullptr; }, 600));
    ASSERT_EQ(slamDunk->currentStep, Step::Prizes);
    OpenPopup()->OnCancelClicked();
    Dialog* question = nullptr;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            question = dynamic_cast<Dialog*>(root->menuManager->CurrentMenu.Get());
            return question != nullptr;
        },
        100));
    EXPECT_NE(
        question->labelTitle->GetText().find("YOU CAN COME BACK LATER TO SPEND YOUR REMAINING ATTEMPTS!"),
        std::string::npos);
    question->OnLeftButtonClicked();
    EXPECT_TRUE(slamDunk->backToMenuStarted);
    engine::Ref<MenuManager> menus(&Menus());
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            EXPECT_FALSE(menus && menus->IsSpinnerCanvasShown()) << "nothing to wait for";
            return engine::SceneObject::Find("MenuRoot") != nullptr;
        },
        600));
    EXPECT_EQ(CallsOf("SlamDunkStarted"), 0);
    EXPECT_EQ(CallsOf("SlamDunkFinished"), 0);
    EXPECT_EQ(account->GetVirtualCurrencyBalance("SD"), 1);
}

TEST_F(SlamDunkRound, LeavingAfterALandedDunkReportsTheVisitOnceThenLeaves) {
    Enter();
    ASSERT_FALSE(PressAt(0.0f));
    ASSERT_TRUE(harness.StepUntil([&] { return CallsOf("SlamDunkStarted") == 1; }, 100));
    slamDunk->BackToMenu();
    slamDunk->BackToMenu();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    ASSERT_TRUE(harness.StepUntil([] { return engine::SceneObject::Find("MenuRoot") != nullptr; }, 600));
    ASSERT_EQ(CallsOf("SlamDunkFinished"), 1);
    for (size_t i = 0; i < transport->Requests().size(); ++i)
        if (transport->Requests()[i].url.ends_with("/SlamDunkFinished")) {
            EXPECT_EQ(Argument(i)["Dunks"], 1);
        }
}

// ---- the stadium's menu manager: the spinners, the won packs ----

struct SpinnerCase {
    const char* name;
    std::function<void(MenuManager&, GameEngineMenu&)> show;
    std::function<void(MenuManager&, GameEngineMenu&)> hide;
};

const SpinnerCase kSpinners[] = {
    {"AScreensSpinner", [](MenuManager&, GameEngineMenu& screen) { screen.ShowSpinner("SAVING", -1); },
     [](MenuManager&, GameEngineMenu& screen) { screen.HideSpinner(); }},
    {"TheGlobalSpinner",
     [](MenuManager& menus, GameEngineMenu&) { menus.ShowSpinnerCanvas(std::nullopt, 2, 0); },
     [](MenuManager& menus, GameEngineMenu&) { menus.HideSpinnerCanvas(); }},
};

class SlamDunkSpinner : public SlamDunkRound, public testing::WithParamInterface<SpinnerCase> {};

// The stadium's manager is the game's, so the global spinner is there; under it, or under a screen's, the
// round stands still, from the show on (the global one is unseen for its first 2 s).
TEST_P(SlamDunkSpinner, HoldsTheRoundWhileItIsShown) {
    Enter();
    ASSERT_EQ(MenuManager::Current(), root->menuManager.Get());
    auto& screen = uitest::MakeScreenObject<PopupPackOpen>(root->GetTransform(), "AnyScreen");
    ASSERT_TRUE(RunUntil(Step::Countdown));
    GetParam().show(Menus(), screen);
    harness.StepFrames(90);
    EXPECT_EQ(slamDunk->currentStep, Step::Countdown) << "1.5 s, past the 0.2 s pause";
    GetParam().hide(Menus(), screen);
    EXPECT_TRUE(harness.StepUntil([&] { return slamDunk->currentStep == Step::DunkStart; }, 3));
}

INSTANTIATE_TEST_SUITE_P(Table, SlamDunkSpinner, testing::ValuesIn(kSpinners),
                         [](const testing::TestParamInfo<SpinnerCase>& info) { return info.param.name; });

class SlamDunkLeaving : public SlamDunkRound, public testing::WithParamInterface<bool> {};

// After a landed dunk the visit's report holds the way out: the global spinner comes up unseen, shows from
// 2 s on, and goes when the report is answered or fails; then the scene leaves.
TEST_P(SlamDunkLeaving, TheGlobalSpinnerShowsAfterTwoSecondsUntilTheReportEnds) {
    const bool answered = GetParam();
    finishedAnswer = (answered ? ScriptedAnswer::Ok("{}") : ScriptedAnswer::Status(500)).AfterSeconds(3);
    Enter();
    ASSERT_FALSE(PressAt(0.0f));
    ASSERT_TRUE(harness.StepUntil([&] { return CallsOf("SlamDunkStarted") == 1; }, 100));
    engine::Ref<MenuManager> menus(&Menus());
    engine::Ref<GameEngineSpinnerCanvas> spinner = menus->SpinnerCanvas;
    ASSERT_TRUE(spinner);
    const auto* canvas = spinner->Owner().GetComponent<engine::Canvas>();
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), MenuManager::kSpinnerCanvasSortingOrder) << "above every screen";
    const auto* group = spinner->Owner().GetComponent<engine::CanvasGroup>();
    EXPECT_FALSE(spinner->Owner().ActiveSelf());

    const double start = engine::Time::UnscaledTime();
    slamDunk->BackToMenu();
    EXPECT_EQ(spinner->spinnerPanel->text, "UPDATING") << "no text of its own";
    while (engine::Time::UnscaledTime() - start < 1.95) {
        ASSERT_TRUE(spinner->Owner().ActiveSelf());
        EXPECT_EQ(group->Alpha(), 0) << "unseen at " << engine::Time::UnscaledTime() - start;
        harness.Step();
    }
    harness.Advance(0.1f);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_EQ(CallsOf("SlamDunkFinished"), 1);
    // A failed report is sent again by the account before it fails for good.
    ASSERT_TRUE(harness.StepUntil([&] { return !spinner || !spinner->Owner().ActiveSelf(); }, 3000));
    ASSERT_TRUE(spinner) << "hidden, before the scene goes";
    EXPECT_GE(engine::Time::UnscaledTime() - start, 3.0) << "not before the report ended";
    EXPECT_EQ(engine::SceneObject::Find("MenuRoot"), nullptr);
    ASSERT_TRUE(harness.StepUntil([] { return engine::SceneObject::Find("MenuRoot") != nullptr; }, 600));
}

INSTANTIATE_TEST_SUITE_P(AnsweredOrFailed, SlamDunkLeaving, testing::Bool());

// The won packs go to the stadium manager's pack-opening popup (the shipped stadium has none; a test one
// here), and the round waits until the popup says it has finished.
TEST_F(SlamDunkRound, TheWonPacksOpenInTheStadiumAndTheRoundWaitsForThePopup) {
    rewardReply = R"({"CardPacks":[{"UID":"pack-1","Content":[{"Type":"CardPack","SubType":"Gold"}]},
                                   {"UID":"pack-2","Content":[{"Type":"Player","ItemID":""}]}]})";
    Enter();
    auto& popup = uitest::MakeScreenObject<PopupPackOpen>(root->GetTransform(), "PopupPackOpen");
    popup.menuManager = &Menus();
    Menus().PopupPackOpen = &popup;
    PlayAttempt(3);
    ASSERT_TRUE(RunUntil(Step::ShowPack));
    ASSERT_TRUE(harness.StepUntil([&] { return Menus().CurrentMenu.Get() == &popup; }, 10));
    ASSERT_EQ(popup.cardPacks.size(), 1u) << "only the pack the client can show";
    EXPECT_EQ(popup.cardPacks[0]->UID, "pack-1");
    EXPECT_FALSE(popup.instantResult) << "with its open animation";
    EXPECT_EQ(popup.autoClickTime, -1);
    EXPECT_TRUE(popup.allowMenuRequestInResult);
    EXPECT_FALSE(SlamDunkManager::Instance()->slamDunkCardPacks) << "handed over";
    // The round hears only what the popup tells it: held back here, however the popup gets on.
    const std::function<void(bool)> finished = std::move(popup.onFinished);
    popup.onFinished = nullptr;
    harness.StepFrames(120);
    EXPECT_EQ(slamDunk->currentStep, Step::ShowPack);
    EXPECT_FALSE(slamDunk->IsCardPackAnimationFinished());
    finished(true);
    EXPECT_TRUE(harness.StepUntil([&] { return slamDunk->currentStep != Step::ShowPack; }, 2));
}

TEST_F(SlamDunkRound, WithoutAPackOpeningPopupTheRoundGoesOnAtOnce) {
    rewardReply = R"({"CardPacks":[{"UID":"pack-1","Content":[{"Type":"CardPack","SubType":"Gold"}]}]})";
    Enter();
    ASSERT_FALSE(Menus().PopupPackOpen);
    PlayAttempt(3);
    ASSERT_TRUE(RunUntil(Step::ShowPack));
    ASSERT_TRUE(SlamDunkManager::Instance()->slamDunkCardPacks);
    EXPECT_TRUE(harness.StepUntil([&] { return slamDunk->currentStep != Step::ShowPack; }, 2));
    EXPECT_FALSE(SlamDunkManager::Instance()->slamDunkCardPacks) << "stored by the back end all the same";
}

// ---- the debug overlay ----

// Each dunk's meter on the debug overlay, for the tester: its difficulty, the range its green zone is drawn
// from, the zone drawn and the marker's speed, all with two decimals.
TEST_F(SlamDunkRound, TheDebugOverlayTellsEachDunksMeter) {
    Json rules = kShortPauses;
    Json levels = Json::array();
    for (int i = 0; i < 5; ++i) {
        levels.push_back({{"ShotMeterSpeed", 1.5 + 0.25 * i},
                          {"GreenZonePercentFrom", 0.3 - 0.04 * i},
                          {"GreenZonePercentTo", 0.36 - 0.04 * i}});
    }
    rules["SlamDunkDifficulty"] = {{{"Difficulty", levels}}};
    SetRules(rules);
    engine::Random::InitState(25);
    Enter();
    const HUD* hud = dynamic_cast<HUD*>(root->hud.Get());
    ASSERT_TRUE(hud && hud->debugHUD && hud->debugHUD->labelInfo) << "a development build";
    const engine::Text& info = *hud->debugHUD->labelInfo;
    std::vector<std::string> shown;
    std::vector<float> drawn;
    for (int dunk = 1; dunk <= 2; ++dunk) {
        ASSERT_TRUE(RunUntil(Step::Intro));
        shown.push_back(info.GetText());
        drawn.push_back(slamDunk->shotMeterGreenPercent);
        PressAt(0.0f);
    }
    // Each zone is drawn from its difficulty's range; the overlay tells the one the meter uses.
    EXPECT_GE(drawn[0], 0.30f);
    EXPECT_LE(drawn[0], 0.36f);
    EXPECT_GE(drawn[1], 0.26f);
    EXPECT_LE(drawn[1], 0.32f);
    const auto N2 = [](float value) { return engine::ToString(value, "N2"); };
    EXPECT_EQ(shown, (std::vector<std::string>{"Difficulty: Easy\nGreen range: 0.30 - 0.36\nGreen zone: " +
                                                   N2(drawn[0]) + "\nMarker speed: 1.50",
                                               "Difficulty: Medium\nGreen range: 0.26 - 0.32\nGreen zone: " +
                                                   N2(drawn[1]) + "\nMarker speed: 1.75"}));
}

}  // namespace
