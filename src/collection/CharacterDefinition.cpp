#include "collection/CharacterDefinition.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "collection/CatalogCustomData.h"
#include "collection/ClothDefinition.h"
#include "collection/PlayerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "framework/GameEngineAddressables.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "framework/ToStringHelper.h"

namespace courtrover {

const CharacterUpgradeConfiguration* CharacterDefinition::GetNextUpgradeDefinition(int32_t level) const {
    return GetCurrentUpgradeDefinition(level + 1);
}

const CharacterUpgradeConfiguration* CharacterDefinition::GetCurrentUpgradeDefinition(int32_t level) const {
    if (level < 0 || level >= characterConfiguration.UpgradeLevelsMax()) return nullptr;
    return &characterConfiguration.Upgrades[static_cast<size_t>(level)];
}

bool CharacterDefinition::IsRole(PlayerRole role) const {
    return role != PlayerRole::Bench && role == characterConfiguration.RoleDefault;
}

std::shared_ptr<engine::Sprite> CharacterDefinition::GetPositionSprite() const {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    const auto index = static_cast<size_t>(characterConfiguration.RoleDefault);
    if (!profile || index >= profile->spriteCharacterPosition.size()) return nullptr;
    return profile->spriteCharacterPosition[index];
}

std::string CharacterDefinition::GetPositionString() const {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    const auto index = static_cast<size_t>(characterConfiguration.RoleDefault);
    if (!profile || index >= profile->stringCharacterPosition.size()) return "";
    return GameEngineLocalization::Translate(profile->stringCharacterPosition[index]);
}

const engine::Template* CharacterDefinition::cardTemplateSmall() const {
    const auto rarity = characterConfiguration.GetRarity();
    return rarity ? engine::Templates::Find(PlayerManager::CardTemplateSmallName(*rarity)) : nullptr;
}

const engine::Template* CharacterDefinition::cardTemplateBig() const {
    const auto rarity = characterConfiguration.GetRarity();
    return rarity ? engine::Templates::Find(PlayerManager::CardTemplateBigName(*rarity)) : nullptr;
}

void CharacterDefinition::OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) {
    const std::string customData = CustomDataOf(catalogItem);
    ItemDefinition::OnCatalogItemReceived(std::move(catalogItem));
    if (engine::Trim(customData).empty()) return;
    CharacterConfiguration read;
    if (!engine::FromJsonText(customData, read) || !read.HasConsistentLists()) {
        engine::Log::Warning("CharacterDefinition: the catalog's configuration of " + itemID +
                             " is malformed; the character keeps the one it had");
        return;
    }
    characterConfiguration = std::move(read);
    characterConfiguration.BuildUpgrades();
}

bool CharacterDefinition::Equals(const GameEngineItemDefinition* other) const {
    if (other == this) return true;
    const auto* character = dynamic_cast<const CharacterDefinition*>(other);
    return character && ItemDefinition::Equals(other) &&
           character->characterConfiguration == characterConfiguration;
}

int32_t CharacterDefinition::GetHashCode() const {
    size_t seed = static_cast<size_t>(static_cast<uint32_t>(ItemDefinition::GetHashCode()));
    seed ^= characterConfiguration.GetHashCode() + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    return static_cast<int32_t>(static_cast<uint32_t>(seed));
}

std::string CharacterDefinition::ToString() const {
    return ToStringHelper::GetObjectRepresentation(
        "CharacterDefinition",
        {{"itemID", itemID}, {"itemName", itemName}, {"characterConfiguration", characterConfiguration}});
}

namespace {

// A picture drawn over the whole of a rectangle of the target (corner and size in pixels from its top-left
// corner), over what is there by the picture's alpha.
void DrawInto(std::vector<engine::Color>& target, int width, int height, const engine::Texture2D& picture,
              engine::Vector2 corner, engine::Vector2 size) {
    const int left = static_cast<int>(corner.x), top = static_cast<int>(corner.y);
    const int across = static_cast<int>(size.x), down = static_cast<int>(size.y);
    for (int y = 0; y < down; ++y) {
        // Rows count from the bottom; the picture's top row lands on the rectangle's top.
        const int row = height - 1 - (top + y);
        if (row < 0 || row >= height) continue;
        for (int x = 0; x < across; ++x) {
            const int column = left + x;
            if (column < 0 || column >= width) continue;
            const engine::Color over =
                picture.GetPixelPoint((static_cast<float>(x) + 0.5f) / static_cast<float>(across),
                                      1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(down));
            engine::Color& under =
                target[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)];
            // An opaque pixel replaces what is under it; a see-through one blends by its alpha.
            under = over.a >= 1 ? over
                                : engine::Color::Lerp(
                                      under, {over.r, over.g, over.b, std::max(under.a, over.a)}, over.a);
        }
    }
}

// The kit parts a composition draws, in its order: their cloths and their loaded textures.
struct KitParts {
    std::array<const ClothDefinition*, 4> cloths{};
    GameEngineAddressables::References loads;
    std::array<std::shared_ptr<GameEngineAddressablesAssetReferenceTexture2D>, 4> references;

    KitParts(const ClothDefinition* shirt, const ClothDefinition* shortCloth, const ClothDefinition* shoes,
             const ClothDefinition* logo)
        : cloths{shirt, shortCloth, shoes, logo} {
        for (size_t i = 0; i < cloths.size(); ++i) {
            if (!cloths[i] ||
                !cloths[i]->assetReferenceClothTexture.assetReferenceTexture2D.RuntimeKeyIsValid())
                continue;
            references[i] = std::make_shared<GameEngineAddressablesAssetReferenceTexture2D>(
                cloths[i]->assetReferenceClothTexture);
            loads.push_back(references[i]);
        }
    }
    std::shared_ptr<engine::Texture2D> Texture(size_t i) const {
        return references[i] ? references[i]->texture2D() : nullptr;
    }
};

// Loads the kit's textures through the shared counted cache and hands the parts over once they are in; the
// textures are released right after.
void LoadKit(const std::shared_ptr<KitParts>& kit, std::function<void(const KitParts&)> onLoaded) {
    if (kit->loads.empty() || !GameEngineAddressables::IsAwake()) {
        onLoaded(*kit);
        return;
    }
    GameEngineAddressables::Instance()->LoadAsync(kit->loads, [kit, onLoaded = std::move(onLoaded)] {
        onLoaded(*kit);
        if (GameEngineAddressables::IsAwake()) GameEngineAddressables::Instance()->Release(kit->loads);
    });
}

std::string OutfitName(const std::string& character, const std::array<const ClothDefinition*, 4>& cloths) {
    std::string name = character;
    for (const ClothDefinition* item : cloths)
        name += "|" + (item ? item->itemID : std::string());
    return name;
}

// The base scaled, then each part's texture (in the order of the places) over its place.
std::shared_ptr<engine::Texture2D> Compose(const engine::Texture2D* base,
                                           const std::array<const engine::Texture2D*, 4>& parts,
                                           const CharacterDefinition::ClothPlaceList& places,
                                           float textureScale) {
    if (!base) return nullptr;
    const int width = std::max(1, static_cast<int>(static_cast<float>(base->Width()) * textureScale));
    const int height = std::max(1, static_cast<int>(static_cast<float>(base->Height()) * textureScale));
    std::vector<engine::Color> pixels(static_cast<size_t>(width) * static_cast<size_t>(height),
                                      engine::Color(0, 0, 0, 0));
    const engine::Vector2 full{static_cast<float>(width), static_cast<float>(height)};
    const auto scaled = [&full](engine::Vector2 share) {
        return engine::Vector2{share.x * full.x, share.y * full.y};
    };
    DrawInto(pixels, width, height, *base, {0, 0}, full);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i])
            DrawInto(pixels, width, height, *parts[i], scaled(places[i].corner), scaled(places[i].size));
    }
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

}  // namespace

std::shared_ptr<engine::Texture2D> CharacterDefinition::GenerateTexture(
    const engine::Texture2D* base, const engine::Texture2D* shirt, const engine::Texture2D* shortCloth,
    const engine::Texture2D* shoes, const engine::Texture2D* logo, float textureScale) const {
    return Compose(base, {shirt, shortCloth, shoes, logo}, ClothPlaces(), textureScale);
}

CharacterDefinition::ClothPlaceList CharacterDefinition::ClothPlaces() const {
    return {{{clothPositionShirt, clothSizeShirt},
             {clothPositionShort, clothSizeShort},
             {clothPositionShoes, clothSizeShoes},
             {clothPositionLogo, clothSizeLogo}}};
}

void CharacterDefinition::GenerateTextureAsync(
    const ClothDefinition* shirt, const ClothDefinition* shortCloth, const ClothDefinition* shoes,
    const ClothDefinition* logo,
    const std::function<void(std::shared_ptr<engine::Texture2D>)>& onDone) const {
    ComposeAsync(nullptr, shirt, shortCloth, shoes, logo, onDone);
}

void CharacterDefinition::ComposeAsync(std::shared_ptr<const engine::Texture2D> base,
                                       const ClothDefinition* shirt, const ClothDefinition* shortCloth,
                                       const ClothDefinition* shoes, const ClothDefinition* logo,
                                       std::function<void(std::shared_ptr<engine::Texture2D>)> onDone) const {
    auto kit = std::make_shared<KitParts>(shirt, shortCloth, shoes, logo);
    // The definition may be gone when the textures come: the composition takes what it needs with it.
    const ClothPlaceList places = ClothPlaces();
    std::string name = OutfitName(itemID, kit->cloths);
    LoadKit(kit, [places, base = std::move(base), name = std::move(name),
                  onDone = std::move(onDone)](const KitParts& parts) {
        std::shared_ptr<engine::Texture2D> texture = Compose(
            base.get(),
            {parts.Texture(0).get(), parts.Texture(1).get(), parts.Texture(2).get(), parts.Texture(3).get()},
            places, 1);
        if (texture) texture->name = name;
        if (onDone) onDone(std::move(texture));
    });
}

void CharacterDefinition::GenerateTextureAsyncAndApply(
    GameEngineAnimatedCharacter& model, const ClothDefinition* shirt, const ClothDefinition* shortCloth,
    const ClothDefinition* shoes, const ClothDefinition* logo, std::shared_ptr<engine::Shader> shader,
    const std::function<void()>& onDone) const {
    const engine::Material* material =
        model.meshRenderer ? model.meshRenderer->SharedMaterial().get() : nullptr;
    auto base = material
                    ? std::dynamic_pointer_cast<const engine::Texture2D>(material->GetTexture("_BaseMap"))
                    : nullptr;
    engine::Ref<GameEngineAnimatedCharacter> dressed = &model;
    ComposeAsync(std::move(base), shirt, shortCloth, shoes, logo,
                 [dressed, shader = std::move(shader), onDone](std::shared_ptr<engine::Texture2D> texture) {
                     if (!dressed) return;
                     dressed->ApplyCustomTextureAndShader(std::move(texture), shader);
                     if (onDone) onDone();
                 });
}

}  // namespace courtrover
