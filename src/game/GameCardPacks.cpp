/*
 * Fills the hooks through which the card packs, the season's kit lanes and the rank manager ask
 * about clothes, perks, item rarities and formations. Each callback looks its manager up when it
 * is called, so wiring can come before the managers are awake. Questions put to a missing manager
 * get a neutral answer, such as the caller's default, false or an empty result. Most callbacks
 * only read; the formation query can also mark what it finds as new, and two pass events on to the
 * analytics.
 */
#include "game/GameCardPacks.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "account/Items.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/AdsPacksManager.h"
#include "collection/AvatarDefinition.h"
#include "collection/CharacterDefinition.h"
#include "collection/Cloth.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "competition/RankManager.h"
#include "competition/SeasonsManager.h"
#include "engine/data/EnumNames.h"
#include "match/FormationDefinition.h"
#include "match/FormationManager.h"
#include "shop/CardPackHooks.h"

namespace courtrover::game {

namespace {

// Looked up afresh by each perk and season hook, so no pointer to the manager is held between
// calls.
const SeasonsManager* Seasons() {
    return SeasonsManager::InstanceIfAwake();
}

// Null both without a registry and when the registry returns no definition; the dynamic casts of
// the callers turn that null into "not found".
GameEngineItemDefinition* Definition(const std::string& itemID) {
    const Items* registry = Items::InstanceIfAwake();
    return registry ? registry->GetItemDefinitionByID(itemID) : nullptr;
}

// The rarity of the configuration of the catalog's character or avatar; clothes carry none.
std::optional<Rarity> ItemRarity(const std::string& type, const std::string& itemID) {
    // Type text and definition class have to agree: a character's id asked for as "Avatar" fails
    // the cast and ends in nullopt, like an unknown id.
    GameEngineItemDefinition* definition = Definition(itemID);
    if (type == "Player")
        if (const auto* character = dynamic_cast<const CharacterDefinition*>(definition))
            return character->characterConfiguration.GetRarity();
    // An avatar's rarity is kept as an optional name and has to be turned into the enum, unlike a
    // character's, which is asked for directly.
    if (type == "Avatar")
        if (const auto* avatar = dynamic_cast<const AvatarDefinition*>(definition))
            if (avatar->avatarConfiguration.Rarity)
                return engine::EnumFromName<Rarity>(*avatar->avatarConfiguration.Rarity);
    return std::nullopt;
}

// The kind of a cloth item by its id, as the build names them ("ClothShirtRed" is a shirt): the first kind
// whose name the id holds.
std::string ClothKindName(const std::string& itemID) {
    // Counts through the enum's values up to, but not including, None, so a kind placed after None
    // would not be tried. The order of the enum decides when an id contains two kind names.
    for (int32_t kind = 0; kind < static_cast<int32_t>(Cloth::ClothType::None); ++kind) {
        const auto type = static_cast<Cloth::ClothType>(kind);
        const std::optional<std::string_view> name = engine::EnumToName(type);
        // The name may stand anywhere in the id, but its case has to match. Values without a name
        // are skipped.
        if (name && itemID.find(*name) != std::string::npos)
            return Cloth::GetClothTypeReadableString(type, true);
    }
    // An id that holds no kind's name gets the text for None, so the caller has something to show
    // in each case.
    return Cloth::GetClothTypeReadableString(Cloth::ClothType::None, true);
}

bool AvatarKnown(const std::string& itemID) {
    // Casting null gives null, so an unknown id and an id of another item class both answer false.
    return dynamic_cast<const AvatarDefinition*>(Definition(itemID)) != nullptr;
}

// The formations whose configuration unlocks at exactly that rank, in the manager's order.
std::vector<std::string> FormationsUnlockingAt(int32_t rank, bool markNew) {
    std::vector<std::string> unlocked;
    const FormationManager* formations = FormationManager::InstanceIfAwake();
    if (!formations) return unlocked;
    for (const std::shared_ptr<FormationDefinition>& formation : formations->formationDefinitions) {
        // Only an exact match counts: at rank 5 a formation with MinRank 5 is listed, one with 4
        // is not. A player who rises several ranks at once needs one call for each rank.
        if (!formation || formation->formationConfiguration.MinRank != rank) continue;
        // Changes the shared definition itself, so the mark is seen wherever that formation is
        // used. Pass markNew as false for a mere look.
        if (markNew) formation->isNew = true;
        unlocked.push_back(formation->itemID);
    }
    return unlocked;
}

}  // namespace

void WireCardPacks() {
    // A season lane of a logo, a shirt and shorts of one name shows as one kit.
    SeasonConfigurationFullKitContent::ClothLookup() =
        [](const std::string& itemID) -> std::optional<SeasonConfigurationFullKitContent::Cloth> {
        // Clothes without a manager or a definition give nullopt. Eligibility is read at each
        // lookup, so the answer can change during a run.
        const ClothManager* clothes = ClothManager::InstanceIfAwake();
        const std::shared_ptr<ClothDefinition> cloth =
            clothes ? clothes->GetClothDefinition(itemID) : nullptr;
        if (!cloth) return std::nullopt;
        return SeasonConfigurationFullKitContent::Cloth{
            cloth->itemName, static_cast<int32_t>(cloth->clothType), cloth->IsEligible()};
    };
    RankManager::formationsUnlockingAt() = &FormationsUnlockingAt;
    CardPackHooks& hooks = CardPackHooks::Current();
    // Without a season manager the caller's own default comes back, so a pack behaves as if no
    // perk applied.
    hooks.perkValue = [](const std::string& perk, int32_t defaultValue) {
        const SeasonsManager* seasons = Seasons();
        return seasons ? seasons->GetPerkValue(perk, defaultValue) : defaultValue;
    };
    hooks.perkActive = [](const std::string& perk) {
        const SeasonsManager* seasons = Seasons();
        return seasons && seasons->IsPerkActive(perk);
    };
    hooks.seasonPlaying = [] {
        const SeasonsManager* seasons = Seasons();
        return seasons && seasons->GetPlayingSeason();
    };
    hooks.avatarKnown = &AvatarKnown;
    hooks.itemRarity = &ItemRarity;
    hooks.clothKindName = &ClothKindName;
    // The hook and the analytics take the pack and the modification in opposite order.
    hooks.timerChanged = [](CardPackTimerModification modification, const CardPack& cardPack,
                            int32_t freeSlots) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake())
            analytics->ModifyCardPackTimer(cardPack, modification, freeSlots);
    };
    // Without the ads pack manager there is no pack to progress, which is told as nullopt and not
    // as an empty id.
    hooks.speedUpAdsPackUid = [](const std::string& refId) -> std::optional<std::string> {
        const AdsPacksManager* adsPacks = AdsPacksManager::InstanceIfAwake();
        return adsPacks ? adsPacks->UidToProgress(refId) : std::nullopt;
    };
    hooks.purchasedWithVirtualCurrency = [](const std::vector<CardPack>& cardPacks) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake())
            analytics->PurchasedWithVirtualCurrency(cardPacks);
    };
}

}  // namespace courtrover::game
