// The starter offer bought through its popup against the local back end: the back end charges its own price
// once, keeps the item taken, and refuses a price the game's copy was forged to and an offer bought
// already, each changing nothing; the page leaves once both its offers are taken.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "GameAgainstBackend.h"
#include "ReceivedCalls.h"
#include "collection/PromotionManager.h"
#include "collection/screens/PopupPromotion.h"
#include "engine/data/Json.h"
#include "engine/ui/Text.h"
#include "kit/BackendContentFolder.h"
#include "kit/DatabaseRows.h"

namespace e2e {
namespace {

namespace backend = courtrover::backend;
using engine::Json;

constexpr const char* kStore = "PromoStarter";
constexpr const char* kGold = "promo-starter-gold";    // 60 GM
constexpr const char* kSuper = "promo-starter-super";  // 1500 CN

class PromotionPurchaseRoad : public GameAgainstBackend {
protected:
    // The pack opening is clicked through.
    PromotionPurchaseRoad() : GameAgainstBackend(1, {"AutoPlay"}) {}

    void SetUp() override {
        // A new player's 50 GM and 1000 CN pay for neither offer of the page: the back end starts him with
        // more of both.
        backend::Json currencies = content.Read("currencies.json");
        for (backend::Json& currency : currencies["Currencies"]) {
            if (currency["Code"] == "GM") currency["StartAmount"] = 200;
            if (currency["Code"] == "CN") currency["StartAmount"] = 2000;
        }
        content.Write("currencies.json", currencies.dump());
        // The page's two offers only, so that taking both buys the promotion out.
        backend::Json promotions = content.Read("promotions.json");
        backend::Json& items = promotions["Promotions"][0]["Items"];
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [](const backend::Json& item) {
                                       return item["UID"] != kGold && item["UID"] != kSuper;
                                   }),
                    items.end());
        content.Write("promotions.json", promotions.dump());
        backend::Json store = content.Read("stores/PromoStarter.json");
        backend::Json& stocked = store["Store"];
        stocked.erase(std::remove_if(stocked.begin(), stocked.end(),
                                     [](const backend::Json& item) {
                                         return item["ItemId"] != "Promo_StarterGold" &&
                                                item["ItemId"] != "Promo_StarterSuper";
                                     }),
                      stocked.end());
        content.Write("stores/PromoStarter.json", store.dump());
        backend::Json settings = content.Read("title/GameSettings.json");
        settings["SendPromotionEvents"] = true;
        content.Write("title/GameSettings.json", settings.dump());
        backendDataDirectory = content.DataDirectory();
        testkit::RemoveDatabaseFiles(database.string());
        backendDatabasePath = database.string();

        ASSERT_NO_FATAL_FAILURE(GameAgainstBackend::SetUp());
        calls.Record(server->Functions(), {"ShopPurchase", "PromotionEvent"});
        // The back end's answers to the purchases (a refusal answers no data).
        const auto purchase = server->Functions().Find("ShopPurchase")->handler;
        server->Functions().Register(
            "ShopPurchase", [purchase, charged = charged](backend::FunctionCall& call) {
                backend::FunctionReply reply = purchase(call);
                const std::lock_guard lock(charged->mutex);
                charged->balances.push_back(reply.data && !reply.error ? *reply.data : Json());
                return reply;
            });
        ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
        ASSERT_NO_FATAL_FAILURE(CompleteTutorial());
        ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
        popup = courtrover::MenuManager::Current()->PopupPromotion.Get();
        ASSERT_TRUE(FramesUntil([&] { return Opened(popup) && popup->markAsPopedUpInProgress == 0; }, 60))
            << "a new player's starter offer pops up on the hub";
    }
    void TearDown() override {
        GameAgainstBackend::TearDown();
        server.reset();
        testkit::RemoveDatabaseFiles(database.string());
    }

    int64_t StoredBalance(const std::string& currency) const {
        const auto rows = testkit::DatabaseRows(
            database.string(),
            "SELECT amount FROM balances WHERE player_id = ?1 AND currency = '" + currency + "'", PlayerID(),
            1);
        return rows.empty() ? -1 : std::stoll(rows[0][0]);
    }
    Json StoredRedeemed() {
        const Json record = ReadOnly("Promotions");
        return record.contains("PromotionsActive") && !record["PromotionsActive"].empty()
                   ? record["PromotionsActive"][0].value("RedeemedItems", Json::array())
                   : Json();
    }
    courtrover::Promotion* Held() const {
        return courtrover::PromotionManager::Instance()->GetPromotionWithStore(kStore);
    }
    // The offer of the popup's page that sells the item.
    courtrover::PromotionItem* Offer(const std::string& uid) const {
        if (!popup || popup->pages.empty() || !popup->pages[0]->_promotionTemplate) return nullptr;
        for (const auto& item : popup->pages[0]->_promotionTemplate->_items)
            if (item && item->_shopItem && item->_shopItem->UID == uid) return item.Get();
        return nullptr;
    }
    // The back end's answer to the last purchase; null for a refusal.
    Json LastCharged() const {
        const std::lock_guard lock(charged->mutex);
        return charged->balances.empty() ? Json() : charged->balances.back();
    }
    // What the back end says the last purchase's item cost.
    std::pair<std::string, int64_t> Charge() const {
        const Json answer = LastCharged();
        if (!answer.is_object() || !answer.contains("Items") || answer["Items"].size() != 1) return {};
        return {answer["Items"][0].value("UnitCurrency", ""), answer["Items"][0].value("UnitPrice", -1)};
    }
    void PressOffer(const std::string& uid) {
        ASSERT_TRUE(FramesUntil([&] { return Opened(popup) && !popup->spinnerCanvas; }, 30))
            << "the popup takes presses again";
        courtrover::PromotionItem* offer = Offer(uid);
        ASSERT_TRUE(offer && offer->_buttonPurchase) << "no offer of " << uid << " on the page";
        Press(offer->_buttonPurchase->button);
    }
    // Frames until the back end answered the purchases sent and the popup's reports ended.
    void UntilAnswered(size_t purchases) {
        ASSERT_TRUE(FramesUntil([&] { return calls.Count("ShopPurchase") == purchases; }));
        harness.StepFrames(30);
    }

    testkit::BackendContentFolder content;
    const std::filesystem::path database =
        std::filesystem::temp_directory_path() /
        ("courtrover-promotion-purchase-" + std::to_string(::getpid()) + ".db");
    ReceivedCalls calls;
    struct Charged {
        std::mutex mutex;
        std::vector<Json> balances;
    };
    std::shared_ptr<Charged> charged = std::make_shared<Charged>();
    courtrover::PopupPromotion* popup = nullptr;
};

TEST_F(PromotionPurchaseRoad, TheBackEndsPriceIsChargedOnceAForgedPriceOrARepeatChangesNothing) {
    ASSERT_EQ(StoredBalance("GM"), 200);
    ASSERT_NE(Offer(kGold), nullptr);

    // Bought for gems: the back end's 60 taken once, the item kept taken, the purchase reported once its
    // pack was opened.
    ASSERT_NO_FATAL_FAILURE(PressOffer(kGold));
    ASSERT_TRUE(FramesUntil([&] { return StoredRedeemed() == Json::array({kGold}); }, 60));
    EXPECT_EQ(calls.Last("ShopPurchase").value("UID", ""), kGold);
    EXPECT_EQ(Charge(), (std::pair<std::string, int64_t>{"GM", 60})) << LastCharged().dump();
    ASSERT_TRUE(FramesUntil(
        [&] {
            const auto events = calls.Of("PromotionEvent");
            return std::any_of(events.begin(), events.end(), [](const Json& event) {
                return event.value("Action", "") == "Purchased" && event.value("ShopItemUID", "") == kGold;
            });
        },
        60))
        << "the purchase is recorded as the promotion's event";
    ASSERT_TRUE(FramesUntil([&] { return Opened(popup) && Held() && Held()->IsRedeemed(kGold); }, 60));
    EXPECT_EQ(popup->pages.size(), 1u) << "the other offer keeps the page";
    // What the pack opened may have added: the balances from here on.
    const int64_t gems = StoredBalance("GM");
    const int64_t coins = StoredBalance("CN");

    // Pressed again, the taken offer sends nothing.
    ASSERT_TRUE(Offer(kGold)->_buttonPurchase->labelPrice);
    EXPECT_EQ(Offer(kGold)->_buttonPurchase->labelPrice->GetText(), "YOURS");
    Press(Offer(kGold)->_buttonPurchase->button);
    harness.StepFrames(30);
    EXPECT_EQ(calls.Count("ShopPurchase"), 1u);

    // The game's copy forgets it was bought: the back end refuses the repeat and charges nothing.
    auto& redeemed = Held()->RedeemedItems;
    redeemed.erase(std::remove(redeemed.begin(), redeemed.end(), kGold), redeemed.end());
    popup->pages[0]->UpdatePromotion();
    ASSERT_NO_FATAL_FAILURE(PressOffer(kGold));
    ASSERT_NO_FATAL_FAILURE(UntilAnswered(2));
    EXPECT_TRUE(LastCharged().is_null()) << LastCharged().dump();
    EXPECT_EQ(StoredBalance("GM"), gems);
    EXPECT_EQ(StoredRedeemed(), Json::array({kGold}));

    // The game's copy of the coins' price forged down to 1: refused, nothing charged or taken.
    ASSERT_TRUE(FramesUntil([&] { return Opened(popup) && Offer(kSuper); }, 30));
    courtrover::ShopItem& offer = *Offer(kSuper)->_shopItem;
    ASSERT_TRUE(offer.price && offer.price->purchasePrice == 1500);
    offer.price->purchasePrice = 1;
    ASSERT_NO_FATAL_FAILURE(PressOffer(kSuper));
    ASSERT_NO_FATAL_FAILURE(UntilAnswered(3));
    EXPECT_EQ(calls.Last("ShopPurchase")["Price"].value("purchasePrice", -1), 1)
        << "the forged price was sent";
    EXPECT_TRUE(LastCharged().is_null()) << LastCharged().dump();
    EXPECT_EQ(StoredBalance("CN"), coins);
    EXPECT_EQ(StoredRedeemed(), Json::array({kGold}));

    // At its price the last offer is bought: the page leaves, and with it the popup.
    offer.price->purchasePrice = 1500;
    ASSERT_NO_FATAL_FAILURE(PressOffer(kSuper));
    ASSERT_TRUE(FramesUntil([&] { return StoredRedeemed().size() == 2; }, 60));
    EXPECT_EQ(Charge(), (std::pair<std::string, int64_t>{"CN", 1500})) << LastCharged().dump();
    EXPECT_TRUE(FramesUntil([&] { return !popup->IsOpen(); }, 60)) << "the bought-out page leaves";
}

}  // namespace
}  // namespace e2e
