#pragma once

// A local back end with the shipped economy (or a copy with some values changed) that trusts the receipts of
// a store stand-in of the test's own, and the calls a test makes of it as a signed-in player.

#include <memory>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "EditedContent.h"
#include "backend/Statistics.h"
#include "sdk/store/LocalBillingService.h"

namespace backendtest {

class EconomyFixture : public BackendFixture {
protected:
    void SetUp() override {
        billing = SharedBilling();
        BackendFixture::SetUp();
        player = SignIn("economy-player");
    }

    backend::BackendOptions Options() override {
        backend::BackendOptions options = BackendFixture::Options();
        options.receiptPublicKeys = {billing->PublicKeyPem()};
        if (const auto edits = ContentEdits(); !edits.empty()) {
            content = std::make_unique<EditedContent>(edits);
            options.dataDirectory = content->Directory();
        }
        return options;
    }

    // The shipped content, with these values changed for the test.
    virtual std::vector<ContentEdit> ContentEdits() { return {}; }

    // Making a key pair takes a while: every test of a run shares the store stand-in.
    static std::shared_ptr<store::LocalBillingService> SharedBilling() {
        static const std::shared_ptr<store::LocalBillingService> shared =
            store::LocalBillingService::Create({});
        return shared;
    }

    Answer Client(const std::string& call, const Json& body, const Player& as) {
        return Post("/Client/" + call, body.dump(), {{"X-Authorization", as.sessionTicket}});
    }
    Answer Client(const std::string& call, const Json& body) { return Client(call, body, player); }
    Answer Function(const std::string& name, const Json& argument, const Player& as) {
        return CallFunction(name, argument, as.entityToken);
    }
    Answer Function(const std::string& name, const Json& argument) {
        return Function(name, argument, player);
    }

    Json Inventory(const Player& as) { return Client("GetUserInventory", Json::object(), as).json["data"]; }
    Json Inventory() { return Inventory(player); }
    int64_t Balance(const std::string& currency) {
        return Inventory()["VirtualCurrency"].value(currency, -1);
    }

    // A Google Play receipt of purchase data signed by the given store.
    static Json Receipt(const store::LocalBillingService& by, const std::string& product,
                        const std::string& token, int state = 0) {
        const std::string data = Json{{"orderId", "GPA." + token}, {"packageName", "com.tallpine.courtrover"},
                                      {"productId", product},      {"purchaseTime", 1767225600000},
                                      {"purchaseState", state},    {"purchaseToken", token}}
                                     .dump();
        const Json payload = Json::parse(Json::parse(by.SignedReceipt(data))["Payload"].get<std::string>());
        return {{"ReceiptJson", payload["json"]},
                {"Signature", payload["signature"]},
                {"CurrencyCode", "EUR"},
                {"PurchasePrice", 199}};
    }
    Json Receipt(const std::string& product, const std::string& token, int state = 0) {
        return Receipt(*billing, product, token, state);
    }

    static int ErrorCode(const Answer& answer) {
        return answer.json.is_object() ? answer.json.value("errorCode", 0) : 0;
    }
    static int FunctionErrorCode(const Answer& answer) {
        if (!answer.json.is_object()) return 0;
        const auto error = answer.json.find("Error");
        if (error == answer.json.end() || !error->contains("PlayFabError")) return 0;
        return (*error)["PlayFabError"].value("Error", 0);
    }
    static Json Data(const Answer& answer) {
        return answer.json.is_object() && answer.json.contains("ResponseData") ? answer.json["ResponseData"]
                                                                               : Json();
    }

    // The player's experience, as matches would have left it.
    void SetXp(int32_t xp) {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(
            backend::WriteStatistic(store, server->GetStatisticSettings(), player.playFabId, "XP", xp));
        ASSERT_TRUE(store.Commit());
    }
    // The player's account marked as a test account, which the debug and simulate functions answer.
    void MakeTestUser() {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(store.SetTestUser(player.playFabId, true));
        ASSERT_TRUE(store.Commit());
    }

    std::shared_ptr<store::LocalBillingService> billing;
    std::unique_ptr<EditedContent> content;
    Player player;
};

}  // namespace backendtest
