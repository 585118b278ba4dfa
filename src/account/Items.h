#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "account/GameEngineItemDefinition.h"
#include "framework/GameEngineSingleton.h"

namespace playfab {
struct ItemInstance;
}

namespace courtrover {

// The item registry's generic base: every item definition of the run, in the order added, and the lookups
// over them and their owned instances. Lookups answer the first match in list order. An item's id is fixed
// once it is in the registry: the look-up by id keeps an index of the first position of each id, which it
// builds again whenever the list changed other than through AddItem.
template <class T>
class GameEngineItems : public GameEngineSingleton<T> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    std::vector<std::shared_ptr<GameEngineItemDefinition>> items;

    // When the singleton is made: an empty list.
    virtual void OnCreate();
    // InitItem, then appended; an absent one is ignored and an id already present is not checked.
    virtual void AddItem(std::shared_ptr<GameEngineItemDefinition> item);
    // Exact, case-sensitive; nothing for an empty id.
    virtual GameEngineItemDefinition* GetItemDefinitionByID(const std::string& itemID) const;
    virtual GameEngineItemDefinition* GetItemDefinitionByInstanceID(const std::string& instanceID) const;
    virtual std::shared_ptr<GameEngineItemInstance> GetItemInstanceByID(const std::string& instanceID) const;
    // Every owned instance granted by that bundle instance, by definition and then instance order.
    virtual std::vector<std::shared_ptr<GameEngineItemInstance>> GetItemInstancesByBundleID(
        const std::string& bundleID) const;
    // Definitions whose class is exactly Definition (not its subclasses), in list order.
    template <class Definition>
    std::vector<Definition*> GetItemsOfType() const {
        std::vector<Definition*> found;
        for (const auto& item : items) {
            const GameEngineItemDefinition& definition = *item;
            if (typeid(definition) == typeid(Definition))
                found.push_back(static_cast<Definition*>(item.get()));
        }
        return found;
    }
    virtual void RemoveAllInstances();
    // The registry's catalog hook: nothing.
    void OnCatalogItemsReceived() {}
    // The owned instance with the item's id takes its custom data.
    void UpdateItemInstance(const playfab::ItemInstance& itemInstance);

    void Awake() override { OnCreate(); }

protected:
    std::shared_ptr<GameEngineItemInstance> FindInstance(const std::string& instanceID,
                                                         GameEngineItemDefinition** owner) const;

private:
    void IndexItems() const;

    mutable std::unordered_map<std::string, size_t> firstPositionById_;
    // How many items the index covers; another count means the list changed behind AddItem.
    mutable size_t indexedCount_ = 0;
};

// The item registry: starts with the build's definitions (formations, characters, clothes).
class Items : public GameEngineItems<Items> {
public:
    void OnCreate() override;
};

}  // namespace courtrover
