#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "framework/GameEngineSingleton.h"

namespace engine {
class AudioClip;
class Sprite;
class Texture2D;
struct Template;
}  // namespace engine

namespace courtrover {

// The kinds of asset a collection holds.
enum class ResourceType : int32_t {
    Sprite = 0,
    Texture = 1,
    Prefab = 2,
    AudioClip = 3,
    AssetReferenceSprite = 4
};

// The sprites of one card-pack box: the whole box and its two halves.
struct ResourceProviderCardPack {
    std::string Name;
    std::shared_ptr<engine::Sprite> SpritePack;
    std::shared_ptr<engine::Sprite> SpritePackUpperHalf;
    std::shared_ptr<engine::Sprite> SpritePackLowerHalf;
};

// The build's catalogue of pictures, textures, object templates, sounds and sprite references, looked up by
// "collection/item", and the sprite sets of card-pack boxes. The build data (data/resources/
// ResourceProvider.json) fills it when it is made. Look-ups compare names held in memory: no name asked
// for ever reaches the file system.
class ResourceProvider : public GameEngineSingleton<ResourceProvider> {
public:
    static constexpr TemplateAttribute templateAttribute{"ResourceProvider"};

    // One named collection; each kind of asset is a list of (item name, asset), searched in order.
    struct ResourceCollection {
        std::string name;
        std::vector<std::pair<std::string, std::shared_ptr<engine::Sprite>>> sprites{};
        std::vector<std::pair<std::string, const engine::Template*>> templates{};
        std::vector<std::pair<std::string, std::shared_ptr<engine::Texture2D>>> textures{};
        std::vector<std::pair<std::string, std::shared_ptr<engine::AudioClip>>> audioClips{};
        std::vector<std::pair<std::string, engine::AssetReference>> assetReferences{};
    };

    std::vector<ResourceCollection> collections;
    std::vector<ResourceProviderCardPack> cardPacks;
    // What a sprite request that misses its item answers.
    std::shared_ptr<engine::Sprite> missingSprite;

    // The item of "collection/item". A path without exactly one "/" or naming no collection (names compare
    // exactly) answers nothing, silently. An item missing from its collection is logged with logMiss; a
    // sprite request then answers missingSprite, every other kind nothing.
    template <class T>
    requires std::same_as<T, engine::Sprite> || std::same_as<T, engine::Texture2D> ||
        std::same_as<T, engine::AudioClip>
            std::shared_ptr<T> GetResource(std::string_view identifier, bool logMiss = true)
    const;
    template <class T>
    requires std::same_as<T, engine::Template>
    const T* GetResource(std::string_view identifier, bool logMiss = true) const {
        return FindTemplate(identifier, logMiss);
    }
    // The sprite reference of "collection/item", for loading on demand; nothing when missing (logged with
    // logMiss when the collection exists).
    const engine::AssetReference* GetAssetReference(std::string_view identifier, bool logMiss = true) const;

    // The whole-box sprite of the set of that name; missingSprite without the set or its sprite.
    std::shared_ptr<engine::Sprite> GetCardPackSprite(std::string_view cardPackName) const;
    const ResourceProviderCardPack* GetCardPackCollection(std::string_view cardPackName) const;
    // The season's own box, else the default season's.
    std::shared_ptr<engine::Sprite> GetSeasonalCardPackSprite(std::string_view seasonId) const;
    const ResourceProviderCardPack* GetSeasonalCardPackCollection(std::string_view seasonId) const;

    static constexpr std::string_view kDefaultSeasonalCardPack = "Seasonal_Default";

    // The template that fills the catalogue from the build data.
    static void RegisterTemplate();

private:
    std::shared_ptr<engine::Sprite> FindSprite(std::string_view identifier, bool logMiss) const;
    std::shared_ptr<engine::Texture2D> FindTexture(std::string_view identifier, bool logMiss) const;
    std::shared_ptr<engine::AudioClip> FindAudioClip(std::string_view identifier, bool logMiss) const;
    const engine::Template* FindTemplate(std::string_view identifier, bool logMiss) const;
    // The item of one kind: nothing without the collection; missing (logged with logMiss) without the item.
    template <class Item>
    Item Lookup(std::string_view identifier, bool logMiss,
                std::vector<std::pair<std::string, Item>> ResourceCollection::*items,
                std::string_view typeName, Item missing) const;
    // The collection and item of "collection/item"; no collection for another shape or a missing one.
    std::pair<const ResourceCollection*, std::string_view> Locate(std::string_view identifier) const;
};

template <class T>
requires std::same_as<T, engine::Sprite> || std::same_as<T, engine::Texture2D> ||
    std::same_as<T, engine::AudioClip>
        std::shared_ptr<T> ResourceProvider::GetResource(std::string_view identifier, bool logMiss)
const {
    if constexpr (std::same_as<T, engine::Sprite>) {
        return FindSprite(identifier, logMiss);
    } else if constexpr (std::same_as<T, engine::Texture2D>) {
        return FindTexture(identifier, logMiss);
    } else {
        return FindAudioClip(identifier, logMiss);
    }
}

}  // namespace courtrover
