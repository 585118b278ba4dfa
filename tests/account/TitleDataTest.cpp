// The title data as the account keeps it, and the switchboard every subsystem reads from it.

#include <gtest/gtest.h>

#include "account/GameSettings.h"
#include "account/PlayerAccount.h"
#include "engine/data/JsonMapping.h"
#include "kit/EngineHarness.h"

namespace {

using courtrover::GameSettings;
using courtrover::PlayerAccount;
using courtrover::PlayerAccountTitleData;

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
    account->OnTitleDataReceived();
    EXPECT_EQ(GameSettings::Loaded(), nullptr);
}

}  // namespace
