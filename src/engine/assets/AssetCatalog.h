#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetTypes.h"

namespace engine {

// One asset of the catalogue: its key, type, the pack that holds it and the type's own settings (scalars of
// the entry, kept as text).
struct AssetEntry {
    std::string key;
    std::string type;
    std::string pack;
    std::map<std::string, std::string, std::less<>> settings;

    std::string Text(std::string_view name, std::string_view fallback = {}) const;
    double Number(std::string_view name, double fallback) const;
};

enum class AssetPackDelivery { InstallTime = 0, FastFollow = 1, OnDemand = 2 };

struct AssetPackEntry {
    std::string name;
    int64_t size = 0;  // bytes
    AssetPackDelivery delivery = AssetPackDelivery::InstallTime;
};

// Makes the object of one asset from its entry; nothing when the entry cannot be made. One factory per type
// keeps the catalogue itself generic.
using AssetFactory = std::function<std::shared_ptr<void>(const AssetEntry& entry)>;

class AssetFactories {
public:
    // Process-wide, like templates. The engine's own types (sprites, textures, materials, templates, animator
    // controllers, audio clips) are registered before the first lookup.
    static void Register(std::string type, AssetFactory factory);
    static const AssetFactory* Find(std::string_view type);
};

// The keys of the build and their packs, from data/assets/catalog.json:
//   {"packs": [{"name": "Menu", "size": 1024, "delivery": "InstallTime"}],
//    "assets": [{"key": "UI/Logo", "type": "Sprite", "pack": "Menu", "width": 64, "height": 64}]}
class AssetCatalog {
public:
    // The build's catalogue; an empty one (and an error line) when the file is missing or malformed.
    static AssetCatalog LoadDefault();
    // Nothing, with the reason in error, for text that is not a catalogue.
    static std::optional<AssetCatalog> Parse(std::string_view text, std::string& error);

    void Add(AssetEntry entry);
    void AddPack(AssetPackEntry pack);
    const AssetEntry* Find(std::string_view key) const;
    const AssetPackEntry* FindPack(std::string_view name) const;
    const std::vector<AssetPackEntry>& Packs() const { return packs_; }
    size_t Count() const { return entries_.size(); }

private:
    std::map<std::string, AssetEntry, std::less<>> entries_;
    std::vector<AssetPackEntry> packs_;
};

}  // namespace engine
