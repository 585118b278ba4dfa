/*
 * Stands in for both the web service and the store, so that an economy test can script what the
 * account is told and check what it asked for. Answer fills a map of handlers, and the responder
 * that SetUp installs picks one by the last part of each request's URL. Purchases reach the fake
 * bridge through the storeBridge hook. ApplyCatalog and Purchase then drive the account, while
 * Sent, SentNames and the bridge's fields show what happened. The responder and the hook both
 * capture the fixture itself, so they are usable only while it lives.
 */
#pragma once

// A signed-in account whose back end the test plays: the service's client calls (/Client/{Call}) and the
// server functions are answered by handlers the test sets per name, every request is recorded, and the
// account's economy hooks start empty.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "account/GameEngineInAppPurchaseBridge.h"
#include "account/GameEngineItemDefinition.h"
#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/Items.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "engine/data/JsonRecord.h"
#include "sdk/playfab/PlayFabEconomyModels.h"

namespace accounttest {

// Definition classes of the kind the features bring, for the catalog to make.
class PlainItem : public courtrover::GameEngineItemDefinition {
public:
    int32_t Power = 0;
};
ENGINE_RECORD(PlainItem, Power);
// Differs from PlainItem only in its type, so the class of a made definition shows which
// registered name was used.
class SpecialItem : public PlainItem {};
ENGINE_RECORD(SpecialItem, Power);

// The store bridge as the account sees it: what it was asked, and answers the test chooses.
class FakeStoreBridge : public courtrover::GameEngineInAppPurchaseBridge {
public:
    // Holds the methods that change something, in call order. Confirmations go to confirmed
    // instead, and the two const queries leave no trace.
    std::vector<std::string> calls;
    // Keyed by the identifier that GetProductByIdentifier looks up. The pointers it returns point
    // into this map and hold until their entry is erased.
    std::map<std::string, courtrover::GameEngineInAppPurchaseProduct> products;
    // Set to false to make PurchaseProduct refuse on the spot.
    bool startPurchases = true;
    bool finishedPendingTransactions = false;
    // The last request accepted. The bridge does nothing more with it, so the test has to complete
    // it.
    std::shared_ptr<courtrover::GameEnginePlayerAccountPurchaseRequest> started;
    std::vector<std::string> confirmed;
    // When set, it receives onDone and decides when the pending work ends. When unset, the work
    // ends at once.
    std::function<void(std::function<void()>)> processPending;

    void AddAdditionalProducts() override { calls.push_back("AddAdditionalProducts"); }
    void ConfirmPurchase(courtrover::GameEnginePlayerAccountPurchaseRequest& request) override {
        // A request without a purchased product still adds an entry, so the size of the list is
        // the number of confirmations.
        confirmed.push_back(request.result.purchasedProduct ? request.result.purchasedProduct->transactionId
                                                            : "");
    }
    const courtrover::GameEngineInAppPurchaseProduct* GetProductByIdentifier(
        const std::string& id) const override {
        const auto found = products.find(id);
        return found == products.end() ? nullptr : &found->second;
    }
    bool HasFinishedPendingTransactions() const override { return finishedPendingTransactions; }
    void ProcessPendingTransactions(std::function<void()> onDone) override {
        calls.push_back("ProcessPendingTransactions");
        // Nothing in the bridge sets this back to true; a test or its processPending handler must.
        finishedPendingTransactions = false;
        if (processPending) return processPending(std::move(onDone));
        if (onDone) onDone();
    }
    bool PurchaseProduct(
        std::shared_ptr<courtrover::GameEnginePlayerAccountPurchaseRequest> request) override {
        calls.push_back("PurchaseProduct");
        // A refusal leaves its error in the request and does not touch started, which may still
        // hold an earlier request.
        if (!startPurchases) {
            request->result.error =
                courtrover::PlayerAccount::Instance()->FormatError("PRODUCT NOT AVAILABLE", 1039);
            return false;
        }
        started = std::move(request);
        return true;
    }
};

class EconomyFixture : public AccountFixture {
protected:
    using Handler = std::function<engine::ScriptedAnswer(const engine::Json& body)>;

    void SetUp() override {
        AccountFixture::SetUp();
        auto& hooks = courtrover::PlayerAccountEconomyHooks::Current();
        hooks.itemClasses.Register<PlainItem>("PlainItem");
        hooks.itemClasses.Register<SpecialItem>("SpecialItem");
        hooks.storeBridge = [this]() -> courtrover::GameEngineInAppPurchaseBridge* { return &bridge; };
        transport->SetResponder(
            [this](const engine::HttpRequest& request) -> std::optional<engine::ScriptedAnswer> {
                const std::string name = request.url.substr(request.url.rfind('/') + 1);
                // Looked up on every request, so a test can change an answer halfway through.
                const auto handler = handlers.find(name);
                if (handler == handlers.end()) return std::nullopt;
                const auto body = engine::ParseJson(request.body);
                return handler->second(body ? *body : engine::Json());
            });
    }

    // A client call's success envelope.
    static engine::ScriptedAnswer Data(const engine::Json& data) {
        return engine::ScriptedAnswer::Ok(
            engine::Json{{"code", 200}, {"status", "OK"}, {"data", data}}.dump());
    }
    // The HTTP status and the "code" field stay 400 whatever the error; the service's own number,
    // such as 1001, travels in "errorCode".
    static engine::ScriptedAnswer ServiceError(int code, const std::string& name,
                                               const std::string& message) {
        return engine::ScriptedAnswer::Status(400, engine::Json{{"code", 400},
                                                                {"status", "BadRequest"},
                                                                {"error", name},
                                                                {"errorCode", code},
                                                                {"errorMessage", message}}
                                                       .dump());
    }
    // A server function's reply data.
    static engine::ScriptedAnswer Reply(const engine::Json& data) {
        // Sent bare, without the code, status and data envelope that Data adds.
        return engine::ScriptedAnswer::Ok(data.dump());
    }

    void Answer(const std::string& name, Handler handler) { handlers[name] = std::move(handler); }
    // Gives the same answer to every request of that name, whatever its body, and replaces any
    // handler set before.
    void Answer(const std::string& name, const engine::ScriptedAnswer& answer) {
        handlers[name] = [answer](const engine::Json&) { return answer; };
    }

    // The bodies sent to a call or function of that name, in order.
    std::vector<engine::Json> Sent(const std::string& name) const {
        std::vector<engine::Json> bodies;
        for (const std::string& sent : BodiesSentTo(name)) {
            const auto body = engine::ParseJson(sent);
            // An unreadable body stays in the list as null, so that positions still match the
            // requests.
            bodies.push_back(body ? *body : engine::Json());
        }
        return bodies;
    }
    // The names of every call sent, in order.
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& request : transport->Requests())
            names.push_back(request.url.substr(request.url.rfind('/') + 1));
        return names;
    }

    // The catalog applied as a login applies it.
    void ApplyCatalog(const engine::Json& catalog) {
        // Emptied first, so a second catalog replaces the first instead of adding to it.
        account->catalogItems.clear();
        for (const engine::Json& item : catalog)
            account->catalogItems.push_back(
                std::make_shared<const playfab::CatalogItem>(engine::FromJson<playfab::CatalogItem>(item)));
        // Comes last because the account must see the complete list.
        account->OnCatalogItemsReceived();
    }

    courtrover::GameEngineItemDefinition* Definition(const std::string& id) {
        return courtrover::Items::Instance()->GetItemDefinitionByID(id);
    }

    // Runs a purchase to its end; the request as it ended.
    std::shared_ptr<courtrover::GameEnginePlayerAccountPurchaseRequest> Purchase(
        std::shared_ptr<courtrover::GameEnginePlayerAccountPurchaseRequest> request, int frames = 600) {
        bool done = false;
        int ends = 0;
        // Set before PurchaseItem, since a purchase may end inside that call.
        request->onDone = [&](courtrover::GameEnginePlayerAccountPurchaseRequest&) {
            done = true;
            ++ends;
        };
        account->PurchaseItem(nullptr, request);
        EXPECT_TRUE(harness.StepUntil([&] { return done; }, frames)) << "the purchase did not end";
        // Extra frames give a wrongly repeated ending time to show up in the count.
        harness.StepFrames(5);
        EXPECT_EQ(ends, 1) << "a purchase ends exactly once";
        // The callback refers to locals of this method, while the request can live on in the
        // caller or in the bridge's started.
        request->onDone = nullptr;
        return request;
    }

    std::map<std::string, Handler> handlers;
    FakeStoreBridge bridge;
};

}  // namespace accounttest
