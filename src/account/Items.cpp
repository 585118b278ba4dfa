/*
 * Keeps every item definition in one list and finds them by id through a hash index, or by owned
 * instance through a scan of the whole list. The index is brought up to date lazily inside the
 * look-ups. Creating the registry empties the list and then adds what the economy hooks build, so
 * the hooks must be in place before OnCreate runs.
 */
#include "account/Items.h"

#include "account/PlayerAccountEconomyHooks.h"
#include "engine/core/Log.h"
#include "sdk/playfab/PlayFabModels.h"

namespace courtrover {

template <class T>
void GameEngineItems<T>::OnCreate() {
    items.clear();
    IndexItems();
}

// Works on mutable members, so even a const look-up may write to the index; look-ups from two
// threads at once need outside locking.
template <class T>
void GameEngineItems<T>::IndexItems() const {
    firstPositionById_.clear();
    // try_emplace leaves an existing entry alone, which keeps the first match: ids a, b, a give a
    // at 0 and b at 1.
    for (size_t position = 0; position < items.size(); ++position)
        firstPositionById_.try_emplace(items[position]->itemID, position);
    indexedCount_ = items.size();
}

template <class T>
void GameEngineItems<T>::AddItem(std::shared_ptr<GameEngineItemDefinition> item) {
    if (!item) return;
    item->InitItem();
    // Must be taken before the append. If 2 of 4 items are indexed, adding a fifth leaves the
    // count at 2, so the next look-up indexes all five; raising the count here would hide the two
    // missed ones.
    const bool indexed = indexedCount_ == items.size();
    items.push_back(std::move(item));
    if (!indexed) return;
    firstPositionById_.try_emplace(items.back()->itemID, items.size() - 1);
    indexedCount_ = items.size();
}

template <class T>
GameEngineItemDefinition* GameEngineItems<T>::GetItemDefinitionByID(const std::string& itemID) const {
    if (itemID.empty()) return nullptr;
    if (indexedCount_ != items.size()) IndexItems();
    const auto found = firstPositionById_.find(itemID);
    if (found == firstPositionById_.end()) return nullptr;
    // The bound is tested before the element is read, and the id is compared because a reordered
    // list keeps its length and passes the count check.
    if (found->second >= items.size() || items[found->second]->itemID != itemID) {
        // The list was rearranged in place: index it again and look once more.
        IndexItems();
        const auto again = firstPositionById_.find(itemID);
        return again == firstPositionById_.end() ? nullptr : items[again->second].get();
    }
    return items[found->second].get();
}

template <class T>
std::shared_ptr<GameEngineItemInstance> GameEngineItems<T>::FindInstance(
    const std::string& instanceID, GameEngineItemDefinition** owner) const {
    for (const auto& item : items) {
        for (const auto& instance : item->instances) {
            if (instance->instanceId != instanceID) continue;
            // Written only on a hit, so the caller has to start its pointer at nullptr.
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
        // Replaces the data instead of merging: keys missing from the answer disappear, and an
        // answer without custom data clears them all.
        owned->customData = itemInstance.CustomData.value_or(engine::OrderedMap<std::string, std::string>{});
        return;
    }
    engine::Log::Warning("Trying to update itemInstance " + itemInstance.ItemInstanceId +
                         ", but not found in player instances");
}

// The template's bodies are in this source file, so a registry of another type needs its own
// instantiation here to link.
template class GameEngineItems<Items>;

void Items::OnCreate() {
    // The base call comes first because it clears the list; after the loop it would drop the
    // build's definitions.
    GameEngineItems<Items>::OnCreate();
    for (const auto& source : PlayerAccountEconomyHooks::Current().buildDefinitions) {
        if (!source) continue;
        for (auto& definition : source())
            AddItem(std::move(definition));
    }
}

}  // namespace courtrover
