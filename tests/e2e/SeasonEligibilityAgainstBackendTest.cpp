// Who may join the running season, judged on both sides from the same content: a player of rank 1 signed
// in to the hub, whose badge joins him where the game deems him eligible and sends nothing otherwise, and a
// join asked of the back end directly, which it accepts exactly then. One table of cases, both sides each.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GameAgainstBackend.h"
#include "ReceivedCalls.h"
#include "SeasonOnTheHub.h"
#include "account/ServerFunctions.h"
#include "backend/Clock.h"
#include "backend/Statistics.h"
#include "competition/SeasonRequests.h"
#include "competition/SeasonsManager.h"
#include "debug/Autoplay.h"
#include "kit/BackendContentFolder.h"

namespace e2e {
namespace {

namespace backend = courtrover::backend;
using engine::Json;

struct EligibilityCase {
    const char* name;
    // A field of the content's "Seasons" (a JSON pointer into title/Seasons.json) and its value.
    const char* pointer;
    const char* value;
    bool joins;
    // The player's experience: 100 is rank 1, less rank 0.
    int32_t xp = 100;
};

const EligibilityCase kCases[] = {
    {"OpenToAll", "/MinRank", "0", true},
    {"AtTheBlocksRankFloor", "/MinRank", "1", true},
    {"BelowTheBlocksRankFloor", "/MinRank", "2", false},
    {"SwitchedOff", "/Seasons/0/Disabled", "true", false},
    {"AtTheSeasonsRankFloor", "/Seasons/0/MinRank", "1", true},
    {"BelowTheSeasonsRankFloor", "/Seasons/0/MinRank", "2", false},
    {"AtTheSeasonsRankCeiling", "/Seasons/0/MaxRank", "1", true},
    {"ForOtherTestAccountsOnly", "/Seasons/0/TestUsers", R"(["someone-else"])", false},
    {"ClosedToAnotherAccountOnly", "/Seasons/0/DisableUsers", R"(["someone-else"])", true},
    // A new player is rank 0 on the shipped table, below the shipped floor of rank 1.
    {"ANewPlayerBelowTheBlocksRankFloor", "/MinRank", "1", false, 0},
};

// The shipped content with the case's field set.
class EditedSeasons : public testkit::BackendContentFolder {
public:
    explicit EditedSeasons(const EligibilityCase& edit) {
        Json seasons = Read("title/Seasons.json");
        seasons[Json::json_pointer(edit.pointer)] = Json::parse(edit.value);
        Write("title/Seasons.json", seasons.dump());
        DisablePromotions();
    }
};

class SeasonEligibility : public GameAgainstBackend, public testing::WithParamInterface<EligibilityCase> {
protected:
    SeasonEligibility() : GameAgainstBackend(1, {"AutoPlay", "AutoPlayHoldClicks"}), content(GetParam()) {}
    void SetUp() override {
        backendDataDirectory = content.DataDirectory();
        seasons::ClockOnTheBackEndsDate(harness);
        ASSERT_NO_FATAL_FAILURE(GameAgainstBackend::SetUp());
        received.Record(server->Functions(), {"SeasonJoin"});
    }
    static courtrover::SeasonsManager& Seasons() { return *courtrover::SeasonsManager::Instance(); }

    // The id of the season that runs now, as the title data serves it to the game.
    static std::optional<std::string> RunningSeason() {
        const auto& configuration = Seasons().seasonsConfiguration;
        if (!configuration) return std::nullopt;
        const engine::DateTime now = courtrover::SeasonsManager::UtcNow();
        for (const courtrover::SeasonConfiguration& season : configuration->Seasons)
            if (season.StartDate < now && now < season.EndDate) return season.ID;
        return std::nullopt;
    }

    EditedSeasons content;
    e2e::ReceivedCalls received;
};

TEST_P(SeasonEligibility, TheGameJoinsExactlyWhereTheBackEndAccepts) {
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    ASSERT_TRUE(seasons::FirstTimeRoadDone(*server, PlayerID()));
    {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(
            backend::WriteStatistic(store, server->GetStatisticSettings(), PlayerID(), "XP", GetParam().xp));
        ASSERT_TRUE(store.Commit());
    }
    ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
    courtrover::Autoplay::Instance()->DisableAutoplay();
    const std::optional<std::string> running = RunningSeason();
    ASSERT_TRUE(running) << "the title data serves no running season";

    // The game's side: its badge joins an eligible player by itself, and sends nothing for another.
    const bool gameJoined =
        FramesUntil([] { return Seasons().joinedSeason.has_value(); }, GetParam().joins ? 20 : 3);
    EXPECT_EQ(gameJoined, GetParam().joins) << "the game";
    EXPECT_EQ(received.Count("SeasonJoin") > 0, GetParam().joins) << "what the game sent";

    // The back end's side: the same join asked directly (a repeat of a join is accepted and changes nothing).
    std::optional<bool> accepted;
    courtrover::SeasonJoinRequest join;
    join.SeasonID = *running;
    courtrover::PlayerAccount::Instance()->ExecuteTyped(
        courtrover::ServerFunctions::SeasonJoin, join, [&](const Json&) { accepted = true; },
        [&](const courtrover::GameEnginePlayerAccountErrorExecute&) { accepted = false; });
    ASSERT_TRUE(FramesUntil([&] { return accepted.has_value(); }));
    EXPECT_EQ(*accepted, GetParam().joins) << "the back end";
    const Json stored = ReadOnly("Season");
    EXPECT_EQ(stored.is_object() ? stored.value("SeasonID", "") : "", GetParam().joins ? *running : "");
}

INSTANTIATE_TEST_SUITE_P(Table, SeasonEligibility, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EligibilityCase>& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
