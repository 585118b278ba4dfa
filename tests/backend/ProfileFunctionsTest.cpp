// A player's report of another player as the back end answers it: the refusals that keep nothing, one
// kept report per call however often it is sent, and the mail to the support that names it.

#include <gtest/gtest.h>

#include <string>

#include "BackendFixture.h"
#include "kit/StoredReadOnly.h"

namespace backendtest {

namespace {

// Two accounts stand ready for each test. Kept reports are looked up among the reporter's own
// events, while the reported player only appears by id and name inside them.
class ReportPlayer : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        reporter = SignIn("reporter");
        reported = SignIn("reported");
        {
            // The block ends this store object's life before a test makes its first call. If the
            // commit fails, the fatal assertion in SetUp also keeps the test body from running, so
            // the tests can count on the name.
            auto store = server->GetStore().Begin();
            store.SetDisplayName(reported.playFabId, "Dunk & Co #1");
            ASSERT_TRUE(store.Commit());
        }
    }

    // Starts from a report that is accepted as it stands and lays the changes over it key by key.
    // A changed key replaces the default and a new one such as ExecuteID is added, so
    // {"inappropriateProfileImage", true} gives a report with both reasons, because the username
    // flag stays true. An empty object sends the defaults.
    Json Report(Json changes) {
        Json argument = {{"email", "me@example.com"},
                         {"inappropriateProfileImage", false},
                         {"inappropriateUsername", true},
                         {"playfabId", reported.playFabId}};
        argument.update(changes);
        return CallFunction("ReportPlayer", std::move(argument), reporter.entityToken).json;
    }

    // Other events of the reporter are passed over, so only kept reports count; each comparison
    // adds 0 or 1.
    size_t Reports() {
        size_t count = 0;
        for (const auto& event : server->GetStore().BeginRead().PlayerEvents(reporter.playFabId))
            count += event.eventName == "player_report";
        return count;
    }

    Player reporter, reported;
};

TEST_F(ReportPlayer, RefusesAReportThatIsNotOneReportOfAnotherPlayerAndKeepsNothing) {
    // Each row spoils one field of the valid report, so a refusal can only come from that field.
    // The row with the number 1 leaves the username reason true: a flag of the wrong type is
    // refused even beside a good reason. The long address has 250 + 5 = 255 characters.
    const struct {
        const char* what;
        Json changes;
    } cases[] = {
        {"no reason", {{"inappropriateUsername", false}}},
        {"a reason as text", {{"inappropriateUsername", "true"}}},
        {"a reason as a number", {{"inappropriateProfileImage", 1}}},
        {"the own id", {{"playfabId", "SELF"}}},
        {"an unknown id", {{"playfabId", "0123456789ABCDEF"}}},
        {"no id", {{"playfabId", ""}}},
        {"no mail", {{"email", ""}}},
        {"no @", {{"email", "me.example.com"}}},
        {"two @", {{"email", "me@you@example.com"}}},
        {"white space", {{"email", "me @example.com"}}},
        {"a line break", {{"email", "me@example.com\nBcc: all@example.com"}}},
        {"too long", {{"email", std::string(250, 'a') + "@b.cd"}}},
        {"mail as a number", {{"email", 5}}},
    };
    for (const auto& c : cases) {
        Json changes = c.changes;
        // SELF stands for the reporter's own id and is swapped in here. Rows without an id yield
        // the empty default and keep the reported player's id.
        if (changes.value("playfabId", "") == "SELF") changes["playfabId"] = reporter.playFabId;
        const Json answer = Report(changes);
        EXPECT_TRUE(answer.contains("Error")) << c.what << ": " << answer.dump();
        // The contains check must come first: answer is const, and indexing a const object by a
        // missing key is undefined.
        EXPECT_FALSE(answer.contains("ResponseData") && answer["ResponseData"].contains("Body")) << c.what;
    }
    EXPECT_EQ(Reports(), 0u);
}

TEST_F(ReportPlayer, KeepsOneReportPerCallAndAnswersTheMailThatNamesIt) {
    const Json first =
        Report({{"ExecuteID", "report-1"}, {"inappropriateProfileImage", true}})["ResponseData"];
    // The body ends in the report's event id, so an equal reply also names the same kept report.
    const Json again =
        Report({{"ExecuteID", "report-1"}, {"inappropriateProfileImage", true}})["ResponseData"];
    EXPECT_EQ(again, first) << "the stored reply";
    ASSERT_EQ(Reports(), 1u);

    // The exact count asserted above guarantees that the list is not empty. back() takes the
    // newest entry for the report, so nothing else may be recorded for the reporter after it.
    const auto events = server->GetStore().BeginRead().PlayerEvents(reporter.playFabId);
    const Json row = Json::parse(events.back().body);
    // Comparing the whole object also catches a field too many.
    EXPECT_EQ(row, (Json{{"ReportedPlayFabId", reported.playFabId},
                         {"ReportedDisplayName", "Dunk & Co #1"},
                         {"InappropriateUsername", true},
                         {"InappropriateProfileImage", true},
                         {"Email", "me@example.com"}}));

    EXPECT_EQ(first["Email"], "support@courtrover.example");
    EXPECT_EQ(first["Subject"], "Player report: Dunk & Co #1");
    const std::string body = first["Body"];
    EXPECT_EQ(body,
              "Hello Courtrover support,\n\nI report the player Dunk & Co #1 (id " + reported.playFabId +
                  ") for: an inappropriate username and an inappropriate profile image.\n\nMy player id: " +
                  reporter.playFabId +
                  "\nPlease answer me at: me@example.com\nReport number: " + events.back().eventId);

    // Another call is another report.
    Report({{"ExecuteID", "report-2"}});
    // The second report names the same player again, so only the different ExecuteID sets it
    // apart.
    EXPECT_EQ(Reports(), 2u);
}

// A name that looks like a placeholder stays the name.
TEST_F(ReportPlayer, ANameIsNeverReadForPlaceholders) {
    {
        auto store = server->GetStore().Begin();
        store.SetDisplayName(reported.playFabId, "{ReporterEmail}");
        ASSERT_TRUE(store.Commit());
    }
    // The name comes from a player, so its braces must reach the subject as typed.
    EXPECT_EQ(Report(Json::object())["ResponseData"]["Subject"], "Player report: {ReporterEmail}");
}

// The game's mirror of its experiment values is kept beside the debug overrides; anything but an object of
// texts is refused and keeps the record as it was.
TEST_F(ReportPlayer, TheExperimentMirrorIsKeptBesideTheOverridesAndABrokenOneChangesNothing) {
    // The override and the mirror both hold a value for stamina, B and C, so a merge of the two or
    // an overwrite of one by the other would show.
    ASSERT_TRUE(testkit::SeedReadOnly(server->GetStore(), reporter.playFabId, "Segments",
                                      R"({"Overrides":{"stamina":"B"}})"));
    const Json kept =
        CallFunction("SegmentsUpdateCobalt", {{"Cobalt", {{"match_making", "A"}, {"stamina", "C"}}}},
                     reporter.entityToken)
            .json;
    EXPECT_TRUE(kept.contains("ResponseData")) << kept;
    const Json expected = {{"Overrides", {{"stamina", "B"}}},
                           {"Cobalt", {{"match_making", "A"}, {"stamina", "C"}}}};
    EXPECT_EQ(testkit::StoredReadOnly(server->GetStore(), reporter.playFabId, "Segments"), expected);
    // In turn a value that is not text, a mirror that is not an object, and no mirror at all. The
    // full record is compared after each, so the mirror kept earlier must survive too.
    for (const Json& broken : {Json{{"Cobalt", {{"stamina", 3}}}}, Json{{"Cobalt", "A"}}, Json::object()}) {
        const Json refused = CallFunction("SegmentsUpdateCobalt", broken, reporter.entityToken).json;
        EXPECT_FALSE(refused.contains("ResponseData")) << broken;
        EXPECT_EQ(testkit::StoredReadOnly(server->GetStore(), reporter.playFabId, "Segments"), expected)
            << broken;
    }
}

// A tester's shortcut: the lined-up players' stamina to 0 (and their bench time gone, so nothing refills
// them), the bench untouched; another player is refused with nothing changed.
TEST_F(BackendFixture, StaminaReduceExhaustsATestersLineUpOnly) {
    const Player tester = SignIn("tester");
    // Adjacent literals join into one JSON text. c1 carries a bench time although it is lined up,
    // so its removal can be seen; c2 has none to remove.
    const std::string players =
        R"({"Players":[{"ItemID":"c1","Stamina":5,"TimeBenched":100},{"ItemID":"c2","Stamina":4},)"
        R"({"ItemID":"c3","Stamina":6,"TimeBenched":200}]})";
    ASSERT_TRUE(testkit::SeedReadOnly(server->GetStore(), tester.playFabId, "Players", players));
    // Leaving c3 out of this list is what makes it benched.
    ASSERT_TRUE(testkit::SeedReadOnly(server->GetStore(), tester.playFabId, "Team",
                                      R"({"Players":[{"ItemID":"c1"},{"ItemID":"c2"}]})"));

    // This call has to come before the account is made a test user, as the same call succeeds
    // afterwards.
    const Json refused = CallFunction("StaminaReduce", Json::object(), tester.entityToken).json;
    EXPECT_TRUE(refused.contains("Error")) << refused.dump();
    EXPECT_EQ(testkit::StoredReadOnly(server->GetStore(), tester.playFabId, "Players"), Json::parse(players));

    {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(store.SetTestUser(tester.playFabId, true));
        ASSERT_TRUE(store.Commit());
    }
    // The token from the first sign-in is used again, so the flag must count without a new one.
    const Json reply = CallFunction("StaminaReduce", Json::object(), tester.entityToken).json;
    ASSERT_FALSE(reply.contains("Error")) << reply.dump();
    // Whole objects are compared, so a TimeBenched left on c1, even as 0, would fail. The reply
    // lists just the two changed players, without c3.
    const Json expected = Json::parse(R"([{"ItemID":"c1","Stamina":0},{"ItemID":"c2","Stamina":0}])");
    EXPECT_EQ(reply["ResponseData"]["UpdatePlayers"]["Players"], expected) << reply.dump();
    EXPECT_EQ(testkit::StoredPlayer(server->GetStore(), tester.playFabId, "c1"), expected[0]);
    EXPECT_EQ(testkit::StoredPlayer(server->GetStore(), tester.playFabId, "c2"), expected[1]);
    EXPECT_EQ(testkit::StoredPlayer(server->GetStore(), tester.playFabId, "c3")["Stamina"], 6) << "benched";
}

}  // namespace

}  // namespace backendtest
