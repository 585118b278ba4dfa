/*
 * Joins the back end's store entries to the catalog's item definitions and answers whether an
 * entry may be shown or bought. Set fills an item from a store entry; the purchase questions then
 * go to the definition, but with the store's price in place of its own. The item holds plain
 * pointers to its store and definition, so both must outlive its use. An item without a definition
 * can't be bought, though its own gates can still pass.
 */
#include "account/GameEngineStore.h"

#include "account/GameEngineItemDefinition.h"
#include "account/PlayerAccount.h"
#include "engine/data/JsonMapping.h"
#include "sdk/playfab/PlayFabModels.h"

namespace courtrover {

GameEngineStoreItem::GameEngineStoreItem(GameEngineStore* owner, const playfab::StoreItem& storeItem,
                                         GameEngineItemDefinition* definition) {
    Set(owner, storeItem, definition);
}

void GameEngineStoreItem::Set(GameEngineStore* owner, const playfab::StoreItem& storeItem,
                              GameEngineItemDefinition* definition) {
    itemDefinition = definition;
    store = owner;
    price.SetFromVirtualCurrencyPrices(storeItem.VirtualCurrencyPrices, nullptr,
                                       GameEngineItemPrice::Source::Store);
    // Data that is present replaces the old; a text that can't be read gives the defaults, so no
    // gates from an earlier Set linger. When the entry has no data, what an earlier Set read is
    // kept. CustomData therefore has a value after every Set.
    if (storeItem.CustomData && !storeItem.CustomData->is_null()) {
        // The service keeps a store item's custom data as an object; a text holding one is read the same way.
        const engine::Json& data = *storeItem.CustomData;
        std::optional<GameEngineStoreItemCustomData> read =
            data.is_string() ? engine::FromJsonText<GameEngineStoreItemCustomData>(data.get<std::string>())
                             : engine::FromJson<GameEngineStoreItemCustomData>(data);
        CustomData = read ? std::move(*read) : GameEngineStoreItemCustomData{};
    } else if (!CustomData) {
        CustomData.emplace();
    }
}

bool GameEngineStoreItem::IsEligible() {
    if (itemDefinition && !itemDefinition->IsEligible()) return false;
    const PlayerAccount* account = PlayerAccount::Instance();
    const std::string& currency = price.Currency();
    // Without an account the build's video support is unknown and this gate is passed over. With
    // one, an "RV" price on a build without videos hides the item even when its definition is
    // eligible.
    if (account && !account->buildValues.videosSupported && (currency == "LV" || currency == "RV"))
        return false;
    if (!CustomData) return true;
    return PassesBuildGates(CustomData->MinVersion, CustomData->MaxVersion, CustomData->HideProduction);
}

bool GameEngineStoreItem::CanPurchasableWithVirtualCurrency(
    const std::vector<std::string>* virtualCurrencies) {
    return itemDefinition && itemDefinition->CanPurchasableWithVirtualCurrency(&price, virtualCurrencies);
}

bool GameEngineStoreItem::IsPurchasableWithVirtualCurrency() {
    return itemDefinition && itemDefinition->IsPurchasableWithVirtualCurrency(&price);
}

bool GameEngineStoreItem::IsPurchasableWithRealCurrency() {
    return itemDefinition && itemDefinition->IsPurchasableWithRealCurrency(&price);
}

bool GameEngineStoreItem::CanPurchaseItem() {
    return itemDefinition && itemDefinition->CanPurchaseItem(&price);
}

bool GameEngineStoreItem::IsFundable() {
    return itemDefinition && itemDefinition->IsFundable(&price);
}

int32_t GameEngineStoreItem::availableInSeconds() const {
    const PlayerAccount* account = PlayerAccount::Instance();
    // -1 stands for no account to ask.
    return account ? account->AvailableInSeconds(price) : -1;
}

std::shared_ptr<GameEngineStoreItem> GameEngineStore::GetStoreItem(const std::string& itemID) const {
    // Matches on the definition's id, so items without a definition are never found. The caller
    // shares ownership, so the item found survives a ClearStore.
    for (const auto& item : storeItems)
        if (item->itemDefinition && item->itemDefinition->itemID == itemID) return item;
    return nullptr;
}

}  // namespace courtrover
