// The card packs' content: every pack a back end draws, under any seed, holds what the shop's card-pack
// details promise of its sub-type; a broken cardpacks.json stops the start naming the field.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <httplib.h>

#include <thread>
#include <tuple>

#include "EditedContent.h"
#include "kit/BackendContentFolder.h"
#include "kit/CaseNames.h"

using courtrover::backend::Json;
namespace backend = courtrover::backend;

namespace {

// Draws packs from back ends started under many seeds and checks them against the shipped files,
// then starts back ends on broken content and checks the error each gives. PacksOfSeed acts as the
// client: it signs in, buys the packs and has them made. DetailsBySubType and PlayerRarities read
// what to expect straight from the data directory, and Shortfall compares one pack with that,
// answering with a text that is empty when the pack is right. The worker threads just fill
// packsOf; the packs are compared after the threads are joined.
constexpr std::array<const char*, 5> kRarities = {"Common", "Rare", "Epic", "Legendary", "Mythical"};

// The shop's rows of what a pack of each sub-type holds at least, as cardpacks.json gives them.
std::map<std::string, Json> DetailsBySubType() {
    // Reads the shipped folder, not the edited copy the back ends run on. The two agree here
    // because the draw test edits nothing but currencies.json.
    std::ifstream file(backend::BackendServer::DefaultDataDirectory() + "/cardpacks.json");
    std::map<std::string, Json> rows;
    const Json content = Json::parse(file);
    // Keyed by sub-type, so a second row of the same name would replace the first. A back end
    // refuses such a file at its start, as the "named twice" case below expects.
    for (const Json& row : content["Packs"])
        rows[row["SubType"]] = row;
    return rows;
}

// The rarity of each player of the catalog.
std::map<std::string, int> PlayerRarities() {
    std::ifstream file(backend::BackendServer::DefaultDataDirectory() + "/catalog.json");
    std::map<std::string, int> rarities;
    const Json catalog = Json::parse(file);
    for (const Json& item : catalog["Items"]) {
        // Clothes, packs and other items get no entry, so Shortfall must look up the rarity of
        // Player prizes alone: at() throws for an id that is not here.
        if (item["ItemClass"] != "CharacterDefinition") continue;
        const std::string rarity = item["CustomData"].value("Rarity", "Common");
        // The position in kRarities is the rank, so Epic gives 2. Shortfall counts up to this rank
        // in an array of five, so the names in the catalog must be among the five.
        rarities[item["ItemId"]] =
            static_cast<int>(std::find(kRarities.begin(), kRarities.end(), rarity) - kRarities.begin());
    }
    return rarities;
}

// What is wrong with the pack against its sub-type's row; empty when nothing is.
std::string Shortfall(const Json& pack, const Json& row, const std::map<std::string, int>& rarities) {
    int64_t cards = 0;
    // atLeast[r] counts the player cards of rarity r or rarer, not those of exactly r.
    std::array<int64_t, 5> atLeast{};
    std::map<std::string, int64_t> currencies;
    for (const Json& prize : pack["Content"]) {
        // The bonus card comes on top of what the row promises: a Gold pack deals 8 cards and may
        // carry a ninth as its bonus, which must not count towards TotalCards.
        if (prize.value("IsBonus", false)) continue;
        const int64_t amount = prize.value("Amount", 1);
        if (prize["Type"] == "Currency") currencies[prize["Currency"]] += amount;
        if (prize["Type"] == "Player" || prize["Type"] == "Cloth") cards += amount;
        // A card counts for its own rarity and for each lower one: a Legendary prize with Amount 2
        // adds 2 to ranks 0 to 3. Clothes count as cards above but satisfy no rarity guarantee.
        if (prize["Type"] == "Player")
            for (int r = 0; r <= rarities.at(prize["ItemID"]); ++r)
                atLeast[static_cast<size_t>(r)] += amount;
    }
    if (cards != row["TotalCards"]) return "cards: " + std::to_string(cards);
    // Each rarity's guarantee comes on top of those of the rarer ones.
    int64_t promised = 0;
    // Runs from Mythical down to Rare, adding up the promises on the way. With 1 Epic and 2 Rare
    // guaranteed, the pack needs 1 card of Epic or better and 3 of Rare or better. Common is left
    // out, as the card total already covers it.
    for (size_t r = kRarities.size() - 1; r > 0; --r) {
        promised += row["GuaranteedPrizes"].value(std::string(kRarities[r]) + "PlayerCards", 0);
        if (atLeast[r] < promised)
            return std::string(kRarities[r]) + " or better: " + std::to_string(atLeast[r]);
    }
    for (const Json& range : row["Currencies"]) {
        // The lookup adds a 0 for a currency the pack lacks, so a missing currency fails when its
        // Min is above 0. Min and Max themselves are allowed amounts.
        const int64_t amount = currencies[range["Currency"]];
        if (amount < range["Min"] || amount > range["Max"])
            return range["Currency"].get<std::string>() + ": " + std::to_string(amount);
        // Removing each currency the row names leaves just the unexpected ones for the check after
        // the loop.
        currencies.erase(range["Currency"]);
    }
    if (!currencies.empty()) return "a currency the row does not name: " + currencies.begin()->first;
    return {};
}

// The packs a back end of the seed makes of one purchase of every sub-type and both boxes, made in one call:
// each seed a back end of its own, as a game's back end started with --seed.
Json PacksOfSeed(uint32_t seed, const std::string& dataDirectory) {
    backend::BackendOptions options;
    options.drawSeed = seed;
    options.dataDirectory = dataDirectory;
    options.log = [](std::string_view) {};
    std::string error;
    const auto server = backend::BackendServer::Start(options, &error);
    // The error text becomes a JSON string, whose size() is 1. The caller's check for 13 packs
    // then fails and prints the text.
    if (!server) return error;
    // Declared after the server, so it is destroyed first and its connection is closed before the
    // server stops, the same order as in the fixture's TearDown.
    httplib::Client http("127.0.0.1", server->Port());
    const auto post = [&http](const std::string& path, const Json& body, const httplib::Headers& headers) {
        const auto result = http.Post(path, headers, body.dump(), "application/json");
        return result ? backend::ParseJson(result->body).value_or(Json()) : Json();
    };
    const Json login =
        post("/Client/LoginWithCustomID",
             {{"TitleId", "C0FFEE"}, {"CustomId", "seeded-player"}, {"CreateAccount", true}}, {});
    // The two kinds of call carry different credentials: the /Client/ purchases send the session
    // ticket, the /Functions/ call sends the entity token.
    const httplib::Headers session = {{"X-Authorization", login["data"].value("SessionTicket", "")}};
    const httplib::Headers entity = {
        {"X-EntityToken", login["data"]["EntityToken"].value("EntityToken", "")}};
    // The six purchases cost 500 CN and 1070 GM together, which the raised start amounts of the
    // calling test cover. Their order fixes the order of the ids in the one call that makes the
    // packs.
    const std::vector<std::tuple<const char*, const char*, int>> items = {
        {"CardPack_Basic", "CN", 500}, {"CardPack_Super", "GM", 40},    {"CardPack_Gold", "GM", 90},
        {"CardPack_Mega", "GM", 250},  {"CardPack_MegaBox", "GM", 240}, {"CardPack_UltraBox", "GM", 450}};
    Json ids = Json::array();
    for (const auto& [item, currency, price] : items) {
        const Json bought = post(
            "/Client/PurchaseItem",
            {{"ItemId", item}, {"VirtualCurrency", currency}, {"Price", price}, {"StoreId", "CardPacks"}},
            session);
        ids.push_back(bought["data"]["Items"][0]["ItemInstanceId"]);
    }
    const Json made = post("/Functions/CreateCardPacksFromItemInstances",
                           {{"FunctionName", "CreateCardPacksFromItemInstances"},
                            {"FunctionArgument", {{"ItemInstanceIDs", ids}}}},
                           entity);
    return made["ResponseData"]["Purchases"].value("CardPacks", Json::array());
}

// Back ends start and stop at their own pace: the seeds run on a few threads side by side.
TEST(CardPackDraws, EveryPackOfTwoHundredSeedsHoldsWhatTheShopShowsOfItsSubType) {
    const backendtest::EditedContent content({{"currencies.json", "/Currencies/0/StartAmount", "100000"},
                                              {"currencies.json", "/Currencies/1/StartAmount", "100000"}});
    constexpr uint32_t kSeeds = 200;
    constexpr uint32_t kThreads = 4;
    // One slot more than there are seeds, so that a seed is its own index; slot 0 stays null.
    std::vector<Json> packsOf(kSeeds + 1);
    std::vector<std::thread> threads;
    // t is captured by value because the loop goes on changing it while the threads run. The
    // captures by reference stay valid, as the threads are joined within this test.
    for (uint32_t t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Thread 0 takes seeds 1, 5, 9 up to 197 and thread 3 takes 4, 8 up to 200. No two
            // threads write the same slot and the vector never grows, so no lock is needed.
            for (uint32_t seed = 1 + t; seed <= kSeeds; seed += kThreads)
                packsOf[seed] = PacksOfSeed(seed, content.Directory());
        });
    for (std::thread& thread : threads)
        thread.join();

    const auto details = DetailsBySubType();
    const auto rarities = PlayerRarities();
    std::set<std::string> contents;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Json& packs = packsOf[seed];
        // Four packs bought singly, three from the mega box and six from the ultra box.
        ASSERT_EQ(packs.size(), 4u + 3u + 6u) << packs.dump();
        std::map<std::string, std::vector<std::string>> boxes;
        for (const Json& pack : packs) {
            // Stops here on an unknown sub-type, since details.at() on the next line would throw
            // for it.
            ASSERT_TRUE(details.contains(pack["SubType"])) << pack.dump();
            EXPECT_EQ(Shortfall(pack, details.at(pack["SubType"]), rarities), "") << pack.dump();
            // A pack bought singly has an empty SuperType and belongs to no box.
            if (pack["SuperType"] != "") boxes[pack["SuperType"]].push_back(pack["SuperID"]);
            contents.insert(pack["Content"].dump());
        }
        // A box's packs share one id, another box's is another.
        ASSERT_EQ(boxes["MegaBox"].size(), 3u);
        ASSERT_EQ(boxes["UltraBox"].size(), 6u);
        EXPECT_EQ(std::set<std::string>(boxes["MegaBox"].begin(), boxes["MegaBox"].end()).size(), 1u);
        EXPECT_EQ(std::set<std::string>(boxes["UltraBox"].begin(), boxes["UltraBox"].end()).size(), 1u);
        EXPECT_NE(boxes["MegaBox"][0], boxes["UltraBox"][0]);
        EXPECT_THAT(boxes["MegaBox"][0], testing::Not(testing::IsEmpty()));
    }
    // 200 seeds with 13 packs each make 2600 packs. Some may be alike by chance, but back ends
    // that ignored their seed and repeated one sequence would give at most 13 different contents.
    EXPECT_GT(contents.size(), 2000u) << "the seeds draw packs of their own";
    // The inventory's instance ids are no draws of the game; everything else of the packs is.
    const auto withoutInstances = [](Json packs) {
        // The lambda works on its own copy, so packsOf keeps its ids. UID, SuperID and the context
        // stay in the comparison and must therefore repeat with the seed as well.
        for (Json& pack : packs)
            pack.erase("ItemInstanceID");
        return packs;
    };
    // Seed 17 first ran beside other back ends and now runs alone, so equal packs also show that
    // the draws do not depend on what runs in parallel.
    EXPECT_EQ(withoutInstances(PacksOfSeed(17, content.Directory())), withoutInstances(packsOf[17]))
        << "a seed draws the same packs again";
}

// The catalog's item of that id.
Json& CatalogItem(Json& catalog, const std::string& itemId) {
    // Returns a reference into the catalog, so that the cases below can edit the item in place.
    for (Json& item : catalog["Items"])
        if (item["ItemId"] == itemId) return item;
    // The failure is recorded, and the catalog itself is returned because a reference must refer
    // to something.
    ADD_FAILURE() << "no item " << itemId;
    return catalog;
}

// Each case names the file to edit, the edit, and how the start's error must end. The indexes in
// the messages are positions in the shipped files: an item inserted into catalog.json before
// Items[90] shifts the numbers here. The file blamed can differ from the file edited, as when a
// catalog change leaves a card pack without players to deal.
const testkit::BrokenBackendContent kBrokenContent[] = {
    {"cardpacks.json", [](Json& c) { c["Packs"][0]["GuaranteedPrizes"]["RarePlayerCards"] = 4; },
     "cardpacks.json: Packs[0].GuaranteedPrizes: more guaranteed cards than the pack's TotalCards"},
    {"cardpacks.json", [](Json& c) { c["Packs"][1]["Currencies"][0]["Currency"] = "XX"; },
     "cardpacks.json: Packs[1].Currencies[0].Currency: no currency of currencies.json has this code"},
    {"cardpacks.json", [](Json& c) { c["Packs"][2]["Currencies"][1]["Max"] = 1; },
     "cardpacks.json: Packs[2].Currencies[1].Max: below Min"},
    {"cardpacks.json", [](Json& c) { c["Packs"][0]["RarityWeights"]["Shiny"] = 1; },
     "cardpacks.json: Packs[0].RarityWeights.Shiny: not a rarity (Common to Mythical)"},
    {"cardpacks.json",
     [](Json& c) {
         // Replaces the whole table, not one entry, so the weights add up to 0 and no rarity could
         // be drawn.
         c["Packs"][0]["RarityWeights"] = {{"Common", 0}};
     },
     "cardpacks.json: Packs[0].RarityWeights: expected a weight above 0"},
    {"cardpacks.json", [](Json& c) { c["Packs"][1]["SubType"] = "Basic"; },
     "cardpacks.json: Packs[1].SubType: named twice"},
    {"cardpacks.json", [](Json& c) { c["VictoryPacks"][0]["Cycle"][0] = "Mega"; },
     "cardpacks.json: VictoryPacks[0].Cycle[0]: no timer of this sub-type"},
    {"cardpacks.json", [](Json& c) { c["VictoryPacks"][1]["Timers"][0]["SubType"] = "Seasonal"; },
     "cardpacks.json: VictoryPacks[1].Timers[0].SubType: no pack of this sub-type"},
    {"cardpacks.json", [](Json& c) { c["VictoryPacks"].erase(1); },
     "cardpacks.json: VictoryPacks: no victory pack of tier 2 (stadium stadium_harbor)"},
    {"cardpacks.json", [](Json& c) { c["HoopPacks"][0]["Ranks"][1]["RankMin"] = 1; },
     "cardpacks.json: HoopPacks[0].Ranks[1].RankMin: expected ranks rising through the list"},
    {"cardpacks.json", [](Json& c) { c["HoopPacks"][1]["HoopType"] = "Layup"; },
     "cardpacks.json: HoopPacks[1].HoopType: expected Score, Pointer2, Pointer3 or Dunk"},
    // A rarity the catalog has no player of cannot be dealt.
    {"catalog.json",
     [](Json& c) {
         // Takes away the catalog's one Mythical player, while Packs[3] still gives that rarity a
         // weight.
         for (Json& item : c["Items"])
             if (item["ItemId"] == "CharacterPlayer19") item["CustomData"]["Rarity"] = "Legendary";
     },
     "cardpacks.json: Packs[3].RarityWeights: no player of the catalog is Mythical"},
    // A catalog pack the back end could not make, or whose tile would show what the player does not get.
    {"catalog.json",
     [](Json& c) { CatalogItem(c, "CardPack_Gold")["CustomData"]["CardPack"]["SubType"] = "Shiny"; },
     "catalog.json: Items[90].CustomData.CardPack.SubType: no pack of cardpacks.json has this sub-type "
     "(CardPack_Gold)"},
    {"catalog.json", [](Json& c) { CatalogItem(c, "CardPack_Gold")["Consumable"]["UsageCount"] = 5; },
     "catalog.json: Items[90].Consumable.UsageCount: expected the 8 cards the pack deals (CardPack_Gold)"},
    {"catalog.json", [](Json& c) { CatalogItem(c, "CardPack_MegaBox").erase("Consumable"); },
     "catalog.json: Items[92].Consumable.UsageCount: expected the 24 cards the pack deals "
     "(CardPack_MegaBox)"},
    {"catalog.json",
     [](Json& c) {
         // Changes what the tile shows but not what the bundle credits, so the two amounts no
         // longer agree.
         CatalogItem(c, "courtrover.iap.gems_small")["CustomData"]["CardPack"]["Content"][0]["Amount"] = 120;
     },
     "catalog.json: Items[79].CustomData.CardPack.Content[0].Amount: expected the amount of GM the item's "
     "bundle "
     "credits (courtrover.iap.gems_small)"},
    {"catalog.json",
     [](Json& c) { CatalogItem(c, "CoinPack_Small")["Bundle"]["BundledVirtualCurrencies"]["GM"] = 5; },
     "catalog.json: Items[81].CustomData.CardPack.Content: expected a prize for every currency the item's "
     "bundle "
     "credits (CoinPack_Small)"},
    {"catalog.json",
     [](Json& c) {
         // Swaps the currency prize for a player, though the item's bundle credits a currency.
         CatalogItem(c, "CoinPack_Small")["CustomData"]["CardPack"]["Content"][0] = {
             {"Type", "Player"}, {"ItemID", "CharacterPlayer01"}, {"Amount", 1}};
     },
     "catalog.json: Items[81].CustomData.CardPack.Content[0].Type: expected a currency prize "
     "(CoinPack_Small)"},
};

class CardPackContentChecks : public testing::TestWithParam<testkit::BrokenBackendContent> {};

TEST_P(CardPackContentChecks, ABrokenFileStopsTheStartNamingTheFileAndTheField) {
    // Compares the end of the message, so text may stand before the file name but nothing may
    // follow the problem.
    EXPECT_THAT(testkit::StartErrorWith(GetParam()), testing::EndsWith(GetParam().problem));
}
INSTANTIATE_TEST_SUITE_P(Files, CardPackContentChecks, testing::ValuesIn(kBrokenContent),
                         testkit::CaseIndex());

}  // namespace
