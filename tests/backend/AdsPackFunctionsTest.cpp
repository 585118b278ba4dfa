// Ads packs against a running back end with the shipped content and a hand-driven clock: only videos the ads
// network reported and a pack opening spent count toward the cycle the call names, each once; the video
// that completes the cycle makes its pack openable once, and the next cycle comes after the wait.

#include <gtest/gtest.h>

#include <string>

#include "CardPackFixture.h"
#include "backend/Clock.h"

using backendtest::Answer;
using backendtest::Json;
namespace backend = courtrover::backend;

namespace {

class AdsPackFunctions : public backendtest::CardPackFixture {
protected:
    void SetUp() override {
        CardPackFixture::SetUp();
        Login();
    }
    void Login() { ASSERT_TRUE(Data(Function("PlayerLogin", {{"GameVersion", "1.0.0"}})).is_object()); }
    Json Cycle() { return Stored("AdsPacks"); }

    // A bought gold pack whose bonus card the player watched a video for; opened naming the cycle.
    Answer OpenWithVideo(const std::string& uid, bool watched = true) {
        const Json packs = Create(Buy("CardPack_Gold", "GM", 90));
        EXPECT_EQ(packs.size(), 1u);
        if (watched) {
            EXPECT_EQ(Watched(player, "ExtraCard", packs[0]["Context"]["EventUID"]).status, 200);
        }
        Json argument = RedeemArgument(packs[0], "open-" + std::to_string(++opened));
        argument["Bonus"] = true;
        argument["AdsPacksUid"] = uid;
        lastEventUid = packs[0]["Context"]["EventUID"];
        return Function("CardPackRedeem", argument);
    }
    int opened = 0;
    std::string lastEventUid;
};

TEST_F(AdsPackFunctions, ALoginMakesTheFirstCycle) {
    const Json cycle = Cycle();
    EXPECT_EQ(cycle["AdsRequired"], 3);
    EXPECT_EQ(cycle["WatchedIds"], Json::array());
    EXPECT_EQ(cycle["Redeemed"], false);
    ASSERT_EQ(cycle["CardPacks"].size(), 1u);
    EXPECT_EQ(cycle["CardPacks"][0]["Type"], "AdsCardPack");
    EXPECT_EQ(cycle["CardPacks"][0]["Tier"], 1);
    Login();
    EXPECT_EQ(Cycle(), cycle);
}

TEST_F(AdsPackFunctions, ThreeVideoRedeemsCompleteTheCycleAndItsPackOpensOnce) {
    const Json cycle = Cycle();
    const std::string uid = cycle["Uid"];
    const Json pack = cycle["CardPacks"][0];
    // Before the videos the pack is not the player's to open.
    EXPECT_FALSE(Data(Function("CardPackRedeem", RedeemArgument(pack))).is_object());

    for (int video = 1; video <= 3; ++video) {
        const Answer answer = OpenWithVideo(uid);
        EXPECT_EQ(Data(answer)["UpdateAdsPacksWatch"], (Json{{"Uid", uid}, {"WatchId", lastEventUid}}))
            << answer.body;
        EXPECT_EQ(Cycle()["WatchedIds"].size(), static_cast<size_t>(video));
    }
    // A fourth video is neither counted nor linked.
    const Answer fourth = OpenWithVideo(uid);
    EXPECT_FALSE(Data(fourth).contains("UpdateAdsPacksWatch")) << fourth.body;
    EXPECT_EQ(Cycle()["WatchedIds"].size(), 3u);

    const int64_t now = clock->NowMilliseconds();
    const Answer open = Function("CardPackRedeem", RedeemArgument(pack, "open-ads"));
    const Json reply = Data(open);
    ASSERT_TRUE(reply.is_object()) << open.body;
    EXPECT_EQ(reply["UpdateAdsPacks"]["Redeemed"], true);
    EXPECT_EQ(reply["UpdateAdsPacks"]["EndTime"], backend::FormatUtc(now + 4LL * 3600 * 1000));
    // The opened pack stays listed for the countdown, and does not open again.
    EXPECT_EQ(Cycle()["CardPacks"][0]["UID"], pack["UID"]);
    EXPECT_FALSE(Data(Function("CardPackRedeem", RedeemArgument(pack))).is_object());

    // Until the wait is over the cycle stays; then the next reply brings the next one.
    clock->AdvanceSeconds(4 * 3600 - 1);
    Login();
    EXPECT_EQ(Cycle()["Uid"], uid);
    clock->AdvanceSeconds(1);
    const Answer next = OpenWithVideo(uid);
    EXPECT_EQ(Data(next)["UpdateAdsPacks"]["CardPacks"][0]["Tier"], 2) << next.body;
    EXPECT_NE(Cycle()["Uid"], uid);
    EXPECT_EQ(Cycle()["WatchedIds"], Json::array());
}

TEST_F(AdsPackFunctions, OnlyASpentVideoOfTheNamedCycleCountsAndOnlyOnce) {
    const std::string uid = Cycle()["Uid"];
    // No video watched for the pack: nothing spent, nothing counted.
    EXPECT_FALSE(Data(OpenWithVideo(uid, false)).contains("UpdateAdsPacksWatch"));
    // A video for another cycle counts nothing.
    EXPECT_FALSE(Data(OpenWithVideo("another-cycle")).contains("UpdateAdsPacksWatch"));
    EXPECT_EQ(Cycle()["WatchedIds"], Json::array());

    // A call sent again is answered as before and counts once.
    const Json packs = Create(Buy("CardPack_Gold", "GM", 90));
    ASSERT_EQ(Watched(player, "ExtraCard", packs[0]["Context"]["EventUID"]).status, 200);
    Json argument = RedeemArgument(packs[0], "counted-once");
    argument["AdsPacksUid"] = uid;
    const Answer first = Function("CardPackRedeem", argument);
    ASSERT_TRUE(Data(first).contains("UpdateAdsPacksWatch")) << first.body;
    Function("CardPackRedeem", argument);
    EXPECT_EQ(Cycle()["WatchedIds"], Json::array({packs[0]["Context"]["EventUID"]}));
}

TEST_F(AdsPackFunctions, AVictoryPackSpeedUpCountsItsVideoAndARefusedOneNothing) {
    const std::string uid = Cycle()["Uid"];
    Seed("VictoryPacks", {{"CardPacks", Json::array({{{"UID", "pack-a"},
                                                      {"Type", "VictoryCardPack"},
                                                      {"SubType", "Gold"},
                                                      {"Tier", 1},
                                                      {"State", "Locked"},
                                                      {"SlotIndex", 0},
                                                      {"UnlockTime", 10800},
                                                      {"ReduceTime", 900},
                                                      {"TimePerCost", 0},
                                                      {"IsFree", false},
                                                      {"Content", Json::array()}}})}});
    ASSERT_TRUE(Data(Function("CardPackStartUnlocking", {{"CardUID", "pack-a"}})).is_object());
    ASSERT_EQ(Watched(player, "PackSpeedUp", "ref-1").status, 200);
    const Json speedUp = {{"CardUID", "pack-a"}, {"RefId", "ref-1"}, {"AdsPacksUid", uid}};
    const Answer first = Function("CardPackSpeedUp", speedUp);
    EXPECT_EQ(Data(first)["UpdateAdsPacksWatch"], (Json{{"Uid", uid}, {"WatchId", "ref-1"}})) << first.body;
    // Refused (the next speed-up is not due yet): nothing spent, nothing counted.
    ASSERT_EQ(Watched(player, "PackSpeedUp", "ref-2").status, 200);
    const Answer refused =
        Function("CardPackSpeedUp", {{"CardUID", "pack-a"}, {"RefId", "ref-2"}, {"AdsPacksUid", uid}});
    EXPECT_FALSE(Data(refused).is_object()) << refused.body;
    EXPECT_EQ(Cycle()["WatchedIds"], Json::array({"ref-1"}));
}

// The video rewards' first offer a basic pack: the pack is paid by the video itself.
class AdsPackWithAVideoPaidPack : public AdsPackFunctions {
protected:
    AdsPackWithAVideoPaidPack() {
        extraEdits = {{"shops/ProgressiveVideoRewards.json", "/Items/0/ItemId", "\"CardPack_Basic\""},
                      {"stores/ProgressiveVideoRewards.json", "/Store/0/ItemId", "\"CardPack_Basic\""}};
    }
};

TEST_F(AdsPackWithAVideoPaidPack, APackBoughtWithAVideoCountsThatVideo) {
    const std::string uid = Cycle()["Uid"];
    ASSERT_EQ(Watched("ProgressiveVideoRewards").status, 200);
    const Answer bought = Function("ShopPurchase", Offer("ProgressiveVideoRewards", "pvr-1", Price("RV", 1)));
    ASSERT_EQ(Data(bought).value("Success", false), true) << bought.body;
    const Json packs = Create({Data(bought)["Items"][0]["ItemInstanceId"]});
    ASSERT_EQ(packs.size(), 1u);
    Json argument = RedeemArgument(packs[0]);
    argument["AdsPacksUid"] = uid;
    const Answer opened = Function("CardPackRedeem", argument);
    EXPECT_EQ(Data(opened)["UpdateAdsPacksWatch"],
              (Json{{"Uid", uid}, {"WatchId", packs[0]["Context"]["EventUID"]}}))
        << opened.body;
}

}  // namespace
