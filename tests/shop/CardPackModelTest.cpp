// What the game asks of a card pack: its counts, its analytics name, whether it opens from a box, which of
// its prizes this client can show, and what a duplicate prize is exchanged for.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/ItemDefinition.h"
#include "account/Items.h"
#include "kit/LogCapture.h"
#include "shop/CardPack.h"
#include "shop/CardPackHooks.h"
#include "shop/HoopPack.h"
#include "shop/PacksFixture.h"

namespace {

using courtrover::CardPack;
using courtrover::CardPackContent;
using courtrover::CardPackContentExchange;
using courtrover::CardPackContext;
using courtrover::CardPackHooks;
using courtrover::Rarity;

// Builds the contents used across these tests. The bonus flag is set after construction because
// the constructor is called with type, item id and amount alone. Currency, another field, stays
// unset here, and the availability test fills it in by hand.
CardPackContent Prize(const std::string& type, const std::string& itemID, int32_t amount = 1,
                      bool bonus = false) {
    CardPackContent content(type, itemID, amount);
    content.IsBonus = bonus;
    return content;
}

// Adds nothing to the shared fixture. TEST_F takes the suite name from the class, so the empty
// subclass gives these tests a suite of their own.
class CardPackModel : public packstest::PacksFixture {};

TEST_F(CardPackModel, CountsCardsWithAndWithoutTheBonus) {
    struct Case {
        std::vector<CardPackContent> contents;
        // The rows fill these by position. In the first row P1 twice and P2 once make 3 cards, and
        // the bonus P3 makes 4; by entry that is 2 different cards, or 3 with the bonus.
        int32_t cards, cardsWithBonus, different, differentWithBonus;
    };
    // In the last row the two counts reach 3 by different routes. The cards are the amount of C1
    // alone, so the 500 of currency add nothing, while the different cards match the number of
    // entries, currency and inner pack included.
    for (const Case& one : {
             // The bonus is the last card: it counts only when asked, in both counts.
             Case{{Prize("Player", "P1", 2), Prize("Player", "P2"), Prize("Player", "P3", 1, true)},
                  3,
                  4,
                  2,
                  3},
             // A bonus that is not last is left out of the cards but still a different card.
             Case{{Prize("Player", "P1", 1, true), Prize("Avatar", "A1", 2)}, 2, 3, 2, 2},
             // Currencies and inner packs are no cards.
             Case{{Prize("Currency", "", 500), Prize("Cloth", "C1", 3), Prize("CardPack", "")}, 3, 3, 3, 3},
         }) {
        const CardPack pack(one.contents);
        EXPECT_EQ(pack.CountCards(false), one.cards);
        EXPECT_EQ(pack.CountCards(true), one.cardsWithBonus);
        EXPECT_EQ(pack.CountDifferentCards(false), one.different);
        EXPECT_EQ(pack.CountDifferentCards(true), one.differentWithBonus);
    }
}

TEST_F(CardPackModel, AnalyticsNameTheTierOrTheHoopTypeAndRank) {
    CardPack gold;
    // The name is the subtype in lower case, an underscore and the tier. Tier 0 gives no name at
    // all rather than "gold_0", so callers have to handle an empty optional.
    gold.SubType = "Gold";
    gold.Tier = 3;
    EXPECT_EQ(gold.ToString(), "gold_3");
    gold.Tier = 0;
    EXPECT_EQ(gold.ToString(), std::nullopt);

    // Through the base, as every list of packs holds them.
    auto dunk = std::make_shared<courtrover::HoopPack>();
    dunk->SubType = "Hoop";
    dunk->HoopType = courtrover::HoopType::Dunk;
    dunk->PlayerRank = 12;
    // The call goes through a base pointer to check that ToString dispatches to the hoop pack. The
    // base rule would start from SubType, "Hoop", whereas the expected "dunk_12" is made of
    // HoopType and PlayerRank.
    const std::shared_ptr<CardPack> asPack = dunk;
    EXPECT_EQ(asPack->ToString(), "dunk_12");
    // asPack shares the object with dunk, so the change is seen through both pointers. The value 7
    // has no name to print, and the answer is an empty optional instead of a made-up name.
    dunk->HoopType = static_cast<courtrover::HoopType>(7);
    EXPECT_EQ(asPack->ToString(), std::nullopt);
}

TEST_F(CardPackModel, OnlyASeveralPrizePackOfABoxFamilyOpens) {
    struct Case {
        std::string subType;
        size_t prizes;
        bool openable;
    };
    for (const Case& one :
         {Case{"Basic", 3, true}, Case{"Basic", 1, false}, Case{"Compound", 3, false}, Case{"", 3, false}}) {
        // The parentheses choose the vector constructor that repeats one value, so a pack of 3
        // holds P1 three times. The rule therefore counts entries, not distinct prizes: three
        // equal ones still open.
        CardPack pack(std::vector<CardPackContent>(one.prizes, Prize("Player", "P1")));
        pack.SubType = one.subType;
        EXPECT_EQ(pack.IsOpenablePack(), one.openable) << one.subType << " with " << one.prizes;
    }
}

TEST_F(CardPackModel, APrizeIsAvailableOnlyWhenThisClientKnowsWhatItShows) {
    // A player prize is looked up by its id among the registered items, so Player07 has to be
    // added before the table runs. Player99 is never added and stands for a card this client does
    // not know.
    auto player = std::make_shared<courtrover::ItemDefinition>();
    player->itemID = "Player07";
    courtrover::Items::Instance()->AddItem(player);
    bool seasonPlayed = false;
    // The hook captures the flag by reference, so setting seasonPlayed later in the test changes
    // its answer without installing it again.
    CardPackHooks::Current().seasonPlaying = [&] { return seasonPlayed; };
    CardPackHooks::Current().avatarKnown = [](const std::string& id) { return id == "Avatar01"; };

    struct Case {
        CardPackContent content;
        // available is the answer to IsAvailable(false), inDisplayMode the answer to
        // IsAvailable(true). The inner pack is the one row where they differ: it is available, but
        // not in display mode.
        bool available, inDisplayMode;
    };
    for (const Case& one : {
             Case{Prize("Currency", "", 100), false, false},
             Case{Prize("Player", "Player07"), true, true},
             Case{Prize("Player", "Player99"), false, false},
             Case{Prize("Player", ""), false, false},
             Case{Prize("Avatar", "Avatar01"), true, true},
             Case{Prize("Avatar", "Avatar02"), false, false},
             Case{Prize("CardPack", ""), true, false},
             Case{Prize("Tier", "Stadium3"), false, false},
         }) {
        SCOPED_TRACE(one.content.Type + " " + one.content.ItemID);
        EXPECT_EQ(one.content.IsAvailable(false), one.available);
        EXPECT_EQ(one.content.IsAvailable(true), one.inDisplayMode);
    }
    // The table's currency row has no currency code and is refused in both modes. The same 100
    // with the code "CN" passes, so the code decides and not the empty item id.
    CardPackContent coins = Prize("Currency", "", 100);
    coins.Currency = "CN";
    EXPECT_TRUE(coins.IsAvailable(true));
    coins.Currency = "XX";
    EXPECT_FALSE(coins.IsAvailable(true)) << "no configuration for the currency";

    const CardPackContent pass = Prize("Season", "S1");
    EXPECT_FALSE(pass.IsAvailable(false));
    // The same const prize is asked again and now answers true. Availability is worked out anew on
    // a call, unlike the rarity, which a prize keeps once resolved.
    seasonPlayed = true;
    EXPECT_TRUE(pass.IsAvailable(false));

    // A pack is shown when one of its prizes is.
    EXPECT_FALSE(CardPack(std::vector{Prize("Player", "Player99"), Prize("Player", "")}).HasAvailableItems());
    EXPECT_TRUE(
        CardPack(std::vector{Prize("Player", "Player99"), Prize("Player", "Player07")}).HasAvailableItems());
}

TEST_F(CardPackModel, APrizesRarityIsAskedOnceAndIsCommonWithoutAnItem) {
    // Counts calls of the rarity hook. The expected totals below depend on the order of the
    // questions, so a new one placed between them shifts the numbers.
    int asked = 0;
    CardPackHooks::Current().itemRarity = [&](const std::string& type, const std::string& itemID) {
        ++asked;
        return type == "Player" && itemID == "P1" ? std::optional(Rarity::Legendary) : std::nullopt;
    };
    const CardPackContent legend = Prize("Player", "P1");
    EXPECT_EQ(legend.Rarity(), Rarity::Legendary);
    EXPECT_EQ(legend.Rarity(), Rarity::Legendary);
    EXPECT_EQ(asked, 1) << "the resolved rarity is kept";
    // This is a new object with nothing kept, so the hook is asked a second time. Its empty answer
    // for C9 turns into Common.
    EXPECT_EQ(Prize("Cloth", "C9").Rarity(), Rarity::Common) << "a missing link";
    EXPECT_EQ(Prize("Currency", "").Rarity(), Rarity::Common);
    EXPECT_EQ(asked, 2) << "a currency has no item to ask for";
}

// Duplicate exchange over a player-card table of four rows (Common to Legendary).
class DuplicateExchange : public packstest::PacksFixture {
protected:
    // The base SetUp runs first because the lines after it use the account and its title data and
    // replace hooks.
    void SetUp() override {
        PacksFixture::SetUp();
        courtrover::PlayerAccountTitleDataCardPacks cardPacks;
        // table refers into the local cardPacks, so the rows must be filled before cardPacks is
        // assigned to the title data. A row added through table afterwards would not reach the
        // account.
        auto& table = cardPacks.RepeatedPrizeCurrencyExchange.emplace();
        // A row holds the coins for one card, then the gems for the whole prize. Epic takes the
        // third row: 30 coins a card or 3 gems. The avatar table is left empty for the last test.
        table.PlayerCards = {{10, 1}, {20, 2}, {30, 3}, {40, 4}};
        account->titleData->CardPacks = cardPacks;
        CardPackHooks::Current().itemRarity = [](const std::string&, const std::string& itemID) {
            return itemID == "Epic" ? std::optional(Rarity::Epic) : std::optional(Rarity::Mythical);
        };
        // The hook reads gemPerk through this when it is called, so a test can switch the perk on
        // after SetUp.
        CardPackHooks::Current().perkActive = [this](const std::string& perk) {
            return gemPerk && perk == "DuplicatesToGemsExchange";
        };
    }

    // An empty optional leaves the pack without a context, which is a case of its own: the perk
    // then has no effect.
    static CardPack PaidWith(const std::optional<std::string>& currency) {
        CardPack pack;
        if (currency) pack.Context.emplace().PriceCurrency = *currency;
        return pack;
    }

    bool gemPerk = false;
};

TEST_F(DuplicateExchange, CoinsPerCardOrGemsOnceByWhatPaidForThePack) {
    using Currency = CardPackContentExchange::Currency;
    struct Case {
        std::optional<std::string> paidWith;
        bool perk;
        std::string item;
        Currency currency;
        int32_t amount;
    };
    // The prize is five copies of one card. Coins multiply, 5 * 30 = 150 for Epic, while gems are
    // paid once, 3 whatever the number of copies.
    for (const Case& one : {
             Case{"CN", false, "Epic", Currency::CN, 5 * 30},
             Case{"GM", false, "Epic", Currency::GM, 3},
             Case{"RM", false, "Epic", Currency::GM, 3},
             Case{"CN", true, "Epic", Currency::GM, 3},
             // Without a context even the perk pays coins.
             Case{std::nullopt, true, "Epic", Currency::CN, 5 * 30},
             // No row for Mythical: the last row.
             Case{"CN", false, "Mythical", Currency::CN, 5 * 40},
         }) {
        SCOPED_TRACE(one.paidWith.value_or("no context") + (one.perk ? " with the perk " : " ") + one.item);
        gemPerk = one.perk;
        // A fresh capture for each row keeps the Mythical error from being counted against another
        // row.
        testkit::LogCapture log;
        const auto exchange = PaidWith(one.paidWith).GetContentExchange(Prize("Player", one.item, 5));
        ASSERT_TRUE(exchange);
        EXPECT_EQ(exchange->CurrencyType, one.currency);
        EXPECT_EQ(exchange->Amount, one.amount);
        // Comparing the two flags checks both directions: the error is logged for Mythical, and is
        // absent for the rows that find their rarity in the table.
        EXPECT_EQ(
            log.Contains(engine::LogLevel::Error, "Prize exchange table missing rarity entry for Mythical"),
            one.item == "Mythical");
    }
}

TEST_F(DuplicateExchange, NothingForOtherPrizesAnEmptyTableOrNoTitleData) {
    const CardPack pack = PaidWith("CN");
    EXPECT_FALSE(pack.GetContentExchange(Prize("Currency", "", 100)));
    EXPECT_FALSE(pack.GetContentExchange(Prize("Formation", "F1")));
    {
        testkit::LogCapture log;
        // With no rows there is no last row to fall back on, so the error is logged as for
        // Mythical but nothing is paid.
        EXPECT_FALSE(pack.GetContentExchange(Prize("Avatar", "Epic"))) << "the avatar table has no row";
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error, "Prize exchange table missing rarity entry for Epic"));
    }
    // The pack is the one used above, and a player prize would have earned it 30 coins. Nothing is
    // paid once the record is gone, so the table is read at the time of the call and not kept in
    // the pack.
    account->titleData->CardPacks.reset();
    EXPECT_FALSE(pack.GetContentExchange(Prize("Player", "Epic")));
}

}  // namespace
