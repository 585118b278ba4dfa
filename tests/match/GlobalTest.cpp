// The match-scene root: the content it loads before the driver may start, the game clock's pause, and the
// way back to the menu.

#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "TeamsFixture.h"
#include "TournamentFinal.h"
#include "collection/CharacterManager.h"
#include "collection/ClothDefinition.h"
#include "competition/TournamentsManager.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "framework/GameEngineAnimatedCharacterAddressable.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/MatchCourt.h"

namespace courtrover::testing {
namespace {

using Characters = std::vector<GameEngineAnimatedCharacterAddressable*>;

// Steps a match scene root frame by frame and checks when the driver gets enabled, what is loaded
// by then, and how pause, resume and the way back to the menu act on the time scale and the active
// scene. Tests first arrange teams, referees or a load failure, then build the court, because the
// root starts its work in the first step after that. Teams, definitions and the time scale outlive
// a single call, so changes to them are put back. TeamCharacters skips empty player slots and
// returns pointers into the character definitions, which lets a test compare the root's list by
// address.
Characters TeamCharacters(const Team& team) {
    Characters list;
    for (const auto& player : team.players) {
        if (player) list.push_back(&player->characterDefinition->animatedCharacterAddressable);
    }
    return list;
}

class MatchSceneRoot : public TeamsFixture {
protected:
    void SetUp() override {
        TeamsFixture::SetUp();
        GameEngineAnimatedCharacter::RegisterSyntheticRig();
        // BackToMenu loads a scene by this name, so one has to be registered; a single object is
        // enough for the last test, which only counts loads and reads the active scene's name.
        engine::SceneManager::Register("Menu",
                                       [](engine::Scene&) { engine::SceneObject::Create("MenuRoot"); });
        teams = TeamManager::Instance();
        // With both teams empty the root makes its debug teams. A test that wants other teams has
        // to set them after this and before the root's first frame.
        teams->teamOwn.reset();
        teams->teamOpponent.reset();
    }
    void TearDown() override {
        teams->teamOwn.reset();
        teams->teamOpponent.reset();
    }
    // The court as a match scene has it; the root's first frame comes with the next step.
    Global& BuildCourt() {
        auto built = MatchCourt::Build();
        EXPECT_TRUE(built);
        // FramesUntilTheDriverRuns reads court.game from this member, so a test has to call
        // BuildCourt before it counts frames.
        court = *built;
        return *court.global;
    }
    // Steps until the driver runs; answers the frames it took.
    int FramesUntilTheDriverRuns() {
        // The step comes before the check, so a driver enabled in the very first frame answers 1.
        // After 120 frames without it the answer is -1, which the tests' "greater than 0" turns
        // into a failure instead of an endless loop.
        for (int frame = 1; frame <= 120; ++frame) {
            harness.Step();
            if (court.game->Enabled()) return frame;
        }
        return -1;
    }

    TeamManager* teams = nullptr;
    MatchCourt court;
};

TEST_F(MatchSceneRoot, WithoutTeamsItMakesTheDebugTeamsAndLoadsEveryCharacterBeforeTheDriverRuns) {
    Global& global = BuildCourt();
    harness.Step();
    ASSERT_TRUE(teams->teamOwn) << "the debug teams";
    ASSERT_TRUE(teams->teamOpponent);
    EXPECT_FALSE(court.game->Enabled()) << "the driver waits for its content";

    // The players of both teams first, then the mascots of both and the own cheerleaders, the referees
    // last.
    Characters expected = TeamCharacters(*teams->teamOwn);
    const Characters opponent = TeamCharacters(*teams->teamOpponent);
    expected.insert(expected.end(), opponent.begin(), opponent.end());
    // A team may lack a mascot or cheerleader cloth; such a gap adds no entry, so the expected
    // list gets shorter and holds no null.
    const auto addCloth = [&expected](const auto& cloth) {
        if (cloth) expected.push_back(&cloth->animatedCharacterAddressable);
    };
    addCloth(teams->teamOwn->clothDefinitionMascot);
    addCloth(teams->teamOpponent->clothDefinitionMascot);
    addCloth(teams->teamOwn->clothDefinitionCheerleader);
    for (const auto& referee : CharacterManager::Instance()->refereeDefinitions)
        expected.push_back(&referee->animatedCharacterAddressable);
    // Compares pointers in order: the same characters loaded in another order, or copies of the
    // addressables, would fail here.
    EXPECT_EQ(global.animatedCharacterAddressables, expected);

    EXPECT_GT(FramesUntilTheDriverRuns(), 0);
    for (const auto* character : global.animatedCharacterAddressables)
        EXPECT_GT(character->usageCount, 0) << "every character loaded before the driver runs";
    EXPECT_TRUE(global.ContentLoaded());
}

TEST_F(MatchSceneRoot, ACharacterThatFailsToLoadStillLetsTheMatchStart) {
    teams->BuildDebugTeams();
    // The debug teams are made by hand so that the failing character is known, and its key is
    // marked before the court exists. Marked after the first frames, the load might already be
    // done.
    const auto& failing = teams->teamOwn->players[0]->characterDefinition->animatedCharacterAddressable;
    engine::Addressables::Current().InjectLoadFailure(
        failing.assetReferenceTemplateAnimatedCharacter.assetReferenceTemplate.RuntimeKey());
    BuildCourt();
    EXPECT_GT(FramesUntilTheDriverRuns(), 0);
    EXPECT_FALSE(failing.templateAnimatedCharacter) << "it plays with the synthetic rig";
    engine::Addressables::Current().ClearInjectedFailures();
}

TEST_F(MatchSceneRoot, ATrophyThatCannotBeFoundDoesNotHoldTheMatch) {
    PlayTournamentFinal("NoSuchTrophy");
    // Proves that the name reached the tournament manager. Without this check the test would also
    // pass when no trophy was asked for at all.
    ASSERT_EQ(TournamentsManager::Instance()->GetMatchTrophy(), "NoSuchTrophy");
    Global& global = BuildCourt();
    EXPECT_GT(FramesUntilTheDriverRuns(), 0);
    EXPECT_FALSE(global.trophy3D);
}

TEST_F(MatchSceneRoot, WithNothingToLoadTheDriverRunsFromTheFirstFrame) {
    // Empty teams, not null ones: null teams would be replaced by debug teams, which bring
    // characters to load.
    teams->teamOwn = std::make_shared<Team>();
    teams->teamOpponent = std::make_shared<Team>();
    CharacterManager* characters = CharacterManager::Instance();
    // The referees are loaded whatever the teams are, so their list is emptied too. The exchange
    // keeps the old list, which goes back at the end because the manager is shared.
    const auto referees = std::exchange(characters->refereeDefinitions, {});
    BuildCourt();
    EXPECT_EQ(FramesUntilTheDriverRuns(), 1);
    characters->refereeDefinitions = referees;
}

TEST_F(MatchSceneRoot, PauseKeepsTheFirstSpeedAndResumeWithoutPauseChangesNothing) {
    Global& global = BuildCourt();
    harness.Step();
    int locationsSet = 0;
    const auto connection =
        GameEngine::locationChangedEvent().Subscribe([&](const std::string&) { ++locationsSet; });
    // No pause came before, so this call must neither touch the speed nor raise the location
    // event.
    global.Resume();
    EXPECT_EQ(locationsSet, 0);
    engine::Time::SetTimeScale(0.5f);
    global.Pause();
    // The speed is already 0 here. If this second call saved it again, Resume would bring back 0
    // instead of 0.5.
    global.Pause();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    global.Resume();
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f) << "the speed saved by the first pause";
    EXPECT_EQ(locationsSet, 1);
    EXPECT_EQ(GameEngine::Instance()->location(), "Game");
    GameEngine::locationChangedEvent().Unsubscribe(connection);
    engine::Time::SetTimeScale(1);
}

TEST_F(MatchSceneRoot, BackToMenuLeavesOnceAndLoadsTheMenuASecondLater) {
    Global& global = BuildCourt();
    ASSERT_GT(FramesUntilTheDriverRuns(), 0);
    // Copied because the root that holds the list may be gone once the menu is loaded; the
    // pointers lead to the character definitions, whose usage counts are read at the end.
    const Characters loaded = global.animatedCharacterAddressables;
    profile->test1vs1 = true;
    int menuLoads = 0;
    const auto connection = engine::SceneManager::SceneLoaded().Subscribe(
        [&](engine::Scene& scene, engine::LoadSceneMode) { menuLoads += scene.Name() == "Menu"; });
    engine::Time::SetTimeScale(0.3f);
    global.BackToMenu();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(profile->test1vs1) << "the driver dropped its test switches";
    // The second call comes 0.5 s into the wait. At 0.95 s nothing is loaded, and at 1.05 s the
    // menu is, so the call did not restart the delay, which would have moved the load to 1.5 s.
    harness.Advance(0.5f);
    global.BackToMenu();
    harness.Advance(0.45f);
    EXPECT_EQ(menuLoads, 0);
    harness.Advance(0.1f);
    harness.Step();
    EXPECT_EQ(menuLoads, 1);
    // Passes the 1.5 s mark, where a load queued by the second call would show up as a count of 2.
    harness.Advance(1);
    EXPECT_EQ(menuLoads, 1) << "the second call did nothing";
    EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "Menu");
    for (const auto* character : loaded)
        EXPECT_EQ(character->usageCount, 0) << "released on the way out";
    engine::SceneManager::SceneLoaded().Unsubscribe(connection);
}

}  // namespace
}  // namespace courtrover::testing
