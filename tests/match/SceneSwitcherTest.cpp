// The switch from the menu scene into a match scene: the mode it sets, the load held until the caller has
// closed, the tutorial's music, the scene that cannot load, the simulated match and the memory test's
// empty scene.

#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "TeamsFixture.h"
#include "competition/StadiumManager.h"
#include "competition/TournamentsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/EmptyLoader.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineStorage.h"
#include "kit/CaseNames.h"
#include "kit/LogCapture.h"
#include "match/MatchManager.h"
#include "match/SceneSwitcher.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/UiTemplates.h"

namespace courtrover::testing {
namespace {

using ::testing::ElementsAre;

// What the scenes of these tests saw, shared by every engine of the process as the scene registry is.
struct SceneRecord {
    std::vector<std::string> events;
    void Note(std::string event) { events.push_back(std::move(event)); }
};
// The record is a function-local static, so it is built on first use and then lives as long as the
// process. Events of one test would therefore still be there in the next, which is why SetUp
// clears them.
SceneRecord& Record() {
    static SceneRecord record;
    return record;
}

std::string Active() {
    return engine::SceneManager::ActiveScene().Name();
}

// A screen of the menu that notes its close callbacks with the scene active at the time.
class CallerScreen : public GameEngineMenu {
public:
    // This callback alone adds the active scene's name. An entry of "OnMenuClosing in Menu" proves
    // that the caller began to close while the menu scene was still the active one.
    void OnMenuClosing() override { Record().Note("OnMenuClosing in " + Active()); }
    void OnMenuClose() override { Record().Note("OnMenuClose"); }
    void OnMenuClosed() override { Record().Note("OnMenuClosed"); }
};

constexpr const char* kStadium = "TestStadium";
constexpr const char* kSlamDunkScene = "TestSlamDunkArena";

// Registering stores a builder for each name, and the builder runs when that scene is loaded. The
// menu's builder makes the caller screen and notes nothing, while the match scenes note "built"
// and their name, so the record shows whether a scene was built before or after the caller closed.
// "NoSuchStadium" must stay out of this list, because the failing load depends on it.
void RegisterTestScenes() {
    engine::SceneManager::Register("Menu", [](engine::Scene&) {
        engine::SceneObject::CreateWithRect("MenuMatchMaking").AddComponent<CallerScreen>();
    });
    for (const char* name : {kStadium, kSlamDunkScene, "StadiumTheBlock"}) {
        // The lambda copies the pointer, not the loop variable. The builder runs long after the
        // loop has ended, and the string literals it points to are still valid then, where a
        // reference to the variable would not be.
        engine::SceneManager::Register(name, [name](engine::Scene&) {
            Record().Note(std::string("built ") + name);
            engine::SceneObject::Create("Global");
        });
    }
    engine::SceneManager::Register(std::string(SceneSwitcher::kEmptyScene), [](engine::Scene&) {
        engine::SceneObject::Create("EmptyLoader").AddComponent<EmptyLoader>();
    });
}

class SceneSwitch : public TeamsFixture {
protected:
    // The order matters: the templates and scenes are registered before the menu is loaded, and
    // one step is run before its objects are looked up. A failed ASSERT here makes gtest skip the
    // test body, so the tests can use the switcher and the caller without checking them for null.
    void SetUp() override {
        TeamsFixture::SetUp();
        RegisterUiTemplates();
        SceneSwitcher::RegisterTemplate();
        RegisterTestScenes();
        // Removing the saved state first means that a non-empty SavedState() in a test was written
        // by the switch itself and not left over from before.
        ForgetGameState();
        engine::SceneManager::LoadScene("Menu");
        harness.Step();
        Record().events.clear();
        switcher = dynamic_cast<SceneSwitcher*>(SceneTransitionManager::Instance());
        ASSERT_NE(switcher, nullptr) << "the switcher's template makes the manager";
        // A screen that is not open keeps its object inactive, out of reach of a search by name.
        for (engine::SceneObject* root : engine::SceneManager::ActiveScene().RootObjects()) {
            if (root->Name() == "MenuMatchMaking") caller = root->GetComponent<CallerScreen>();
        }
        ASSERT_NE(caller, nullptr);
    }
    void TearDown() override { ForgetGameState(); }
    static void ForgetGameState() {
        GameEngineStorage* storage = GameEngineStorage::Instance();
        storage->plist.Remove(MatchManager::keyGameState);
        storage->Save(true);
    }
    static std::string SavedState() {
        return GameEngineStorage::Instance()->plist.getString(MatchManager::keyGameState);
    }
    // Any missing link on the way to the label gives an empty string, so a spinner that was not
    // created shows up as a failed text comparison and not as a crash.
    std::string SpinnerText() const {
        if (!caller || !caller->spinnerCanvas || !caller->spinnerCanvas->spinnerPanel) return "";
        const auto& label = caller->spinnerCanvas->spinnerPanel->labelText;
        return label ? label->GetText() : "";
    }
    // A profile without a game mode gives -1, so the comparison fails with a readable value and no
    // null pointer is followed.
    GameModeType Mode() const {
        return profile->gameMode ? profile->gameMode->gameModeType : GameModeType{-1};
    }
    // The menu music playing, and the tutorial's intro ready for the switch to loop.
    std::shared_ptr<engine::AudioClip> PlayMenuMusic() {
        // The clip goes into the profile and back to the test, so that ExpectTutorialMusic can
        // compare pointers: the secondary source must hold this very clip, not one of equal name.
        auto intro = std::make_shared<engine::AudioClip>("TutorialIntro", 44100 * 30, 1, 44100);
        profile->audioClipTutorialIntro = intro;
        GameEngineAudio::Instance()->PlayBackgroundMusic(
            true, std::make_shared<engine::AudioClip>("Menu", 44100 * 60, 1, 44100), 1);
        return intro;
    }
    // The menu music fades out and stops while the intro loops beside it.
    static void ExpectTutorialMusic(const std::shared_ptr<engine::AudioClip>& intro) {
        const GameEngineAudio* audio = GameEngineAudio::Instance();
        const engine::AudioSource& secondary = *audio->audioBackgroundSecondary.audioSource;
        EXPECT_EQ(secondary.Clip(), intro);
        EXPECT_TRUE(secondary.Loop());
        // These look at the fade while it is under way: it is switched on, aims at 0 and will stop
        // the source at its end. The volume itself need not have reached 0 yet.
        EXPECT_TRUE(audio->audioBackgroundPrimary.audioFade);
        EXPECT_EQ(audio->audioBackgroundPrimary.audioFadeTarget, 0);
        EXPECT_TRUE(audio->audioBackgroundPrimary.audioFadeAutoStop);
    }

    SceneSwitcher* switcher = nullptr;
    CallerScreen* caller = nullptr;
};

TEST_F(SceneSwitch, AMatchLoadsUnderTheSpinnerAndActivatesOnlyAfterTheCallerClosed) {
    // A marker value, so that the later change to "MenuMatchMaking" is visible. The test without a
    // caller uses the same marker to show that nothing overwrote it.
    profile->lastActiveMenu = "Before";
    // With both flags false the match is really entered. Setting one of them, as SimulatedMatch
    // does, yields a won or lost result without play.
    switcher->StartMatch(caller, kStadium, false, false);
    EXPECT_TRUE(caller->IsSpinnerActive());
    EXPECT_EQ(SpinnerText(), "LOADING") << "its dots are the panel's";
    const auto& panel = caller->spinnerCanvas->spinnerPanel;
    ASSERT_TRUE(panel->imageBackground);
    EXPECT_EQ(panel->imageBackground->GetColor().a, 0) << "the menu shows through";
    EXPECT_EQ(Mode(), GameModeType::OneVsOne);
    EXPECT_TRUE(account->pauseFriendsAvatarDownloading);
    EXPECT_NE(SavedState(), "") << "the match's 0:0 state is saved before the switch";

    // The switch takes two steps: in the first the load becomes ready and the caller closes, in
    // the second the scene is built and becomes active. ElementsAre demands the exact list, so a
    // "built" entry appearing already here would fail the test.
    harness.Step();
    EXPECT_THAT(Record().events, ElementsAre("OnMenuClosing in Menu", "OnMenuClose", "OnMenuClosed"))
        << "the caller closes once the scene is ready, before it is built";
    EXPECT_EQ(profile->lastActiveMenu, "MenuMatchMaking");
    EXPECT_TRUE(caller->ignoreFinalCloseOnSceneLoad);
    harness.Step();
    EXPECT_EQ(Active(), kStadium);
    EXPECT_EQ(Record().events.back(), std::string("built ") + kStadium);
}

TEST_F(SceneSwitch, WithoutACallerTheLoadIsHeldAtNineTenthsUntilActivated) {
    profile->lastActiveMenu = "Before";
    // A load asked for first holds back the ones behind it: the switch's load waits at 0.9.
    auto blocker = engine::SceneManager::LoadSceneAsync("Menu");
    blocker->SetAllowSceneActivation(false);
    switcher->StartMatch(nullptr, kStadium, false, false);
    // Five frames are more than the two an unblocked switch needs, so still being in the menu
    // shows that the load is held and not merely slow.
    harness.StepFrames(5);
    EXPECT_EQ(Active(), "Menu");
    EXPECT_TRUE(Record().events.empty()) << "nothing built and nobody closed";
    blocker->SetAllowSceneActivation(true);
    ASSERT_TRUE(harness.StepUntil([] { return Active() == kStadium; }, 10));
    EXPECT_EQ(profile->lastActiveMenu, "Before") << "kept without a caller";
}

TEST_F(SceneSwitch, ARunningTournamentMakesTheMatchATournamentMatch) {
    TournamentsManager* tournaments = TournamentsManager::Instance();
    Tournament running;
    running.UID = "T1";
    running.Started = true;
    // The tournament has to be in place before StartMatch, since the mode is settled within that
    // call and is checked without a step. The same call gives OneVsOne when no tournament is
    // running.
    tournaments->userConfiguration = TournamentsConfiguration{std::nullopt, {running}, {}};
    tournaments->runningTournamentUID = "T1";
    switcher->StartMatch(caller, kStadium, false, false);
    EXPECT_EQ(Mode(), GameModeType::Tournament);
}

TEST_F(SceneSwitch, TheTutorialFadesTheMenuMusicAndLoopsItsIntroBeforeTheSceneActivates) {
    const auto intro = PlayMenuMusic();
    switcher->StartTutorial(caller, true);
    EXPECT_EQ(SpinnerText(), "LOADING TUTORIAL");
    EXPECT_EQ(Mode(), GameModeType::Tutorial);
    // After one step the menu is still active but the music has already changed over; the scene
    // follows with the second step.
    harness.Step();
    EXPECT_EQ(Active(), "Menu");
    ExpectTutorialMusic(intro);
    harness.Step();
    EXPECT_EQ(Active(), "StadiumTheBlock");
}

TEST_F(SceneSwitch, TheSlamDunkGoesToTheProfilesSceneAndItsStadium) {
    profile->sceneNameTutorial = kSlamDunkScene;
    StadiumManager* stadiums = StadiumManager::Instance();
    auto plain = std::make_shared<StadiumDefinition>(
        StadiumDefinition{"Plain", kStadium, false, nullptr, std::nullopt});
    auto dunk = std::make_shared<StadiumDefinition>(
        StadiumDefinition{"Dunk", kSlamDunkScene, true, nullptr, std::nullopt});
    // The wanted stadium is second in the list, so a switch that simply took the first entry would
    // select the plain one and fail.
    stadiums->stadiums = {plain, dunk};
    const auto intro = PlayMenuMusic();
    switcher->StartSlamDunk(caller, true);
    EXPECT_EQ(Mode(), GameModeType::SlamDunk);
    EXPECT_EQ(stadiums->selectedStadium, dunk);
    EXPECT_FALSE(caller->IsSpinnerActive()) << "its callers show their own";
    harness.Step();
    EXPECT_EQ(Active(), "Menu");
    ExpectTutorialMusic(intro);
    harness.Step();
    EXPECT_EQ(Active(), kSlamDunkScene);
}

TEST_F(SceneSwitch, WatchingEntersTheArenaInSpectateModeWithTheMenuMusicOn) {
    PlayMenuMusic();
    switcher->StartSpectate(caller, kStadium);
    EXPECT_TRUE(caller->IsSpinnerActive());
    EXPECT_EQ(SpinnerText(), "ENTERING ARENA");
    EXPECT_EQ(caller->spinnerCanvas->spinnerPanel->imageBackground->GetColor().a, 0)
        << "the menu shows through";
    EXPECT_EQ(Mode(), GameModeType::Spectate);
    harness.Step();
    EXPECT_THAT(Record().events, ElementsAre("OnMenuClosing in Menu", "OnMenuClose", "OnMenuClosed"));
    // This is checked after the first step, the same point at which the tutorial and slam dunk
    // tests find the intro looping and the menu music fading.
    const GameEngineAudio* audio = GameEngineAudio::Instance();
    EXPECT_EQ(audio->audioBackgroundSecondary.audioSource->Clip(), nullptr) << "no tutorial intro";
    EXPECT_FALSE(audio->audioBackgroundPrimary.audioFade);
    harness.Step();
    EXPECT_EQ(Active(), kStadium);
}

TEST_F(SceneSwitch, ASceneThatCannotLoadLeavesTheGameInTheMenuWithoutTheSpinner) {
    // The capture has to exist before StartMatch, because the error is logged during that call.
    // The spinner and the paused downloads are also undone within it, as the checks before any
    // step show.
    testkit::LogCapture log;
    switcher->StartMatch(caller, "NoSuchStadium", false, false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchStadium"));
    EXPECT_FALSE(caller->IsSpinnerActive());
    EXPECT_FALSE(GameEngineMenu::anySpinnerActive());
    EXPECT_FALSE(account->pauseFriendsAvatarDownloading) << "friends' pictures download again";
    harness.StepFrames(3);
    EXPECT_EQ(Active(), "Menu");
    EXPECT_TRUE(Record().events.empty()) << "the caller stays open";
    EXPECT_EQ(Mode(), GameModeType::OneVsOne) << "what was set before the switch stays";
    EXPECT_NE(SavedState(), "");
}

struct SimulationCase {
    bool win;
    GameProfile::MemoryTest memoryTest;
    // Added to the own score to give the opponent's: with 40 points of our own, -2 means a 40:38
    // win and 2 a 40:42 loss.
    int32_t opponentOffset;
    const char* backTo;
};

class SimulatedMatch : public SceneSwitch, public ::testing::WithParamInterface<SimulationCase> {};

TEST_P(SimulatedMatch, FillsTheOwnResultAndGoesStraightBack) {
    const SimulationCase& c = GetParam();
    TeamManager* teams = TeamManager::Instance();
    // The teams must exist before the call, which writes the simulated result into them.
    teams->BuildDebugTeams();
    profile->debugMemoryTest = c.memoryTest;
    switcher->StartMatch(caller, kStadium, c.win, !c.win);
    const TeamResult& own = teams->teamOwn->teamResult;
    // The totals must agree with their parts. With 10 field goals, 3 of them three-pointers worth
    // 9 points, the field goal points are 9 + (10 - 3) * 2 = 23, and the free throw points come on
    // top for the score.
    EXPECT_EQ(own.Score(), own.FieldGoalPoints + own.FreeThrowPoints);
    EXPECT_EQ(own.FreeThrowAttempts, own.FreeThrowCount + 2);
    EXPECT_EQ(own.FieldGoalPoints, own.ThreePointerPoints + (own.FieldGoalCount - own.ThreePointerCount) * 2);
    EXPECT_EQ(own.AlleyOopCount, 1);
    EXPECT_EQ(teams->teamOpponent->teamResult.Score(), own.Score() + c.opponentOffset);
    // No step has run yet: a simulated match closes the caller inside StartMatch, where a real one
    // waits for the load. The exact list also shows that the stadium has not been built.
    EXPECT_THAT(Record().events, ElementsAre("OnMenuClosing in Menu", "OnMenuClose", "OnMenuClosed"));
    harness.StepFrames(2);
    EXPECT_EQ(Active(), c.backTo);
}

// The third case differs from the first in the memory test setting alone, which sends the game to
// the empty scene and not to the menu.
INSTANTIATE_TEST_SUITE_P(WinOrLose, SimulatedMatch,
                         ::testing::Values(SimulationCase{true, GameProfile::MemoryTest::OFF, -2, "Menu"},
                                           SimulationCase{false, GameProfile::MemoryTest::OFF, 2, "Menu"},
                                           SimulationCase{true, GameProfile::MemoryTest::EMPTY_SCENE_MATCHES,
                                                          -2, "EmptyScene"}),
                         testkit::CaseIndex());

TEST_F(SceneSwitch, TheEmptySceneGoesBackToTheMenuAfterTenSeconds) {
    engine::SceneManager::LoadScene(SceneSwitcher::kEmptyScene);
    harness.Step();
    ASSERT_EQ(Active(), "EmptyScene");
    // The two advances close in on the ten seconds from both sides: at 9.9 the scene must still be
    // there, at 10.1 the time is up. The extra step lets the load that was asked for take effect.
    harness.Advance(9.9f);
    EXPECT_EQ(Active(), "EmptyScene");
    harness.Advance(0.2f);
    harness.Step();
    EXPECT_EQ(Active(), "Menu");
}

TEST_F(SceneSwitch, AnEmptyLoaderWithoutTimeStays) {
    engine::SceneManager::LoadScene(SceneSwitcher::kEmptyScene);
    harness.Step();
    // The timer is set to 0 once the scene is running, which means no countdown at all and not one
    // that has just ended. Twelve seconds are longer than the usual ten, so a countdown still
    // running would show.
    engine::SceneObject::Find("EmptyLoader")->GetComponent<EmptyLoader>()->timer = 0;
    harness.Advance(12);
    EXPECT_EQ(Active(), "EmptyScene");
}

}  // namespace
}  // namespace courtrover::testing
