// The connectivity watch: whether the device is online, and the new login it asks the account for when not.

#include <gtest/gtest.h>

#include "account/GameEngineConnectivity.h"
#include "account/PlayerAccount.h"
#include "engine/net/Net.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

struct Case {
    const char* name;
    engine::NetworkReachability reachability;
    bool spinnerShown;
    bool online;
    int reloginRequests;
};

const Case kCases[] = {
    {"OnlineByWifi", engine::NetworkReachability::ReachableViaLocalAreaNetwork, false, true, 0},
    {"OnlineByCarrier", engine::NetworkReachability::ReachableViaCarrierDataNetwork, false, true, 0},
    {"OfflineWithoutSpinner", engine::NetworkReachability::NotReachable, false, false, 1},
    {"OfflineWhileASpinnerShows", engine::NetworkReachability::NotReachable, true, false, 0},
};

class ConnectivityWatch : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        GameEngineConnectivity::SetSpinnerWatch([this] { return spinnerShown; });
        relogin = PlayerAccount::onReLoginRequired.Subscribe([this] { ++reloginRequests; });
    }
    void TearDown() override {
        PlayerAccount::onReLoginRequired.Unsubscribe(relogin);
        GameEngineConnectivity::SetSpinnerWatch({});
    }

    testkit::LogCapture log;
    testkit::EngineHarness harness;
    engine::Connection relogin;
    bool spinnerShown = false;
    int reloginRequests = 0;
};

TEST_P(ConnectivityWatch, RefreshesTheFlagAndAsksForALoginOnlyWhenOfflineAndNobodyWaits) {
    const Case& c = GetParam();
    GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance();
    connectivity->hasConnectivity = !c.online;
    spinnerShown = c.spinnerShown;
    engine::Net::SetInternetReachability(c.reachability);
    connectivity->MonitorConnectivity();
    EXPECT_EQ(connectivity->hasConnectivity, c.online) << c.name;
    EXPECT_EQ(reloginRequests, c.reloginRequests) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Reachability, ConnectivityWatch, testing::ValuesIn(kCases), testkit::CaseIndex());

TEST(ConnectivityWatchWithoutScreens, NoSpinnerCountsAsShown) {
    testkit::LogCapture log;
    testkit::EngineHarness harness;
    int reloginRequests = 0;
    const engine::Connection relogin = PlayerAccount::onReLoginRequired.Subscribe([&] { ++reloginRequests; });
    engine::Net::SetInternetReachability(engine::NetworkReachability::NotReachable);
    GameEngineConnectivity::Instance()->MonitorConnectivity();
    PlayerAccount::onReLoginRequired.Unsubscribe(relogin);
    EXPECT_EQ(reloginRequests, 1);
}

}  // namespace
}  // namespace courtrover
