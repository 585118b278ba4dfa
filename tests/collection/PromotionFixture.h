#pragma once

// A signed-in account whose back end the test plays, with promotions made from JSON as the back end sends
// them: their pictures served from https://cdn.test/ (a path with "missing" answers 404), their offers priced
// by the back end and known to the catalog.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/EconomyFixture.h"
#include "account/GameEngineItemDefinition.h"
#include "account/Items.h"
#include "collection/PromotionManager.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "kit/TestFilesFolder.h"

namespace courtrover::testing_promotions {

using engine::Json;

class PromotionFixture : public accounttest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        SignIn();
        account->didReceiveCatalog = true;
        manager = PromotionManager::Instance();
        engine::Texture2D texture(4, 4);
        texture.Fill(engine::Color(0.9f, 0.3f, 0.1f, 1));
        picture = *engine::ImageConversion::EncodeToPNG(texture);
        transport->SetResponder(
            [this](const engine::HttpRequest& request) -> std::optional<engine::ScriptedAnswer> {
                if (request.url.starts_with("https://cdn.test/")) {
                    pictureFetches.push_back(request.url);
                    if (request.url.find("missing") != std::string::npos)
                        return engine::ScriptedAnswer::Status(404);
                    return engine::ScriptedAnswer::Ok(picture).AfterFrames(1);
                }
                const std::string name = request.url.substr(request.url.rfind('/') + 1);
                const auto handler = handlers.find(name);
                if (handler == handlers.end()) return std::nullopt;
                const auto body = engine::ParseJson(request.body);
                return handler->second(body ? *body : Json());
            });
    }

    // The text of a server time that many seconds from now.
    std::string At(double seconds) const {
        return account->serverTimeUTC().AddSeconds(seconds).ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
    }

    // A promotion as the back end sends it: pictures under its store's name, one GM offer "<store>-1".
    Json PromotionJson(const std::string& store, int orderPopup = 0, int orderShop = 0) const {
        return Json{{"Store", store},
                    {"Name", "Name" + store},
                    {"ExpireTime", At(3600)},
                    {"RedeemedItems", Json::array()},
                    {"Items", Json::array({OfferJson(store + "-1", {{"Currency", "GM"}, {"Amount", 60}})})},
                    {"CustomData",
                     {{"UrlPromotion", "https://cdn.test/" + store + "/popup.png"},
                      {"UrlBadge", "https://cdn.test/" + store + "/badge.png"},
                      {"UrlBanner", "https://cdn.test/" + store + "/banner.png"},
                      {"Template", "Single"},
                      {"BadgeTime", 2},
                      {"OrderPopup", orderPopup},
                      {"OrderShop", orderShop},
                      {"Popup", {{"FrequencyNextPopup", At(-60)}}}}}};
    }
    static Json OfferJson(const std::string& uid, const Json& price) {
        return Json{{"UID", uid}, {"ItemId", "Promo_" + uid}, {"Price", price}};
    }

    // The record made from the promotions, its offers known to the catalog.
    Promotions Record(const std::vector<Json>& promotions) {
        Json record = {{"PromotionsActive", Json::array()}};
        for (const Json& promotion : promotions) {
            record["PromotionsActive"].push_back(promotion);
            for (const Json& item : promotion["Items"])
                Known(item["ItemId"].get<std::string>());
        }
        return engine::FromJson<Promotions>(record);
    }
    void Known(const std::string& itemId) {
        Items* registry = Items::Instance();
        if (registry->GetItemDefinitionByID(itemId)) return;
        auto definition = std::make_shared<GameEngineItemDefinition>();
        definition->itemID = itemId;
        registry->AddItem(definition);
    }

    // Rebuilt from the promotions, then stepped until every picture arrived.
    void Rebuild(const std::vector<Json>& promotions) {
        manager->RebuildPromotions(Record(promotions));
        harness.StepFrames(6);
    }
    std::shared_ptr<Promotion> Held(const std::string& store) const {
        for (const auto& promotion : manager->Active())
            if (promotion->Store == store) return promotion;
        return nullptr;
    }
    static std::vector<std::string> Stores(const std::vector<std::shared_ptr<Promotion>>& promotions) {
        std::vector<std::string> stores;
        for (const auto& promotion : promotions)
            stores.push_back(promotion->Store);
        return stores;
    }
    void PromotionEventsOn(bool on) {
        if (!account->titleData) account->titleData.emplace();
        account->titleData->GameSettings_.emplace().SendPromotionEvents = on;
    }

    // The arguments of the n-th call to the function, without the ones every call carries.
    Json OwnArguments(const std::string& function, size_t index = 0) const {
        static const char* const kEveryCall[] = {
            "Platform",      "GameVersion",     "GameVersionInstalled", "BundleVersionCode", "BuildType",
            "IsGuest",       "LoginSessionUID", "SessionTime",          "PlayTime",          "IsFacebook",
            "ServerTimeUTC", "TimeUTC",         "CatalogVersion",       "ExecuteID",         "Iteration"};
        const auto sent = Sent(function);
        if (index >= sent.size()) return nullptr;
        Json own = sent[index]["FunctionArgument"];
        for (const char* key : kEveryCall)
            own.erase(key);
        return own;
    }

    testkit::TestFilesFolder files{"promotions"};
    PromotionManager* manager = nullptr;
    std::string picture;
    std::vector<std::string> pictureFetches;
};

}  // namespace courtrover::testing_promotions
