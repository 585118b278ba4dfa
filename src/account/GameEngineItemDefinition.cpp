/*
 * Implements the item definition's life: InitItem resets it, OnCatalogItemReceived fills in the
 * catalog's data, and AddInstance and ConsumeInstance keep the owned instances up to date. Price
 * questions go through PriceOr and, where a balance matters, on to PlayerAccount; bundle questions
 * read the kept catalog item and look up other definitions in Items. Changes to the instance list
 * must also refresh instancesCount, and claimed ids outlast RemoveAllInstances so that a reloaded
 * inventory cannot bring back a consumed non-stackable item.
 */
#include "account/GameEngineItemDefinition.h"

#include <algorithm>
#include <functional>

#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "engine/core/Log.h"
#include "engine/data/JsonMapping.h"
#include "engine/text/NumberFormat.h"
#include "framework/GameEngineMisc.h"
#include "sdk/playfab/PlayFabEconomyModels.h"

namespace courtrover {

namespace {

constexpr const char* kLogPrefix = "GameEngineItemDefinition: ";

// Picks the caller's price before the definition's own; null when neither exists, which the
// callers here answer with false. The result may point into the definition's price, so it must not
// be kept beyond a change of that price.
const GameEngineItemPrice* PriceOr(const GameEngineItemPrice* given,
                                   const std::optional<GameEngineItemPrice>& own) {
    return given ? given : (own ? &*own : nullptr);
}

}  // namespace

bool PassesBuildGates(const std::optional<std::string>& minVersion,
                      const std::optional<std::string>& maxVersion, bool hideProduction) {
    const PlayerAccount* account = PlayerAccount::Instance();
    // Without an account there is no build data to compare, so the gates stay open.
    if (!account) return true;
    const std::string& gameVersion = account->buildValues.gameVersion;
    if (minVersion && !minVersion->empty()) {
        // Both bounds are inclusive: game version 1.2.0 passes a minimum of 1.2.0 but not one of
        // 1.3.0. An empty order, from versions that cannot be compared, lets the item through.
        const auto order = GameEngineMisc::CompareVersions(gameVersion, *minVersion);
        if (order && *order < 0) return false;
    }
    if (maxVersion && !maxVersion->empty()) {
        const auto order = GameEngineMisc::CompareVersions(gameVersion, *maxVersion);
        if (order && *order > 0) return false;
    }
    return !(hideProduction &&
             account->buildValues.buildType == GameEngineBuildSettings::BuildType::Production);
}

bool GameEngineItemDefinition::Equals(const GameEngineItemDefinition* other) const {
    if (other == this) return true;
    return other && other->itemID == itemID && other->itemName == itemName;
}

// Built from the same two fields that Equals compares, so equal definitions hash alike. Applying a
// catalog item can change itemName and with it the hash, so a definition stored by this hash would
// have to be stored again.
int32_t GameEngineItemDefinition::GetHashCode() const {
    const size_t id = std::hash<std::string>{}(itemID);
    const size_t name = std::hash<std::string>{}(itemName);
    return static_cast<int32_t>(static_cast<uint32_t>(id * 31 + name));
}

void GameEngineItemDefinition::InitItem() {
    if (!price) price.emplace();
    price->Reset();
    RemoveAllInstances();
    claimedInstances.clear();
    bundledVirtualCurrencies.clear();
    bundledItems.clear();
}

// Leaves claimedInstances alone; only the owned list is emptied before an inventory is filled in
// again.
void GameEngineItemDefinition::RemoveAllInstances() {
    instances.clear();
    instancesCount = 0;
}

GameEngineItemInstance* GameEngineItemDefinition::GetItemInstance(const std::string& itemInstanceID) {
    for (const auto& instance : instances)
        if (instance->instanceId == itemInstanceID) return instance.get();
    return nullptr;
}

// Instances without uses are passed over, including those for which the inventory gave no count.
// The pointer is borrowed from the list and may dangle once the instance is removed.
GameEngineItemInstance* GameEngineItemDefinition::GetConsumableItemInstance() {
    for (const auto& instance : instances)
        if (instance->usageLeft > 0) return instance.get();
    return nullptr;
}

void GameEngineItemDefinition::RemoveAndClaim(GameEngineItemInstance& itemInstance) {
    // The id outlives the instance it names.
    const std::string id = itemInstance.instanceId;
    // Matched by address, not by id. This may release the last reference, so itemInstance must not
    // be touched from here on.
    std::erase_if(instances, [&](const auto& owned) { return owned.get() == &itemInstance; });
    if (std::find(claimedInstances.begin(), claimedInstances.end(), id) == claimedInstances.end())
        claimedInstances.push_back(id);
    RefreshCount();
}

// For a stackable item, 3 uses become 2 and the instance stays; 1 becomes 0 and it is removed. A
// non-stackable item is removed at once, whatever its usageLeft. After a removal the caller's
// reference may be dead.
void GameEngineItemDefinition::ConsumeInstance(GameEngineItemInstance& itemInstance) {
    if (isStackable) {
        --itemInstance.usageLeft;
        if (itemInstance.usageLeft < 0) {
            engine::Log::Error(std::string(kLogPrefix) + "ConsumeInstance with negative usage left " +
                               std::to_string(itemInstance.usageLeft));
            // An instance already at 0 drops to -1, is logged and set back to 0, then falls
            // through to removal like one that was just used up.
            itemInstance.usageLeft = 0;
        } else if (itemInstance.usageLeft > 0) {
            RefreshCount();
            return;
        }
    }
    RemoveAndClaim(itemInstance);
}

// Null means that no new instance was made, not that the call failed: the id was either claimed or
// already owned.
std::shared_ptr<GameEngineItemInstance> GameEngineItemDefinition::AddInstance(
    const playfab::ItemInstance& itemInstance) {
    const std::string& id = itemInstance.ItemInstanceId;
    // Stackable items skip this check, so an id that was used up and claimed can be added again.
    if (!isStackable &&
        std::find(claimedInstances.begin(), claimedInstances.end(), id) != claimedInstances.end()) {
        engine::Log::Warning(std::string(kLogPrefix) + "skip already claimed item instance " + id);
        return nullptr;
    }
    if (GameEngineItemInstance* owned = GetItemInstance(id)) {
        // Only the uses are taken over; expiration, custom data and parent stay as first received.
        // The list does not change, so the count needs no refresh.
        owned->usageLeft = itemInstance.RemainingUses.value_or(0);
        engine::Log::Warning(std::string(kLogPrefix) + "skip already added item instance " + id);
        return nullptr;
    }
    auto instance = std::make_shared<GameEngineItemInstance>();
    instance->itemDefinition = this;
    if (itemInstance.CustomData) instance->customData = *itemInstance.CustomData;
    instance->instanceId = id;
    instance->usageLeft = itemInstance.RemainingUses.value_or(0);
    instance->expiration = playfab::ParsePlayFabDate(itemInstance.Expiration);
    instance->parentInstanceId = itemInstance.BundleParent.value_or(std::string());
    instances.push_back(instance);
    RefreshCount();
    // Called last, so an override sees the instance filled in, listed and counted.
    instance->itemDefinition->OnInstanceAdded(*instance);
    return instance;
}

// Can be applied repeatedly: a later catalog item updates the definition in place, and owned
// instances are left as they are. A null item changes nothing.
void GameEngineItemDefinition::OnCatalogItemReceived(
    std::shared_ptr<const playfab::CatalogItem> catalogItem) {
    if (!catalogItem) return;
    const playfab::CatalogItem& item = *catalogItem;
    if (!price) price.emplace();
    price->SetFromCatalogItem(item);
    if (item.Bundle && item.Bundle->BundledVirtualCurrencies)
        bundledVirtualCurrencies = *item.Bundle->BundledVirtualCurrencies;
    // Rebuilt from scratch, as appending on a second call would double the entries.
    bundledItems.clear();
    if (item.Bundle && item.Bundle->BundledItems) {
        if (Items* registry = Items::Instance()) {
            // Ids the registry does not know at this moment are left out, so this list can be
            // shorter than the catalog's; GetBundledItemsCount counts the catalog's list instead.
            for (const std::string& id : *item.Bundle->BundledItems)
                if (GameEngineItemDefinition* bundled = registry->GetItemDefinitionByID(id))
                    bundledItems.push_back(bundled);
        }
    }
    // An absent or empty text keeps the name or description the definition already has.
    if (item.DisplayName && !item.DisplayName->empty()) itemName = *item.DisplayName;
    if (item.Description && !item.Description->empty()) itemDescription = *item.Description;
    if (item.CustomData && !item.CustomData->empty()) {
        auto gates = engine::FromJsonText<GameEngineItemDefinitionCustomData>(*item.CustomData);
        // Text that cannot be read gives default custom data: no version bounds and not hidden in
        // production, so IsEligible then returns true.
        CustomData = gates ? std::move(*gates) : GameEngineItemDefinitionCustomData{};
    } else if (!CustomData) {
        // Custom data from an earlier catalog item is kept; the empty default is made only when
        // there is none yet.
        CustomData.emplace();
    }
    isStackable = item.IsStackable;
    _catalogItem = std::move(catalogItem);
}

// ---- purchasability ----

bool GameEngineItemDefinition::IsPurchasableWithRealCurrency(const GameEngineItemPrice* prices) {
    const GameEngineItemPrice* chosen = PriceOr(prices, price);
    return chosen && chosen->purchaseAble && chosen->purchaseWithRealCurrency;
}

bool GameEngineItemDefinition::IsPurchasableWithVirtualCurrency(const GameEngineItemPrice* prices) {
    const GameEngineItemPrice* chosen = PriceOr(prices, price);
    return chosen && chosen->purchaseAble && chosen->purchaseWithVirtualCurrency;
}

bool GameEngineItemDefinition::CanPurchasableWithVirtualCurrency(
    const GameEngineItemPrice* prices, const std::vector<std::string>* virtualCurrencies) {
    const GameEngineItemPrice* chosen = PriceOr(prices, price);
    if (!chosen || !chosen->purchaseAble || !chosen->purchaseWithVirtualCurrency) return false;
    // A null list accepts any currency, while an empty list accepts none.
    if (virtualCurrencies && std::find(virtualCurrencies->begin(), virtualCurrencies->end(),
                                       chosen->Currency()) == virtualCurrencies->end())
        return false;
    const PlayerAccount* account = PlayerAccount::Instance();
    return account && account->IsItemFundable(*chosen);
}

// Does not look at purchaseAble, unlike the checks above. A virtual price is measured against the
// account's balance first; a real-money price needs no balance.
bool GameEngineItemDefinition::IsFundable(const GameEngineItemPrice* prices) {
    const GameEngineItemPrice* chosen = PriceOr(prices, price);
    if (!chosen) return false;
    if (chosen->purchaseWithVirtualCurrency) {
        const PlayerAccount* account = PlayerAccount::Instance();
        return account && account->IsItemFundable(*chosen);
    }
    return chosen->purchaseWithRealCurrency;
}

bool GameEngineItemDefinition::CanPurchaseItem(const GameEngineItemPrice* prices) {
    const GameEngineItemPrice* chosen = PriceOr(prices, price);
    if (!chosen || !chosen->purchaseAble) return false;
    // Passes the price already chosen, so both steps judge the same one. Other purchasable prices
    // pass without a balance check.
    if (chosen->purchaseWithVirtualCurrency) return CanPurchasableWithVirtualCurrency(chosen, nullptr);
    return true;
}

bool GameEngineItemDefinition::IsFree(const GameEngineItemPrice* prices) {
    const GameEngineItemPrice* chosen = PriceOr(prices, price);
    return chosen && chosen->IsFree();
}

int32_t GameEngineItemDefinition::availableInSeconds() const {
    const PlayerAccount* account = PlayerAccount::Instance();
    // -1 also stands for a missing account or a definition without a price.
    if (!account || !price) return -1;
    return account->AvailableInSeconds(*price);
}

// ---- content ----

bool GameEngineItemDefinition::HasContainerContent() {
    if (!_catalogItem || !_catalogItem->Container) return false;
    const auto& container = *_catalogItem->Container;
    return (container.ItemContents && !container.ItemContents->empty()) ||
           (container.VirtualCurrencyContents && !container.VirtualCurrencyContents->empty());
}

bool GameEngineItemDefinition::HasBundleContent() {
    if (!_catalogItem || !_catalogItem->Bundle) return false;
    const auto& bundle = *_catalogItem->Bundle;
    return (bundle.BundledItems && !bundle.BundledItems->empty()) ||
           (bundle.BundledVirtualCurrencies && !bundle.BundledVirtualCurrencies->empty());
}

int32_t GameEngineItemDefinition::GetUsageCount() {
    if (!_catalogItem || !_catalogItem->Consumable || !_catalogItem->Consumable->UsageCount) return 0;
    return static_cast<int32_t>(*_catalogItem->Consumable->UsageCount);
}

int32_t GameEngineItemDefinition::GetBundledItemsCount() {
    // A bundle can hold virtual currencies alone, so HasBundleContent being true does not mean
    // that BundledItems is present.
    if (!HasBundleContent() || !_catalogItem->Bundle->BundledItems) return 0;
    return static_cast<int32_t>(_catalogItem->Bundle->BundledItems->size());
}

// A bundle of three ids gives 3, counting repeats; an item without bundled items and with a usage
// count of 5 gives 5.
int32_t GameEngineItemDefinition::GetBundledItemOrUsageCount() {
    const int32_t bundled = GetBundledItemsCount();
    return bundled != 0 ? bundled : GetUsageCount();
}

bool GameEngineItemDefinition::IsEligible() {
    if (!CustomData) return true;
    return PassesBuildGates(CustomData->MinVersion, CustomData->MaxVersion, CustomData->HideProduction);
}

void GameEngineItemDefinition::OnInstanceAdded(GameEngineItemInstance&) {}

int32_t GameEngineItemDefinition::RemainingUses() {
    if (HasBundleContent()) {
        const auto& ids = _catalogItem->Bundle->BundledItems;
        if (!ids || ids->empty()) return 0;
        const std::string& first = ids->front();
        // Uses of different items cannot be added up meaningfully: a bundle of "ball", "ball" goes
        // on to the uses of "ball", while "ball", "shoe" gives 0.
        if (std::any_of(ids->begin(), ids->end(), [&](const std::string& id) { return id != first; }))
            return 0;
        Items* registry = Items::Instance();
        GameEngineItemDefinition* item = registry ? registry->GetItemDefinitionByID(first) : nullptr;
        // A bundle inside a bundle counts as 0. This also limits the recursion to one step, so a
        // bundle that names itself cannot loop.
        if (!item || item->HasBundleContent()) return 0;
        return item->RemainingUses();
    }
    int32_t uses = 0;
    for (const auto& instance : instances)
        uses += instance->usageLeft;
    return uses;
}

// ---- expiry ----

bool GameEngineItemDefinition::Expires() const {
    if (isStackable || instances.empty()) return false;
    return instances.front()->expiration.has_value();
}

// -1 means no known expiry, or no account to give the server time; 0 means expired. Fractions are
// cut off, so the last half second already reads as 0.
int32_t GameEngineItemDefinition::ExpiresInSeconds() const {
    if (isStackable || instances.empty() || !instances.front()->expiration) return -1;
    const PlayerAccount* account = PlayerAccount::Instance();
    if (!account) return -1;
    const double seconds = (*instances.front()->expiration - account->serverTimeUTC()).TotalSeconds();
    // Capped before the cast, because converting a double beyond the int32_t range is undefined.
    return seconds <= 0 ? 0 : static_cast<int32_t>(std::min(seconds, 2147483647.0));
}

bool GameEngineItemDefinition::ExpireTimeLeft(std::string& stringTimeLeft) const {
    const int32_t seconds = ExpiresInSeconds();
    // Catches both 0 and -1, so the text alone does not tell an expired item from one that never
    // expires.
    if (seconds <= 0) {
        stringTimeLeft = "00:00:00";
        return false;
    }
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05".
    const int32_t hours = seconds / 3600;
    stringTimeLeft = engine::ToString(hours, "D2") + ":" + engine::ToString(seconds / 60 % 60, "D2") + ":" +
                     engine::ToString(seconds % 60, "D2");
    return true;
}

std::string GameEngineItemDefinition::readableName() const {
    // Works on a copy, since Equals and GetHashCode depend on the unchanged itemName.
    std::string readable = itemName;
    std::replace(readable.begin(), readable.end(), '_', ' ');
    return readable;
}

}  // namespace courtrover
