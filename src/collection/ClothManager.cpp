#include "collection/ClothManager.h"

#include <algorithm>

#include "account/Items.h"
#include "framework/DataTemplate.h"

namespace courtrover {

namespace {

// What every cosmetic item of the build data has: its kind, its id, its assets by catalogue key, and the
// values of the kinds other than dunks (a dunk's own values are read as its definition).
struct ClothData {
    Cloth::ClothType type = Cloth::ClothType::None;
    std::string itemID;
    std::string preview;
    std::string texture;
    std::string model;
    std::string animationName;
    // RGBA each.
    std::vector<std::vector<float>> cheerLeadersColors;
    std::vector<float> previewRotation;
};
ENGINE_RECORD(ClothData, type, itemID, preview, texture, model, animationName, cheerLeadersColors,
              previewRotation);

struct ClothManagerData {
    std::vector<engine::Json> clothDefinitions;
    // Item ids of the catalogue: standard first, golden second.
    std::vector<std::string> clothSlamDunkerShirt;
    std::vector<std::string> clothSlamDunkerShort;
    std::vector<std::string> clothSlamDunkerShoes;
};
ENGINE_RECORD(ClothManagerData, clothDefinitions, clothSlamDunkerShirt, clothSlamDunkerShort,
              clothSlamDunkerShoes);

template <class T>
std::shared_ptr<ClothDefinition> MakeWithCharacter(const ClothData& data) {
    auto definition = std::make_shared<T>();
    definition->animatedCharacterAddressable =
        GameEngineAnimatedCharacterAddressable(engine::AssetReference(data.model));
    return definition;
}

engine::Color ColorOf(const std::vector<float>& rgba) {
    auto at = [&](size_t i, float fallback) { return i < rgba.size() ? rgba[i] : fallback; };
    return {at(0, 0), at(1, 0), at(2, 0), at(3, 1)};
}

std::shared_ptr<ClothDefinition> MakeDefinition(const engine::Json& item, engine::MappingProblems& problems) {
    const auto data = engine::FromJson<ClothData>(item, &problems);
    std::shared_ptr<ClothDefinition> definition;
    switch (data.type) {
        case Cloth::ClothType::Dunk: {
            auto dunk = std::make_shared<ClothDunkDefinition>();
            engine::FromJson(item, *dunk, &problems);
            definition = dunk;
            break;
        }
        case Cloth::ClothType::Celebration: {
            auto celebration = std::make_shared<ClothCelebrationDefinition>();
            celebration->animationName = data.animationName;
            definition = celebration;
            break;
        }
        case Cloth::ClothType::Mascot:
            definition = MakeWithCharacter<ClothMascotDefinition>(data);
            break;
        case Cloth::ClothType::Cheerleader:
            definition = MakeWithCharacter<ClothCheerleaderDefinition>(data);
            break;
        case Cloth::ClothType::Shirt: {
            auto shirt = std::make_shared<ClothShirtDefinition>();
            for (const auto& color : data.cheerLeadersColors)
                shirt->cheerLeadersColors.push_back(ColorOf(color));
            definition = shirt;
            break;
        }
        case Cloth::ClothType::Ball: {
            auto ball = std::make_shared<ClothBallDefinition>();
            const auto& r = data.previewRotation;
            if (r.size() == 3) ball->previewRotation = {r[0], r[1], r[2]};
            definition = ball;
            break;
        }
        default:
            definition = std::make_shared<ClothDefinition>();
            break;
    }
    definition->name = data.itemID;
    definition->itemID = data.itemID;
    definition->clothType = data.type;
    definition->assetReferenceClothPreview.assetReferenceSprite = engine::AssetReference(data.preview);
    definition->assetReferenceClothTexture.assetReferenceTexture2D = engine::AssetReference(data.texture);
    return definition;
}

std::vector<std::shared_ptr<ClothDefinition>> ItemsNamed(const ClothManager& manager,
                                                         const std::vector<std::string>& itemIDs) {
    std::vector<std::shared_ptr<ClothDefinition>> items;
    for (const std::string& itemID : itemIDs) {
        auto item = manager.GetClothDefinition(itemID);
        if (!item) engine::Log::Warning("ClothManager: no cloth item \"" + itemID + "\" in the catalogue");
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

void ClothManager::UpdateClothes(const courtrover::ClothesConfiguration& clothesConfiguration) {
    for (const ClothInstanceConfiguration& cloth : clothesConfiguration.Clothes) {
        if (std::find(ownedClothItemIDs.begin(), ownedClothItemIDs.end(), cloth.ItemID) ==
            ownedClothItemIDs.end())
            ownedClothItemIDs.push_back(cloth.ItemID);
    }
}

void ClothManager::OnCatalogItemsReceived() {
    clothes.clear();
    Items* registry = Items::Instance();
    if (!registry) return;
    for (const auto& item : registry->items)
        if (auto* cloth = dynamic_cast<ClothDefinition*>(item.get())) clothes.push_back(cloth);
}

std::shared_ptr<ClothDefinition> ClothManager::GetClothDefinition(const std::string& itemID) const {
    for (const auto& definition : clothDefinitions) {
        if (definition->itemID == itemID) return definition;
    }
    return nullptr;
}

std::shared_ptr<Cloth> ClothManager::GetClothWithItemID(const std::string& itemID) {
    auto kept = std::find_if(clothList.begin(), clothList.end(),
                             [&](const std::shared_ptr<Cloth>& cloth) { return cloth->itemID == itemID; });
    if (kept == clothList.end()) {
        std::shared_ptr<ClothDefinition> definition = GetClothDefinition(itemID);
        if (!definition) return nullptr;
        auto cloth = std::make_shared<Cloth>();
        cloth->itemID = itemID;
        cloth->clothDefinition = std::move(definition);
        cloth->isNew =
            std::find(newClothItemIDs.begin(), newClothItemIDs.end(), itemID) != newClothItemIDs.end();
        kept = clothList.insert(clothList.end(), std::move(cloth));
    }
    (*kept)->isOwning = IsOwned(itemID);
    return *kept;
}

bool ClothManager::IsOwned(const std::string& itemID) const {
    if (std::find(ownedClothItemIDs.begin(), ownedClothItemIDs.end(), itemID) != ownedClothItemIDs.end())
        return true;
    return ClothesConfiguration &&
           std::any_of(ClothesConfiguration->Clothes.begin(), ClothesConfiguration->Clothes.end(),
                       [&](const ClothInstanceConfiguration& owned) { return owned.ItemID == itemID; });
}

void ClothManager::RegisterTemplate() {
    RegisterDataTemplate<ClothManager, ClothManagerData>(kResourceName, [](auto& manager, auto& data) {
        engine::MappingProblems problems;
        manager.clothDefinitions.reserve(data.clothDefinitions.size());
        for (const engine::Json& item : data.clothDefinitions)
            manager.clothDefinitions.push_back(MakeDefinition(item, problems));
        for (const auto& problem : problems)
            engine::Log::Warning("ClothManager: " + problem.ToString());
        manager.clothSlamDunkerShirt = ItemsNamed(manager, data.clothSlamDunkerShirt);
        manager.clothSlamDunkerShort = ItemsNamed(manager, data.clothSlamDunkerShort);
        manager.clothSlamDunkerShoes = ItemsNamed(manager, data.clothSlamDunkerShoes);
    });
}

}  // namespace courtrover
