/*
 * Keeps a character's configuration in step with the catalog and paints the texture he wears: the
 * body, up to four kit parts over it, then his number front and back. Catalog data replaces the
 * configuration only when it can be read and its lists agree, and the upgrade table is rebuilt
 * with it. For an outfit, the body picture comes from the template or from a live model; the cloth
 * textures are loaded through the shared cache, composed once they are in, and released before the
 * caller gets the result. Shirt, shorts, shoes and logo keep that order throughout, because
 * textures and places are matched by index.
 */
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
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "framework/GameEngineAddressables.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineTextureMerger.h"
#include "framework/GameProfile.h"
#include "framework/HashCode.h"
#include "framework/ToStringHelper.h"

namespace courtrover {

// Level -1 gives the first entry. With a table of ten, level 9 is the last and has no next one, so
// the result is null.
const CharacterUpgradeConfiguration* CharacterDefinition::GetNextUpgradeDefinition(int32_t level) const {
    return GetCurrentUpgradeDefinition(level + 1);
}

// Levels count from 0. The pointer leads into the table and is good only until the table is
// rebuilt, which a new catalog item can cause.
const CharacterUpgradeConfiguration* CharacterDefinition::GetCurrentUpgradeDefinition(int32_t level) const {
    if (level < 0 || level >= characterConfiguration.UpgradeLevelsMax()) return nullptr;
    return &characterConfiguration.Upgrades[static_cast<size_t>(level)];
}

// Bench matches nobody, not even a character whose own role is Bench, which is also the role of a
// configuration that was never filled.
bool CharacterDefinition::IsRole(PlayerRole role) const {
    return role != PlayerRole::Bench && role == characterConfiguration.RoleDefault;
}

// The role's numeric value is the index, so the profile's sprites must stand in the order of the
// enum. Without a profile, or for a role beyond its list, there is no sprite.
std::shared_ptr<engine::Sprite> CharacterDefinition::GetPositionSprite() const {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    const auto index = static_cast<size_t>(characterConfiguration.RoleDefault);
    if (!profile || index >= profile->spriteCharacterPosition.size()) return nullptr;
    return profile->spriteCharacterPosition[index];
}

// Uses the role as index just as the sprite does, but gives an empty text when the profile has no
// entry for it.
std::string CharacterDefinition::GetPositionString() const {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    const auto index = static_cast<size_t>(characterConfiguration.RoleDefault);
    if (!profile || index >= profile->stringCharacterPosition.size()) return "";
    return GameEngineLocalization::Translate(profile->stringCharacterPosition[index]);
}

// A rarity text that names no rarity gives no template, so callers must expect null here and from
// the big card.
const engine::Template* CharacterDefinition::cardTemplateSmall() const {
    const auto rarity = characterConfiguration.GetRarity();
    return rarity ? engine::Templates::Find(PlayerManager::CardTemplateSmallName(*rarity)) : nullptr;
}

const engine::Template* CharacterDefinition::cardTemplateBig() const {
    const auto rarity = characterConfiguration.GetRarity();
    return rarity ? engine::Templates::Find(PlayerManager::CardTemplateBigName(*rarity)) : nullptr;
}

void CharacterDefinition::OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) {
    // Taken before the item is moved into the base class call, since the pointer is empty
    // afterwards.
    const std::string customData = CustomDataOf(catalogItem);
    ItemDefinition::OnCatalogItemReceived(std::move(catalogItem));
    if (engine::Trim(customData).empty()) return;
    // Read into a fresh record, so a failure halfway leaves the current configuration whole and no
    // old values mix into the new one.
    CharacterConfiguration read;
    if (!engine::FromJsonText(customData, read) || !read.HasConsistentLists()) {
        engine::Log::Warning("CharacterDefinition: the catalog's configuration of " + itemID +
                             " is malformed; the character keeps the one it had");
        return;
    }
    characterConfiguration = std::move(read);
    // The table is not part of the stored record, so the configuration just moved in has none
    // until this call.
    characterConfiguration.BuildUpgrades();
}

// A null other is not equal: the cast yields null for it, as it does for a definition of another
// class.
bool CharacterDefinition::Equals(const GameEngineItemDefinition* other) const {
    if (other == this) return true;
    const auto* character = dynamic_cast<const CharacterDefinition*>(other);
    return character && ItemDefinition::Equals(other) &&
           character->characterConfiguration == characterConfiguration;
}

int32_t CharacterDefinition::GetHashCode() const {
    // Going through the unsigned type keeps a negative hash from being sign-extended: -1 becomes
    // 0xFFFFFFFF, also where size_t has 64 bits.
    size_t seed = static_cast<size_t>(static_cast<uint32_t>(ItemDefinition::GetHashCode()));
    HashCombine(seed, characterConfiguration.GetHashCode());
    return static_cast<int32_t>(static_cast<uint32_t>(seed));
}

std::string CharacterDefinition::ToString() const {
    return ToStringHelper::GetObjectRepresentation(
        "CharacterDefinition",
        {{"itemID", itemID}, {"itemName", itemName}, {"characterConfiguration", characterConfiguration}});
}

namespace {

// The kit parts a composition draws, in its order: their cloths and their loaded textures.
struct KitParts {
    // The order is shirt, shorts, shoes, logo and must match ClothPlaces. These raw pointers are
    // read only while the kit is being set up, not when the loaded textures come in.
    std::array<const ClothDefinition*, 4> cloths{};
    GameEngineAddressables::References loads;
    // Has a slot for each part, with gaps, while loads holds only what is to be loaded. With just
    // a shirt and a logo, loads has two entries and slots 0 and 3 are filled.
    std::array<std::shared_ptr<GameEngineAddressablesAssetReferenceTexture2D>, 4> references;

    KitParts(const ClothDefinition* shirt, const ClothDefinition* shortCloth, const ClothDefinition* shoes,
             const ClothDefinition* logo)
        : cloths{shirt, shortCloth, shoes, logo} {
        for (size_t i = 0; i < cloths.size(); ++i) {
            // A part that is not worn or has no valid texture key is left out; its slot stays
            // empty and Compose draws nothing for it.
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

using TextureDone = std::function<void(std::shared_ptr<engine::Texture2D>)>;

// Loads the kit's textures through the shared counted cache and composes once they are in; the textures are
// released as soon as the composition has them drawn, before onDone hears of it.
void LoadKit(const std::shared_ptr<KitParts>& kit,
             std::function<std::shared_ptr<engine::Texture2D>(const KitParts&)> compose, TextureDone onDone) {
    // With nothing to load, or without the loader, the composition happens at once and onDone runs
    // before this function returns. Callers must be ready for both timings.
    if (kit->loads.empty() || !GameEngineAddressables::IsAwake()) {
        if (onDone) onDone(compose(*kit));
        return;
    }
    GameEngineAddressables::Instance()->LoadAsync(
        kit->loads, [kit, compose = std::move(compose), onDone = std::move(onDone)] {
            // With nobody listening the drawing is spared, but the loaded textures still have to
            // be released below. The release must come after composing, which draws from them.
            std::shared_ptr<engine::Texture2D> texture = onDone ? compose(*kit) : nullptr;
            // The loader is tested again because it may have gone between the request and this
            // callback.
            if (GameEngineAddressables::IsAwake()) GameEngineAddressables::Instance()->Release(kit->loads);
            if (onDone) onDone(std::move(texture));
        });
}

// Character "c7" with shirt "s1" and shoes "b2" gives "c7|s1||b2|". Parts not worn keep their
// separator, so the same id in another slot makes another name.
std::string OutfitName(const std::string& character, const std::array<const ClothDefinition*, 4>& cloths) {
    std::string name = character;
    for (const ClothDefinition* item : cloths)
        name += "|" + (item ? item->itemID : std::string());
    return name;
}

// One digit of the sheet, a grid of raster × raster cells read left to right from the top row, drawn as a
// square of the given side with its top-left corner at the given pixel.
void DrawDigit(GameEngineTextureMerger& merger, const engine::Texture2D& sheet, int32_t raster, int32_t digit,
               engine::Vector2 corner, float side) {
    // With a raster of 4 a cell is 0.25 wide. Digit 6 lies in column 2 of row 1, so its source
    // corner is {0.5, 1 - 0.25 - 0.25} = {0.5, 0.5}.
    const float cell = 1.0f / static_cast<float>(raster);
    // The sheet's texture coordinates start at its bottom-left corner.
    const engine::Vector2 source{static_cast<float>(digit % raster) * cell,
                                 1.0f - cell - static_cast<float>(digit / raster) * cell};
    merger.CombineTexturePart(sheet, corner, {side, side}, source, {cell, cell});
}

// The number's digits centred on one another around the corner: one, two a quarter side either way, three
// 0.45 sides apart.
void DrawNumber(GameEngineTextureMerger& merger, const engine::Texture2D& sheet, int32_t raster,
                int32_t number, engine::Vector2 corner, float side) {
    // A raster of 0 would divide by zero in DrawDigit, and a negative number would give negative
    // digits.
    if (side <= 0 || raster <= 0 || number < 0) return;
    const int32_t ones = number % 10, tens = (number / 10) % 10, hundreds = number / 100;
    const auto at = [&](float shift) { return engine::Vector2{corner.x + shift * side, corner.y}; };
    // This test comes before the one on the tens: 105 has a tens digit of 0 and would otherwise be
    // drawn as a lone 5. With side 100 and the corner at x = 200, the three digits start at 155,
    // 200 and 245; a pair would start at 175 and 225.
    if (number > 99) {
        DrawDigit(merger, sheet, raster, hundreds, at(-0.45f), side);
        DrawDigit(merger, sheet, raster, tens, at(0), side);
        DrawDigit(merger, sheet, raster, ones, at(0.45f), side);
    } else if (tens != 0) {
        DrawDigit(merger, sheet, raster, tens, at(-0.25f), side);
        DrawDigit(merger, sheet, raster, ones, at(0.25f), side);
    } else {
        DrawDigit(merger, sheet, raster, ones, corner, side);
    }
}

// The base scaled, then each part's texture (in the order of the places) over its place, then the number
// front and back, all through one render target read back once.
std::shared_ptr<engine::Texture2D> Compose(const engine::Texture2D* base,
                                           const std::array<const engine::Texture2D*, 4>& parts,
                                           const CharacterDefinition::ClothPlaceList& places,
                                           const CharacterDefinition::NumberLayout& numbers,
                                           float textureScale) {
    // Without a body there is no outfit; the null travels on to whoever asked for the texture.
    if (!base) return nullptr;
    const float width = static_cast<float>(base->Width()), height = static_cast<float>(base->Height());
    // Both sides are cut to whole pixels: a width of 1023 at scale 0.5 gives 511.
    const engine::Vector2 full{static_cast<float>(static_cast<int>(width * textureScale)),
                               static_cast<float>(static_cast<int>(height * textureScale))};
    // Places are shares of the body, independent of its resolution: 0.25 across a body 2048 pixels
    // wide at scale 0.5 is pixel 256.
    const auto scaled = [&](engine::Vector2 share) {
        return engine::Vector2{share.x * width * textureScale, share.y * height * textureScale};
    };
    GameEngineTextureMerger merger;
    const std::shared_ptr<engine::RenderTexture> target = merger.CreateCombinedRenderTexture(full);
    merger.CombineTexture(*target, *base, {0, 0});
    for (size_t i = 0; i < parts.size(); ++i) {
        // Where a part is missing, the base stays visible.
        if (parts[i])
            merger.CombineTexturePart(*parts[i], scaled(places[i].corner), scaled(places[i].size), {0, 0},
                                      {1, 1});
    }
    // Drawn last so that the shirt does not cover the number. Without a sheet the outfit is
    // finished without one.
    if (const std::shared_ptr<engine::Texture2D> sheet = CharacterDefinition::NumberSheet()) {
        // A digit's side is given for a body 1024 pixels wide.
        const float perPixel = width / 1024.0f * textureScale;
        // On a body 2048 pixels wide at scale 1, a size of 100 becomes a side of 200 pixels, so
        // the number covers the same share of the body at any resolution.
        DrawNumber(merger, *sheet, numbers.raster, numbers.number, scaled(numbers.front),
                   static_cast<float>(numbers.sizeFront) * perPixel);
        DrawNumber(merger, *sheet, numbers.raster, numbers.number, scaled(numbers.back),
                   static_cast<float>(numbers.sizeBack) * perPixel);
    }
    // The target's pixels become the texture's, readable: an outfit may later be dressed over this one.
    auto texture = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32, false);
    // The 1 by 1 texture takes on the target's size here. The pixels are moved out of the target,
    // so nothing may draw to it or read from it after this line.
    texture->Reinitialize(target->Width(), target->Height(), std::move(target->ColorBuffer()));
    texture->Apply(false);
    merger.FinishCombine(target);
    return texture;
}

}  // namespace

// Composes at once from textures the caller has already loaded and keeps alive for the call; any
// of the four parts may be null.
std::shared_ptr<engine::Texture2D> CharacterDefinition::GenerateTexture(
    const engine::Texture2D* base, const engine::Texture2D* shirt, const engine::Texture2D* shortCloth,
    const engine::Texture2D* shoes, const engine::Texture2D* logo, float textureScale) const {
    return Compose(base, {shirt, shortCloth, shoes, logo}, ClothPlaces(), Numbers(), textureScale);
}

std::shared_ptr<engine::Texture2D> CharacterDefinition::GenerateTexture(const engine::Texture2D* shirt,
                                                                        const engine::Texture2D* shortCloth,
                                                                        const engine::Texture2D* shoes,
                                                                        const engine::Texture2D* logo,
                                                                        float textureScale) const {
    // Held here for the whole call, because the other overload gets only a raw pointer.
    const std::shared_ptr<const engine::Texture2D> base = TemplateBodyTexture();
    return GenerateTexture(base.get(), shirt, shortCloth, shoes, logo, textureScale);
}

// The template is only a builder: it is built under a holder that is switched off, so none of its parts
// wakes, and dropped as soon as its body's material has been read.
std::shared_ptr<const engine::Texture2D> CharacterDefinition::TemplateBodyTexture() const {
    const std::shared_ptr<const engine::Template>& source =
        animatedCharacterAddressable.templateAnimatedCharacter;
    if (!source) return nullptr;
    engine::SceneObject& holder = engine::SceneObject::Create("BodyTextureOf" + source->name);
    holder.SetActive(false);
    engine::SceneObject& model = engine::Instantiate(*source, &holder.GetTransform());
    const auto* character = model.GetComponent<GameEngineAnimatedCharacter>();
    // This raw pointer belongs to the model's renderer and must not be used once the holder is
    // destroyed.
    const engine::Material* material =
        character && character->meshRenderer ? character->meshRenderer->SharedMaterial().get() : nullptr;
    // A base map that is not a Texture2D counts as none. The shared pointer is what keeps the
    // picture alive after the model is gone.
    std::shared_ptr<const engine::Texture2D> base =
        material ? std::dynamic_pointer_cast<const engine::Texture2D>(material->GetTexture("_BaseMap"))
                 : nullptr;
    // The model was created under the holder and goes with it.
    engine::DestroyImmediate(holder);
    return base;
}

CharacterDefinition::NumberLayout CharacterDefinition::Numbers() const {
    // The values are matched to the layout's members by position, so the two sizes, or the two
    // positions, could be swapped without the compiler noticing.
    return {characterConfiguration.Nr, numberTexturePosFront, numberTexturePosBack,
            numberSizeFront,           numberSizeBack,        numberRasterSize};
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
    // The body is read from the template during this call, before any cloth is loaded; only the
    // cloth textures are waited for.
    ComposeAsync(TemplateBodyTexture(), shirt, shortCloth, shoes, logo, onDone);
}

void CharacterDefinition::ComposeAsync(std::shared_ptr<const engine::Texture2D> base,
                                       const ClothDefinition* shirt, const ClothDefinition* shortCloth,
                                       const ClothDefinition* shoes, const ClothDefinition* logo,
                                       std::function<void(std::shared_ptr<engine::Texture2D>)> onDone) const {
    auto kit = std::make_shared<KitParts>(shirt, shortCloth, shoes, logo);
    // The definition may be gone when the textures come: the composition takes what it needs with it.
    const ClothPlaceList places = ClothPlaces();
    const NumberLayout numbers = Numbers();
    // The name is made now because it reads the cloth definitions, which need not exist any more
    // when the textures arrive.
    std::string name = OutfitName(itemID, kit->cloths);
    LoadKit(
        kit,
        [places, numbers, base = std::move(base), name = std::move(name)](const KitParts& parts) {
            std::shared_ptr<engine::Texture2D> texture =
                Compose(base.get(),
                        {parts.Texture(0).get(), parts.Texture(1).get(), parts.Texture(2).get(),
                         parts.Texture(3).get()},
                        places, numbers, 1);
            // There is no texture to name when there was no body.
            if (texture) texture->name = name;
            return texture;
        },
        std::move(onDone));
}

// The body is the map the model's material holds at the time of the call, not the template's, and
// it is kept alive until the outfit is composed.
void CharacterDefinition::GenerateTextureAsyncAndApply(
    GameEngineAnimatedCharacter& model, const ClothDefinition* shirt, const ClothDefinition* shortCloth,
    const ClothDefinition* shoes, const ClothDefinition* logo, std::shared_ptr<engine::Shader> shader,
    const std::function<void()>& onDone) const {
    const engine::Material* material =
        model.meshRenderer ? model.meshRenderer->SharedMaterial().get() : nullptr;
    auto base = material
                    ? std::dynamic_pointer_cast<const engine::Texture2D>(material->GetTexture("_BaseMap"))
                    : nullptr;
    // The model may be destroyed while the textures load, so the callback holds a reference it can
    // test instead of a plain pointer.
    engine::Ref<GameEngineAnimatedCharacter> dressed = &model;
    ComposeAsync(std::move(base), shirt, shortCloth, shoes, logo,
                 [dressed, shader = std::move(shader), onDone](std::shared_ptr<engine::Texture2D> texture) {
                     // For a model that is gone nothing is applied and onDone is not called, so a
                     // caller must not count on hearing back.
                     if (!dressed) return;
                     dressed->ApplyCustomTextureAndShader(std::move(texture), shader);
                     if (onDone) onDone();
                 });
}

}  // namespace courtrover
