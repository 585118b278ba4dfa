// The content of the promotions, the piggy banks and the ads packs, checked at start: a broken file stops the
// back end with a message naming the file and the field, before any player could be sold what it describes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/BackendContentFolder.h"
#include "kit/CaseNames.h"

using courtrover::backend::Json;

namespace {

// Each row names a content file, an edit that breaks one thing in its parsed JSON, and the text
// the start error must end with; the parameterised test below runs the rows one by one, and a last
// test starts with an edit that does nothing. The edits index into the shipped files, so
// reordering promotions, items, banks or cycles there can make a row break a different entry than
// its message names. Some rows break a rule between files: erasing Items[1] leaves the store
// holding Promo_StarterSuper with no promotion item offering it, so the message names Store and
// not Items.
const testkit::BrokenBackendContent kBrokenContent[] = {
    // Promotions: what they sell, at which price, from which store, with which pictures.
    {"promotions.json", [](Json& c) { c["Promotions"][0]["Items"][0]["Price"]["Currency"] = "XX"; },
     "promotions.json: Promotions[0].Items[0].Price.Currency: not a currency of currencies.json"},
    {"promotions.json",
     [](Json& c) { c["Promotions"][0]["Items"][3]["Price"]["InApp"] = "courtrover.iap.gems_small"; },
     "promotions.json: Promotions[0].Items[3].Price.InApp: expected a real-money item "
     "courtrover.iap.promo.tier{N}"},
    {"promotions.json", [](Json& c) { c["Promotions"][0]["Items"][0]["ItemId"] = "CardPack_Gold"; },
     "promotions.json: Promotions[0].Items[0].ItemId: expected a catalog item beginning Promo"},
    {"promotions.json", [](Json& c) { c["Promotions"][0]["Items"][1]["UID"] = "promo-starter-gold"; },
     "promotions.json: Promotions[0].Items[1].UID: expected a UID of its own"},
    {"promotions.json",
     [](Json& c) {
         // Items[0] keeps its price here, and that is what makes the row fail: redeeming is
         // accepted only for a free item. The assignment replaces the whole RequestAction value,
         // so no other action in it can affect the result.
         c["Promotions"][0]["Items"][0]["CustomData"]["RequestAction"] = {{"Redeem", true}};
     },
     "promotions.json: Promotions[0].Items[0].CustomData.RequestAction.Redeem: only a free item is redeemed"},
    {"promotions.json",
     [](Json& c) { c["Promotions"][0]["CustomData"]["UrlPromotion"] = "cdnazure://promotions/missing.png"; },
     "promotions.json: Promotions[0].CustomData.UrlPromotion: no file promotions/missing.png in data/cdn"},
    {"promotions.json",
     [](Json& c) { c["Promotions"][0]["CustomData"]["UrlBadge"] = "cdnazure://../catalog.json"; },
     "promotions.json: Promotions[0].CustomData.UrlBadge: no file ../catalog.json in data/cdn"},
    {"promotions.json",
     [](Json& c) { c["Promotions"][0]["CustomData"]["UrlBanner"] = "https://elsewhere/b.png"; },
     "promotions.json: Promotions[0].CustomData.UrlBanner: expected a picture cdnazure://{file}"},
    {"promotions.json", [](Json& c) { c["Promotions"][0]["Store"] = "PlayerDeal"; },
     "promotions.json: Promotions[0].Store: expected a shop-only store of stores/ beginning Promo"},
    {"promotions.json", [](Json& c) { c["Promotions"][0]["Items"].erase(1); },
     "promotions.json: Promotions[0].Store: the store holds Promo_StarterSuper, not offered"},
    {"promotions.json", [](Json& c) { c["Promotions"][0]["DurationHours"] = 0; },
     "promotions.json: Promotions[0].DurationHours: expected a number from 1 to 8760"},
    // Piggy banks: the points by sub-type, the prices, the rewards, a store product for every tier.
    {"title/PiggyBank.json", [](Json& c) { c["PackPoints"]["PackBronze"] = 10; },
     "title/PiggyBank.json: PackPoints.PackBronze: not a sub-type of cardpacks.json"},
    {"piggybank.json", [](Json& c) { c["Banks"][1]["Price"]["Currency"] = "XX"; },
     "piggybank.json: Banks[1].Price.Currency: not a currency of currencies.json"},
    {"piggybank.json", [](Json& c) { c["Banks"][0]["Rewards"][0]["ItemID"] = "Shiny"; },
     "piggybank.json: Banks[0].Rewards[0].ItemID: not a pack of cardpacks.json"},
    {"piggybank.json", [](Json& c) { c["Banks"][3]["Tier"] = 4; },
     "piggybank.json: Banks: the store PiggyBank lacks the real-money item courtrover.iap.piggybank.tier4 at "
     "position 4"},
    // Ads packs: what each cycle opens.
    {"adspacks.json", [](Json& c) { c["Cycles"][1]["SubType"] = "Shiny"; },
     "adspacks.json: Cycles[1].SubType: not a sub-type of cardpacks.json"},
    {"adspacks.json", [](Json& c) { c["Cycles"][0]["AdsRequired"] = 0; },
     "adspacks.json: Cycles[0].AdsRequired: expected a number from 1 to 100"},
};

// The fixture is empty because a case needs nothing but its row, which GetParam() returns; no
// state passes from one row to the next.
class OfferContentChecks : public testing::TestWithParam<testkit::BrokenBackendContent> {};

// Only the end of the message is compared, so the start error may put its own text before the file
// name. A row's problem must therefore not be empty, since every string ends with an empty one and
// the case would pass whatever happened.
TEST_P(OfferContentChecks, ABrokenFileStopsTheStartNamingTheFileAndTheField) {
    EXPECT_THAT(testkit::StartErrorWith(GetParam()), testing::EndsWith(GetParam().problem));
}
// ValuesIn makes one test of each row, so a new row in the table runs without any change here.
INSTANTIATE_TEST_SUITE_P(Files, OfferContentChecks, testing::ValuesIn(kBrokenContent), testkit::CaseIndex());

// This is the control for the table: the lambda leaves the JSON untouched, so an error here comes
// from the shipped content itself. When this fails together with many rows, look at the content
// files first.
TEST(OfferContent, TheShippedContentStarts) {
    EXPECT_EQ(testkit::StartErrorWith({"promotions.json", [](Json&) {}, ""}), "");
}

}  // namespace
