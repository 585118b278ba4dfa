// The trophy cabinet as the manager keeps it: which trophies may be shown, owned or new against the title
// data's settings and tournaments and the player's own tournaments, the records it keeps, the trophies the
// screen may present, and the one call that clears the new marks on the back end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/EconomyFixture.h"
#include "competition/TournamentsManager.h"
#include "competition/TrophyManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {
namespace {

using engine::Json;

// "Rookie" is at stake in the cup; "Season", seasonal, in the event; "Nobody" in no tournament; "Off" is
// disabled; "Future" is at stake in an event that begins a day after the engine clock's start.
constexpr const char* kTournaments = R"({"MinRank":0,"Tournaments":[
  {"ID":"cup","Enabled":true,"Rounds":3,"Trophy":"Rookie","StadiumID":"block"},
  {"ID":"event","Enabled":true,"Rounds":2,"Trophy":"Season","StadiumID":"block","IsEvent":true},
  {"ID":"later","Enabled":true,"Rounds":2,"Trophy":"Future","StadiumID":"block","IsEvent":true,
   "StartDate":"2026-01-02T00:00:00Z"}]})";
// Just "Rookie" has a display name, so the others show what is used without one. The order matters
// too: the lists that the tests compare come back in this order.
constexpr const char* kTrophies = R"({"Trophies":[
  {"ID":"Rookie","DisplayName":"ROOKIE TROPHY"},{"ID":"Season","IsSeasonal":true},{"ID":"Nobody"},
  {"ID":"Off","Disabled":true},{"ID":"Future"}]})";

// Signs in and gives the trophy manager a small cabinet with no records. The tournaments manager
// is reset as well, since the tournaments a player holds decide which trophies are shown and
// presented.
class Trophies : public accounttest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        SignIn();
        account->titleData = PlayerAccountTitleData{};
        account->titleData->Tournaments = Json::parse(kTournaments);
        account->titleData->Trophies = Json::parse(kTrophies);
        TournamentsManager::Instance()->Reset();
        manager = TrophyManager::Instance();
        manager->Reset();
        // The cabinet's entries are made from the title data, so this has to follow the two blocks
        // set above. Records delivered later are attached to these entries by trophy ID.
        manager->OnTitleDataReceived();
    }
    // Delivers the records as a whole set: a trophy missing from it loses the record it had.
    void Hold(const Json& records) {
        manager->UpdateTrophies(engine::FromJson<TrophiesInstances>(Json{{"Trophies", records}}));
    }
    // The player holds a tournament of that definition.
    static void PlayerHolds(const std::string& titleID) {
        // The tournament is neither started nor given a round; holding it is enough for the trophy
        // rules. It replaces any list held before.
        Tournament tournament;
        tournament.UID = "t-" + titleID;
        tournament.TitleID = titleID;
        TournamentsConfiguration configuration;
        configuration.Tournaments.push_back(tournament);
        TournamentsManager::Instance()->UpdateTournaments(configuration, true);
    }
    const TrophyEntry& Entry(const std::string& id) const {
        for (const TrophyEntry& entry : manager->trophyConfigurations)
            if (entry.TrophyID == id) return entry;
        // The assertions that end a test need a void function, so this one records the failure and
        // still returns an entry to satisfy its return type.
        ADD_FAILURE() << "no entry " << id;
        return manager->trophyConfigurations.front();
    }
    // Eligible and Presentable ask different questions: the first follows ownership and what is at
    // stake, while the second leaves out just the trophies of held tournaments yet to begin, so it
    // lists even the disabled "Off".
    std::vector<std::string> Eligible() const {
        std::vector<std::string> ids;
        for (const TrophyEntry& entry : manager->trophyConfigurations)
            if (manager->IsEligible(entry)) ids.push_back(entry.TrophyID);
        return ids;
    }
    std::vector<std::string> Presentable() const {
        std::vector<std::string> ids;
        for (const TrophyEntry* entry : manager->GetPresentableTrophies())
            ids.push_back(entry->TrophyID);
        return ids;
    }

    TrophyManager* manager = nullptr;
};

// "Future" is eligible before its event begins, because being at stake does not look at the start
// date. "Season" is at stake in the enabled event too, but being seasonal it waits until the
// player holds a tournament of that event.
TEST_F(Trophies, ATrophyIsShownWhenOwnedOrAtStakeASeasonalOneOnlyInThePlayersOwnTournaments) {
    EXPECT_EQ(Eligible(), (std::vector<std::string>{"Rookie", "Future"}));
    EXPECT_EQ(manager->CountTrophies(), 2);
    EXPECT_EQ(manager->CountCollectedTrophies(), 0);
    EXPECT_EQ(manager->CountLockedTrophies(), 2);

    PlayerHolds("event");
    EXPECT_EQ(Eligible(), (std::vector<std::string>{"Rookie", "Season", "Future"}));

    // Owned, the seasonal trophy and the one at stake nowhere count whatever the tournaments.
    TournamentsManager::Instance()->Reset();
    // The tournaments were reset just before, so ownership alone has to bring in "Season" and
    // "Nobody". "Off" is delivered as well and still stays out.
    Hold(Json::array({{{"TrophyID", "Season"}, {"Amount", 1}},
                      {{"TrophyID", "Nobody"}, {"Amount", 2}},
                      {{"TrophyID", "Off"}, {"Amount", 1}}}));
    EXPECT_EQ(Eligible(), (std::vector<std::string>{"Rookie", "Season", "Nobody", "Future"}));
    // Trophies are counted once whatever their amount: "Season" with 1 and "Nobody" with 2 make
    // two collected, not three. Of the four eligible ones, that leaves two locked.
    EXPECT_EQ(manager->CountCollectedTrophies(), 2);
    EXPECT_EQ(manager->CountLockedTrophies(), 2);
    EXPECT_EQ(manager->Amount(Entry("Nobody")), 2);
    EXPECT_FALSE(Entry("Off").trophy) << "a disabled trophy keeps no record";
    EXPECT_EQ(Entry("Rookie").GetDisplayName(), "ROOKIE TROPHY");
    EXPECT_EQ(Entry("Nobody").GetDisplayName(), "Nobody");
}

// A record is kept only with an amount above zero and a trophy the cabinet knows. Two of these
// records are marked new, but "Nobody" has an amount of 0 and is dropped, so the count of new
// trophies is 1.
TEST_F(Trophies, RecordsThatCannotBeShownAreDroppedAndANewDeliveryReplacesTheHeldOnes) {
    Hold(Json::array({{{"TrophyID", "Nobody"}, {"Amount", 0}, {"IsNew", true}},
                      {{"TrophyID", "Unknown"}, {"Amount", 1}},
                      {{"TrophyID", "Rookie"}, {"Amount", 1}, {"IsNew", true}}}));
    EXPECT_FALSE(Entry("Nobody").trophy);
    EXPECT_TRUE(Entry("Rookie").trophy);
    EXPECT_EQ(manager->CountNewTrophies(), 1);
    Hold(Json::array());
    EXPECT_FALSE(Entry("Rookie").trophy);
    EXPECT_EQ(manager->CountNewTrophies(), 0);
}

// A trophy is held back only while the player holds its tournament and that has yet to begin;
// "later" begins a day after the clock's start. Owning the trophy overrides this, even though the
// tournament is still held when the record arrives.
TEST_F(Trophies, TheTrophyOfAHeldTournamentThatHasNotBegunIsNotPresented) {
    EXPECT_EQ(Presentable(), (std::vector<std::string>{"Rookie", "Season", "Nobody", "Off", "Future"}))
        << "a trophy of no held tournament is presented";
    PlayerHolds("later");
    EXPECT_EQ(Presentable(), (std::vector<std::string>{"Rookie", "Season", "Nobody", "Off"}));
    Hold(Json::array({{{"TrophyID", "Future"}, {"Amount", 1}}}));
    EXPECT_EQ(Presentable(), (std::vector<std::string>{"Rookie", "Season", "Nobody", "Off", "Future"}))
        << "once owned it is presented";
}

// The new marks are cleared locally as the call goes out, without waiting for the reply. That is
// why the second of the two calls in a row finds nothing new and sends nothing: two new trophies
// and two calls make one request.
TEST_F(Trophies, MarkingAsViewedSendsOneCallOnlyWhenATrophyWasNew) {
    Answer("ThrophiesMarkViewed", Reply(Json::object()));
    Hold(Json::array({{{"TrophyID", "Rookie"}, {"Amount", 1}}}));
    manager->MarkAllAsViewed();
    // Gives a wrongly queued request the time to go out before the check that there is none.
    harness.StepFrames(5);
    EXPECT_TRUE(Sent("ThrophiesMarkViewed").empty()) << "nothing was new";

    Hold(Json::array({{{"TrophyID", "Rookie"}, {"Amount", 1}, {"IsNew", true}},
                      {{"TrophyID", "Nobody"}, {"Amount", 3}, {"IsNew", true}}}));
    ASSERT_EQ(manager->CountNewTrophies(), 2);
    manager->MarkAllAsViewed();
    EXPECT_EQ(manager->CountNewTrophies(), 0) << "cleared at once, before any reply";
    manager->MarkAllAsViewed();
    harness.StepFrames(5);
    EXPECT_EQ(Sent("ThrophiesMarkViewed").size(), 1u);
}

// A trophy's template is looked up as "Trophies/" followed by its ID, and "TrophyModel" serves
// those without one, such as "Nobody". The builders name their root objects, so the name shows
// which template was copied.
TEST_F(Trophies, ATrophysModelIsAnInactiveCopyOfItsOwnTemplateOrOfTheStandIn) {
    engine::Templates::Register("Trophies/Rookie",
                                [](engine::SceneObject& root) { root.SetName("RookieCup"); });
    engine::Templates::Register("TrophyModel", [](engine::SceneObject& root) { root.SetName("StandIn"); });
    struct Case {
        const char* trophyID;
        const char* model;
    };
    // "Off" is disabled and "Unknown" has no entry: nothing to show.
    const Case cases[] = {
        {"Rookie", "RookieCup"}, {"Nobody", "StandIn"}, {"Off", "-"}, {"Unknown", "-"}, {"", "-"}};
    for (const Case& c : cases) {
        // Counts the callbacks, because a trophy with nothing to show must also be answered, once
        // and with a null model. No frame is stepped before the check, so the answer has to come
        // within the call itself.
        int answers = 0;
        std::string shown = "(no answer)";
        manager->LoadTrophyAsync(
            c.trophyID, [&](engine::SceneObject* model, std::shared_ptr<engine::Sprite>) {
                ++answers;
                // An active model would add " active" to its name and fail the comparison, so the
                // expected plain names also require the copy to be inactive.
                shown = model ? model->Name() + (model->ActiveSelf() ? " active" : "") : "-";
            });
        EXPECT_EQ(answers, 1) << c.trophyID;
        EXPECT_EQ(shown, c.model) << c.trophyID;
    }
}

}  // namespace
}  // namespace courtrover
