#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEngineItemDefinitionCustomData.h"
#include "account/GameEngineItemInstance.h"
#include "account/GameEngineItemPrice.h"
#include "engine/data/OrderedMap.h"

namespace playfab {
struct CatalogItem;
struct ItemInstance;
}  // namespace playfab

namespace courtrover {

// The one definition of a catalog item on the device, held by the item registry (Items) for the whole run.
// Formations, characters and clothes are build data and exist from the start; every other class is made
// when the catalog names it. The catalog fills in the price, bundle content, names and custom data; the
// inventory hangs the player's owned instances on it.
class GameEngineItemDefinition {
public:
    GameEngineItemDefinition() = default;
    virtual ~GameEngineItemDefinition() = default;
    GameEngineItemDefinition(const GameEngineItemDefinition&) = delete;
    GameEngineItemDefinition& operator=(const GameEngineItemDefinition&) = delete;

    // The object's name: the item id once made from the catalog.
    std::string name;
    std::string itemID;
    std::string itemName;
    std::string itemDescription;
    // Never absent once the catalog was applied.
    std::optional<GameEngineItemDefinitionCustomData> CustomData;
    // Made by InitItem.
    std::optional<GameEngineItemPrice> price;
    engine::OrderedMap<std::string, uint32_t> bundledVirtualCurrencies;
    // Registry definitions, in catalog order.
    std::vector<GameEngineItemDefinition*> bundledItems;
    // Always the length of instances.
    int32_t instancesCount = 0;
    std::vector<std::shared_ptr<GameEngineItemInstance>> instances;
    // Instance ids consumed on this device during the run; cleared only by InitItem.
    std::vector<std::string> claimedInstances;
    bool isStackable = false;
    // The catalog item last applied; absent until then.
    std::shared_ptr<const playfab::CatalogItem> _catalogItem;

    // The same object, or a definition with the same id and name.
    virtual bool Equals(const GameEngineItemDefinition* other) const;
    virtual int32_t GetHashCode() const;
    // Once, when the registry takes the definition: a reset price, no instances, nothing claimed or bundled.
    virtual void InitItem();
    virtual void RemoveAllInstances();
    // The first owned instance with uses left.
    virtual GameEngineItemInstance* GetConsumableItemInstance();
    // The device's view only: a use of a stackable instance, or the instance removed and its id claimed.
    virtual void ConsumeInstance(GameEngineItemInstance& itemInstance);
    // A new owned instance; none for a claimed (non-stackable) or an already owned id, whose uses are
    // refreshed instead.
    virtual std::shared_ptr<GameEngineItemInstance> AddInstance(const playfab::ItemInstance& itemInstance);
    // Price, bundle, names, custom data and stackability from the catalog item.
    virtual void OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem);

    // Purchasability; an absent price means the definition's own, an absent currency list any currency.
    virtual bool CanPurchasableWithVirtualCurrency(
        const GameEngineItemPrice* prices = nullptr,
        const std::vector<std::string>* virtualCurrencies = nullptr);
    virtual bool IsFundable(const GameEngineItemPrice* prices = nullptr);
    virtual bool CanPurchaseItem(const GameEngineItemPrice* prices = nullptr);
    virtual bool IsPurchasableWithRealCurrency(const GameEngineItemPrice* prices = nullptr);
    virtual bool IsPurchasableWithVirtualCurrency(const GameEngineItemPrice* prices = nullptr);
    virtual bool IsFree(const GameEngineItemPrice* prices = nullptr);

    virtual bool HasContainerContent();
    virtual bool HasBundleContent();
    virtual int32_t GetUsageCount();
    virtual int32_t GetBundledItemsCount();
    virtual int32_t GetBundledItemOrUsageCount();
    // The custom data's version gates against the build.
    virtual bool IsEligible();
    // After an instance was added; nothing here.
    virtual void OnInstanceAdded(GameEngineItemInstance& instance);

    GameEngineItemInstance* GetItemInstance(const std::string& itemInstanceID);
    // A bundle of one item id repeated: that item's uses; any other bundle 0; otherwise the owned uses.
    int32_t RemainingUses();
    // Expiry on server time, of the first owned instance only; never for a stackable definition.
    bool Expires() const;
    int32_t ExpiresInSeconds() const;
    // "hh:mm:ss" with the hours counting whole days (30 hours show as 30); "00:00:00" and false when it
    // does not expire or has expired.
    bool ExpireTimeLeft(std::string& stringTimeLeft) const;
    // The name with blanks for underscores.
    std::string readableName() const;
    // Seconds until the own price is affordable: 0 now, -1 never (free, or no recharge coming).
    int32_t availableInSeconds() const;

private:
    void RefreshCount() { instancesCount = static_cast<int32_t>(instances.size()); }
    void RemoveAndClaim(GameEngineItemInstance& itemInstance);
};

}  // namespace courtrover
