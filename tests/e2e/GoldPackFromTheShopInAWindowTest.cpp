// A player buys a Gold pack with gems in the shop and opens it, all in a window against the local back end
// with seeded draws and taps through the interface's event system on the engine's clock: the main menu's
// shop button, the pack's price, the confirmation, the spinner, the pack opening with its box, its cards and
// its grid, and the one redeem it sends. The pack holds a cloth the player owns, which turns into gems, and a
// player he does not, who joins his team; the store holds what the screens showed, and so does a fresh
// login.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RecordingTransport.h"
#include "ShopTiles.h"
#include "WindowAgainstBackend.h"
#include "engine/data/Json.h"
#include "engine/net/Net.h"
#include "kit/DatabaseRows.h"
#include "kit/GoldPackWithKnownPrizes.h"
#include "shop/ShopPurchasesManager.h"
#include "shop/screens/PackOpenSequencer.h"
#include "shop/screens/PackOpenVisuals.h"
#include "shop/screens/PopupPackOpen.h"
#include "ui/CountingValue.h"
#include "ui/GameEngineTabLayoutButton.h"

namespace e2e {
namespace {

using courtrover::PackOpenModule;
using courtrover::PackOpenModuleContent;
using courtrover::PackOpenModuleRedeem;
using courtrover::PackOpenModuleResult;
using courtrover::PackOpenModuleShowBox;
using courtrover::PopupPackOpen;
using courtrover::PopupShop;
using engine::Json;
using testkit::GoldPackWithKnownPrizes;

// Under this seed the Gold pack deals one cloth a new player owns and one he does not.
constexpr uint32_t kSeed = 10;
constexpr const char* kOwnedCloth = "ClothDunkSlamdunk";
constexpr const char* kNewCloth = "ClothCelebrationRitual";
constexpr int64_t kGoldPackPrice = 90;
constexpr int64_t kStartCoins = 1000;

class GoldPackFromTheShop : public WindowAgainstBackend {
protected:
    GoldPackFromTheShop() : WindowAgainstBackend({1920, 1080}) {}
    void SetUp() override {
        RemoveDatabase();
        // The hub's league group is drawn from the same seeded source as the pack's prizes: without leagues
        // the hub asks for none, and the seed draws the pack alone.
        courtrover::backend::Json settings = content.Read("title/GameSettings.json");
        settings["DisableLeagues"] = true;
        content.Write("title/GameSettings.json", settings.dump());
        backendDataDirectory = content.DataDirectory();
        backendDrawSeed = kSeed;
        backendDatabasePath = database.string();
        WindowAgainstBackend::SetUp();
        previous = engine::Net::SharedTransport();
        transport = std::make_shared<RecordingTransport>(previous);
        engine::Net::SetTransport(transport);
    }
    void TearDown() override {
        engine::Net::SetTransport(previous);
        WindowAgainstBackend::TearDown();
        server.reset();
        RemoveDatabase();
    }
    void RemoveDatabase() const { testkit::RemoveDatabaseFiles(database.string()); }

    static courtrover::MenuManager& Menus() { return *courtrover::MenuManager::Current(); }
    static PopupPackOpen* Popup() { return Menus().PopupPackOpen.Get(); }
    static const PackOpenModule* Step() { return Popup()->packOpenSequencer->activeModule; }
    template <class Kind>
    static bool At() {
        return dynamic_cast<const Kind*>(Step()) != nullptr;
    }
    // A tap on the pack-opening screen away from its cards.
    void TapScreen() {
        ASSERT_TRUE(engine::EventSystem::ClickAt({150, static_cast<float>(window.height) / 2}));
        Frames(1);
    }

    // The store's balance of the currency; -1 when it holds none.
    int64_t StoredBalance(const std::string& currency) const {
        for (const auto& row : testkit::DatabaseRows(
                 database.string(), "SELECT currency, amount FROM balances WHERE player_id = ?1", PlayerID(),
                 2))
            if (row[0] == currency) return std::stoll(row[1]);
        return -1;
    }
    // The entries of a read-only list ("Players", "Clothes") for the item.
    std::vector<Json> StoredEntries(const std::string& key, const std::string& list,
                                    const std::string& itemId) {
        std::vector<Json> found;
        const Json record = ReadOnly(key);
        if (!record.is_object() || !record.contains(list)) return found;
        for (const Json& entry : record[list])
            if (entry.value("ItemID", std::string()) == itemId) found.push_back(entry);
        return found;
    }
    // A balance as a panel writes it, its thousands grouped: 1,325.
    static std::string Grouped(int64_t amount) {
        std::string digits = std::to_string(amount);
        for (auto at = static_cast<int64_t>(digits.size()) - 3; at > 0; at -= 3)
            digits.insert(static_cast<size_t>(at), ",");
        return digits;
    }

    GoldPackWithKnownPrizes content;
    const std::filesystem::path database = std::filesystem::temp_directory_path() /
                                           ("courtrover-gold-pack-" + std::to_string(::getpid()) + ".db");
    std::shared_ptr<engine::HttpTransport> previous;
    std::shared_ptr<RecordingTransport> transport;
};

TEST_F(GoldPackFromTheShop, BoughtWithGemsOpenedCardByCardAndStoredAsShown) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    ASSERT_EQ(StoredEntries("Clothes", "Clothes", kOwnedCloth).size(), 1u) << "the start data owns the cloth";
    ASSERT_TRUE(StoredEntries("Players", "Players", GoldPackWithKnownPrizes::kLegendaryPlayer).empty());
    ASSERT_TRUE(StoredEntries("Clothes", "Clothes", kNewCloth).empty());

    // The shop, its packs, the Gold pack's price in gems.
    ASSERT_TRUE(Tap(Menus().MenuMain->buttonShop->Owner()));
    PopupShop* shop = Menus().PopupShop.Get();
    ASSERT_TRUE(FramesUntil([&] { return Opened(shop); }));
    ASSERT_TRUE(Tap(shop->TabOf(PopupShop::Tab::CardPacks)->Owner()));
    Frames(40);
    courtrover::PanelShopCardPack* gold = PackTile(*shop, "CardPack_Gold");
    ASSERT_TRUE(gold);
    Keep("gold-pack-shop");
    EXPECT_TRUE(Shows("GOLD PACK", gold->Owner()));
    EXPECT_TRUE(Shows(std::to_string(kGoldPackPrice), gold->buttonPurchase->Owner()));
    EXPECT_TRUE(Shows("500", shop->panelCurrencyGM->Owner()));

    // It asks before it spends the gems.
    ASSERT_TRUE(Tap(gold->buttonPurchase->Owner()));
    courtrover::Dialog* const dialog = OpenedDialog();
    ASSERT_NE(dialog, nullptr);
    Frames(10);
    Keep("gold-pack-confirm");
    EXPECT_TRUE(Drawn("YOU ARE GOING TO BUY THIS PACK"));
    ASSERT_TRUE(dialog->labelButtonLeft);
    EXPECT_TRUE(Shows("CONFIRM", dialog->labelButtonLeft->Owner()));
    transport->Clear();

    // The spinner shows while the purchase runs, then the pack opens from its box.
    ASSERT_TRUE(Tap(dialog->labelButtonLeft->Owner()));
    bool processing = false;
    ASSERT_TRUE(FramesUntil([&] {
        if (Drawn("PROCESSING") && Drawn("...") && !processing) {
            processing = true;
            Keep("gold-pack-processing");
        }
        return Opened(Popup()) && At<PackOpenModuleShowBox>();
    }));
    EXPECT_TRUE(processing) << "the purchase showed no spinner";
    const std::shared_ptr<courtrover::CardPack> pack = Popup()->cardPack;
    ASSERT_TRUE(pack);
    ASSERT_EQ(pack->SubType, "Gold");
    const int64_t gemsBeforeExchange = courtrover::PlayerAccount::Instance()->GetVirtualCurrencyBalance("GM");
    EXPECT_EQ(gemsBeforeExchange, GoldPackWithKnownPrizes::kStartGems - kGoldPackPrice);

    // The pack's prizes: coins, the two clothes, the Legendary player; the seed pins which clothes.
    int64_t coins = 0;
    std::vector<std::string> items;
    for (const courtrover::CardPackContent& prize : pack->Content) {
        if (prize.Type == "Currency" && prize.Currency == "CN") coins += prize.Amount;
        if (!prize.ItemID.empty()) items.push_back(prize.ItemID);
    }
    ASSERT_GT(coins, 0);
    ASSERT_EQ(items,
              (std::vector<std::string>{kOwnedCloth, kNewCloth, GoldPackWithKnownPrizes::kLegendaryPlayer}))
        << "the seed's draw moved: pick the clothes again";

    // A tap before the box may open is remembered; the box opens once it may.
    Frames(2);
    Keep("gold-pack-box");
    EXPECT_TRUE(Shows("TAP TO OPEN", Popup()->packOpenCardPackHolder->Owner()));
    ASSERT_LT(Step()->timeInModule, PackOpenModuleShowBox::kClickDelay);
    TapScreen();
    EXPECT_TRUE(At<PackOpenModuleShowBox>()) << "the box opened before it may";
    ASSERT_TRUE(FramesUntil([&] { return At<PackOpenModuleContent>(); }, 5));

    std::vector<std::string> descriptions;
    std::vector<int32_t> gemsShown;
    int cards = 0;
    while (At<PackOpenModuleContent>()) {
        const PackOpenModule* card = Step();
        const courtrover::CardPackContent& prize = static_cast<const PackOpenModuleContent*>(card)->content;
        ++cards;
        if (prize.ItemID == kOwnedCloth) {
            // The duplicate shows as the cloth, then turns into gems after 0.75 s and they count up.
            const courtrover::PackOpenCardEmitter* emitter = Popup()->activeCardEmitter.Get();
            ASSERT_TRUE(emitter && emitter->NeedsExchange());
            EXPECT_EQ(emitter->GetExchangedPrize().CurrencyType,
                      courtrover::CardPackContentExchange::Currency::GM);
            EXPECT_EQ(emitter->GetExchangedPrize().Amount, GoldPackWithKnownPrizes::kGemsForACommonCloth);
            descriptions.push_back(Popup()->labelDescription->GetText());
            float exchangedAt = -1;
            ASSERT_TRUE(FramesUntil([&] {
                const auto* shown = Popup()->activeCardEmitter.Get();
                if (Popup()->labelDescription->GetText() == "YOU ALREADY OWN THIS ITEM!" && exchangedAt < 0)
                    exchangedAt = shown->timeActive;
                gemsShown.push_back(Popup()->panelCurrencyGM->ShownValue());
                return exchangedAt >= 0 &&
                       Popup()->panelCurrencyGM->ShownValue() ==
                           gemsBeforeExchange + GoldPackWithKnownPrizes::kGemsForACommonCloth;
            }));
            EXPECT_GT(exchangedAt, courtrover::PopupPackOpen::kExchangeDelay);
            EXPECT_LE(exchangedAt,
                      courtrover::PopupPackOpen::kExchangeDelay + 2 * testkit::EngineHarness::kFrame);
            EXPECT_FALSE(Popup()->activeCardEmitter->NeedsExchange());
            Frames(20);
            Keep("gold-pack-duplicate-cloth");
            EXPECT_TRUE(Shows("YOU ALREADY OWN THIS ITEM!", Popup()->labelDescription->Owner()));
            EXPECT_TRUE(
                Shows(std::to_string(gemsBeforeExchange + GoldPackWithKnownPrizes::kGemsForACommonCloth),
                      Popup()->panelCurrencyGM->Owner()));
        } else {
            Frames(50);
            descriptions.push_back(Popup()->labelDescription->GetText());
            Keep("gold-pack-card-" + std::to_string(cards));
            EXPECT_TRUE(Shows(descriptions.back(), Popup()->labelDescription->Owner()))
                << descriptions.back();
        }
        TapScreen();
        ASSERT_TRUE(FramesUntil([&] { return Step() != card; }, 5));
    }
    EXPECT_EQ(cards, static_cast<int>(pack->Content.size()));
    ASSERT_EQ(descriptions.size(), 4u);
    EXPECT_EQ(descriptions, (std::vector<std::string>{"COINS!", "COMMON DUNK!", "COMMON CELEBRATION!",
                                                      "LEGENDARY PLAYER!"}))
        << "the owned dunk names its kind before its exchange";
    // The gems counted up one by one, never down.
    EXPECT_TRUE(std::is_sorted(gemsShown.begin(), gemsShown.end()));
    EXPECT_EQ(gemsShown.front(), gemsBeforeExchange);
    EXPECT_NE(std::find(gemsShown.begin(), gemsShown.end(), gemsBeforeExchange + 2), gemsShown.end())
        << "the gems jumped rather than counted";

    // The grid holds every card; the pack has no bonus, so the redeem waits for a tap after the reply.
    ASSERT_TRUE(FramesUntil([&] {
        const auto* redeem = dynamic_cast<const PackOpenModuleRedeem*>(Step());
        return redeem && redeem->redeemFinished;
    }));
    Frames(40);
    Keep("gold-pack-grid");
    EXPECT_TRUE(Popup()->resultPanel->Owner().ActiveInHierarchy());
    EXPECT_EQ(Popup()->resultPanel->GetItemCount(), cards);
    EXPECT_TRUE(Opened(Popup())) << "the screen waits for a tap";
    TapScreen();
    ASSERT_TRUE(FramesUntil([&] { return !Opened(Popup()); }));

    // One redeem, its keys in order.
    ASSERT_EQ(transport->Count("CardPackRedeem"), 1u);
    const Json redeem = Json::parse(transport->LastBody("CardPackRedeem"))["FunctionArgument"];
    // The redeem's own keys come first, then those every call carries.
    std::vector<std::string> keys;
    for (const auto& [key, value] : redeem.items())
        if (keys.size() < 9) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"CardUID", "Type", "SubType", "ItemInstanceID", "Bonus",
                                              "RepeatedItemIDs", "UnavailableContentIndexes", "CountPackOpen",
                                              "LastRedeemTimesAverage"}));
    EXPECT_EQ(redeem["CardUID"], pack->UID);
    EXPECT_EQ(redeem["SubType"], "Gold");
    EXPECT_EQ(redeem["Bonus"], false);
    EXPECT_EQ(redeem["RepeatedItemIDs"], Json::parse(std::string("[\"") + kOwnedCloth + "\"]"));

    // The store: gems less the price plus the exchange, coins plus the pack's, the new player with his card,
    // the new cloth, the owned cloth once, nothing left to open.
    const int64_t gems =
        GoldPackWithKnownPrizes::kStartGems - kGoldPackPrice + GoldPackWithKnownPrizes::kGemsForACommonCloth;
    EXPECT_EQ(StoredBalance("GM"), gems);
    EXPECT_EQ(StoredBalance("CN"), kStartCoins + coins);
    const auto player = StoredEntries("Players", "Players", GoldPackWithKnownPrizes::kLegendaryPlayer);
    ASSERT_EQ(player.size(), 1u);
    EXPECT_EQ(player.front().value("Cards", 0), 1);
    EXPECT_EQ(StoredEntries("Clothes", "Clothes", kOwnedCloth).size(), 1u)
        << "the owned cloth is not doubled";
    EXPECT_EQ(StoredEntries("Clothes", "Clothes", kNewCloth).size(), 1u);
    EXPECT_EQ(ReadOnly("Purchases").value("CardPacks", Json::array()).size(), 0u);

    // The shop shows the store's balances.
    ASSERT_TRUE(FramesUntil([&] { return Opened(shop); }));
    Frames(60);
    Keep("gold-pack-shop-after");
    EXPECT_TRUE(Shows(Grouped(gems), shop->panelCurrencyGM->Owner()));
    EXPECT_TRUE(Shows(Grouped(kStartCoins + coins), shop->panelCurrencyCN->Owner()));

    // Its close button closes it.
    const engine::Transform* close = shop->GetTransform().Find("Frame/ButtonClose");
    ASSERT_TRUE(close);
    ASSERT_TRUE(Tap(close->Owner()));
    ASSERT_TRUE(FramesUntil([&] { return !Opened(shop) && Opened(Menus().MenuMain.Get()); }));

    // A fresh login reads the same and has no pack to open.
    transport->Clear();
    ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
    Frames(60);
    Keep("gold-pack-fresh-login");
    const courtrover::PlayerAccount& account = *courtrover::PlayerAccount::Instance();
    EXPECT_EQ(account.GetVirtualCurrencyBalance("GM"), gems);
    EXPECT_EQ(account.GetVirtualCurrencyBalance("CN"), kStartCoins + coins);
    EXPECT_FALSE(courtrover::ShopPurchasesManager::Instance()->HasCardPacks());
    EXPECT_FALSE(Opened(Popup())) << "a pack opens after the login";
    EXPECT_EQ(transport->Count("CreateCardPacksFromItemInstances"), 0u);
}

}  // namespace
}  // namespace e2e
