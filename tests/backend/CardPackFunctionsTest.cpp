// Card packs against a running, seeded back end: a purchase's packs made from the item instances it granted,
// each instance once, drawn by the back end and held until opened; an opened pack granting its prizes once,
// duplicates exchanged by the title data's table; nothing the call claims of prices, bonuses, duplicates or
// states changing what is granted.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "CardPackFixture.h"
#include "backend/Clock.h"

using backendtest::Answer;
using backendtest::Json;
using backendtest::Player;
namespace backend = courtrover::backend;

namespace {

// Plays a client that buys packs, has them made from the granted instances and opens them, and
// compares the replies with the balances, the inventory and the records in the store.
// CardPackFunctions supplies the snapshots of a player's state, and ExpectRefusedChangingNothing
// takes them around a call that must fail. Where a test needs a state that its calls do not
// produce, it writes the record straight into the store with Seed. CardPackDuplicates adds a
// player whose cards are at their last level, so that player prizes turn into currency.
constexpr const char* kGuid = "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}";

class CardPackFunctions : public backendtest::CardPackFixture {
protected:
    // Asks the back end anew on each call, so the difference between two results is the effect of
    // what happened between them.
    std::map<std::string, int64_t> Balances() {
        std::map<std::string, int64_t> balances;
        const Json inventory = Inventory();
        for (const auto& [code, amount] : inventory["VirtualCurrency"].items())
            balances[code] = amount.get<int64_t>();
        return balances;
    }
    // Keeps the order of the inventory, so comparing two results also notices instances that
    // changed places.
    std::vector<std::string> InventoryIds() {
        std::vector<std::string> ids;
        const Json inventory = Inventory();
        for (const Json& instance : inventory["Inventory"])
            ids.push_back(instance.value("ItemInstanceId", ""));
        return ids;
    }
    // The pack's prizes the player gets without a video: currency by code, cards by player.
    static std::map<std::string, int64_t> Prizes(const Json& pack, bool withBonus = false) {
        // Currency codes and item ids share one map, and prizes of the same key are added up. In
        // the Gold pack expected below, CharacterPlayer09 is drawn once and is also the bonus: he
        // counts 1 here, or 2 with withBonus set.
        std::map<std::string, int64_t> prizes;
        for (const Json& prize : pack["Content"]) {
            if (prize.value("IsBonus", false) && !withBonus) continue;
            const std::string key =
                prize["Type"] == "Currency" ? prize.value("Currency", "") : prize.value("ItemID", "");
            prizes[key] += prize.value("Amount", 1);
        }
        return prizes;
    }
    // Refused with InvalidParams, or with the test accounts' refusal, which has no code.
    void ExpectRefusedChangingNothing(const std::string& name, const Json& argument, int code = 1000) {
        // Version, instance ids and balances are read before the call, and each must be the same
        // after it. The argument's claims therefore cannot have an effect that the error reply
        // hides.
        const uint32_t version = ReadOnlyVersion();
        const std::vector<std::string> inventory = InventoryIds();
        const auto balances = Balances();
        const Answer answer = Function(name, argument);
        EXPECT_EQ(FunctionErrorCode(answer), code) << answer.body;
        EXPECT_TRUE(answer.json.contains("Error")) << answer.body;
        EXPECT_FALSE(answer.json.contains("ResponseData")) << answer.body;
        EXPECT_EQ(ReadOnlyVersion(), version);
        EXPECT_EQ(InventoryIds(), inventory);
        EXPECT_EQ(Balances(), balances);
    }
};

// ---- CreateCardPacksFromItemInstances ----

// What the call says of the price, the name, the event and the season is the client's; the pack's come from
// the instance the purchase granted.
TEST_F(CardPackFunctions, ABoughtGoldPackIsTheDrawOfTheSeedHeldUntilOpened) {
    const std::vector<std::string> bought = Buy("CardPack_Gold", "GM", 90);
    ASSERT_EQ(bought.size(), 1u);
    Json argument = CreateArgument(bought);
    // Four claims that must have no effect: the checks below expect GM, 90, an event id of the
    // back end's own and the name "Gold Pack".
    argument["ContextPriceCurrency"] = "RV";
    argument["ContextPriceAmount"] = 0;
    argument["ContextEventUID"] = "forged-event";
    argument["DisplayName"] = "FREE GOLD";
    const Answer answer = Function("CreateCardPacksFromItemInstances", argument);
    const Json packs = Data(answer)["Purchases"]["CardPacks"];
    ASSERT_EQ(packs.size(), 1u) << answer.body;
    const Json& pack = packs[0];
    // These prizes hold for the fixture's seed 7 and the shipped content. Another seed, other
    // weights or another order of draws changes the list. It has two currencies, the eight cards
    // of a Gold pack and, last, the bonus card.
    EXPECT_EQ(pack["Content"], Json::parse(R"([
        {"Type":"Currency","Currency":"CN","Amount":263},{"Type":"Currency","Currency":"GM","Amount":3},
        {"Type":"Player","ItemID":"CharacterPlayer20","Amount":1},{"Type":"Player","ItemID":"CharacterPlayer12","Amount":1},
        {"Type":"Player","ItemID":"CharacterPlayer09","Amount":1},{"Type":"Player","ItemID":"CharacterPlayer15","Amount":1},
        {"Type":"Player","ItemID":"CharacterPlayer10","Amount":1},{"Type":"Player","ItemID":"CharacterPlayer03","Amount":1},
        {"Type":"Player","ItemID":"CharacterPlayer18","Amount":1},{"Type":"Player","ItemID":"CharacterPlayer16","Amount":1},
        {"Type":"Player","ItemID":"CharacterPlayer09","Amount":1,"IsBonus":true}])"));
    EXPECT_EQ(pack["Type"], "ShopCardPack");
    EXPECT_EQ(pack["SubType"], "Gold");
    EXPECT_EQ(pack["DisplayName"], "Gold Pack");
    EXPECT_EQ(pack["ItemInstanceID"], bought[0]);
    EXPECT_THAT(pack["UID"].get<std::string>(), testing::MatchesRegex(kGuid));
    Json context = pack["Context"];
    // The claimed "forged-event" does not match this pattern, so a context copied from the call
    // would fail here.
    EXPECT_THAT(context["EventUID"].get<std::string>(), testing::MatchesRegex(kGuid));
    // The id differs from draw to draw and was checked by its pattern. Without it the rest can be
    // compared as a whole, which also catches an unexpected extra field.
    context.erase("EventUID");
    EXPECT_EQ(context, Json::parse(R"({"Source":"shop","PriceCurrency":"GM","PriceAmount":90,
                                       "ItemID":"CardPack_Gold","PredefinedState":""})"));

    // Held and shown until opened; the instance is spent.
    EXPECT_EQ(Stored("Purchases"), Json({{"CardPacks", packs}}));
    // The record travels as JSON text inside the JSON reply, so it has to be parsed before it can
    // be compared with the stored one.
    EXPECT_EQ(Json::parse(Data(answer)["UserReadOnlyData"]["Data"]["Purchases"]["Value"].get<std::string>()),
              Stored("Purchases"));
    EXPECT_THAT(InventoryIds(), testing::Not(testing::Contains(bought[0])));
}

TEST_F(CardPackFunctions, AReplyLostAfterTheCommitIsAnsweredWithTheSamePacks) {
    const std::vector<std::string> bought = Buy("CardPack_Super", "GM", 40);
    backend::Misbehaviour drop;
    // Drops one reply and no more, so the resent call below gets its answer.
    drop.dropAfterCommitTimes = 1;
    server->Misbehave("CreateCardPacksFromItemInstances", drop);
    const Answer lost = Function("CreateCardPacksFromItemInstances", CreateArgument(bought, "exec-lost"));
    EXPECT_EQ(lost.status, 0) << "no complete answer";
    // Read from the store, as the lost reply cannot tell which packs were made.
    const Json held = Stored("Purchases")["CardPacks"];
    ASSERT_EQ(held.size(), 1u) << "the packs were made";

    // The same ExecuteID marks this as the same call. Its instance is already spent, and a call
    // without that id would be refused, as the next test shows.
    const Answer resent = Function("CreateCardPacksFromItemInstances", CreateArgument(bought, "exec-lost"));
    EXPECT_EQ(Data(resent)["Purchases"]["CardPacks"], held);
    EXPECT_EQ(Stored("Purchases")["CardPacks"], held) << "nothing more was made";
}

TEST_F(CardPackFunctions, OnlyTheCallersUnspentInstancesMakePacks) {
    const std::vector<std::string> spent = Buy("CardPack_Basic", "CN", 500);
    ASSERT_EQ(Create(spent).size(), 1u);
    const Player other = SignIn("other-player");
    const std::vector<std::string> foreign = Buy("CardPack_Basic", "CN", 500, other);
    const std::vector<std::string> unspent = Buy("CardPack_Basic", "CN", 500);
    // An item of the catalog that stands for no pack and is no bundle.
    const Answer avatar =
        Client("PurchaseItem",
               {{"ItemId", "avatar_01"}, {"VirtualCurrency", "GM"}, {"Price", 8}, {"StoreId", "Main"}});
    const std::string avatarId = avatar.json["data"]["Items"][0].value("ItemInstanceId", "");

    // In order: an instance already spent, another player's, an unknown id, one instance named
    // twice, a good one next to a spent one, an item that makes no pack, and an empty list. One
    // bad id refuses the whole call, so the good instance beside it must stay unspent.
    const std::vector<std::vector<std::string>> refused = {
        spent,      foreign, {"0123456789ABCDEF"}, {unspent[0], unspent[0]}, {unspent[0], spent[0]},
        {avatarId}, {}};
    for (const auto& ids : refused) {
        SCOPED_TRACE(testing::PrintToString(ids));
        ExpectRefusedChangingNothing("CreateCardPacksFromItemInstances", CreateArgument(ids));
    }
    // The one pack is the one made from the spent instance before the refusals.
    EXPECT_EQ(Stored("Purchases")["CardPacks"].size(), 1u);
    // Null means that no Purchases record was ever written for the other player.
    EXPECT_EQ(Stored("Purchases", other), Json()) << "the other player's instance made nothing";
    // This instance was named in two of the refused calls and still makes its pack.
    EXPECT_EQ(Create(unspent).size(), 1u) << "a refusal spent nothing";
}

// A bundle shows what it holds as one pack; the coins its purchase credited are shown, not granted again,
// and the players it holds join the collection when it is opened.
TEST_F(CardPackFunctions, ABundlesPackShowsWhatItsPurchaseCreditedAndGrantsOnlyTheRest) {
    // coinsOnPurchase is the change of the CN balance at the purchase: minus 900 where the deal is
    // paid in coins, plus 500 where it is paid in gems and credits coins. A null player marks a
    // deal that holds no player card.
    struct Deal {
        const char* shop;
        const char* uid;
        const char* currency;
        int price;
        const char* content;
        int64_t coinsOnPurchase;
        const char* player;
    };
    const Deal deals[] = {
        {"PlayerDeal", "pd-marcus", "CN", 900,
         R"([{"Type":"Player","ItemID":"CharacterPlayer01","Amount":1}])", -900, "CharacterPlayer01"},
        {"DailyDeals", "dd-coins", "GM", 20, R"([{"Type":"Currency","Currency":"CN","Amount":500}])", 500,
         nullptr},
    };
    for (const Deal& deal : deals) {
        SCOPED_TRACE(deal.uid);
        const int64_t coins = Balances()["CN"];
        const Answer bought =
            Function("ShopPurchase",
                     {{"Store", deal.shop},
                      {"Shop", deal.shop},
                      {"UID", deal.uid},
                      {"Price", {{"purchaseCurrencyID", deal.currency}, {"purchasePrice", deal.price}}}});
        std::vector<std::string> ids;
        // A named copy, so that the items outlive the loop whatever Data returns.
        const Json granted = Data(bought)["Items"];
        for (const Json& item : granted)
            ids.push_back(item.value("ItemInstanceId", ""));
        ASSERT_FALSE(ids.empty()) << bought.body;
        EXPECT_EQ(Balances()["CN"], coins + deal.coinsOnPurchase);

        Json argument = CreateArgument(ids);
        // Shop and ItemUID tell which offer the instances came from; CreateArgument leaves them
        // null and empty. The pack's Source is expected to be this shop and not the "shop" of
        // ContextSource.
        argument["Shop"] = deal.shop;
        argument["ItemUID"] = deal.uid;
        const Json packs =
            Data(Function("CreateCardPacksFromItemInstances", argument))["Purchases"]["CardPacks"];
        // The purchase may grant several instances, the bundle's own and those of its items. All
        // of them go into the call and a single pack comes out.
        ASSERT_EQ(packs.size(), 1u) << "the bundled items are the bundle's prizes";
        EXPECT_EQ(packs[0]["SubType"], "Compound");
        EXPECT_EQ(packs[0]["Content"], Json::parse(deal.content));
        EXPECT_EQ(packs[0]["Context"]["PriceCurrency"], deal.currency);
        EXPECT_EQ(packs[0]["Context"]["PriceAmount"], deal.price);
        EXPECT_EQ(packs[0]["Context"]["Source"], deal.shop);

        // CardsOf answers -1 for a player not owned. Raised to 0, the count after opening is one
        // more in both cases, whether the player is new or already in the collection.
        const int64_t cards = deal.player ? std::max<int64_t>(CardsOf(deal.player), 0) : 0;
        // Taken after the purchase credited its coins, so any further change would be a second
        // credit.
        const int64_t bundledCoins = Balances()["CN"];
        ASSERT_TRUE(Data(Function("CardPackRedeem", RedeemArgument(packs[0]))).is_object());
        EXPECT_EQ(Balances()["CN"], bundledCoins) << "credited once, with the purchase";
        if (deal.player) {
            EXPECT_EQ(CardsOf(deal.player), cards + 1);
        }
    }
}

// A coin pack bought with gems credits its coins with the purchase; its pack shows them and credits nothing
// more when opened.
TEST_F(CardPackFunctions, ACoinPackBoughtWithGemsCreditsItsCoinsOnce) {
    const auto balances = Balances();
    const Answer purchase =
        Client("PurchaseItem",
               {{"ItemId", "CoinPack_Small"}, {"VirtualCurrency", "GM"}, {"Price", 20}, {"StoreId", "Coins"}},
               player);
    ASSERT_EQ(purchase.status, 200) << purchase.body;
    std::vector<std::string> bought;
    for (const Json& item : purchase.json["data"].value("Items", Json::array()))
        bought.push_back(item.value("ItemInstanceId", ""));
    // The coin pack is granted as one instance, although it also credits a currency.
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(Balances()["GM"], balances.at("GM") - 20);
    EXPECT_EQ(Balances()["CN"], balances.at("CN") + 1000);
    const Json packs =
        Data(Function("CreateCardPacksFromItemInstances", CreateArgument(bought)))["Purchases"]["CardPacks"];
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0]["SubType"], "Compound");
    EXPECT_EQ(packs[0]["Content"], Json::parse(R"([{"Type":"Currency","Currency":"CN","Amount":1000}])"));
    ASSERT_TRUE(Data(Function("CardPackRedeem", RedeemArgument(packs[0]))).is_object());
    // Compared with the balance from before the purchase: 1000 more is the single credit, 2000
    // more would mean that opening the pack paid again.
    EXPECT_EQ(Balances()["CN"], balances.at("CN") + 1000) << "credited once, with the purchase";
    EXPECT_EQ(Balances()["GM"], balances.at("GM") - 20);
}

// ---- CardPackRedeem ----

TEST_F(CardPackFunctions, AnOpenedPackGrantsWhatTheBackEndDrewOnceWhateverTheCallSays) {
    const Json pack = Create(Buy("CardPack_Gold", "GM", 90))[0];
    const auto before = Balances();
    std::map<std::string, int64_t> cardsBefore;
    // Includes the bonus card's player, so that the loop below also notices a bonus granted
    // without its video. The currency codes get an entry too and are skipped there.
    for (const auto& [key, amount] : Prizes(pack, true))
        cardsBefore[key] = CardsOf(key);

    Json argument = RedeemArgument(pack, "redeem-1");
    // From here on the argument claims what must not count: a watched video, an unlocked state,
    // each player card as a duplicate, and prizes of its own.
    argument["Bonus"] = true;
    argument["State"] = "Unlocked";
    Json repeated = Json::array();
    for (const Json& prize : pack["Content"])
        if (prize.contains("ItemID")) repeated.push_back(prize["ItemID"]);
    argument["RepeatedItemIDs"] = repeated;
    argument["Amount"] = 999;
    argument["Content"] = Json::array({{{"Type", "Currency"}, {"Currency", "GM"}, {"Amount", 999}}});
    const Answer answer = Function("CardPackRedeem", argument);
    const Json reply = Data(answer);
    ASSERT_TRUE(reply.is_object()) << answer.body;
    EXPECT_EQ(reply["PacksOpened"], "1");

    // Exactly the drawn prizes: no bonus without its video, no duplicate the collection does not hold.
    const auto prizes = Prizes(pack);
    EXPECT_EQ(Balances()["CN"], before.at("CN") + prizes.at("CN"));
    EXPECT_EQ(Balances()["GM"], before.at("GM") + prizes.at("GM"));
    EXPECT_EQ(reply["VirtualCurrency"]["GM"], before.at("GM") + prizes.at("GM"));
    for (const auto& [key, had] : cardsBefore) {
        if (key == "CN" || key == "GM") continue;
        // The bonus player gets 0 here unless he is also among the regular prizes, in which case
        // just those cards count.
        const int64_t won = prizes.contains(key) ? prizes.at(key) : 0;
        EXPECT_EQ(CardsOf(key), std::max<int64_t>(had, 0) + won) << key;
    }
    // Prizes has one entry per player plus CN and GM. Taking those two away leaves the number of
    // different players drawn, and the reply lists each of them once.
    EXPECT_EQ(reply["UpdatePlayers"]["Players"].size(), prizes.size() - 2);
    EXPECT_EQ(Stored("Purchases"), Json({{"CardPacks", Json::array()}}));

    // Sent again: the same reply; as a new call: refused, nothing granted.
    const auto after = Balances();
    // The whole body must be the same, not just the prizes, because the ExecuteID "redeem-1" is
    // the same.
    EXPECT_EQ(Function("CardPackRedeem", argument).body, answer.body);
    // With a new ExecuteID it counts as a new call, and the pack is no longer held.
    ExpectRefusedChangingNothing("CardPackRedeem", RedeemArgument(pack, "redeem-2"));
    EXPECT_EQ(Balances(), after);
}

TEST_F(CardPackFunctions, ThePackOfAnotherPlayerOrNoneOpensNothing) {
    const Player other = SignIn("other-player");
    const Json theirs = Create(Buy("CardPack_Basic", "CN", 500, other), other)[0];
    ExpectRefusedChangingNothing("CardPackRedeem", RedeemArgument(theirs));
    ExpectRefusedChangingNothing("CardPackRedeem", {{"CardUID", "no-such-pack"}});
    // A CardUID of the wrong type is refused with the same code as an unknown one.
    ExpectRefusedChangingNothing("CardPackRedeem", {{"CardUID", 5}});
    // The failed attempt must not have opened or removed the owner's pack either.
    EXPECT_EQ(Stored("Purchases", other)["CardPacks"].size(), 1u);
}

// The bonus card is granted for the network's report of an "ExtraCard" video for this pack's event, and the
// report is spent with it.
TEST_F(CardPackFunctions, TheBonusCardNeedsTheNetworksReportOfAVideoForThePack) {
    // Two packs from one call, each with an event id of its own. A video report names that id,
    // which is how it belongs to one pack and not the other.
    const Json packs = Create({Buy("CardPack_Gold", "GM", 90)[0], Buy("CardPack_Gold", "GM", 90)[0]});
    ASSERT_EQ(packs.size(), 2u);
    // The bonus is the last prize of the content; the check after this one confirms it for the
    // first pack.
    const auto bonusOf = [](const Json& pack) { return pack["Content"].back(); };
    ASSERT_EQ(bonusOf(packs[0]).value("IsBonus", false), true);

    // A report for another pack, for another placement, or of another player does not pay this one's bonus.
    const Player other = SignIn("other-player");
    // Each of the three reports differs in one point from what the first pack needs: the event,
    // the placement or the player. The first of them is exactly the one the second pack needs, and
    // it must survive the opening of the first.
    ASSERT_EQ(Watched(player, "ExtraCard", packs[1]["Context"]["EventUID"]).status, 200);
    ASSERT_EQ(Watched(player, "PackSpeedUp", packs[0]["Context"]["EventUID"]).status, 200);
    ASSERT_EQ(Watched(other, "ExtraCard", packs[0]["Context"]["EventUID"]).status, 200);
    const std::string firstBonus = bonusOf(packs[0])["ItemID"];
    const int64_t firstCards = std::max<int64_t>(CardsOf(firstBonus), 0);
    const auto firstPrizes = Prizes(packs[0]);
    ASSERT_TRUE(Data(Function("CardPackRedeem", RedeemArgument(packs[0]))).is_object());
    // The bonus player may also be among the regular prizes, so those cards are expected and just
    // the bonus card itself must be missing.
    EXPECT_EQ(CardsOf(firstBonus),
              firstCards + (firstPrizes.contains(firstBonus) ? firstPrizes.at(firstBonus) : 0));

    // The report for the second pack pays its bonus card once.
    const std::string secondBonus = bonusOf(packs[1])["ItemID"];
    // Read after the first pack was opened, since that pack may have held cards of the same
    // player.
    const int64_t secondCards = std::max<int64_t>(CardsOf(secondBonus), 0);
    ASSERT_TRUE(Data(Function("CardPackRedeem", RedeemArgument(packs[1]))).is_object());
    EXPECT_EQ(CardsOf(secondBonus), secondCards + Prizes(packs[1], true).at(secondBonus));
}

// ---- victory packs ----

TEST_F(CardPackFunctions, AVictoryPackOpensOnlyOnceItsTimeRanOutOnTheStoreClock) {
    const Json reward = {{"Tier", 1}, {"CycleIndex", 0}};
    // Code 0 stands for the refusal without a code that an ordinary account gets. The same call
    // succeeds once MakeTestUser has run.
    ExpectRefusedChangingNothing("RewardVictoryCardPack", reward, 0);
    MakeTestUser(player);
    const Json rewarded = Data(Function("RewardVictoryCardPack", reward));
    const Json packs = Stored("VictoryPacks")["CardPacks"];
    ASSERT_EQ(packs.size(), 1u);
    const Json& pack = packs[0];
    EXPECT_EQ(rewarded["RewardedVictoryCardPackUID"], pack["UID"]);
    EXPECT_EQ(pack["SubType"], "Basic");
    EXPECT_EQ(pack["Tier"], 1);
    EXPECT_EQ(pack["UnlockTime"], 900);
    EXPECT_EQ(pack["State"], "Locked");
    EXPECT_EQ(pack["IsFree"], false);
    EXPECT_EQ(pack["MaxCurrencyCN"], 60);

    Json argument = RedeemArgument(pack);
    // The stored state is still "Locked", and a state claimed by the call must not open the pack.
    argument["State"] = "Unlocked";
    ExpectRefusedChangingNothing("CardPackRedeem", argument);
    // Unlocking since now, as the unlock call would have started it.
    Json unlocking = Stored("VictoryPacks");
    unlocking["CardPacks"][0]["State"] = "Unlocking";
    // Written from the hand-driven clock that the back end was given, so that AdvanceSeconds moves
    // the unlocking along without real waiting.
    unlocking["CardPacks"][0]["StartUnlock"] = backend::FormatUtc(clock->NowMilliseconds());
    Seed("VictoryPacks", unlocking);
    // UnlockTime is 900 seconds. After 899 the pack is still refused, and one second later, at
    // exactly 900, it opens.
    clock->AdvanceSeconds(899);
    ExpectRefusedChangingNothing("CardPackRedeem", argument);
    clock->AdvanceSeconds(1);
    const int64_t coins = Balances()["CN"];
    const Json reply = Data(Function("CardPackRedeem", argument));
    ASSERT_TRUE(reply.is_object());
    EXPECT_EQ(Balances()["CN"], coins + Prizes(pack).at("CN"));
    EXPECT_EQ(Stored("VictoryPacks")["CardPacks"], Json::array()) << "the slot is free again";
    // The reply carries the new record, so the client sees the slot empty without asking again.
    EXPECT_EQ(Json::parse(reply["UserReadOnlyData"]["Data"]["VictoryPacks"]["Value"].get<std::string>()),
              Stored("VictoryPacks"));
}

// ---- hoop packs ----

TEST_F(CardPackFunctions, AHoopPackOpensOnceItsHoopsAreShot) {
    const Json pack = {{"UID", "hoop-1"},
                       {"Type", "HoopPack"},
                       {"SubType", "Hoop"},
                       {"HoopType", 3},
                       {"HoopsRequired", 10},
                       {"HoopsShot", 9},
                       {"Redeemed", false},
                       {"Content", Json::parse(R"([{"Type":"Currency","Currency":"CN","Amount":100}])")}};
    // The inner braces make an array with this one pack, and Seed writes it straight into the
    // store. With 9 of 10 hoops shot it is one short.
    Seed("HoopPack", {{"CardPacks", {pack}}});
    ExpectRefusedChangingNothing("CardPackRedeem", RedeemArgument(pack));

    Json shot = pack;
    shot["HoopsShot"] = 10;
    Seed("HoopPack", {{"CardPacks", {shot}}});
    const int64_t coins = Balances()["CN"];
    // The argument is still built from the old pack: it carries the UID but no hoop count, so the
    // stored count decides.
    ASSERT_TRUE(Data(Function("CardPackRedeem", RedeemArgument(pack))).is_object());
    EXPECT_EQ(Balances()["CN"], coins + 100);
    EXPECT_EQ(Stored("HoopPack")["CardPacks"][0]["Redeemed"], true) << "it waits for its end to be replaced";
    // Unlike the other kinds, an opened hoop pack stays in its list, so here the Redeemed flag and
    // not a missing pack must stop a second opening.
    ExpectRefusedChangingNothing("CardPackRedeem", RedeemArgument(pack));
}

// ---- duplicates ----

// Every player at his last level: every player card is a duplicate. Packs of the player's deals, whose
// content the shop's offer fixes.
class CardPackDuplicates : public CardPackFunctions {
protected:
    void SetUp() override {
        // Has to be set before the base SetUp, which starts the back end on the edited content.
        // The records below need the running store and so come after it. The four rows of the
        // table are for rarities 0 to 3 and leave Mythical without a row of its own.
        extraEdits = {{"title/CardPacks.json", "/RepeatedPrizeCurrencyExchange/PlayerCards",
                       R"([{"CN":1,"GM":10},{"CN":2,"GM":20},{"CN":3,"GM":30},{"CN":4,"GM":40}])"}};
        CardPackFunctions::SetUp();
        Json players = Json::array();
        for (int i = 1; i <= 20; ++i) {
            char id[32];
            // Pads the number to two digits, so 1 gives CharacterPlayer01, the form of the
            // catalog's ids.
            std::snprintf(id, sizeof id, "CharacterPlayer%02d", i);
            players.push_back({{"ItemID", id}, {"Level", 4}, {"Cards", 0}, {"Stamina", 5}});
        }
        Seed("Players", {{"Players", players}});
        // These clothes are already owned, so a Cloth prize of one of them is a duplicate as well.
        Seed("Clothes",
             {{"Clothes", Json::array({{{"ItemID", "ClothShirtRed"}}, {{"ItemID", "ClothShortRed"}}})}});
    }
    // The shipped catalog's rarity of a player item: 0 (common) to 4 (mythical).
    static int64_t CardRarity(const std::string& itemId) {
        // Lists the ten players above Common; the lookup answers 0 for any other id. The table
        // repeats the catalog's rarities and has to change along with them.
        static const std::map<std::string, int64_t> rarity = {
            {"CharacterPlayer03", 1}, {"CharacterPlayer06", 1}, {"CharacterPlayer10", 1},
            {"CharacterPlayer14", 1}, {"CharacterPlayer18", 1}, {"CharacterPlayer07", 2},
            {"CharacterPlayer11", 2}, {"CharacterPlayer16", 2}, {"CharacterPlayer13", 3},
            {"CharacterPlayer19", 4}};
        const auto found = rarity.find(itemId);
        return found == rarity.end() ? 0 : found->second;
    }
    // The pack of a deal for the item, bought in the currency.
    Json DealPack(const Json& content, const std::string& itemId, const std::string& currency, int price) {
        // Replaces the player's shop record with a single daily deal whose pack holds exactly the
        // given content. Nothing is left to the draw, so a test can expect exact amounts.
        Seed("Shops",
             {{"DailyDeals",
               {{"Name", "DailyDeals"},
                {"Items",
                 {{{"UID", "deal-1"},
                   {"ItemId", itemId},
                   {"CustomData", {{"CardPack", {{"SubType", "Compound"}, {"Content", content}}}}}}}}}}});
        // The item is really bought, so the currency it was paid in is what later decides whether
        // duplicates pay coins or gems.
        Json argument = CreateArgument(Buy(itemId, currency, price));
        // Naming the shop and the deal makes the pack from the deal's content instead of the pack
        // item's own draw.
        argument["Shop"] = "DailyDeals";
        argument["ItemUID"] = "deal-1";
        return Data(Function("CreateCardPacksFromItemInstances", argument))["Purchases"]["CardPacks"][0];
    }
};

TEST_F(CardPackDuplicates, AreExchangedByTheTitleDataTableOfTheirRarity) {
    // coins and gems are the expected gains from opening the pack. logged tells whether the line
    // about a missing rarity row must appear.
    struct Case {
        const char* name;
        const char* content;
        const char* itemId;
        const char* currency;
        int price;
        int64_t coins;
        int64_t gems;
        bool logged;
    };
    // CharacterPlayer07 is of rarity 2, whose row pays 3 coins or 30 gems. Five cards from a pack
    // paid in coins give 5 times 3, so 15, while from one paid in gems the 30 count once.
    // CharacterPlayer19 is of rarity 4, past the last row, and gets that row's 4 coins. The cloth
    // is paid by the gear table, which the edit in SetUp leaves alone.
    const Case cases[] = {
        {"an epic card of five from a pack paid in coins: five times row 2's coins",
         R"([{"Type":"Player","ItemID":"CharacterPlayer07","Amount":5}])", "CardPack_Basic", "CN", 500, 15, 0,
         false},
        {"the same from a pack paid in gems: row 2's gems once",
         R"([{"Type":"Player","ItemID":"CharacterPlayer07","Amount":5}])", "CardPack_Super", "GM", 40, 0, 30,
         false},
        {"a mythical card with four rows: the last row, logged",
         R"([{"Type":"Player","ItemID":"CharacterPlayer19","Amount":1}])", "CardPack_Basic", "CN", 500, 4, 0,
         true},
        {"an exchange the pack switches off: nothing",
         R"([{"Type":"Player","ItemID":"CharacterPlayer07","Amount":5,"IsCurrencyExchangeDisabled":true}])",
         "CardPack_Basic", "CN", 500, 0, 0, false},
        {"a cloth the player owns: the gear table's common row",
         R"([{"Type":"Cloth","ItemID":"ClothShirtRed","Amount":1}])", "CardPack_Basic", "CN", 500, 30, 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json pack = DealPack(Json::parse(c.content), c.itemId, c.currency, c.price);
        ASSERT_TRUE(pack.is_object());
        // Taken after DealPack has paid for the item, so the price is not part of the difference.
        const auto before = Balances();
        // The log grows over all the cases. Remembering its length limits the search below to the
        // lines this opening wrote.
        const size_t logged = Log().size();
        const Json reply = Data(Function("CardPackRedeem", RedeemArgument(pack)));
        ASSERT_TRUE(reply.is_object());
        EXPECT_EQ(Balances()["CN"] - before.at("CN"), c.coins);
        EXPECT_EQ(Balances()["GM"] - before.at("GM"), c.gems);
        EXPECT_FALSE(reply.contains("UpdatePlayers")) << "no card was added";
        EXPECT_EQ(Log().substr(logged).find("Prize exchange table missing rarity entry for Mythical") !=
                      std::string::npos,
                  c.logged);
    }
}

// A victory pack has no price: its duplicates are paid in coins, each card its rarity's row.
TEST_F(CardPackDuplicates, OfAVictoryPackArePaidInCoins) {
    MakeTestUser(player);
    ASSERT_TRUE(Data(Function("RewardVictoryCardPack", {{"Tier", 3}, {"CycleIndex", 0}})).is_object());
    Json packs = Stored("VictoryPacks");
    // Sets the pack to unlocked in the store, so this test need not start the unlocking or move
    // the clock.
    packs["CardPacks"][0]["State"] = "Unlocked";
    Seed("VictoryPacks", packs);
    const Json& pack = packs["CardPacks"][0];
    // The clothes a new player owns; clothes are common.
    const std::vector<std::string> clothes = {"ClothShirtRed",    "ClothShortRed",     "ClothShoesRed",
                                              "ClothLogoLions",   "ClothBallStandard", "ClothCelebrationJoy",
                                              "ClothDunkSlamdunk"};
    // Works out the expected coins from the stored content: the CN prizes, 30 for each duplicate
    // cloth and the table's row for each player card. An epic prize with Amount 2, for example,
    // adds (2 + 1) times 2, so 6.
    int64_t coins = 0;
    for (const Json& prize : pack["Content"]) {
        const int64_t amount = prize.value("Amount", 1);
        // No video was reported for this pack, so its bonus is not granted and pays nothing.
        if (prize.value("IsBonus", false)) continue;
        if (prize["Type"] == "Currency" && prize["Currency"] == "CN") coins += amount;
        // A cloth outside this list is new to the player and is granted instead of exchanged, so
        // it adds no coins.
        if (prize["Type"] == "Cloth" && std::count(clothes.begin(), clothes.end(), prize["ItemID"]) > 0)
            coins += 30 * amount;
        if (prize["Type"] != "Player") continue;
        // Rows 0 to 3 pay 1 to 4 coins a card; a mythical card takes the last.
        coins += (std::min<int64_t>(CardRarity(prize["ItemID"]), 3) + 1) * amount;
    }
    const int64_t before = Balances()["CN"];
    ASSERT_TRUE(Data(Function("CardPackRedeem", RedeemArgument(pack))).is_object());
    EXPECT_EQ(Balances()["CN"] - before, coins);
}

// Opened early for gems, a victory pack is a paid one: each duplicate player card is its row's gems once, and
// no duplicate pays coins.
TEST_F(CardPackDuplicates, OfAVictoryPackOpenedWithGemsArePaidInGems) {
    MakeTestUser(player);
    ASSERT_TRUE(Data(Function("RewardVictoryCardPack", {{"Tier", 3}, {"CycleIndex", 0}})).is_object());
    // A copy from before the purchase: it still has the full UnlockTime for the price and the
    // drawn content for the expected amounts.
    const Json locked = Stored("VictoryPacks")["CardPacks"][0];
    const Answer bought = Function("CardPackPurchaseVictoryCardPack",
                                   {{"CardUID", locked["UID"]}, {"ExecuteID", "open-early"}});
    const Json pushed = Data(bought).value("UpdateVictoryPack", Json());
    ASSERT_EQ(pushed.value("State", ""), "Unlocked") << bought.body;
    // One gem for each 600 seconds begun, rounded up: 600 seconds cost 1 gem, 601 cost 2, and the
    // 900 of a Basic pack cost (900 + 599) / 600 = 2.
    const int64_t price = (locked["UnlockTime"].get<int64_t>() + 599) / 600;
    EXPECT_EQ(pushed["Context"]["PriceCurrency"], "GM");
    EXPECT_EQ(pushed["Context"]["PriceAmount"], price);
    // The price must be in the store and not just in the reply, because opening the pack takes the
    // currency for its duplicates from there.
    EXPECT_EQ(Stored("VictoryPacks")["CardPacks"][0]["Context"], pushed["Context"]);

    int64_t gems = 0;
    int64_t coins = 0;
    int duplicates = 0;
    for (const Json& prize : locked["Content"]) {
        if (prize.value("IsBonus", false)) continue;
        // Currency prizes are granted as drawn, so they are added apart from what the duplicates
        // pay.
        if (prize["Type"] == "Currency" && prize["Currency"] == "GM") gems += prize.value("Amount", 1);
        if (prize["Type"] == "Currency" && prize["Currency"] == "CN") coins += prize.value("Amount", 1);
        if (prize["Type"] != "Player") continue;
        // The Amount is left out on purpose of the sum below: an epic prize of 3 cards pays 30
        // gems, not 90. In the coin test above, the same prize pays for each of its cards.
        const int64_t rarity = CardRarity(prize["ItemID"]);
        // Rows 0 to 3 pay 10 to 40 gems a duplicate, whatever its cards; a mythical card takes the last.
        gems += (std::min<int64_t>(rarity, 3) + 1) * 10;
        ++duplicates;
    }
    // Without a player card in the pack the sums would match without testing the exchange at all.
    ASSERT_GT(duplicates, 0) << "the seed's pack holds a player card";
    // Taken after the early opening was paid for, so its price does not reduce the gems counted
    // below.
    const auto before = Balances();
    ASSERT_TRUE(Data(Function("CardPackRedeem", RedeemArgument(pushed))).is_object());
    EXPECT_EQ(Balances()["GM"] - before.at("GM"), gems);
    EXPECT_EQ(Balances()["CN"] - before.at("CN"), coins) << "owned clothes pay the gear row's gems: none";
}

}  // namespace
