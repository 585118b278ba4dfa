/*
 * Turns the JSON catalogue into entries and packs that can be looked up, and keeps the table of
 * factories that build an object from an entry. Parsing reads packs before assets so that each
 * asset's pack can be checked, and the first bad item discards the whole result. Scalar settings
 * stay as text until a factory asks for them through Text or Number, so a malformed number shows
 * up as a fallback value and not as a parse error. The factory table is shared by the process, and
 * the engine's own types go in before it is first searched or extended.
 */
#include "engine/assets/AssetCatalog.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/anim/AnimatorControllers.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/data/Json.h"
#include "engine/math/ColorUtility.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {

// Sizes are bounded so that a typo in the catalogue cannot ask for gigabytes of pixels.
constexpr int kMaxTextureSide = 4096;

// Brings a side into 1..4096: a missing one gives 4, 0.5 gives 1, 63.9 gives 63 and 5000 gives
// 4096.
int TextureSide(const AssetEntry& entry, std::string_view name) {
    const double value = entry.Number(name, 4);
    // Negating the comparison also sends a NaN to 1, which value < 1 would let through to the
    // cast.
    if (!(value >= 1)) return 1;
    // The limit is applied before the cast because converting a double beyond int's range is
    // undefined.
    return value > kMaxTextureSide ? kMaxTextureSide : static_cast<int>(value);
}

// A texture of the entry's size, filled with its "color" (an HTML colour) where it names one.
std::shared_ptr<Texture2D> MakeTexture(const AssetEntry& entry) {
    auto texture = std::make_shared<Texture2D>(TextureSide(entry, "width"), TextureSide(entry, "height"));
    texture->name = entry.Text("name", entry.key);
    // A colour that does not parse is no error: the texture keeps the pixels it was constructed
    // with.
    if (const std::optional<Color> color = ColorUtility::TryParseHtmlString(entry.Text("color"))) {
        texture->Fill(*color);
        texture->Apply();
    }
    return texture;
}

// Registry-owned objects are handed out without ownership: the registry outlives every load.
template <class T>
std::shared_ptr<void> Unowned(const T* object) {
    // A missing object stays null, which LoadedAsset reports as no asset.
    if (!object) return nullptr;
    // The deleter does nothing, so dropping the last reference leaves the registry's object alive.
    // The const_cast is needed because assets travel as shared_ptr<void>.
    return std::shared_ptr<void>(const_cast<T*>(object), [](void*) {});
}

// A function-local static is built on first call, so registration works even from another file's
// static initialiser.
std::map<std::string, AssetFactory, std::less<>>& Registry() {
    static std::map<std::string, AssetFactory, std::less<>> registry;
    return registry;
}

// emplace leaves an existing entry alone, so these defaults never overwrite a factory already
// registered under the same name.
void RegisterEngineTypes() {
    auto& registry = Registry();
    registry.emplace("Texture2D",
                     [](const AssetEntry& entry) -> std::shared_ptr<void> { return MakeTexture(entry); });
    registry.emplace("Sprite", [](const AssetEntry& entry) -> std::shared_ptr<void> {
        // The texture is made from the same entry, so width, height and color work for sprites
        // too, and both objects get the same name.
        auto sprite = Sprite::Create(MakeTexture(entry));
        sprite->name = entry.Text("name", entry.key);
        return sprite;
    });
    registry.emplace("Material", [](const AssetEntry& entry) -> std::shared_ptr<void> {
        auto material = std::make_shared<Material>();
        material->name = entry.Text("name", entry.key);
        return material;
    });
    registry.emplace("Template", [](const AssetEntry& entry) -> std::shared_ptr<void> {
        return Unowned(Templates::Find(entry.Text("template", entry.key)));
    });
    registry.emplace("AnimatorController", [](const AssetEntry& entry) -> std::shared_ptr<void> {
        // The cast only drops const; the result shares its reference count with the pointer that
        // Load returned.
        return std::const_pointer_cast<AnimatorController>(
            AnimatorControllers::Load(entry.Text("controller", entry.key)));
    });
    registry.emplace("AudioClip", [](const AssetEntry& entry) -> std::shared_ptr<void> {
        const double seconds = entry.Number("seconds", 1);
        const int frequency = 44100;
        // Lengths outside 0 to 3600 seconds, both ends excluded, become one second. 2.5 gives
        // 110250 samples per channel, and the upper bound keeps the product well inside int.
        const double samples = seconds > 0 && seconds < 3600 ? seconds * frequency : frequency;
        return AudioClip::Create(entry.Text("name", entry.key), static_cast<int>(samples), 2, frequency);
    });
}

// Register and Find both pass through this flag, so neither sees the table without the engine's
// types.
std::once_flag engineTypesOnce;

// Strings are taken without their JSON quotes; other scalars keep their JSON spelling, so 64
// becomes "64" and true becomes "true".
std::string ScalarText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

// Names match exactly, case included; ReadPack turns an unmatched one into an error.
std::optional<AssetPackDelivery> DeliveryByName(std::string_view name) {
    if (name == "InstallTime") return AssetPackDelivery::InstallTime;
    if (name == "FastFollow") return AssetPackDelivery::FastFollow;
    if (name == "OnDemand") return AssetPackDelivery::OnDemand;
    return std::nullopt;
}

// Size and delivery are optional and keep the defaults of AssetPackEntry. On false, error is set
// and pack may be partly filled, so the caller must drop it.
bool ReadPack(const Json& json, AssetPackEntry& pack, std::string& error) {
    if (!json.is_object() || !json.contains("name") || !json["name"].is_string()) {
        error = "a pack needs a name";
        return false;
    }
    pack.name = json["name"].get<std::string>();
    if (json.contains("size")) {
        // A number written with a fraction, such as 1024.0, is refused too, since JSON parsing
        // makes it a float.
        if (!json["size"].is_number_integer() || json["size"].get<int64_t>() < 0) {
            error = "pack \"" + pack.name + "\": size must be a whole number of bytes";
            return false;
        }
        pack.size = json["size"].get<int64_t>();
    }
    if (json.contains("delivery")) {
        const auto delivery =
            json["delivery"].is_string() ? DeliveryByName(json["delivery"].get<std::string>()) : std::nullopt;
        if (!delivery) {
            error = "pack \"" + pack.name + "\": unknown delivery";
            return false;
        }
        pack.delivery = *delivery;
    }
    return true;
}

bool ReadAsset(const Json& json, AssetEntry& entry, std::string& error) {
    if (!json.is_object() || !json.contains("key") || !json["key"].is_string() || !json.contains("type") ||
        !json["type"].is_string()) {
        error = "an asset needs a key and a type";
        return false;
    }
    for (const auto& [name, value] : json.items()) {
        // Nested objects and arrays are skipped without an error, since settings hold only
        // scalars.
        if (value.is_structured()) continue;
        if (name == "key")
            entry.key = value.get<std::string>();
        else if (name == "type")
            entry.type = value.get<std::string>();
        else if (name == "pack")
            entry.pack = ScalarText(value);
        else
            entry.settings[name] = ScalarText(value);
    }
    return true;
}

}  // namespace

// The fallback stands in for a missing setting only; one that is present but empty is returned as
// it is.
std::string AssetEntry::Text(std::string_view name, std::string_view fallback) const {
    const auto found = settings.find(name);
    return found != settings.end() ? found->second : std::string(fallback);
}

double AssetEntry::Number(std::string_view name, double fallback) const {
    const auto found = settings.find(name);
    if (found == settings.end()) return fallback;
    std::istringstream stream(found->second);
    // The classic locale keeps "0.5" readable where the global locale uses a decimal comma.
    stream.imbue(std::locale::classic());
    double value = 0;
    // Text that does not start with a number, such as "true", gives the fallback.
    return stream >> value ? value : fallback;
}

void AssetFactories::Register(std::string type, AssetFactory factory) {
    std::call_once(engineTypesOnce, RegisterEngineTypes);
    // Assignment replaces an earlier factory, so a caller can override one of the engine's types.
    Registry()[std::move(type)] = std::move(factory);
}

const AssetFactory* AssetFactories::Find(std::string_view type) {
    std::call_once(engineTypesOnce, RegisterEngineTypes);
    const auto found = Registry().find(type);
    // The pointer refers into a std::map node: registering other types leaves it valid, while
    // registering this type again changes the factory behind it.
    return found != Registry().end() ? &found->second : nullptr;
}

std::optional<AssetCatalog> AssetCatalog::Parse(std::string_view text, std::string& error) {
    const auto json = ParseJson(text);
    if (!json || !json->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    AssetCatalog catalog;
    if (json->contains("packs")) {
        for (const auto& item : (*json)["packs"]) {
            AssetPackEntry pack;
            if (!ReadPack(item, pack, error)) return std::nullopt;
            catalog.AddPack(std::move(pack));
        }
    }
    if (json->contains("assets")) {
        for (const auto& item : (*json)["assets"]) {
            AssetEntry entry;
            if (!ReadAsset(item, entry, error)) return std::nullopt;
            // Packs are complete by now, wherever "packs" stands in the text. An empty pack name
            // is allowed and means the asset belongs to no pack.
            if (!entry.pack.empty() && !catalog.FindPack(entry.pack)) {
                error = "asset \"" + entry.key + "\": unknown pack \"" + entry.pack + "\"";
                return std::nullopt;
            }
            catalog.Add(std::move(entry));
        }
    }
    return catalog;
}

AssetCatalog AssetCatalog::LoadDefault() {
    const auto path = Resources::DataDirectory() / "assets" / "catalog.json";
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("AssetCatalog: cannot read " + path.string());
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string error;
    auto catalog = Parse(text.str(), error);
    if (!catalog) {
        Log::Error("AssetCatalog: " + path.string() + ": " + error);
        return {};
    }
    return std::move(*catalog);
}

void AssetCatalog::Add(AssetEntry entry) {
    // The key is copied first because entry is moved in the same call, and both the map and the
    // stored entry need it. A repeated key replaces the earlier entry.
    std::string key = entry.key;
    entries_.insert_or_assign(std::move(key), std::move(entry));
}

void AssetCatalog::AddPack(AssetPackEntry pack) {
    for (auto& existing : packs_) {
        if (existing.name == pack.name) {
            // A repeated name overwrites in place, so the pack keeps its position in Packs().
            existing = std::move(pack);
            return;
        }
    }
    // Growing the vector can move its elements, so a pointer from FindPack must not be kept across
    // AddPack.
    packs_.push_back(std::move(pack));
}

const AssetEntry* AssetCatalog::Find(std::string_view key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() ? &found->second : nullptr;
}

const AssetPackEntry* AssetCatalog::FindPack(std::string_view name) const {
    for (const auto& pack : packs_) {
        if (pack.name == name) return &pack;
    }
    return nullptr;
}

}  // namespace engine
