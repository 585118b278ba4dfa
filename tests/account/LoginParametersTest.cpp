// The two sets of combined player info a login asks for, exactly as they go on the wire: the sign-in's four
// title data keys, and the login's whole profile.

#include <gtest/gtest.h>

#include "account/PlayerAccount.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"

namespace {

using courtrover::PlayerAccount;

TEST(LoginParameters, TheSignInAsksForTheAccountAndFourTitleDataKeysOnly) {
    EXPECT_EQ(
        engine::ToJson(PlayerAccount::GetPlayerCombinedInfoParametersForLogin()).dump(),
        R"({"GetPlayerProfile":false,"GetPlayerStatistics":false,"GetTitleData":true,"GetUserAccountInfo":true,)"
        R"("GetUserData":false,"GetUserInventory":false,"GetUserReadOnlyData":false,)"
        R"("GetUserVirtualCurrency":false,"TitleDataKeys":["Backend","Version","Splash","Debugging"]})");
}

TEST(LoginParameters, TheLoginAsksForTheWholeProfileWithItsValueAndLastLogin) {
    EXPECT_EQ(
        engine::ToJson(PlayerAccount::GetPlayerCombinedInfoParameters()).dump(),
        R"({"GetPlayerProfile":true,"GetPlayerStatistics":true,"GetTitleData":true,"GetUserAccountInfo":true,)"
        R"("GetUserData":true,"GetUserInventory":true,"GetUserReadOnlyData":true,"GetUserVirtualCurrency":true,)"
        R"("ProfileConstraints":{"ShowAvatarUrl":false,"ShowCreated":false,"ShowDisplayName":false,)"
        R"("ShowLastLogin":true,"ShowLocations":false,"ShowOrigination":false,"ShowStatistics":false,)"
        R"("ShowTotalValueToDateInUsd":true}})");
}

}  // namespace
