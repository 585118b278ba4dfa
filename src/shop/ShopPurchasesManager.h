#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/OrderedMap.h"
#include "framework/GameEngineSingleton.h"
#include "shop/CardPack.h"
#include "shop/ShopPurchaseRequest.h"

namespace courtrover {

// The card packs the player bought and has not opened yet (the read-only data "Purchases"); the main menu
// opens them.
class ShopPurchasesManager : public GameEngineSingleton<ShopPurchasesManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kKey = "Purchases";

    ShopPurchasesConfiguration userConfiguration;

    // Listens to the account's reset and redeemed cards, then starts empty.
    void Awake() override;
    void Reset() { userConfiguration = {}; }

    // Takes "Purchases" when the read-only data holds it, without the packs the client cannot show.
    void OnUserDataReceived(
        const std::optional<engine::OrderedMap<std::string, std::string>>& userData,
        const std::optional<engine::OrderedMap<std::string, std::string>>& userReadOnlyData);
    // Drops every pack of that UID; nothing for none.
    void OnCardsRedeemed(const std::string& uid);

    const std::vector<CardPack>& GetCardPacks() const { return userConfiguration.CardPacks; }
    const CardPack* GetFirstCardPack() const {
        return userConfiguration.CardPacks.empty() ? nullptr : &userConfiguration.CardPacks.front();
    }
    bool HasCardPacks() const { return !userConfiguration.CardPacks.empty(); }
};

}  // namespace courtrover
