/*
 * Builds an in-memory catalogue of assets from the build data and answers look-ups by
 * "collection/item" or by card-pack name. Registering the data template ties the two halves
 * together: Fill turns the parsed records into collections and card-pack sets, and the Find and
 * Get methods then search them. Locate splits a path and finds its collection, and Lookup applies
 * the shared rules for a missing collection or item. Several look-ups hand out pointers into the
 * provider's own vectors, so the catalogue must not be changed while such pointers are in use.
 */
#include "shop/ResourceProvider.h"

#include <algorithm>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/data/EnumNames.h"
#include "engine/data/JsonRecord.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "framework/BuildPictures.h"
#include "framework/DataTemplate.h"

namespace courtrover {

ENGINE_ENUM_NAMES(ResourceType, Sprite, Texture, Prefab, AudioClip, AssetReferenceSprite);

namespace {

void LogMiss(bool logMiss, std::string_view identifier, std::string_view type) {
    if (logMiss)
        engine::Log::Warning("ResourceProvider: Resource '" + std::string(identifier) + "' of type " +
                             std::string(type) + " not found");
}

// Returns the first match, so with duplicate names the earlier entry hides the later. The pointer
// refers into the list and lasts only until the list is changed.
template <class Item>
const Item* FindItem(const std::vector<std::pair<std::string, Item>>& items, std::string_view name) {
    for (const auto& [itemName, item] : items) {
        if (itemName == name) return &item;
    }
    return nullptr;
}

// "collection/item": exactly one "/".
bool IsPath(std::string_view identifier) {
    // For "a/b" the slash is at 1 and the search from 2 finds no other, so it passes; "a/b/c"
    // finds a second slash and fails. Empty parts are not rejected here: "/b" passes with an empty
    // collection name.
    const size_t slash = identifier.find('/');
    return slash != std::string_view::npos && identifier.find('/', slash + 1) == std::string_view::npos;
}

// One item of a collection as the build data names it: its kind and the name of the asset in the build
// (a picture, a template, a sound, or an asset key). A sprite without a picture of its own is a named
// placeholder, so that screens still find the item.
struct ResourceItemData {
    std::string name;
    // An item that states no kind is treated as a sprite.
    ResourceType resourceType = ResourceType::Sprite;
    // Names the picture, template or sound; an AssetReferenceSprite item uses assetReference
    // instead.
    std::string reference;
    std::string assetReference;
};
ENGINE_RECORD(ResourceItemData, name, resourceType, reference, assetReference);

struct ResourceCollectionData {
    std::string collection;
    std::vector<ResourceItemData> items;
};
ENGINE_RECORD(ResourceCollectionData, collection, items);

// Picture names for one box. A name left empty becomes a null sprite, because Fill passes no
// fallback name for these.
struct ResourceCardPackData {
    std::string Name;
    std::string SpritePack;
    std::string SpritePackUpperHalf;
    std::string SpritePackLowerHalf;
};
ENGINE_RECORD(ResourceCardPackData, Name, SpritePack, SpritePackUpperHalf, SpritePackLowerHalf);

struct ResourceProviderData {
    std::string missingSprite;
    std::vector<ResourceCollectionData> collections;
    std::vector<ResourceCardPackData> cardPacks;
};
ENGINE_RECORD(ResourceProviderData, missingSprite, collections, cardPacks);

// The build's picture of that name, or a plain picture carrying the name when the build draws none.
std::shared_ptr<engine::Sprite> BuildSprite(const std::string& picture, const std::string& fallbackName) {
    // With neither name there is nothing to label a placeholder with, so the result is null.
    // GetCardPackSprite relies on that to tell that a set has no whole-box picture.
    if (picture.empty() && fallbackName.empty()) return nullptr;
    if (!picture.empty()) {
        if (auto drawn = BuildPictures::Find(picture)) return drawn;
    }
    // The placeholder has no texture, so code that needs a drawn picture must test the texture and
    // not just the pointer. It carries the picture's name when one was given, otherwise the
    // fallback.
    auto plain = engine::Sprite::Create(nullptr, {0, 0, 64, 64});
    plain->name = picture.empty() ? fallbackName : picture;
    return plain;
}

// Each kind goes into its own list, so a sprite and a texture of one collection may share a name
// without clashing.
void AddItem(ResourceProvider::ResourceCollection& collection, const ResourceItemData& item) {
    switch (item.resourceType) {
        case ResourceType::Sprite:
            collection.sprites.emplace_back(item.name,
                                            BuildSprite(item.reference, collection.name + "/" + item.name));
            break;
        case ResourceType::Texture:
            // Unlike a sprite, a texture gets no placeholder: without a drawn picture the item is
            // left out, and a later look-up reports it as missing.
            if (auto sprite = BuildPictures::Find(item.reference); sprite && sprite->texture)
                collection.textures.emplace_back(item.name, sprite->texture);
            break;
        case ResourceType::Prefab:
            if (const engine::Template* found = engine::Templates::Find(item.reference)) {
                // The catalogue stores the bare pointer without owning it, so the template must
                // outlive this entry.
                collection.templates.emplace_back(item.name, found);
            } else {
                engine::Log::Warning("ResourceProvider: the build has no template \"" + item.reference +
                                     "\"");
            }
            break;
        case ResourceType::AudioClip:
            // The build has no sound files: a silent clip of the name stands for the sound.
            collection.audioClips.emplace_back(item.name,
                                               engine::AudioClip::Create(item.reference, 4410, 1, 44100));
            break;
        case ResourceType::AssetReferenceSprite:
            collection.assetReferences.emplace_back(item.name, engine::AssetReference(item.assetReference));
            break;
    }
}

// Appends to the provider's lists without clearing them, so it expects a fresh provider; run
// twice, it would double the entries. The fallback name "Missing" gives missingSprite a value even
// when the data names no picture for it.
void Fill(ResourceProvider& provider, const ResourceProviderData& data) {
    provider.missingSprite = BuildSprite(data.missingSprite, "Missing");
    for (const ResourceCollectionData& source : data.collections) {
        ResourceProvider::ResourceCollection collection{source.collection};
        for (const ResourceItemData& item : source.items)
            AddItem(collection, item);
        provider.collections.push_back(std::move(collection));
    }
    for (const ResourceCardPackData& pack : data.cardPacks)
        provider.cardPacks.push_back({pack.Name, BuildSprite(pack.SpritePack, {}),
                                      BuildSprite(pack.SpritePackUpperHalf, {}),
                                      BuildSprite(pack.SpritePackLowerHalf, {})});
}

}  // namespace

void ResourceProvider::RegisterTemplate() {
    RegisterDataTemplate<ResourceProvider, ResourceProviderData>(
        "ResourceProvider",
        [](ResourceProvider& provider, ResourceProviderData& data) { Fill(provider, data); });
}

// The returned item name is a view into the caller's identifier and must not outlive that text.
// For "CardPacks/Gold" the collection searched is "CardPacks" and the item part is "Gold".
std::pair<const ResourceProvider::ResourceCollection*, std::string_view> ResourceProvider::Locate(
    std::string_view identifier) const {
    if (!IsPath(identifier)) return {nullptr, {}};
    const size_t slash = identifier.find('/');
    const std::string_view collectionName = identifier.substr(0, slash);
    const auto collection =
        std::find_if(collections.begin(), collections.end(),
                     [&](const ResourceCollection& c) { return c.name == collectionName; });
    if (collection == collections.end()) return {nullptr, {}};
    return {&*collection, identifier.substr(slash + 1)};
}

template <class Item>
Item ResourceProvider::Lookup(std::string_view identifier, bool logMiss,
                              std::vector<std::pair<std::string, Item>> ResourceCollection::*items,
                              std::string_view typeName, Item missing) const {
    const auto [collection, itemName] = Locate(identifier);
    // A missing collection answers an empty Item and not the missing argument. So a sprite path
    // with an unknown collection gives null, while a known collection with an unknown item gives
    // missingSprite.
    if (!collection) return Item{};
    if (const Item* found = FindItem(collection->*items, itemName)) return *found;
    LogMiss(logMiss, identifier, typeName);
    return missing;
}

std::shared_ptr<engine::Sprite> ResourceProvider::FindSprite(std::string_view identifier,
                                                             bool logMiss) const {
    return Lookup(identifier, logMiss, &ResourceCollection::sprites, "Sprite", missingSprite);
}

std::shared_ptr<engine::Texture2D> ResourceProvider::FindTexture(std::string_view identifier,
                                                                 bool logMiss) const {
    // The item type is spelled out because a bare nullptr argument would not let the compiler
    // deduce it; the sound and template look-ups do the same.
    return Lookup<std::shared_ptr<engine::Texture2D>>(identifier, logMiss, &ResourceCollection::textures,
                                                      "Texture2D", nullptr);
}

std::shared_ptr<engine::AudioClip> ResourceProvider::FindAudioClip(std::string_view identifier,
                                                                   bool logMiss) const {
    return Lookup<std::shared_ptr<engine::AudioClip>>(identifier, logMiss, &ResourceCollection::audioClips,
                                                      "AudioClip", nullptr);
}

const engine::Template* ResourceProvider::FindTemplate(std::string_view identifier, bool logMiss) const {
    return Lookup<const engine::Template*>(identifier, logMiss, &ResourceCollection::templates, "Template",
                                           nullptr);
}

const engine::AssetReference* ResourceProvider::GetAssetReference(std::string_view identifier,
                                                                  bool logMiss) const {
    // Does not go through Lookup, which returns its item by value: callers here get a pointer to
    // the entry held in the catalogue.
    const auto [collection, itemName] = Locate(identifier);
    if (!collection) return nullptr;
    if (const engine::AssetReference* found = FindItem(collection->assetReferences, itemName)) return found;
    if (logMiss)
        engine::Log::Warning("ResourceProvider: AssetReference '" + std::string(identifier) + "' not found");
    return nullptr;
}

// Null when no set has exactly this name. The pointer refers into cardPacks.
const ResourceProviderCardPack* ResourceProvider::GetCardPackCollection(std::string_view cardPackName) const {
    const auto found =
        std::find_if(cardPacks.begin(), cardPacks.end(),
                     [&](const ResourceProviderCardPack& set) { return set.Name == cardPackName; });
    return found == cardPacks.end() ? nullptr : &*found;
}

std::shared_ptr<engine::Sprite> ResourceProvider::GetCardPackSprite(std::string_view cardPackName) const {
    const ResourceProviderCardPack* set = GetCardPackCollection(cardPackName);
    return set && set->SpritePack ? set->SpritePack : missingSprite;
}

std::shared_ptr<engine::Sprite> ResourceProvider::GetSeasonalCardPackSprite(std::string_view seasonId) const {
    auto own = GetCardPackSprite("Seasonal_" + std::string(seasonId));
    // GetCardPackSprite answers missingSprite for an unknown set, so a plain null test would not
    // notice that the season has no box. Season "7" first asks for "Seasonal_7", and when that
    // yields missingSprite the default set is tried.
    if (own && own != missingSprite) return own;
    return GetCardPackSprite(kDefaultSeasonalCardPack);
}

const ResourceProviderCardPack* ResourceProvider::GetSeasonalCardPackCollection(
    std::string_view seasonId) const {
    // The season's set is taken whole as soon as it exists, even if some of its sprites are null;
    // those are not filled in from the default set.
    if (const ResourceProviderCardPack* own = GetCardPackCollection("Seasonal_" + std::string(seasonId)))
        return own;
    return GetCardPackCollection(kDefaultSeasonalCardPack);
}

}  // namespace courtrover
