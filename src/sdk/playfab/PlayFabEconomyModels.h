/*
 * Declares the plain data that the functions of PlayFabEconomy.h send and receive: requests are
 * encoded to JSON, results decoded from it. The ENGINE_RECORD line after each struct lists all its
 * members, so a member added to a struct belongs in that line too. Members are spelled as the
 * service's JSON keys, which makes renaming one a change of the wire format. Optional members can
 * tell an absent value from an empty or zero one; plain members cannot.
 */
#pragma once

// The service's catalog, store, inventory, purchase and receipt records, members in alphabetical order as in
// PlayFabModels.h.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/playfab/PlayFabModels.h"

namespace playfab {

// Each list or map may be unset on its own, so test each before reading it.
struct CatalogItemBundleInfo {
    std::optional<std::vector<std::string>> BundledItems;
    std::optional<std::vector<std::string>> BundledResultTables;
    // Amounts keyed by currency code; an entry of "GO" with 50 would mean 50 of that currency.
    std::optional<StringMap<uint32_t>> BundledVirtualCurrencies;
};
ENGINE_RECORD(CatalogItemBundleInfo, BundledItems, BundledResultTables, BundledVirtualCurrencies);

// The count and the period are independent optionals: an item may have either, both or neither. An
// unset count is not the same as 0.
struct CatalogItemConsumableInfo {
    std::optional<uint32_t> UsageCount;
    // Seconds an instance lasts after it was granted.
    std::optional<uint32_t> UsagePeriod;
    std::optional<std::string> UsagePeriodGroup;
};
ENGINE_RECORD(CatalogItemConsumableInfo, UsageCount, UsagePeriod, UsagePeriodGroup);

// Has the same split into items, result tables and currencies as the bundle record, plus the key's
// item id.
struct CatalogItemContainerInfo {
    std::optional<std::vector<std::string>> ItemContents;
    std::optional<std::string> KeyItemId;
    std::optional<std::vector<std::string>> ResultTableContents;
    std::optional<StringMap<uint32_t>> VirtualCurrencyContents;
};
ENGINE_RECORD(CatalogItemContainerInfo, ItemContents, KeyItemId, ResultTableContents,
              VirtualCurrencyContents);

// One item of a catalog version. Its custom data is a JSON text of the game's own keys.
struct CatalogItem {
    // Bundle, Consumable and Container are separate optionals, so the type allows an item to have
    // several of these roles at once, or none.
    std::optional<CatalogItemBundleInfo> Bundle;
    bool CanBecomeCharacter = false;
    std::optional<std::string> CatalogVersion;
    std::optional<CatalogItemConsumableInfo> Consumable;
    std::optional<CatalogItemContainerInfo> Container;
    // Held as text and not decoded with the rest of the item; code that wants a key from it has to
    // parse it separately.
    std::optional<std::string> CustomData;
    std::optional<std::string> Description;
    std::optional<std::string> DisplayName;
    int32_t InitialLimitedEditionCount = 0;
    bool IsLimitedEdition = false;
    bool IsStackable = false;
    bool IsTradable = false;
    std::optional<std::string> ItemClass;
    // The one text member that is not optional, so it can be read without a test.
    std::string ItemId;
    std::optional<std::string> ItemImageUrl;
    std::optional<StringMap<uint32_t>> RealCurrencyPrices;
    std::optional<std::vector<std::string>> Tags;
    std::optional<StringMap<uint32_t>> VirtualCurrencyPrices;
};
ENGINE_RECORD(CatalogItem, Bundle, CanBecomeCharacter, CatalogVersion, Consumable, Container, CustomData,
              Description, DisplayName, InitialLimitedEditionCount, IsLimitedEdition, IsStackable, IsTradable,
              ItemClass, ItemId, ItemImageUrl, RealCurrencyPrices, Tags, VirtualCurrencyPrices);

struct GetCatalogItemsRequest {
    std::optional<std::string> CatalogVersion;
};
ENGINE_RECORD(GetCatalogItemsRequest, CatalogVersion);

struct GetCatalogItemsResult {
    // Unset and an empty list are different states; test before dereferencing.
    std::optional<std::vector<CatalogItem>> Catalog;
};
ENGINE_RECORD(GetCatalogItemsResult, Catalog);

struct GetStoreItemsRequest {
    std::optional<std::string> CatalogVersion;
    std::string StoreId;
};
ENGINE_RECORD(GetStoreItemsRequest, CatalogVersion, StoreId);

// Has no members, but still needs its record line to be encoded like the other requests.
struct GetUserInventoryRequest {};
ENGINE_RECORD(GetUserInventoryRequest);

struct PurchaseItemRequest {
    std::optional<std::string> CatalogVersion;
    std::optional<std::string> CharacterId;
    std::string ItemId;
    // Signed, while the catalog's prices are uint32_t: a price copied from there keeps its value
    // only up to 2147483647.
    int32_t Price = 0;
    std::optional<std::string> StoreId;
    std::string VirtualCurrency;
};
ENGINE_RECORD(PurchaseItemRequest, CatalogVersion, CharacterId, ItemId, Price, StoreId, VirtualCurrency);

struct PurchaseItemResult {
    std::optional<std::vector<ItemInstance>> Items;
};
ENGINE_RECORD(PurchaseItemResult, Items);

// What one validated receipt granted.
struct PurchaseReceiptFulfillment {
    // Unset when the answer names no items, so test it before looping.
    std::optional<std::vector<ItemInstance>> FulfilledItems;
    std::optional<std::string> RecordedPriceSource;
    std::optional<std::string> RecordedTransactionCurrency;
    std::optional<uint32_t> RecordedTransactionTotal;
};
ENGINE_RECORD(PurchaseReceiptFulfillment, FulfilledItems, RecordedPriceSource, RecordedTransactionCurrency,
              RecordedTransactionTotal);

// A Google Play receipt: the purchase data exactly as the store signed it, and the signature.
struct ValidateGooglePlayPurchaseRequest {
    std::optional<std::string> CatalogVersion;
    std::optional<std::string> CurrencyCode;
    std::optional<uint32_t> PurchasePrice;
    // Kept as text because parsing and rewriting it could change spacing or key order, and the
    // signature would no longer match.
    std::string ReceiptJson;
    std::string Signature;
};
ENGINE_RECORD(ValidateGooglePlayPurchaseRequest, CatalogVersion, CurrencyCode, PurchasePrice, ReceiptJson,
              Signature);

// One receipt can yield several fulfillments, each with its own items.
struct ValidateGooglePlayPurchaseResult {
    std::optional<std::vector<PurchaseReceiptFulfillment>> Fulfillments;
};
ENGINE_RECORD(ValidateGooglePlayPurchaseResult, Fulfillments);

// Currency code and price are plain members here, unlike in the Google Play request: left alone
// they are an empty text and 0, not absent.
struct ValidateIOSReceiptRequest {
    std::optional<std::string> CatalogVersion;
    std::string CurrencyCode;
    int32_t PurchasePrice = 0;
    std::string ReceiptData;
};
ENGINE_RECORD(ValidateIOSReceiptRequest, CatalogVersion, CurrencyCode, PurchasePrice, ReceiptData);

struct ValidateIOSReceiptResult {
    std::optional<std::vector<PurchaseReceiptFulfillment>> Fulfillments;
};
ENGINE_RECORD(ValidateIOSReceiptResult, Fulfillments);

}  // namespace playfab
