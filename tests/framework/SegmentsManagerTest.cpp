// The back end's mirror of the player's experiment groups: seeding from the read-only data, uploads only on a
// change, and the look-ups that fall back on it.

#include "framework/SegmentsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/AccountFixture.h"
#include "framework/GameEngineCobalt.h"

namespace courtrover {
namespace {

using engine::Json;
using Values = GameEngineCobalt::Values;
using Texts = SegmentsManager::UserDataTexts;

class Segments : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        SignIn();
        transport->SetResponder([](const engine::HttpRequest&) { return engine::ScriptedAnswer::Ok("{}"); });
        segments = SegmentsManager::Instance();
        cobalt = GameEngineCobalt::Instance();
    }

    void Deliver(const std::string& record) {
        segments->OnUserDataReceived(std::nullopt, Texts{{"Segments", record}});
    }

    // The mirrors sent with "SegmentsUpdateCobalt" so far.
    std::vector<Json> Uploads() {
        harness.StepFrames(3);
        std::vector<Json> mirrors;
        for (const engine::HttpRequest& request : transport->Requests()) {
            const Json body = Json::parse(request.body);
            if (body.value("FunctionName", "") == "SegmentsUpdateCobalt")
                mirrors.push_back(body["FunctionArgument"]["Cobalt"]);
        }
        return mirrors;
    }

    SegmentsManager* segments = nullptr;
    GameEngineCobalt* cobalt = nullptr;
};

TEST_F(Segments, TheFirstDeliverySeedsTheMirrorAndLaterOnesOnlyTheirOverrides) {
    Deliver(R"({"Cobalt":{"stamina":"B"},"Overrides":{"match_making":"A"}})");
    Deliver(R"({"Cobalt":{"stamina":"C"},"Overrides":{"match_making":"CR"}})");
    EXPECT_EQ(segments->GetCobaltSegment("stamina", "Control"), "B");
    EXPECT_EQ(segments->GetCobaltSegment("missing", "Control"), "Control");
    // The mirror seeds the experiment values until live ones arrive; the overrides apply in development.
    EXPECT_EQ(cobalt->GetSegment("stamina", "Control", false), "B");
    EXPECT_EQ(cobalt->GetSegment("match_making", "Control", false), "CR");
    cobalt->ReceivedValues({{"stamina", "A"}});
    Deliver(R"({"Cobalt":{"stamina":"C"}})");
    EXPECT_EQ(cobalt->GetSegment("stamina", "Control", false), "A");
}

TEST_F(Segments, DeliveriesWithoutAUsableRecordChangeNothing) {
    segments->OnUserDataReceived(std::nullopt, std::nullopt);
    segments->OnUserDataReceived(std::nullopt, Texts{{"Other", "{}"}});
    Deliver("not json");
    EXPECT_FALSE(segments->segmentsCobalt);
}

TEST_F(Segments, UploadsOnlyWhenTheValuesDifferFromTheMirror) {
    Deliver(R"({"Cobalt":{"stamina":"B","match_making":"A"}})");
    segments->UpdateCobaltSegments(Values{{"match_making", "A"}, {"stamina", "B"}});  // another order
    segments->UpdateCobaltSegments(std::nullopt);
    EXPECT_TRUE(Uploads().empty());
    cobalt->ReceivedValues({{"stamina", "B"}});  // one key fewer: the mirror shrinks
    EXPECT_THAT(Uploads(), testing::ElementsAre(Json{{"stamina", "B"}}));
    cobalt->ReceivedValues({{"stamina", "B"}});
    EXPECT_EQ(Uploads().size(), 1u);
    EXPECT_EQ(*segments->segmentsCobalt, (Values{{"stamina", "B"}}));
}

TEST_F(Segments, LookUpsFallBackOnTheMirrorOnlyWhenAsked) {
    Deliver(R"({"Cobalt":{"team_strength_unlock2":"A"}})");
    cobalt->Reset();  // a new analytics session: no live values yet, the mirror stays
    EXPECT_EQ(cobalt->GetSegment("team_strength_unlock2", "undefined", true), "A");
    EXPECT_EQ(cobalt->GetSegment("team_strength_unlock2", "undefined", false), "undefined");
}

TEST_F(Segments, TheAccountResetDropsTheMirror) {
    Deliver(R"({"Cobalt":{"stamina":"B"}})");
    PlayerAccount::Instance()->OnResetPlayerAccount();
    EXPECT_FALSE(segments->segmentsCobalt);
}

}  // namespace
}  // namespace courtrover
