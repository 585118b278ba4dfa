#pragma once

// The shipped economy with the ads network played by the test: it signs its reports of watched videos with
// the key the back end made at start (through the game's own HMAC, not the back end's), and sends them where
// a network calls the game's server back.

#include <cstdio>
#include <string>

#include "EconomyFixture.h"
#include "engine/crypto/Digest.h"
#include "kit/StoredReadOnly.h"

namespace backendtest {

// Public: the network's part is played from the tables of forged reports too.
class ShopFixture : public EconomyFixture {
public:
    using EconomyFixture::Data;
    void SetUp() override {
        EconomyFixture::SetUp();
        const std::string hex = server->VideoReportKeyHex();
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            networkKey.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }

    // The shops renew daily: the player's tokens outlast the days a test drives the clock through.
    backend::BackendOptions Options() override {
        backend::BackendOptions options = EconomyFixture::Options();
        options.sessionLifetimeMs = options.entityTokenLifetimeMs = 30LL * 24 * 3600 * 1000;
        return options;
    }

    // A report's body as the network writes it.
    static std::string ReportBody(const std::string& reportId, const std::string& playerId,
                                  const std::string& placement, const std::string& refId = "") {
        return Json{
            {"ReportId", reportId}, {"PlayerId", playerId}, {"Placement", placement}, {"RefId", refId}}
            .dump();
    }

    static std::string Sign(const std::string& key, const std::string& body) {
        std::string hex;
        for (const uint8_t byte : engine::HmacSha256(key, body)) {
            char digits[3];
            std::snprintf(digits, sizeof digits, "%02x", byte);
            hex += digits;
        }
        return hex;
    }

    Answer SendReport(const std::string& body, const std::string& signature) {
        httplib::Headers headers;
        if (!signature.empty()) headers.emplace("X-Report-Signature", signature);
        return Post("/Ads/VideoWatched", body, headers);
    }

    // A video the player watched for the placement, reported by the network as it should be.
    Answer Watched(const Player& who, const std::string& placement, const std::string& refId = "") {
        const std::string body =
            ReportBody("report-" + std::to_string(++reports), who.playFabId, placement, refId);
        return SendReport(body, Sign(networkKey, body));
    }
    Answer Watched(const std::string& placement) { return Watched(player, placement); }

    Json StoredShops(const Player& who) {
        return testkit::StoredReadOnly(server->GetStore(), who.playFabId, "Shops");
    }
    Json StoredShops() { return StoredShops(player); }

    void MakeTestUser(const Player& who) {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(store.SetTestUser(who.playFabId, true));
        ASSERT_TRUE(store.Commit());
    }

    // The price record the client sends with an offer.
    static Json Price(const char* currency, int amount) {
        return {{"purchaseWithVirtualCurrency", true},
                {"purchaseCurrencyID", currency},
                {"purchasePrice", amount},
                {"purchaseFree", false},
                {"purchaseInApp", ""},
                {"source", "Shop"}};
    }
    static Json FreePrice() {
        return {{"purchaseCurrencyID", ""}, {"purchasePrice", 0}, {"purchaseFree", true}, {"source", "Shop"}};
    }
    // Each shop sells from its own store, named like it.
    static Json Offer(const char* shop, const char* uid, const Json& price) {
        return {{"Store", shop}, {"Shop", shop}, {"UID", uid}, {"Price", price}};
    }

    std::string networkKey;
    int reports = 0;
};

}  // namespace backendtest
