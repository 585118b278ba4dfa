// What the shop screens ask of the shops and their offers: the price that applies to this player, whether
// an offer and a shop are offered, their times, taken offers, the card-pack details and the throwback kits.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ShopFixture.h"
#include "account/PlayerAccountTitleData.h"
#include "kit/LogCapture.h"
#include "shop/ThrowbackKitDefinition.h"

namespace shoptest {
namespace {

using courtrover::GameEngineItemPrice;
using courtrover::PlayerAccount;
using courtrover::ShopItem;
using engine::Json;

// Fixture for the tests below. The tests set the rank first and bind the offer second, because
// RebuildShops prices the offer while binding it and the rows are judged against the rank held at
// that moment.
class ShopModel : public ShopFixture {
protected:
    // Rank r needs r × 100 XP.
    void BecomeRank(int32_t rank) {
        // Builds 21 level entries, ranks 0 to 20, with a comma before each one but the first. Rank
        // 10 thus needs 1000 XP; a rank above 20 has no entry here.
        std::string levels;
        for (int r = 0; r <= 20; ++r)
            levels += (r ? "," : "") + std::string(R"({"XP":)") + std::to_string(r * 100) + "}";
        // Replaces the whole title data, so a test that wants other title data must set it after
        // this call.
        account->titleData = engine::FromJsonText<courtrover::PlayerAccountTitleData>(
            R"({"PlayerProgression":{"Levels":[)" + levels + "]}}");
        // Puts the XP exactly on the threshold of the rank, and overwrites the value when a test
        // changes rank.
        account->userProfile.userStatistics.insert_or_assign("XP", rank * 100);
        // Checks the set-up itself, so that a wrong rank shows here and not as a puzzling price
        // further on. ASSERT macros need a function returning void.
        ASSERT_EQ(account->userProfile.rank(), rank);
    }

    // The daily deals holding one offer of Deal1, bound and priced as the shop manager does.
    std::shared_ptr<ShopItem> BoundOffer(const std::string& offer) {
        // The offer is pasted as raw JSON between the brackets, so it must be one complete object.
        shops->RebuildShops(DailyDeals("[" + offer + "]"), false);
        // The returned pointer shares ownership, so an offer stays usable after a later call has
        // rebuilt the shops. at(0) throws if the shop came out empty.
        return shops->Shops->DailyDeals->Items.at(0);
    }
};

// One row of the table test; its offer is raw JSON for BoundOffer.
struct PriceCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    const char* offer;
    int32_t rank;
    // Currency and amount of the price; none for no price.
    std::optional<std::pair<std::string, int32_t>> price;
};

// ShopModel already brings the test base class, so only the parameter interface is added here.
class PriceRows : public ShopModel, public testing::WithParamInterface<PriceCase> {};

TEST_P(PriceRows, TheFirstFittingRowPricesTheOfferAndTheBackEndsPriceWins) {
    const PriceCase& c = GetParam();
    BecomeRank(c.rank);
    const auto offer = BoundOffer(c.offer);
    // Ends the case here, since the checks below dereference the price.
    if (!c.price) {
        EXPECT_FALSE(offer->price);
        EXPECT_FALSE(offer->IsEligible()) << "an offer without a price is not offered";
        return;
    }
    ASSERT_TRUE(offer->price);
    EXPECT_EQ(offer->price->Currency(), c.price->first);
    EXPECT_EQ(offer->price->purchasePrice, c.price->second);
    // A price counts as the shop's own whether it came from a fitting row or from the offer's
    // Price.
    EXPECT_EQ(offer->price->source, GameEngineItemPrice::Source::Shop);
    EXPECT_TRUE(offer->IsEligible());
}

// Row order matters. At rank 5 the first row fails on RankMax 2, the second fits from rank 3 up
// and gives CN 20, and the third, which has no bounds, would fit too but comes too late.
constexpr const char* kThreeRows =
    R"({"ItemId":"Deal1","UID":"U1","CustomData":{"Prices":[
        {"Currency":"GM","Amount":1,"RankMax":2},
        {"Currency":"CN","Amount":20,"RankMin":3},
        {"Currency":"CN","Amount":30}]}})";

// The two RankMin cases sit on either side of the bound: rank 10 fits, rank 9 doesn't. The case
// with ValueMin and ValueMax both 0 fits only a player whose total value is exactly 0, so it would
// fail if either bound were exclusive. In the back end's case the row has no bounds and would fit,
// yet RT 7 beats its CN 20.
INSTANTIATE_TEST_SUITE_P(
    Offers, PriceRows,
    testing::Values(
        PriceCase{"RowsTwoAndThreeFitRowTwoWins", kThreeRows, 5, std::pair<std::string, int32_t>{"CN", 20}},
        PriceCase{"TheBackEndsPriceWinsOverRows",
                  R"({"ItemId":"Deal1","UID":"U1","Price":{"Currency":"RT","Amount":7,"Free":true},
                      "CustomData":{"Prices":[{"Currency":"CN","Amount":20}]}})",
                  5, std::pair<std::string, int32_t>{"RT", 7}},
        PriceCase{
            "RankMinTenFitsRankTen",
            R"({"ItemId":"Deal1","UID":"U1","CustomData":{"Prices":[{"Currency":"GM","Amount":9,"RankMin":10}]}})",
            10, std::pair<std::string, int32_t>{"GM", 9}},
        PriceCase{
            "RankMinTenDoesNotFitRankNine",
            R"({"ItemId":"Deal1","UID":"U1","CustomData":{"Prices":[{"Currency":"GM","Amount":9,"RankMin":10}]}})",
            9, std::nullopt},
        PriceCase{
            "TotalValueBoundsAreInclusive",
            R"({"ItemId":"Deal1","UID":"U1","CustomData":{"Prices":[{"Currency":"GM","Amount":3,"ValueMin":0,"ValueMax":0}]}})",
            1, std::pair<std::string, int32_t>{"GM", 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopModel, RowsThatDoNotFitLeaveNoPriceThoughTheCatalogItemHasOne) {
    BecomeRank(1);
    // Without a catalog price the missing price at the end would prove nothing.
    ASSERT_TRUE(Definition("Deal1")->price);
    EXPECT_EQ(BoundOffer(R"({"ItemId":"Deal1","UID":"U1"})")->price->Currency(), "CN")
        << "without rows the catalog item prices the offer";
    // The presence of rows is what shuts out the catalog price: rank 1 misses RankMin 10, and the
    // offer ends up with no price instead of falling back to CN.
    const auto offer = BoundOffer(
        R"({"ItemId":"Deal1","UID":"U1","CustomData":{"Prices":[{"Currency":"GM","Amount":9,"RankMin":10}]}})");
    EXPECT_FALSE(offer->price);
    EXPECT_FALSE(offer->IsEligible());
}

// Both rows also carry a currency and an amount, which shows that Free and InApp take precedence
// over them.
TEST_F(ShopModel, AFreeRowAndAnInAppRowGiveThoseKindsOfPrice) {
    BecomeRank(1);
    auto offer = BoundOffer(
        R"({"ItemId":"Deal1","UID":"U1","CustomData":{"Prices":[{"Free":true,"Currency":"CN","Amount":5}]}})");
    ASSERT_TRUE(offer->price);
    EXPECT_TRUE(offer->price->purchaseFree);
    EXPECT_FALSE(offer->price->purchaseWithVirtualCurrency);
    EXPECT_TRUE(offer->price->IsFree());
    offer = BoundOffer(
        R"({"ItemId":"Deal1","UID":"U1","CustomData":{"Prices":[{"InApp":"iap.deal","Currency":"CN","Amount":5}]}})");
    EXPECT_TRUE(offer->price->purchaseWithInApp);
    EXPECT_EQ(offer->price->purchaseInApp, "iap.deal");
    EXPECT_FALSE(offer->price->purchaseWithVirtualCurrency);
}

TEST_F(ShopModel, OffersOutsideTheBuildAreNotOffered) {
    BecomeRank(1);
    const char* video = R"({"ItemId":"Deal1","UID":"U1","Price":{"Currency":"RV","Amount":1}})";
    EXPECT_TRUE(BoundOffer(video)->IsEligible());
    // The same JSON is bound again, so the flag alone accounts for the different answer.
    account->buildValues.videosSupported = false;
    EXPECT_FALSE(BoundOffer(video)->IsEligible()) << "a video price on a build without videos";
    // Restored so that the version checks below depend on the version alone. Together they need a
    // build above 1.4.1, no higher than 1.4.2 and below 1.5.
    account->buildValues.videosSupported = true;
    EXPECT_FALSE(
        BoundOffer(R"({"ItemId":"Deal1","UID":"U1","CustomData":{"MinVersion":"1.5"}})")->IsEligible());
    EXPECT_FALSE(
        BoundOffer(R"({"ItemId":"Deal1","UID":"U1","CustomData":{"MaxVersion":"1.4.1"}})")->IsEligible());
    EXPECT_TRUE(
        BoundOffer(R"({"ItemId":"Deal1","UID":"U1","CustomData":{"MaxVersion":"1.4.2"}})")->IsEligible());
    const char* hidden = R"({"ItemId":"Deal1","UID":"U1","CustomData":{"HideProduction":true}})";
    EXPECT_TRUE(BoundOffer(hidden)->IsEligible());
    // Comes last because the build type stays changed for the rest of the test.
    account->buildValues.buildType = courtrover::GameEngineBuildSettings::BuildType::Production;
    EXPECT_FALSE(BoundOffer(hidden)->IsEligible());
}

TEST_F(ShopModel, AMissingStoreItemOrCatalogItemIsLogged) {
    // Must exist before the offer is bound, since the errors are logged during the rebuild.
    testkit::LogCapture log;
    account->AddStore("DailyDeals");
    // Two lookups fail, each with its own error, yet the offer still stays in the shop, only
    // without a price.
    const auto offer = BoundOffer(R"({"ItemId":"Gone","UID":"U9"})");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "ShopManager: No store item for store DailyDeals for item Gone, UID: U9"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ShopManager: No catalog item for Gone, UID: U9"));
    EXPECT_FALSE(offer->price);
}

// Goes through three shops in turn: an expired one, an empty one without times, and one with two
// offers of the same item. Each stage takes its reference anew after the rebuild.
TEST_F(ShopModel, ShopTimesExpiryAndTakenOffers) {
    const engine::DateTime now = account->serverTimeUTC();
    // Gives a time as a quoted JSON string, ready to be pasted into the shop's text.
    const auto at = [](engine::DateTime time) {
        return "\"" + engine::ToJson(time).get<std::string>() + "\"";
    };
    // Expiry lies one second in the past. The 90.5 seconds to the refresh must read as 90, which
    // tells truncation from rounding up.
    shops->RebuildShops(DailyDeals(R"([{"ItemId":"Deal1","UID":"U1"},{"ItemId":"Deal1","UID":"U2"}])",
                                   R"("ExpireTime":)" + at(now.AddSeconds(-1)) + R"(,"RefreshTime":)" +
                                       at(now.AddSeconds(90.5)) + ","),
                        false);
    const auto& deals = *shops->Shops->DailyDeals;
    EXPECT_TRUE(deals.DidExpire());
    EXPECT_FALSE(deals.IsEligible()) << "an expired shop";
    EXPECT_EQ(deals.RefreshTimeRemaining(), 90) << "whole seconds, truncated";

    shops->RebuildShops(DailyDeals("[]"), false);
    auto& fresh = *shops->Shops->DailyDeals;
    EXPECT_FALSE(fresh.WillExpire());
    // -1 stands for a shop without an expiry time, so callers can tell it from one with 0 seconds
    // left.
    EXPECT_EQ(fresh.ExpireTimeRemaining(), -1);
    EXPECT_TRUE(fresh.IsEligible()) << "an empty shop";

    shops->RebuildShops(DailyDeals(R"([{"ItemId":"Deal1","UID":"U1"},{"ItemId":"Deal1","UID":"U2"}])"),
                        false);
    auto& held = *shops->Shops->DailyDeals;
    EXPECT_TRUE(held.RedeemItem("U1"));
    // Taking the same UID twice is refused and adds no second entry to the list.
    EXPECT_FALSE(held.RedeemItem("U1"));
    EXPECT_EQ(held.RedeemedItems, std::vector<std::string>{"U1"});
    EXPECT_FALSE(held.AllItemsRedeemed(held.Items));
    // The answer covers just the offers passed in: U1 alone is taken, U1 and U2 together are not.
    EXPECT_TRUE(held.AllItemsRedeemed({held.Items[0]}));

    // An offer counts as taken once the inventory holds its item, before its UID is listed.
    const auto& second = *held.Items[1];
    EXPECT_FALSE(held.IsItemRedeemed(second, true));
    playfab::ItemInstance owned;
    owned.ItemId = "Deal1";
    account->userProfile.userInventory.push_back(owned);
    // The inventory is matched by item id, so owning Deal1 marks U2 as taken although only U1 was
    // redeemed. The second argument switches this inventory check on.
    EXPECT_TRUE(held.IsItemRedeemed(second, true));
    EXPECT_FALSE(held.IsItemRedeemed(second, false));
}

TEST_F(ShopModel, ShopsAreFoundByNameExceptTheCardPackShop) {
    auto set = *engine::FromJsonText<courtrover::Shops>(
        R"({"PlayerDeal":{"Items":[]},"CardPacks":{"CardPacksDetails":[
            {"SubType":"Gold","TotalCards":5,"GuaranteedPrizes":{"EpicPlayerCards":1},
             "Currencies":[{"Currency":"CN","Min":10,"Max":20}]}]}})");
    ASSERT_TRUE(set.PlayerDeal && set.CardPacks);
    EXPECT_EQ(set.PlayerDeal->Store, "PlayerDeal") << "a kind's name is also its store";
    EXPECT_EQ(set["PlayerDeal"], set.PlayerDeal);
    // Null because the JSON has no such shop, whereas CardPacks is present and still can't be
    // reached by name.
    EXPECT_EQ(set["DailyDeals"], nullptr);
    EXPECT_EQ(set["CardPacks"], nullptr);

    const auto* gold = set.CardPacks->GetCardPackData("Gold");
    ASSERT_TRUE(gold);
    // The box type multiplies the pack's figures: Box by 1, MegaBox by 3, UltraBox by 6. So 5
    // cards become 15 or 30, one epic card becomes 3, and a currency maximum of 20 becomes 120.
    EXPECT_EQ(gold->GetGuaranteedTotalCards("UltraBox"), 30);
    EXPECT_EQ(gold->GetGuaranteedTotalCards("MegaBox"), 15);
    EXPECT_EQ(gold->GetGuaranteedTotalCards("Box"), 5);
    EXPECT_EQ(gold->GetGuaranteedPlayerCards("MegaBox").EpicPlayerCards, 3);
    EXPECT_EQ(gold->GetGuaranteedCurrencies("UltraBox").at(0).Max, 120);
    EXPECT_EQ(set.CardPacks->GetCardPackData("Silver"), nullptr);
}

// ---- throwback kits ----

class ThrowbackKits : public ShopModel {
protected:
    // The hook reads the pieces map at each call, so a test can change the map between checks
    // without installing the hook again.
    void SetUp() override {
        ShopModel::SetUp();
        courtrover::ShopHooks::Current().throwbackKitPiece =
            [this](courtrover::ThrowbackKitPieceKind,
                   const std::string& id) -> std::optional<courtrover::ThrowbackKitPiece> {
            // Noted before the lookup, so ids without a piece are recorded too.
            asked.push_back(id);
            const auto found = pieces.find(id);
            if (found == pieces.end()) return std::nullopt;
            return found->second;
        };
    }
    std::map<std::string, courtrover::ThrowbackKitPiece> pieces;
    std::vector<std::string> asked;
};

TEST_F(ThrowbackKits, PiecesDefaultToTheKitIdAndTheMostCommonRarityWins) {
    auto kit = *engine::FromJsonText<courtrover::ThrowbackKitDefinition>(
        R"({"ItemId":"TK_Retro70","ShirtId":" ","ShortId":"ShortsOld"})");
    EXPECT_EQ(kit.GetKitIdWithoutPrefix(), "Retro70");
    // Called for its side effect: the lookup fills the blank ShirtId from the piece kind and the
    // kit id, while the ShortId that was given stays.
    kit.GetPiece(courtrover::ThrowbackKitPieceKind::Shirt);
    EXPECT_EQ(kit.ShirtId, "ClothShirtRetro70") << "a blank id is filled in and kept";
    EXPECT_EQ(kit.ShortId, "ShortsOld");

    // Rare, Rare, Epic, Epic: two groups of two, the higher one wins; the avatar is absent.
    pieces = {{"ClothShirtRetro70", {true, 1, nullptr}},
              {"ShortsOld", {false, 1, nullptr}},
              {"ClothLogoRetro70", {true, 2, nullptr}},
              {"ClothShoesRetro70", {true, 2, nullptr}}};
    EXPECT_EQ(kit.GetRarity(), 2);
    // Now three pieces are rare and one is epic, so the larger group beats the higher rarity. The
    // rarity is worked out afresh from the pieces at each call.
    pieces["ClothShoesRetro70"] = {true, 1, nullptr};
    EXPECT_EQ(kit.GetRarity(), 1);
    pieces.clear();
    EXPECT_EQ(kit.GetRarity(), 0) << "no pieces: common";

    // An id shorter than the prefix yields an empty string.
    const auto shortId = *engine::FromJsonText<courtrover::ThrowbackKitDefinition>(R"({"ItemId":"TK"})");
    EXPECT_EQ(shortId.GetKitIdWithoutPrefix(), "");
}

TEST_F(ThrowbackKits, OneTakenOfferOrEveryOwnedPieceCountsAsTaken) {
    // Both kits get the server's current day, so both are active and their order in the list
    // decides.
    const std::string today = engine::ToJson(account->serverTimeUTC().Date()).get<std::string>();
    // The title data is optional and must hold a value before its kits can be set.
    account->titleData.emplace();
    account->titleData->ThrowbackKits =
        Json::parse(R"({"Kits":[{"ItemId":"TK_Retro","ActiveDate":")" + today +
                    R"("},{"ItemId":"TK_Other","ActiveDate":")" + today + R"("}]})");
    auto set = *engine::FromJsonText<courtrover::Shops>(
        R"({"ThrowbackKits":{"Items":[{"ItemId":"Kit","UID":"K0"},{"ItemId":"KitDeal","UID":"K1"}]}})");
    auto& kits = *set.ThrowbackKits;
    // Only shirt and short exist for this kit, and the unowned short alone keeps it from being
    // complete.
    pieces = {{"ClothShirtRetro", {true, 1, nullptr}}, {"ClothShortRetro", {false, 1, nullptr}}};
    EXPECT_FALSE(kits.AllItemsRedeemed(kits.Items));
    pieces["ClothShortRetro"].owned = true;
    EXPECT_TRUE(kits.HasAllKitItems()) << "pieces that do not exist do not count";
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "ClothShirtOther"), 0) << "the day's first kit only";
    // Undone so that the redeemed offer is the only thing that can make the last check true. K1
    // stays untaken, which would be too little in the daily deals, where every offer passed in
    // must be taken.
    pieces["ClothShortRetro"].owned = false;
    kits.RedeemItem("K0");
    EXPECT_TRUE(kits.AllItemsRedeemed(kits.Items)) << "one taken offer is enough";
}

}  // namespace
}  // namespace shoptest
