#pragma once

// The starter offer against the local back end, its popup open on the hub of a new player who finished the
// tutorial: the page's two offers only (60 GM and 1500 CN), so that taking both buys the promotion out; the
// player starts with 200 GM and 2000 CN; the promotion's events are sent; the pack openings are clicked
// through. The purchases the back end received and its answers are kept, its balances read from its file.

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
#include "StoredBalance.h"
#include "collection/PromotionManager.h"
#include "collection/screens/PopupPromotion.h"
#include "engine/data/Json.h"
#include "kit/BackendContentFolder.h"
#include "kit/DatabaseRows.h"

namespace e2e {

class PromotionOffersAgainstBackend : public GameAgainstBackend {
protected:
    static constexpr const char* kStore = "PromoStarter";
    static constexpr const char* kGold = "promo-starter-gold";    // 60 GM
    static constexpr const char* kSuper = "promo-starter-super";  // 1500 CN
    using Json = engine::Json;

    // The pack opening is clicked through.
    PromotionOffersAgainstBackend() : GameAgainstBackend(1, {"AutoPlay", "AutoPlayHoldClicks"}) {}

    void SetUp() override {
        // A new player's 50 GM and 1000 CN pay for neither offer of the page: the back end starts him with
        // more of both.
        courtrover::backend::Json currencies = content.Read("currencies.json");
        for (courtrover::backend::Json& currency : currencies["Currencies"]) {
            if (currency["Code"] == "GM") currency["StartAmount"] = 200;
            if (currency["Code"] == "CN") currency["StartAmount"] = 2000;
        }
        content.Write("currencies.json", currencies.dump());
        // The page's two offers only, so that taking both buys the promotion out.
        courtrover::backend::Json promotions = content.Read("promotions.json");
        courtrover::backend::Json& items = promotions["Promotions"][0]["Items"];
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [](const courtrover::backend::Json& item) {
                                       return item["UID"] != kGold && item["UID"] != kSuper;
                                   }),
                    items.end());
        content.Write("promotions.json", promotions.dump());
        courtrover::backend::Json store = content.Read("stores/PromoStarter.json");
        courtrover::backend::Json& stocked = store["Store"];
        stocked.erase(std::remove_if(stocked.begin(), stocked.end(),
                                     [](const courtrover::backend::Json& item) {
                                         return item["ItemId"] != "Promo_StarterGold" &&
                                                item["ItemId"] != "Promo_StarterSuper";
                                     }),
                      stocked.end());
        content.Write("stores/PromoStarter.json", store.dump());
        courtrover::backend::Json settings = content.Read("title/GameSettings.json");
        settings["SendPromotionEvents"] = true;
        content.Write("title/GameSettings.json", settings.dump());
        ChangeContent();
        backendDataDirectory = content.DataDirectory();
        testkit::RemoveDatabaseFiles(database.string());
        backendDatabasePath = database.string();

        ASSERT_NO_FATAL_FAILURE(GameAgainstBackend::SetUp());
        calls.Record(server->Functions(), {"ShopPurchase", "PromotionEvent"});
        // The back end's answers to the purchases (a refusal answers no data).
        const auto purchase = server->Functions().Find("ShopPurchase")->handler;
        server->Functions().Register(
            "ShopPurchase", [purchase, charged = charged](courtrover::backend::FunctionCall& call) {
                courtrover::backend::FunctionReply reply = purchase(call);
                const std::lock_guard lock(charged->mutex);
                charged->balances.push_back(reply.data && !reply.error ? *reply.data : Json());
                return reply;
            });
        ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
        ASSERT_NO_FATAL_FAILURE(CompleteTutorial());
        ASSERT_NO_FATAL_FAILURE(BeforeSecondSignIn());
        ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
        popup = courtrover::MenuManager::Current()->PopupPromotion.Get();
        ASSERT_TRUE(FramesUntil([&] { return Opened(popup) && popup->markAsPopedUpInProgress == 0; }, 60))
            << "a new player's starter offer pops up on the hub";
    }
    // A road's own changes to the content, and to the back end's store before the sign-in that opens the
    // hub.
    virtual void ChangeContent() {}
    virtual void BeforeSecondSignIn() {}

    void TearDown() override {
        GameAgainstBackend::TearDown();
        server.reset();
        testkit::RemoveDatabaseFiles(database.string());
    }

    // The packs the back end counts as opened by the player.
    int64_t OpenedPacks() const {
        const auto rows = testkit::DatabaseRows(
            database.string(), "SELECT opened FROM card_pack_counts WHERE player_id = ?1", PlayerID(), 1);
        return rows.empty() ? 0 : std::stoll(rows[0][0]);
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
    // Frames until the game reported the offer's purchase as the promotion's event: its pack was opened and
    // the popup takes presses again.
    bool UntilPurchased(const std::string& uid, long times = 1) {
        return FramesUntil(
            [&] {
                const auto events = calls.Of("PromotionEvent");
                return std::count_if(events.begin(), events.end(), [&](const Json& event) {
                           return event.value("Action", "") == "Purchased" &&
                                  event.value("ShopItemUID", "") == uid;
                       }) == times;
            },
            60);
    }
    // Frames until the back end answered the purchases sent and the popup's reports ended. A call is counted
    // as it arrives, before its handler has answered: on a loaded machine the answer may come frames later.
    void UntilAnswered(size_t purchases) {
        ASSERT_TRUE(
            FramesUntil([&] { return calls.Count("ShopPurchase") == purchases && Answered() == purchases; }));
        harness.StepFrames(30);
    }
    size_t Answered() const {
        const std::lock_guard lock(charged->mutex);
        return charged->balances.size();
    }

    int64_t StoredBalance(const std::string& currency) const {
        return e2e::StoredBalance(database.string(), PlayerID(), currency);
    }

    testkit::BackendContentFolder content;
    const std::filesystem::path database =
        std::filesystem::temp_directory_path() /
        ("courtrover-promotion-offers-" + std::to_string(::getpid()) + ".db");
    ReceivedCalls calls;
    struct Charged {
        std::mutex mutex;
        std::vector<Json> balances;
    };
    std::shared_ptr<Charged> charged = std::make_shared<Charged>();
    courtrover::PopupPromotion* popup = nullptr;
};

}  // namespace e2e
