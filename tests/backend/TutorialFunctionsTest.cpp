// The tutorial's progress on the back end: every save joins the stored list, stored steps first and each
// once, so that a device that lost its progress cannot undo it; a malformed record changes nothing.

#include <gtest/gtest.h>

#include <string>

#include "EconomyFixture.h"
#include "kit/CaseNames.h"
#include "kit/StoredReadOnly.h"

using backendtest::Json;

namespace {

Json Progress(const Json& steps) {
    return {{"Tutorial", Json{{"StepsCompleted", steps}}.dump()}};
}

class TutorialFunctions : public backendtest::EconomyFixture {
protected:
    Json Stored() { return testkit::StoredReadOnly(server->GetStore(), player.playFabId, "Tutorial"); }
    backendtest::Answer Save(const Json& argument) { return Function("TutorialUpdate", argument); }
};

TEST_F(TutorialFunctions, ASaveJoinsTheStoredStepsWithTheSentOnesStoredFirstEachOnce) {
    ASSERT_EQ(Data(Save(Progress({"GameTutorial", "FirstMatch"}))).dump(),
              Json({{"Tutorial", R"({"StepsCompleted":["GameTutorial","FirstMatch"]})"}}).dump());
    // A reset device sends what it has since done, in its own order, with a repeat.
    const Json reply = Data(Save(Progress({"OpenLeaderboard", "FirstMatch", "OpenLeaderboard"})));
    const Json joined = {"GameTutorial", "FirstMatch", "OpenLeaderboard"};
    EXPECT_EQ(Stored(), Json({{"StepsCompleted", joined}}));
    EXPECT_EQ(reply["Tutorial"], Json({{"StepsCompleted", joined}}).dump());
    // An empty list removes nothing.
    Save(Progress(Json::array()));
    EXPECT_EQ(Stored(), Json({{"StepsCompleted", joined}}));

    const Json login =
        Client("LoginWithCustomID", {{"TitleId", "C0FFEE"},
                                     {"CustomId", "economy-player"},
                                     {"InfoRequestParameters", {{"GetUserReadOnlyData", true}}}})
            .json["data"];
    EXPECT_EQ(
        Json::parse(login["InfoResultPayload"]["UserReadOnlyData"]["Tutorial"]["Value"].get<std::string>()),
        Json({{"StepsCompleted", joined}}));
}

struct Malformed {
    const char* name;
    Json argument;
};

const Malformed kMalformed[] = {
    {"NoArgument", Json::object()},
    {"ARecordNotItsText", {{"Tutorial", {{"StepsCompleted", {"Run"}}}}}},
    {"NoJson", {{"Tutorial", "{\"StepsCompleted\":["}}},
    {"NoObject", {{"Tutorial", "[\"Run\"]"}}},
    {"NoList", {{"Tutorial", "{\"Steps\":[\"Run\"]}"}}},
    {"ANumberForAName", Progress({"Run", 5})},
    {"AnEmptyName", Progress({"Run", ""})},
    {"ANameOf65Characters", Progress({std::string(65, 'a')})},
    {"SixtyFiveSteps",
     [] {
         Json steps = Json::array();
         for (int i = 0; i < 65; ++i)
             steps.push_back("Step" + std::to_string(i));
         return Progress(steps);
     }()},
};

class TutorialRefusals : public TutorialFunctions, public testing::WithParamInterface<Malformed> {};

TEST_P(TutorialRefusals, AreClearErrorsThatLeaveTheStoredListAsItWas) {
    Save(Progress({"GameTutorial"}));
    const backendtest::Answer answer = Save(GetParam().argument);
    EXPECT_EQ(FunctionErrorCode(answer), 1000) << answer.body;
    EXPECT_FALSE(answer.json.contains("ResponseData")) << answer.body;
    EXPECT_EQ(Stored(), Json({{"StepsCompleted", {"GameTutorial"}}}));
}
INSTANTIATE_TEST_SUITE_P(Records, TutorialRefusals, testing::ValuesIn(kMalformed), testkit::CaseIndex());

TEST_F(TutorialFunctions, NamesAreMeasuredInCharactersAndTheListStopsAtSixtyFourSteps) {
    // 64 two-byte characters are a name of 64.
    std::string name;
    for (int i = 0; i < 64; ++i)
        name += "\xC3\xA9";
    ASSERT_TRUE(Save(Progress({name})).json.contains("ResponseData"));

    Json steps = Json::array();
    for (int i = 0; i < 63; ++i)
        steps.push_back("Step" + std::to_string(i));
    ASSERT_TRUE(Save(Progress(steps)).json.contains("ResponseData"));
    ASSERT_EQ(Stored()["StepsCompleted"].size(), 64u);
    // A step already stored still saves; a 65th is refused, and nothing is dropped for it.
    EXPECT_TRUE(Save(Progress({"Step3"})).json.contains("ResponseData"));
    EXPECT_EQ(FunctionErrorCode(Save(Progress({"Step3", "OneMore"}))), 1000);
    EXPECT_EQ(Stored()["StepsCompleted"].size(), 64u);
    EXPECT_EQ(Stored()["StepsCompleted"][0], name);
}

}  // namespace
