/*
 * Turns the JSON cosmetics catalogue into typed definitions, keeps one player state for each, and
 * works out which are owned. RegisterTemplate fills clothDefinitions; OnCatalogItemsReceived then
 * builds clothes from them, so lookups of a state find nothing before it has run. Ownership has
 * two sources: the account's rank, for items with a Locked rank, and the "Clothes" record, which
 * is kept and applied on top of the rank. Rank changes arrive through the subscription made in
 * Awake, the record through OnUserDataReceived.
 */
#include "collection/ClothManager.h"

#include <algorithm>

#include "account/PlayerAccount.h"
#include "collection/CollectionOwnership.h"
#include "engine/data/JsonMapping.h"
#include "framework/DataTemplate.h"

namespace courtrover {

namespace {

// What every cosmetic item of the build data has: its kind, its id, its assets by catalogue key, and the
// values of the kinds other than dunks (a dunk's own values are read as its definition).
struct ClothData {
    // None has no case of its own in MakeDefinition, so such an item becomes a plain
    // ClothDefinition.
    Cloth::ClothType type = Cloth::ClothType::None;
    std::string itemID;
    std::string preview;
    std::string texture;
    std::string model;
    std::string animationName;
    // RGBA each.
    std::vector<std::vector<float>> cheerLeadersColors;
    // Read for balls alone, and used only when it holds exactly three numbers.
    std::vector<float> previewRotation;
};
ENGINE_RECORD(ClothData, type, itemID, preview, texture, model, animationName, cheerLeadersColors,
              previewRotation);

// The items stay raw JSON here because a dunk is mapped a second time, straight into its own
// definition type.
struct ClothManagerData {
    std::vector<engine::Json> clothDefinitions;
    // Item ids of the catalogue: standard first, golden second.
    std::vector<std::string> clothSlamDunkerShirt;
    std::vector<std::string> clothSlamDunkerShort;
    std::vector<std::string> clothSlamDunkerShoes;
};
ENGINE_RECORD(ClothManagerData, clothDefinitions, clothSlamDunkerShirt, clothSlamDunkerShort,
              clothSlamDunkerShoes);

// T must derive from ClothDefinition and have an animatedCharacterAddressable. Only the model is
// set here; MakeDefinition fills the fields shared by all kinds afterwards.
template <class T>
std::shared_ptr<ClothDefinition> MakeWithCharacter(const ClothData& data) {
    auto definition = std::make_shared<T>();
    definition->animatedCharacterAddressable =
        GameEngineAnimatedCharacterAddressable(engine::AssetReference(data.model));
    return definition;
}

// Missing channels fall back to 0, a missing alpha to 1: {1, 0.5} becomes (1, 0.5, 0, 1). Values
// after the fourth are ignored.
engine::Color ColorOf(const std::vector<float>& rgba) {
    auto at = [&](size_t i, float fallback) { return i < rgba.size() ? rgba[i] : fallback; };
    return {at(0, 0), at(1, 0), at(2, 0), at(3, 1)};
}

// Maps the shared values first to learn the kind, builds the matching type, then fills in the
// shared fields. Mapping problems are only collected, so an item with problems still gives a
// definition and the result is not null.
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
            // With any other count the ball keeps the rotation its definition starts with.
            if (r.size() == 3) ball->previewRotation = {r[0], r[1], r[2]};
            definition = ball;
            break;
        }
        default:
            definition = std::make_shared<ClothDefinition>();
            break;
    }
    // Set after the switch, so these values replace whatever the dunk's own mapping wrote to the
    // same fields.
    definition->name = data.itemID;
    definition->itemID = data.itemID;
    definition->clothType = data.type;
    definition->assetReferenceClothPreview.assetReferenceSprite = engine::AssetReference(data.preview);
    definition->assetReferenceClothTexture.assetReferenceTexture2D = engine::AssetReference(data.texture);
    return definition;
}

constexpr const char* kClothesKey = "Clothes";

// The id is copied into the state because GetClothWithItemID compares it there, without going
// through the definition.
std::shared_ptr<Cloth> MakeCloth(const std::shared_ptr<ClothDefinition>& definition) {
    auto cloth = std::make_shared<Cloth>(definition);
    cloth->itemID = definition->itemID;
    return cloth;
}

// The rank that unlocks the item by itself; 0 for none.
int32_t LockedRank(const Cloth& cloth) {
    return cloth.clothDefinition ? cloth.clothDefinition->clothConfiguration.Locked : 0;
}

bool IsOfType(const Cloth& cloth, Cloth::ClothType type) {
    return cloth.clothDefinition && cloth.clothDefinition->clothType == type;
}

// Without an account the rank is 0, which is below every positive Locked rank.
int32_t CurrentRank() {
    const PlayerAccount* account = PlayerAccount::Instance();
    return account ? account->userProfile.rank() : 0;
}

// ApplyRankLock takes 0 as "no earlier rank", so without an account nothing is marked new.
int32_t AccountPreviousRank() {
    const PlayerAccount* account = PlayerAccount::Instance();
    return account ? account->previousRank : 0;
}

// Gives one entry per id, null where the catalogue lacks it, so that positions keep their meaning:
// an unknown first id gives {null, golden}, not {golden}.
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

// The event carries only the previous rank. OnRankChanged reads the current one from the account,
// so the profile must hold the new rank when the event fires.
void ClothManager::Awake() {
    PlayerAccount::onRankChanged.Subscribe(this,
                                           [this](int32_t previousRank) { OnRankChanged(previousRank); });
}

// Replaces the Cloth objects, so a pointer taken earlier no longer follows the list. Null
// definitions are skipped; the loops over clothes rely on that and dereference each entry
// unchecked.
void ClothManager::OnCatalogItemsReceived() {
    clothes.clear();
    clothes.reserve(clothDefinitions.size());
    for (const auto& definition : clothDefinitions)
        if (definition) clothes.push_back(MakeCloth(definition));
    OnRankChanged(AccountPreviousRank());
}

// With a Locked rank of 5, going from 4 to 5 makes an unowned item owned and new. A previousRank
// of 0 or 5 makes it owned only, and a current rank of 4 clears both flags.
void ClothManager::OnRankChanged(int32_t previousRank) {
    const int32_t rank = CurrentRank();
    for (const auto& cloth : clothes)
        collection::ApplyRankLock(*cloth, LockedRank(*cloth), rank, previousRank);
}

void ClothManager::OnUserDataReceived(const std::optional<UserDataTexts>& /*userData*/,
                                      const std::optional<UserDataTexts>& userReadOnlyData) {
    auto record = collection::ReadOwnedRecord<courtrover::ClothesConfiguration>(userReadOnlyData, kClothesKey,
                                                                                "ClothManager");
    // No record means it was absent, unreadable or came before the catalog; the kept record and
    // the present ownership then both stay.
    if (!record) return;
    ClothesConfiguration = std::move(*record);
    UpdateClothes();
}

// The reset has to come first, because the overload below only adds: an unlocked item that has
// left the record loses its ownership here and nowhere else in this class.
void ClothManager::UpdateClothes() {
    collection::ResetToRankOwnership(clothes, CurrentRank(),
                                     [](const Cloth& cloth) { return LockedRank(cloth); });
    if (ClothesConfiguration) UpdateClothes(*ClothesConfiguration);
}

void ClothManager::UpdateClothes(const courtrover::ClothesConfiguration& clothesConfiguration) {
    const int32_t rank = CurrentRank();
    for (const ClothInstanceConfiguration& owned : clothesConfiguration.Clothes) {
        const std::shared_ptr<Cloth> cloth = GetClothWithItemID(owned.ItemID);
        // Ids that have no state are skipped. An item without a lock has rank 0 and so passes from
        // rank 0 on.
        if (cloth && rank >= LockedRank(*cloth)) cloth->isOwning = true;
    }
}

// Searches in catalogue order, so the first item wins if two share an id.
std::shared_ptr<ClothDefinition> ClothManager::GetClothDefinition(const std::string& itemID) const {
    for (const auto& definition : clothDefinitions) {
        if (definition && definition->itemID == itemID) return definition;
    }
    return nullptr;
}

std::shared_ptr<Cloth> ClothManager::GetClothWithItemID(const std::string& itemID) const {
    for (const auto& cloth : clothes)
        if (cloth->itemID == itemID) return cloth;
    return nullptr;
}

// An id without a state counts as not owned, so the answer is false for everything until the first
// catalog.
bool ClothManager::IsOwned(const std::string& itemID) const {
    const std::shared_ptr<Cloth> cloth = GetClothWithItemID(itemID);
    return cloth && cloth->IsOwning();
}

int32_t ClothManager::CountNewClothes() const {
    return static_cast<int32_t>(
        std::count_if(clothes.begin(), clothes.end(), [](const auto& cloth) { return cloth->isNew; }));
}

int32_t ClothManager::CountNewClothes(Cloth::ClothType type) const {
    return static_cast<int32_t>(std::count_if(clothes.begin(), clothes.end(), [type](const auto& cloth) {
        return cloth->isNew && IsOfType(*cloth, type);
    }));
}

void ClothManager::MarkClothesOfTypeAsNonNew(Cloth::ClothType type) {
    for (const auto& cloth : clothes)
        if (IsOfType(*cloth, type)) cloth->isNew = false;
}

void ClothManager::MarkAllClothesAsNonNew() {
    for (const auto& cloth : clothes)
        cloth->isNew = false;
}

void ClothManager::RegisterTemplate() {
    RegisterDataTemplate<ClothManager, ClothManagerData>(kResourceName, [](auto& manager, auto& data) {
        // One list gathers the problems of all items; they end up as warnings and do not stop the
        // load.
        engine::MappingProblems problems;
        manager.clothDefinitions.reserve(data.clothDefinitions.size());
        for (const engine::Json& item : data.clothDefinitions)
            manager.clothDefinitions.push_back(MakeDefinition(item, problems));
        for (const auto& problem : problems)
            engine::Log::Warning("ClothManager: " + problem.ToString());
        // The kits are looked up last, since ItemsNamed searches the clothDefinitions filled
        // above.
        manager.clothSlamDunkerShirt = ItemsNamed(manager, data.clothSlamDunkerShirt);
        manager.clothSlamDunkerShort = ItemsNamed(manager, data.clothSlamDunkerShort);
        manager.clothSlamDunkerShoes = ItemsNamed(manager, data.clothSlamDunkerShoes);
    });
}

}  // namespace courtrover
