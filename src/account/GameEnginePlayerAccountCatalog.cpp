// The account's catalog and stores: loading them at login, applying the catalog to the item definitions,
// and rebuilding stores from the back end's answers and replies.

#include <memory>
#include <utility>

#include "account/GameEngineInAppPurchaseBridge.h"
#include "account/GameEngineStore.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "engine/core/Log.h"
#include "sdk/playfab/PlayFabEconomy.h"

namespace courtrover {

namespace {

// Loads the PlayFab catalog, fits it to the game's item definitions and keeps one store object per
// store ID. LoadCatalog fetches the items, OnCatalogItemsReceived hands each to its definition or
// makes a new one, and only then does LoadStores request the stores, because UpdateStore drops
// entries whose item has no definition. UpdateStores later feeds fresh store data through the same
// UpdateStore, but only for stores already in the list. The work runs in callbacks that share
// catalogItems, stores and the Items registry.
constexpr const char* kLogPrefix = "GameEnginePlayerAccount: ";
// Kits are the shop's business; the catalog never makes or fills their definitions.
constexpr const char* kKitClass = "KitDefinition";

}  // namespace

template <class T>
void GameEnginePlayerAccount<T>::LoadCatalog(bool userMustBeLoggedIn, std::function<void()> success,
                                             AccountErrorCallback error) {
    if (ErrorIfNotLoggedIn("UpdateCatalogItems", error)) return;
    playfab::GetCatalogItemsRequest request;
    // An empty version leaves the field unset, so PlayFab answers with the title's default
    // catalog.
    if (!buildValues.catalogVersion.empty()) request.CatalogVersion = buildValues.catalogVersion;
    playfab::GetCatalogItems(
        Client(), request,
        [this, userMustBeLoggedIn,
         success = std::move(success)](const playfab::GetCatalogItemsResult& result) {
            // Cleared even when the answer carries no Catalog, so old items do not linger. A
            // failed request never gets here and leaves the previous list as it was.
            catalogItems.clear();
            if (result.Catalog) {
                catalogItems.reserve(result.Catalog->size());
                // Each item is copied out of the answer into shared ownership, since the answer is
                // only borrowed for the callback while definitions are handed the pointer.
                for (const playfab::CatalogItem& item : *result.Catalog)
                    catalogItems.push_back(std::make_shared<const playfab::CatalogItem>(item));
            }
            // Must come before LoadStores: store entries are matched to definitions, and some
            // definitions are first made here.
            OnCatalogItemsReceived();
            // No error callback goes along. A store that cannot be loaded still counts as
            // answered, so success runs once every store has been dealt with.
            LoadStores(userMustBeLoggedIn, success);
        },
        [this, error = std::move(error)](const playfab::PlayFabError& failure) {
            ShowErrorMessage("UpdateCatalogItems", failure);
            if (error) error(FormatError(failure));
        });
}

template <class T>
void GameEnginePlayerAccount<T>::OnCatalogItemsReceived() {
    // Set before the registry check, so the flag tells that a catalog arrived, not that it was
    // applied. Without a registry neither the bridge nor the event below is reached.
    didReceiveCatalog = true;
    Items* registry = Items::Instance();
    if (!registry) return;
    const PlayerAccountEconomyHooks& hooks = PlayerAccountEconomyHooks::Current();
    const bool production = buildValues.buildType == GameEngineBuildSettings::BuildType::Production;
    for (const auto& item : catalogItems) {
        const std::string itemClass = item->ItemClass.value_or(std::string());
        // Skipped before the lookup, so a kit that already has a definition is not updated either,
        // and none is reported as missing.
        if (itemClass == kKitClass) continue;
        GameEngineItemDefinition* definition = registry->GetItemDefinitionByID(item->ItemId);
        if (definition) {
            definition->OnCatalogItemReceived(item);
        } else if (!itemClass.empty()) {
            // Only items with a class and no definition are made here, from the catalog's custom
            // data. When Make returns nothing, the item falls through to the warning below.
            if (auto made = hooks.itemClasses.Make(itemClass, item->CustomData.value_or(std::string()))) {
                made->name = item->ItemId;
                made->itemID = item->ItemId;
                made->itemName = item->DisplayName.value_or(std::string());
                // The raw pointer is taken before the move, because made gives up the object to
                // the registry on the next line and the definition still has to receive its
                // catalog item.
                definition = made.get();
                registry->AddItem(std::move(made));
                definition->OnCatalogItemReceived(item);
            }
        }
        if (!definition && !production) {
            engine::Log::Warning(std::string(kLogPrefix) + "No item for catalogItem '" + item->ItemId +
                                 "', class: '" + itemClass + "'");
        }
    }
    // Runs after the loop, so the bridge finds the definitions made above already registered, and
    // before listeners hear of the catalog.
    if (hooks.storeBridge) {
        if (GameEngineInAppPurchaseBridge* bridge = hooks.storeBridge()) bridge->AddAdditionalProducts();
    }
    onCatalogItemsReceived.Raise();
}

template <class T>
void GameEnginePlayerAccount<T>::GetBundledItemInstances(
    const std::string& bundleID,
    std::function<void(const std::optional<std::vector<std::shared_ptr<GameEngineItemInstance>>>&)>
        onResult) {
    // Refreshes the inventory first. UpdateUserInvectory rebuilds the registry's instances before
    // it calls back, so the lookup by bundle sees the new items. The caller gets nullopt when the
    // request fails or no registry exists.
    UpdateUserInvectory(
        [bundleID, onResult](const playfab::GetUserInventoryResult&) {
            Items* registry = Items::Instance();
            if (!onResult) return;
            if (!registry) return onResult(std::nullopt);
            onResult(registry->GetItemInstancesByBundleID(bundleID));
        },
        [onResult](const playfab::PlayFabError&) {
            if (onResult) onResult(std::nullopt);
        });
}

// ---- stores ----

template <class T>
void GameEnginePlayerAccount<T>::CreateStores() {
    // Only the list is emptied; a store that someone else still holds by shared pointer lives on
    // but is no longer found by GetStore.
    stores.clear();
}

template <class T>
std::shared_ptr<GameEngineStore> GameEnginePlayerAccount<T>::AddStore(const std::string& storeId) {
    // Adding a known ID returns the existing store, so pointers handed out earlier stay current
    // and the list holds no duplicates.
    if (auto existing = GetStore(storeId)) return existing;
    return stores.emplace_back(std::make_shared<GameEngineStore>(storeId));
}

template <class T>
std::shared_ptr<GameEngineStore> GameEnginePlayerAccount<T>::GetStore(const std::string& storeID) const {
    for (const auto& store : stores)
        if (store->storeID == storeID) return store;
    return nullptr;
}

template <class T>
void GameEnginePlayerAccount<T>::LoadStores(bool userMustBeLoggedIn, std::function<void()> success,
                                            AccountErrorCallback) {
    const std::vector<std::string>* ids =
        titleData && titleData->Stores && !titleData->Stores->empty() ? &*titleData->Stores : nullptr;
    // Without configured stores the load is complete at once, and success runs before this method
    // returns.
    if (!ids) {
        if (success) success();
        return;
    }
    // One count for the whole load; a store not requested counts as answered at once.
    auto remaining = std::make_shared<size_t>(ids->size());
    auto answered = [remaining, success = std::move(success)] {
        if (--*remaining == 0 && success) success();
    };
    const bool production = buildValues.buildType == GameEngineBuildSettings::BuildType::Production;
    // Walks a copy of the IDs, so a callback that replaces titleData cannot pull the list from
    // under the loop.
    for (const std::string& id : std::vector<std::string>(*ids)) {
        std::shared_ptr<GameEngineStore> store = AddStore(id);
        // Emptied before the request, so a store that is skipped or fails shows no old items.
        store->storeItems.clear();
        if (userMustBeLoggedIn && !IsUserLoggedIn()) {
            answered();
            continue;
        }
        playfab::GetStoreItemsRequest request;
        if (!buildValues.catalogVersion.empty()) request.CatalogVersion = buildValues.catalogVersion;
        request.StoreId = id;
        playfab::GetStoreItems(
            Client(), request,
            [this, store, answered](const playfab::GetStoreItemsResult& answer) {
                // The metadata is taken here because UpdateStore does not read it; an answer
                // without any resets the field to null.
                store->customData = answer.MarketingData && answer.MarketingData->Metadata
                                        ? *answer.MarketingData->Metadata
                                        : engine::Json();
                UpdateStore(*store, answer);
                // Counted after the store is filled, so success finds the last store complete too.
                answered();
            },
            [this, id, production, answered](const playfab::PlayFabError& failure) {
                if (!production)
                    engine::Log::Warning(std::string(kLogPrefix) + "Store '" + id + "' not available");
                // A failure counts as an answer; otherwise one missing store would keep success
                // from ever running.
                answered();
                ShowErrorMessage("GetStore", failure);
            });
    }
}

template <class T>
void GameEnginePlayerAccount<T>::UpdateStores(
    const std::vector<GameEnginePlayerAccountStoreUpdate>& updatedStores) {
    for (const GameEnginePlayerAccountStoreUpdate& update : updatedStores) {
        if (const auto store = GetStore(update.StoreId)) {
            UpdateStore(*store, update.StoreData);
            continue;
        }
        // An unknown store is not created from an update, and outside production the skipped ID is
        // logged.
        if (buildValues.buildType != GameEngineBuildSettings::BuildType::Production)
            engine::Log::Error("UpdateStores: Requesting not initially available store with ID " +
                               update.StoreId);
    }
}

template <class T>
void GameEnginePlayerAccount<T>::UpdateStore(GameEngineStore& store,
                                             const playfab::GetStoreItemsResult& storeData) {
    store.ClearStore();
    // The store has already been cleared, so an answer without a list leaves it without new
    // entries.
    if (!storeData.Store) return;
    Items* registry = Items::Instance();
    const bool production = buildValues.buildType == GameEngineBuildSettings::BuildType::Production;
    for (const playfab::StoreItem& item : *storeData.Store) {
        GameEngineItemDefinition* definition =
            registry ? registry->GetItemDefinitionByID(item.ItemId) : nullptr;
        if (!definition) {
            if (!production) {
                engine::Log::Warning(std::string(kLogPrefix) + "Store item '" + item.ItemId +
                                     "' for store '" + store.storeID + "' not available in game client");
            }
            continue;
        }
        // An ID the store already lists, such as one that occurs twice in the answer, has its
        // entry set anew, so the later data wins and no second entry appears.
        if (const auto listed = store.GetStoreItem(item.ItemId)) {
            listed->Set(&store, item, definition);
        } else {
            store.storeItems.push_back(std::make_shared<GameEngineStoreItem>(&store, item, definition));
        }
    }
}

// The members this file defines, for the game's account.
template void GameEnginePlayerAccount<PlayerAccount>::LoadCatalog(bool, std::function<void()>,
                                                                  AccountErrorCallback);
// The template bodies are visible only in this source file, so each member used elsewhere needs
// its own explicit instantiation; without one, callers compile but do not link.
template void GameEnginePlayerAccount<PlayerAccount>::OnCatalogItemsReceived();
template void GameEnginePlayerAccount<PlayerAccount>::GetBundledItemInstances(
    const std::string&,
    std::function<void(const std::optional<std::vector<std::shared_ptr<GameEngineItemInstance>>>&)>);
template void GameEnginePlayerAccount<PlayerAccount>::CreateStores();
template std::shared_ptr<GameEngineStore> GameEnginePlayerAccount<PlayerAccount>::AddStore(
    const std::string&);
template std::shared_ptr<GameEngineStore> GameEnginePlayerAccount<PlayerAccount>::GetStore(
    const std::string&) const;
template void GameEnginePlayerAccount<PlayerAccount>::LoadStores(bool, std::function<void()>,
                                                                 AccountErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::UpdateStores(
    const std::vector<GameEnginePlayerAccountStoreUpdate>&);
template void GameEnginePlayerAccount<PlayerAccount>::UpdateStore(GameEngineStore&,
                                                                  const playfab::GetStoreItemsResult&);

}  // namespace courtrover
