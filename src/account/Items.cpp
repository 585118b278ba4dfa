#include "account/Items.h"

#include "account/PlayerAccountEconomyHooks.h"
#include "engine/core/Log.h"
#include "sdk/playfab/PlayFabModels.h"

namespace courtrover {

template <class T>
void GameEngineItems<T>::OnCreate() {
    items.clear();
}

template <class T>
void GameEngineItems<T>::AddItem(std::shared_ptr<GameEngineItemDefinition> item) {
    if (!item) return;
    item->InitItem();
    items.push_back(std::move(item));
}

template <class T>
GameEngineItemDefinition* GameEngineItems<T>::GetItemDefinitionByID(const std::string& itemID) const {
    if (itemID.empty()) return nullptr;
    for (const auto& item : items)
        if (item->itemID == itemID) return item.get();
    return nullptr;
}

template <class T>
std::shared_ptr<GameEngineItemInstance> GameEngineItems<T>::FindInstance(
    const std::string& instanceID, GameEngineItemDefinition** owner) const {
    for (const auto& item : items) {
        for (const auto& instance : item->instances) {
            if (instance->instanceId != instanceID) continue;
            if (owner) *owner = item.get();
            return instance;
        }
    }
    return nullptr;
}

template <class T>
GameEngineItemDefinition* GameEngineItems<T>::GetItemDefinitionByInstanceID(
    const std::string& instanceID) const {
    GameEngineItemDefinition* owner = nullptr;
    FindInstance(instanceID, &owner);
    return owner;
}

template <class T>
std::shared_ptr<GameEngineItemInstance> GameEngineItems<T>::GetItemInstanceByID(
    const std::string& instanceID) const {
    return FindInstance(instanceID, nullptr);
}

template <class T>
std::vector<std::shared_ptr<GameEngineItemInstance>> GameEngineItems<T>::GetItemInstancesByBundleID(
    const std::string& bundleID) const {
    std::vector<std::shared_ptr<GameEngineItemInstance>> found;
    for (const auto& item : items)
        for (const auto& instance : item->instances)
            if (instance->parentInstanceId == bundleID) found.push_back(instance);
    return found;
}

template <class T>
void GameEngineItems<T>::RemoveAllInstances() {
    for (const auto& item : items)
        item->RemoveAllInstances();
}

template <class T>
void GameEngineItems<T>::UpdateItemInstance(const playfab::ItemInstance& itemInstance) {
    if (const auto owned = GetItemInstanceByID(itemInstance.ItemInstanceId)) {
        owned->customData = itemInstance.CustomData.value_or(engine::OrderedMap<std::string, std::string>{});
        return;
    }
    engine::Log::Warning("Trying to update itemInstance " + itemInstance.ItemInstanceId +
                         ", but not found in player instances");
}

template class GameEngineItems<Items>;

void Items::OnCreate() {
    GameEngineItems<Items>::OnCreate();
    for (const auto& source : PlayerAccountEconomyHooks::Current().buildDefinitions) {
        if (!source) continue;
        for (auto& definition : source())
            AddItem(std::move(definition));
    }
}

}  // namespace courtrover
