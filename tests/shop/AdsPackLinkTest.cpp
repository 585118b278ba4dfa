// The cycle a pack opening names for the video it spent: the ads packs' own rule, which leaves out the
// video the device counted already.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "collection/AdsPacksManager.h"
#include "kit/EngineHarness.h"
#include "shop/CardPack.h"
#include "shop/screens/PackOpenServices.h"

namespace courtrover {
namespace {

// With three videos required, v2 is new and only one is counted, so it is linked. With v1 to v3
// counted the cycle is full and v4 gets no link. v3 is left out of its own count, which leaves two
// of three, so it is linked again.
TEST(AdsPackLink, APackOpeningNamesTheCycleOnlyWhileItsVideoWouldStillCount) {
    testkit::EngineHarness harness;
    PlayerAccount* account = PlayerAccount::Instance();
    account->titleData.emplace();
    account->titleData->AdsPacks.emplace();
    AdsPacksManager* ads = AdsPacksManager::Instance();
    // Taken once and used for all rows: the function looks at the managers' state when it is
    // called, so it follows each update below.
    const auto linkFor = PackOpenServices::FromManagers().adsPackUidFor;
    const auto packOfVideo = [](const std::string& video) {
        CardPack pack;
        pack.Context = CardPackContext{"Shop", "RV", 1, video, "", ""};
        return pack;
    };

    EXPECT_EQ(linkFor(packOfVideo("v1")), std::nullopt) << "no cycle";
    AdsPacksUserData cycle;
    cycle.Uid = "ads-1";
    cycle.AdsRequired = 3;
    cycle.CardPacks = {CardPack{}};
    struct Case {
        std::vector<std::string> watched;
        const char* video;
        std::optional<std::string> linked;
    };
    const Case cases[] = {{{"v1"}, "v2", "ads-1"},
                          {{"v1", "v2", "v3"}, "v4", std::nullopt},
                          {{"v1", "v2", "v3"}, "v3", "ads-1"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.video);
        cycle.WatchedIds = row.watched;
        ads->UpdateAdsPacks(cycle);
        EXPECT_EQ(linkFor(packOfVideo(row.video)), row.linked);
    }
    // The cycle itself stays as the last row left it; only the title data changes, and that alone
    // removes the link.
    account->titleData->AdsPacks.reset();
    EXPECT_EQ(linkFor(packOfVideo("v3")), std::nullopt) << "not eligible";
}

}  // namespace
}  // namespace courtrover
