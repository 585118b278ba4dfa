// The title data as the account keeps it, and the switchboard every subsystem reads from it.

#include <gtest/gtest.h>

#include "account/GameSettings.h"
#include "account/PlayerAccount.h"
#include "engine/data/JsonMapping.h"
#include "engine/data/OrderedMap.h"
#include "framework/GameEngineLocalization.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace {

using courtrover::GameEngineLocalization;
using courtrover::GameSettings;
using courtrover::PlayerAccount;
using courtrover::PlayerAccountTitleData;

// The record is parsed and put into the account by hand, so OnTitleDataReceived has to run before
// Loaded is read. The extra key "Unknown" shows that a key without a field does not fail the
// parse.
TEST(TitleData, ItsGameSettingsBecomeTheLoadedSwitchboard) {
    testkit::EngineHarness run;
    PlayerAccount* account = PlayerAccount::Instance();
    account->titleData = engine::FromJsonText<PlayerAccountTitleData>(
        R"({"GameSettings":{"LeagueSize":50,"ReLoginTimeout":60},"Unknown":1})");
    ASSERT_TRUE(account->titleData && account->titleData->GameSettings_);
    account->OnTitleDataReceived();
    ASSERT_NE(GameSettings::Loaded(), nullptr);
    EXPECT_EQ(GameSettings::Loaded()->EffectiveLeagueSize(), 50);
    EXPECT_EQ(GameSettings::Loaded()->ReLoginTimeout, 60);

    // Title data without the key takes the switchboard away rather than keeping an old player's one.
    account->titleData = PlayerAccountTitleData{};
    // A fresh record has no GameSettings, so the step that loaded the switchboard now clears it.
    // Loaded then gives null, which its readers have to allow for.
    account->OnTitleDataReceived();
    EXPECT_EQ(GameSettings::Loaded(), nullptr);
}

TEST(TitleData, EveryArrivalReplacesTheRecordAndBringsItsTexts) {
    testkit::EngineHarness run;
    testkit::LogCapture log;
    GameEngineLocalization::RegisterTemplate();
    // The language is chosen before any title data arrives, and the assertion below pins the
    // template's German text, so the later change to "LOS GEHT'S" comes from the first arrival.
    GameEngineLocalization::Instance()->ChangeActiveLanguageTo("German");
    ASSERT_EQ(GameEngineLocalization::Translate("PLAY NOW"), "JETZT SPIELEN");
    PlayerAccount* account = PlayerAccount::Instance();

    // Each value is JSON text in a map of strings. The languages pair up by position: "PLAY NOW"
    // and "LOS GEHT'S" share index 0, "SKIP" and "WEITER" share index 1, so the entry lists must
    // keep the same order.
    engine::OrderedMap<std::string, std::string> first;
    first.insert_or_assign("Translation",
                           R"({"Languages":[{"Language":"English","Entries":["PLAY NOW","SKIP"]},
        {"Language":"German","Entries":["LOS GEHT'S","WEITER"]}]})");
    first.insert_or_assign("GameConfiguration", R"({"DragThresholdMenu":40})");
    account->TitleDataReceived(first);
    ASSERT_TRUE(account->titleData);
    EXPECT_EQ(account->titleData->GameConfiguration.DragThresholdMenu, 40);
    EXPECT_EQ(GameEngineLocalization::Translate("PLAY NOW"), "LOS GEHT'S");
    EXPECT_EQ(GameEngineLocalization::Translate("SKIP"), "WEITER");

    // The next arrival replaces the record; its texts add to those before.
    engine::OrderedMap<std::string, std::string> second;
    second.insert_or_assign("Translation", R"({"Languages":[{"Language":"English","Entries":["PLAY NOW"]},
        {"Language":"German","Entries":["SPIELEN!"]}]})");
    second.insert_or_assign("GameConfiguration", "");  // an empty value is left out
    account->TitleDataReceived(second);
    // The 40 of the first arrival is gone because the record is replaced, not merged, and the
    // field is back at its initial 0.
    EXPECT_EQ(account->titleData->GameConfiguration.DragThresholdMenu, 0);
    EXPECT_EQ(GameEngineLocalization::Translate("PLAY NOW"), "SPIELEN!");
    EXPECT_EQ(GameEngineLocalization::Translate("SKIP"), "WEITER");
}

}  // namespace
