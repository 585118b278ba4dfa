// Game modes and opponents: the five mode switches with what each prepares, the local game state of a
// match, the simulated opponents' pictures and the back end's counters of them.

#include <gtest/gtest.h>

#include "TeamsFixture.h"
#include "collection/UserPics.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "framework/GameEngineStorage.h"
#include "kit/CaseNames.h"
#include "match/GameModes.h"
#include "match/GameOpponentsManager.h"
#include "match/MatchManager.h"

namespace courtrover::testing {
namespace {

using engine::Json;

// Counts weather resets through a callback and removes the saved game state before and after a
// test, so a state found by SavedState was written by the switch under test.
class GameModeSwitches : public TeamsFixture {
protected:
    void SetUp() override {
        TeamsFixture::SetUp();
        GameModes::SetWeatherReset([this] { ++weatherResets; });
        ForgetGameState();
    }
    void TearDown() override {
        ForgetGameState();
        // For several modes the expected result is a null opponent, so one left in the shared
        // TeamManager would spoil a later check.
        TeamManager::Instance()->teamOpponent.reset();
    }
    // The local save outlives the test's engine.
    static void ForgetGameState() {
        GameEngineStorage* storage = GameEngineStorage::Instance();
        storage->plist.Remove(MatchManager::keyGameState);
        // Remove changes the plist; the save after it carries the removal over to the stored copy.
        storage->Save(true);
    }
    std::optional<Json> SavedState() const {
        const std::string text = GameEngineStorage::Instance()->plist.getString(MatchManager::keyGameState);
        // A missing key reads as empty text and becomes nullopt, which lets a test tell "nothing
        // saved" from a saved record.
        if (text.empty()) return std::nullopt;
        return Json::parse(text);
    }

    int weatherResets = 0;
};

// One row of the mode table: the switch to call and the state expected after it. Rows are filled
// by position, so a new field must be added to all of them in the same place.
struct ModeCase {
    std::function<void()> enter;
    GameModeType type;
    bool slamDunkAtGameStart;
    bool tutorialExplicit;
    bool emptyMatch;
    bool debugOpponent;
    bool weatherReset;
    bool savedState;
};

// Tournament and OneVsOne keep the match, save its state and leave the weather alone; the other
// rows do the reverse. Spectate is the one row that empties the match without setting a debug
// opponent.
const ModeCase kModes[] = {
    {[] { GameModes::SetTutorial(true); }, GameModeType::Tutorial, false, true, true, true, true, false},
    {[] { GameModes::SetTutorial(false); }, GameModeType::Tutorial, false, false, true, true, true, false},
    {[] { GameModes::SetSpectate(); }, GameModeType::Spectate, false, false, true, false, true, false},
    {[] { GameModes::SetSlamDunk(true); }, GameModeType::SlamDunk, true, false, true, true, true, false},
    {[] { GameModes::SetTournament("StadiumTheBlock"); }, GameModeType::Tournament, false, false, false,
     false, false, true},
    {[] { GameModes::SetOneVsOne("StadiumTheBlock"); }, GameModeType::OneVsOne, false, false, false, false,
     false, true},
};

class ModeTable : public GameModeSwitches, public ::testing::WithParamInterface<ModeCase> {};

// Each switch starts from a slam-dunk session begun at game start, so every flag it does not set is seen to
// be cleared.
TEST_P(ModeTable, SetsTheModeRecordAndPreparesWhatTheModeNeeds) {
    const ModeCase c = GetParam();
    profile->gameMode = GameMode{GameModeType::SlamDunk, true, true};
    MatchManager* matches = MatchManager::Instance();
    matches->CreateMatchWithMatchConfiguration();
    // The planted ID shows what became of the match: it is empty after a switch that starts a new
    // one, and it turns up in the saved state where the match is kept.
    matches->GetMatchConfiguration()->MatchID = "M-1";
    const int32_t gamesBefore = profile->sessionGamesPlayed;

    c.enter();

    ASSERT_TRUE(profile->gameMode);
    EXPECT_EQ(profile->gameMode->gameModeType, c.type);
    EXPECT_EQ(profile->gameMode->slamDunkAtGameStart, c.slamDunkAtGameStart);
    EXPECT_EQ(profile->gameMode->tutorialExplicit, c.tutorialExplicit);
    EXPECT_EQ(matches->GetMatchConfiguration()->MatchID.empty(), c.emptyMatch);
    EXPECT_EQ(TeamManager::Instance()->teamOpponent != nullptr, c.debugOpponent);
    if (c.debugOpponent) {
        EXPECT_EQ(TeamManager::Instance()->teamOpponent->teamName, "Harbor Sharks");
    }
    EXPECT_EQ(weatherResets, c.weatherReset ? 1 : 0);
    // savedState also stands for the games counter: a mode that saves raises it by one, the others
    // leave it as it was.
    EXPECT_EQ(profile->sessionGamesPlayed - gamesBefore, c.savedState ? 1 : 0);
    EXPECT_EQ(SavedState().has_value(), c.savedState);
    if (c.savedState) {
        EXPECT_EQ((*SavedState())["MatchID"], "M-1");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ModeTable, ::testing::ValuesIn(kModes), testkit::CaseIndex());

TEST_F(GameModeSwitches, EveryOneVsOneCountsAndSavesTheLastScenesStateAtNilNil) {
    account->userProfile.userPlayerAccountID = "PLAYER1";
    const int32_t gamesBefore = profile->sessionGamesPlayed;
    // The clock moves before the switches and not after them, so the time read at the end of the
    // test must equal the one saved.
    harness.Clock().Advance(90);
    GameModes::SetOneVsOne("StadiumOne");
    GameModes::SetOneVsOne("StadiumTwo");
    EXPECT_EQ(profile->sessionGamesPlayed, gamesBefore + 2);
    const std::optional<Json> saved = SavedState();
    ASSERT_TRUE(saved);
    // The time is spliced in from the record itself, so the comparison covers the other keys
    // exactly, including any extra one. The time gets its own check below. Scene shows that the
    // second switch replaced the first one's record.
    EXPECT_EQ(*saved, Json::parse(R"({"MatchID":null,"Score":0,"ScoreOpponent":0,"GameTime":0,"TimeUTC":)" +
                                  (*saved)["TimeUTC"].dump() +
                                  R"(,"PlayerID":"PLAYER1","Scene":"StadiumTwo","MatchEnded":false})"));
    EXPECT_EQ((*saved)["TimeUTC"], engine::Time::UtcNow().ToString("yyyy-MM-ddTHH:mm:ss.FFFZ"));
}

// ---- simulated opponents ----

class Opponents : public TeamsFixture {
protected:
    UserPics& pictures() { return *UserPics::Instance(); }
};

TEST_F(Opponents, ThePictureListIsTheGendersOrTheGeneralOneAndTheNumberWrapsAround) {
    ASSERT_EQ(pictures().userPicsMale.size(), 5u);
    EXPECT_EQ(pictures().GetUserPicForModulo(23, "Male"), pictures().userPicsMale[3]) << "23 mod 5";
    // The female list has three entries, so 4 mod 3 gives 1.
    EXPECT_EQ(pictures().GetUserPicForModulo(4, "Female"), pictures().userPicsFemale[1]);
    EXPECT_EQ(pictures().GetUserPicForModulo(2, "Unknown"), pictures().userPics[2]) << "any other text";
    EXPECT_EQ(pictures().GetUserPicForModulo(2, "male"), pictures().userPics[2]) << "letter case counts";
    // UserPics is shared, so the list is copied before it is cleared and put back afterwards.
    auto female = pictures().userPicsFemale;
    pictures().userPicsFemale.clear();
    EXPECT_EQ(pictures().GetUserPicForModulo(5, "Female"), pictures().userPics[1])
        << "an empty list: the general";
    pictures().userPicsFemale = female;
    // In C++ -1 % 5 is -1, which is no valid index; a negative number has to give null instead.
    EXPECT_EQ(pictures().GetUserPicForModulo(-1, "Male"), nullptr);
}

TEST_F(Opponents, AGuestWithATeamKeepsThePicturesCountryUnderHisOwnNames) {
    MatchConfiguration configuration;
    configuration.Opponent.IsGuest = true;
    configuration.Opponent.Name = "Guest 5";
    configuration.Opponent.AvatarModulo = 6;
    configuration.Opponent.Gender = "Male";
    const auto plain = pictures().GetUserPicForMatchConfiguration(configuration);
    EXPECT_EQ(plain, pictures().userPicsMale[1]) << "a guest without a team gets the plain picture";

    // The team is what turns the result from the shared entry into a copy that carries the guest's
    // own names. Writing them into the entry itself would rename it for everyone who gets that
    // picture later.
    configuration.OpponentTeamConfiguration.emplace();
    configuration.OpponentTeamConfiguration->TeamName = "Guest Team";
    configuration.OpponentTeamConfiguration->TeamNameShort = "GST";
    const auto guest = pictures().GetUserPicForMatchConfiguration(configuration);
    ASSERT_TRUE(guest);
    EXPECT_NE(guest, plain) << "a copy";
    EXPECT_EQ(guest->playerName, "Guest 5");
    EXPECT_EQ(guest->teamName, "Guest Team");
    EXPECT_EQ(guest->teamAbbr, "GST");
    EXPECT_EQ(guest->countryCode, plain->countryCode);
    EXPECT_FALSE(guest->assetReference.RuntimeKeyIsValid());
    EXPECT_EQ(plain->playerName, "Mateo Ruiz") << "the entry is not changed";
}

TEST_F(Opponents, TheNextOpponentIsThePictureAfterTheBackEndsCounter) {
    GameOpponentsManager& counters = *GameOpponentsManager::Instance();
    EXPECT_EQ(counters.GetNextOpponentUserPic("Male"), nullptr) << "no counters yet";
    counters.OnUserDataReceived(std::nullopt,
                                GameOpponentsManager::UserDataTexts{{"GameOpponents", R"({})"}});
    // Counters have arrived here but hold no sequence, which reads as -1, unlike the null picture
    // before any delivery.
    EXPECT_EQ(counters.GetCurrentUserPicIndex("Male"), -1) << "no sequential opponents";
    counters.OnUserDataReceived(std::nullopt,
                                GameOpponentsManager::UserDataTexts{
                                    {"GameOpponents", R"({"SequentialOpponents":{"Male":7,"Female":1}})"}});
    // The counter holds the current index, so the next picture is 7 + 1 = 8, which wraps to entry
    // 3 of five.
    EXPECT_EQ(counters.GetNextOpponentUserPic("Male"), pictures().userPicsMale[8 % 5]);
    // Male and Female hold different values, so the 1 proves which counter was read. The picture
    // lists differ here: an unknown gender gets the general list there.
    EXPECT_EQ(counters.GetCurrentUserPicIndex("Robot"), 1) << "any other gender reads the female counter";
    EXPECT_EQ(counters.GetNextOpponentUserPic("Female"), pictures().userPicsFemale[2]);
    counters.OnUserDataReceived(std::nullopt, GameOpponentsManager::UserDataTexts{{"Players", "{}"}});
    EXPECT_EQ(counters.GetCurrentUserPicIndex("Male"), 7) << "a delivery without the key keeps them";
    // The manager is a shared instance, and the first check of this test needs it without
    // counters.
    counters.gameOpponents.reset();
}

}  // namespace
}  // namespace courtrover::testing
