/*
 * Holds what a shop tile sells and checks that a pack's first card is of the class the tile
 * expects. SetShopItem stores the offer, and VerifyContent follows it from pack to first card to
 * catalog item, so it has to run after SetShopItem. The header's template supplies the class name
 * for the log and a dynamic_cast as the test.
 */
#include "shop/screens/ShopNode.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "account/Items.h"
#include "engine/core/Log.h"
#include "shop/ShopItem.h"
#include "shop/ShopItemDefinition.h"

namespace courtrover {

namespace {

// The run-time class of a catalog item, named as the logs name types.
std::string TypeNameOf(const GameEngineItemDefinition& item) {
    const char* mangled = typeid(item).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so free has to release it; when it fails, the raw
    // name is logged instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return engine::detail::DotNamespaces(status == 0 && demangled ? demangled.get() : mangled);
}

}  // namespace

bool ShopNode::SetShopItem(std::shared_ptr<ShopItem> item, std::shared_ptr<GameEngineStoreItem> store,
                           ShopItemDefinition* definition, bool /*addContentCards*/) {
    shopItem = std::move(item);
    storeItem = std::move(store);
    shopItemDefinition = definition;
    return true;
}

bool ShopNode::VerifyContent(const std::string& expectedType,
                             bool (*isExpectedType)(const GameEngineItemDefinition&)) const {
    // A tile without an offer has no pack either, so it ends at the first warning below with both
    // ids empty.
    const std::string itemId = shopItem ? shopItem->ItemId : std::string();
    const std::string uid = shopItem ? shopItem->UID : std::string();
    const CardPack* pack = shopItem && shopItem->CustomData && shopItem->CustomData->CardPack
                               ? &*shopItem->CustomData->CardPack
                               : nullptr;
    const CardPackContent* first = pack ? pack->GetFirstCard() : nullptr;
    if (!first) {
        engine::Log::Warning("ShopNode: Invalid content for " + itemId + ", guid: " + uid);
        return false;
    }
    Items* items = Items::InstanceIfAwake();
    const GameEngineItemDefinition* item = items ? items->GetItemDefinitionByID(first->ItemID) : nullptr;
    if (!item) {
        engine::Log::Warning("ShopNode: No item for " + itemId + ", guid: " + uid);
        return false;
    }
    // pack cannot be null from here on, since first was taken from it.
    if (!isExpectedType(*item)) {
        engine::Log::Warning("ShopNode: Invalid type for " + itemId + ", guid: " + uid + ", expected: " +
                             expectedType + ", is " + TypeNameOf(*item) + ", CardPackType: " + pack->Type);
        return false;
    }
    return true;
}

}  // namespace courtrover
