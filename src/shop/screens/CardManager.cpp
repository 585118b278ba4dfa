/*
 * Turns the content of a card pack into filled card components, along two separate paths. The
 * CardManager methods put a card under the caller's parent and keep the templates they load in the
 * manager's members. GetCard makes cards without a parent, looks up the template anew for each one
 * and also reports whether the prize is a duplicate. Players, cloths, avatars and seasons are
 * looked up in their managers before Copy instantiates anything, so a failed lookup leaves no
 * object in the scene. On both paths a null card means that nothing could be made.
 */
#include "shop/screens/CardManager.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "account/Items.h"
#include "collection/Avatar.h"
#include "collection/AvatarManager.h"
#include "collection/CharacterDefinition.h"
#include "collection/Cloth.h"
#include "collection/ClothManager.h"
#include "collection/PiggyBankManager.h"
#include "collection/PlayerCard.h"
#include "collection/PlayerManager.h"
#include "competition/SeasonsManager.h"
#include "competition/StadiumManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "goals/screens/FormationNode.h"
#include "match/FormationDefinition.h"
#include "match/Player.h"
#include "shop/CardPackContent.h"
#include "shop/CardPackEnums.h"
#include "shop/ResourceProvider.h"
#include "shop/screens/Card.h"
#include "shop/screens/CurrencyCard.h"

namespace courtrover {

namespace {

// The codes that CurrencyTypeName lets through unchanged. For a code in this list that has no
// template under its name, CreateCurrencyCard returns null and does not fall back to "CN".
constexpr std::array<std::string_view, 8> kCurrencyTypes{"CN", "GM", "RM", "RV", "LV", "RT", "SD", "GD"};

template <size_t N>
bool Names(const std::array<std::string_view, N>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The resource key is group, slash, item: "PackOpenItemCards" and "Cloth" give
// "PackOpenItemCards/Cloth". Without a provider the result is null, which callers can hand
// straight to Copy.
const engine::Template* Prefab(const std::string& group, const std::string& item) {
    const ResourceProvider* resources = ResourceProvider::Instance();
    return resources ? resources->GetResource<engine::Template>(group + "/" + item) : nullptr;
}

// A copy of the template under the parent, and its card of that kind; nothing (and no copy left) when the
// template does not carry one.
template <class Kind>
Kind* Copy(const engine::Template* prefab, engine::Transform* parent) {
    if (!prefab) return nullptr;
    engine::SceneObject& made = engine::Instantiate(*prefab, parent);
    Kind* card = made.GetComponent<Kind>();
    if (!card) engine::Destroy(made);
    return card;
}

// Only the active season matches; another season's ID gives null. The raw pointer comes from
// SeasonsManager, and the callers here use it at once and do not store it.
const SeasonConfiguration* ActiveSeasonOf(const std::string& seasonId) {
    const SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    const SeasonConfiguration* season = seasons ? seasons->GetActiveSeason() : nullptr;
    return season && season->ID == seasonId ? season : nullptr;
}

std::shared_ptr<Player> PlayerOf(const std::string& itemId) {
    return PlayerManager::IsAwake() ? PlayerManager::Instance()->GetPlayerWithItemID(itemId) : nullptr;
}

// The cloth of a prize with its catalogue entry; nothing when either is missing.
std::shared_ptr<Cloth> ClothOf(const std::string& itemId) {
    ClothManager* clothes = ClothManager::InstanceIfAwake();
    std::shared_ptr<Cloth> cloth = clothes ? clothes->GetClothWithItemID(itemId) : nullptr;
    return cloth && cloth->clothDefinition ? cloth : nullptr;
}

std::shared_ptr<Avatar> AvatarOf(const std::string& itemId) {
    const AvatarManager* avatars = AvatarManager::InstanceIfAwake();
    return avatars ? avatars->GetAvatarWithItemID(itemId) : nullptr;
}

std::shared_ptr<FormationDefinition> FormationOf(const std::string& itemId) {
    const Items* registry = Items::InstanceIfAwake();
    if (!registry) return nullptr;
    for (const auto& item : registry->items) {
        // Null entries are skipped. An entry with the right ID but of another class does not end
        // the search; the loop goes on until a formation with that ID turns up.
        if (item && item->itemID == itemId)
            if (auto formation = std::dynamic_pointer_cast<FormationDefinition>(item)) return formation;
    }
    return nullptr;
}

// The maker's cached template of an item card, loaded on first use.
const engine::Template* ItemCardTemplate(const engine::Template*& cached, const char* item) {
    // The reference lets this fill the manager's own member. A failed load leaves it null, so the
    // next call tries again.
    if (!cached) cached = Prefab(CardManager::RESOURCE_GROUP_ITEM_CARDS, item);
    return cached;
}

}  // namespace

// The match is exact and case-sensitive: "GM" stays "GM", while "XX", "gm" or an empty code
// becomes "CN".
std::string CardManager::CurrencyTypeName(const std::string& currency) {
    return Names(kCurrencyTypes, currency) ? currency : "CN";
}

// A sub type that is set decides alone: an unrecognised one gives "Unknown" even when the super
// type is valid. The super type is read only when the sub type is empty.
std::string CardManager::CardPackTypeName(const CardPackContent& content) {
    if (!content.SubType.empty())
        return engine::EnumFromName<CardPackSubType>(content.SubType) ? content.SubType : "Unknown";
    if (!content.SuperType.empty())
        return engine::EnumFromName<CardPackSuperType>(content.SuperType) ? content.SuperType : "Unknown";
    return {};
}

// Null covers both a type that has no maker here and a maker that failed, so a caller cannot tell
// the two apart.
Card* CardManager::InstantiateCardForCardPackContent(const CardPackContent& content,
                                                     engine::Transform* parent) {
    if (content.Type == TYPE_CURRENCY) return CreateCurrencyCard(content, parent);
    if (content.Type == TYPE_CLOTH) return CreateClothCard(content, parent);
    if (content.Type == TYPE_AVATAR) return CreateAvatarCard(content, parent);
    if (content.Type == TYPE_SEASON) return CreateSeasonCard(content, parent);
    if (content.Type == TYPE_CARDPACK) return CreateCardPackCard(content, parent);
    // A player's card is the collection's own widget: CreatePlayerCard makes it.
    return nullptr;
}

// The list stays short, because CreateCurrencyCard normalises the code first and adds an entry
// only after this search has missed.
const engine::Template* CardManager::GetCachedCurrencyCardByCurrency(const std::string& currencyType) const {
    for (const CachedCurrencyCard& cached : currencyCards) {
        if (cached.currencyType == currencyType) return cached.prefab;
    }
    return nullptr;
}

CurrencyCard* CardManager::CreateCurrencyCard(const CardPackContent& content, engine::Transform* parent) {
    // The normalised type keys both the cache and the resource, so unknown codes share the "CN"
    // entry. Set below still receives the content with its original code.
    const std::string type = CurrencyTypeName(content.Currency);
    const engine::Template* prefab = GetCachedCurrencyCardByCurrency(type);
    if (!prefab) {
        prefab = Prefab(RESOURCE_GROUP_CURRENCY_CARDS, type);
        if (!prefab) return nullptr;
        currencyCards.push_back({type, prefab});
    }
    CurrencyCard* card = Copy<CurrencyCard>(prefab, parent);
    if (!card) return nullptr;
    card->Set(content, 0);
    // The path is fitted before the card's first frame.
    card->Update();
    return card;
}

// The template comes from the character's definition and not from a resource group, so there is
// nothing to cache here. Unlike PlayerCardOf, this leaves the player's new mark alone and starts
// no count-up.
PlayerCard* CardManager::CreatePlayerCard(const CardPackContent& content, engine::Transform* parent) {
    const std::shared_ptr<Player> player = PlayerOf(content.ItemID);
    if (!player || !player->characterDefinition) return nullptr;
    PlayerCard* card = Copy<PlayerCard>(player->characterDefinition->templateCardSmall(), parent);
    if (!card) return nullptr;
    card->Set(player, true);
    card->ShowOwned(true);
    card->ShowBadgeCount(content.Amount);
    return card;
}

ClothCard* CardManager::CreateClothCard(const CardPackContent& content, engine::Transform* parent) {
    const engine::Template* prefab = ItemCardTemplate(clothCard, TYPE_CLOTH);
    // The cloth is checked before copying because ClothCard::Set only logs and returns for an item
    // it cannot find, which would leave an unfilled card under the parent.
    if (!prefab || !ClothOf(content.ItemID)) return nullptr;
    ClothCard* card = Copy<ClothCard>(prefab, parent);
    if (card) card->Set(content, 0);
    return card;
}

AvatarCard* CardManager::CreateAvatarCard(const CardPackContent& content, engine::Transform* parent) {
    const engine::Template* prefab = ItemCardTemplate(avatarCard, TYPE_AVATAR);
    // The same check as for a cloth: AvatarCard::Set has no way to tell this method that it found
    // no avatar.
    if (!prefab || !AvatarOf(content.ItemID)) return nullptr;
    AvatarCard* card = Copy<AvatarCard>(prefab, parent);
    if (card) card->Set(content, 0);
    return card;
}

SeasonCard* CardManager::CreateSeasonCard(const CardPackContent& content, engine::Transform* parent) {
    const SeasonConfiguration* season = ActiveSeasonOf(content.ItemID);
    if (!season) return nullptr;
    // The template is loaded only once the season is known to be active. It needs no null test of
    // its own, since Copy returns null for it.
    if (!seasonCard) seasonCard = Prefab(RESOURCE_GROUP_ITEM_CARDS, "Season");
    SeasonCard* card = Copy<SeasonCard>(seasonCard, parent);
    if (card) card->Set(*season);
    return card;
}

CardPackCard* CardManager::CreateCardPackCard(const CardPackContent& content, engine::Transform* parent) {
    const std::string type = CardPackTypeName(content);
    // One template is kept, for the kind used last. After "Gold", a "Mega" content drops the
    // cached template, loads "PackOpenCardPackCards/Mega" and records the new kind; a second
    // "Mega" reuses it.
    if (cardPackCard && cardPackCardType != type) cardPackCard = nullptr;
    if (!cardPackCard) {
        cardPackCard = Prefab(RESOURCE_GROUP_CARD_PACK_CARDS, type);
        // On a failed load the cached pointer stays null, so the next call loads again whatever
        // kind name is still recorded beside it.
        if (!cardPackCard) return nullptr;
        cardPackCardType = type;
    }
    CardPackCard* card = Copy<CardPackCard>(cardPackCard, parent);
    if (card) card->Set(content, 0);
    return card;
}

namespace {

CardPackContentPOExtension::Made PlayerCardOf(const CardPackContent& content, int32_t initialValue) {
    CardPackContentPOExtension::Made made;
    const std::shared_ptr<Player> player = PlayerOf(content.ItemID);
    if (!player || !player->characterDefinition) return made;
    // This writes to the shared Player, before Set fills the card from it. A player not owned yet
    // is marked new; for an owned one the content decides.
    player->isNewPlayer = player->isOwning() ? content.ShowAsNew : true;
    // A maxed-out player is a duplicate only while the exchange is allowed. The flag is set before
    // the card is made, so the result can report a duplicate even when playerCard is null.
    made.isRepeated = player->IsMaxedOut() && !content.IsCurrencyExchangeDisabled;
    PlayerCard* card = Copy<PlayerCard>(player->characterDefinition->templateCardSmall(), nullptr);
    if (!card) {
        engine::Log::Error("CardPackContentPOExtension: No PO player card could be created (ItemID " +
                           player->characterDefinition->itemID + ")");
        return made;
    }
    card->Set(player, false);
    card->ShowOwned(true);
    card->ShowBadgeCount(content.Amount);
    if (!made.isRepeated) {
        // An initial value of -1, meaning no earlier card, is shown as 0. With 4 cards before the
        // pack and an amount of 3, the card starts at 4 and counts up to 7 after half a second. A
        // duplicate skips the count-up.
        card->ShowCards(std::max(initialValue, 0));
        card->AnimateToNewCardAmount(initialValue + content.Amount, 0,
                                     CardPackContentPOExtension::kPlayerCountDelay, true);
    }
    made.playerCard = card;
    return made;
}

// A cloth or avatar prize is a duplicate when the player owns the item and its exchange is not switched off.
bool Repeated(bool owned, const CardPackContent& content) {
    return owned && !content.IsCurrencyExchangeDisabled;
}

CardPackContentPOExtension::Made ClothCardOf(const CardPackContent& content) {
    CardPackContentPOExtension::Made made;
    const std::shared_ptr<Cloth> cloth = ClothOf(content.ItemID);
    if (!cloth) return made;
    made.isRepeated = Repeated(cloth->isOwning, content);
    // The mark goes on the shared cloth, before ClothCard::Set looks the cloth up again and hands
    // it to the node.
    cloth->isNew = cloth->isOwning ? content.ShowAsNew : true;
    if (auto* card = Copy<ClothCard>(Prefab(CardManager::RESOURCE_GROUP_ITEM_CARDS, "Cloth"), nullptr)) {
        card->Set(content, 0);
        made.card = card;
    }
    return made;
}

CardPackContentPOExtension::Made AvatarCardOf(const CardPackContent& content) {
    CardPackContentPOExtension::Made made;
    const std::shared_ptr<Avatar> avatar = AvatarOf(content.ItemID);
    if (!avatar) return made;
    // No new mark is written for an avatar, because AvatarCard::Set works out the badge from
    // isOwning itself.
    made.isRepeated = Repeated(avatar->isOwning, content);
    if (auto* card = Copy<AvatarCard>(Prefab(CardManager::RESOURCE_GROUP_ITEM_CARDS, "Avatar"), nullptr)) {
        card->Set(content, 0);
        made.card = card;
    }
    return made;
}

Card* FormationCardOf(const CardPackContent& content) {
    std::shared_ptr<FormationDefinition> formation = FormationOf(content.ItemID);
    if (!formation) return nullptr;
    auto* card = Copy<FormationCard>(Prefab(CardManager::RESOURCE_GROUP_ITEM_CARDS, "Formation"), nullptr);
    if (!card) return nullptr;
    // The badge is on for every formation prize, as ownership is not read here. The definition is
    // moved into the card, so the local pointer must not be used after this line.
    card->Set(std::move(formation), true);
    if (card->formationNode) card->formationNode->Select(false);
    return card;
}

}  // namespace

// A type outside the chain, such as "CardPack", returns an empty result. A player prize fills
// playerCard and the other kinds fill card, so a caller has to look at both.
CardPackContentPOExtension::Made CardPackContentPOExtension::GetCard(const CardPackContent& content,
                                                                     int32_t initialValue) {
    const std::string& type = content.Type;
    Made made;
    if (type == CardManager::TYPE_CURRENCY) {
        // The content's own currency code names the template here, without the fallback to "CN"
        // that CreateCurrencyCard has, so a code without a template gives no card.
        if (auto* card = Copy<CurrencyCard>(
                Prefab(CardManager::RESOURCE_GROUP_CURRENCY_CARDS, content.Currency), nullptr)) {
            card->ShowItemCount(content.Amount, -1);
            card->currency = content.Currency;
            made.card = card;
        }
    } else if (type == CardManager::TYPE_SEASON) {
        if (const SeasonConfiguration* season = ActiveSeasonOf(content.ItemID)) {
            if (auto* card =
                    Copy<SeasonCard>(Prefab(CardManager::RESOURCE_GROUP_ITEM_CARDS, "Season"), nullptr)) {
                card->Set(*season);
                made.card = card;
            }
        }
    } else if (type == CardManager::TYPE_PLAYER) {
        made = PlayerCardOf(content, initialValue);
    } else if (type == CardManager::TYPE_CLOTH) {
        made = ClothCardOf(content);
    } else if (type == CardManager::TYPE_AVATAR) {
        made = AvatarCardOf(content);
    } else if (type == "Formation") {
        made.card = FormationCardOf(content);
    } else if (type == "PiggyBankPoints") {
        if (PiggyBankManager::IsEligible()) {
            if (auto* card = Copy<PiggyBankPointsCard>(Prefab(CardManager::RESOURCE_GROUP_ITEM_CARDS, type),
                                                       nullptr)) {
                // For this type the content's ItemID carries the points as text; it is not looked
                // up anywhere.
                card->SetPoints(content.ItemID);
                made.card = card;
            }
        }
    } else if (type == "Tier") {
        const StadiumManager* stadiums = StadiumManager::InstanceIfAwake();
        if (const auto stadium = stadiums ? stadiums->GetStadium(content.ItemID) : nullptr) {
            if (auto* card = Copy<TierCard>(Prefab(CardManager::RESOURCE_GROUP_ITEM_CARDS, type), nullptr)) {
                card->Set(*stadium);
                made.card = card;
            }
        }
    } else if (type == "LeagueTiers" || type == "Flags" || type == "PiggyBank" || type == "Tournaments" ||
               type == "WinStreak" || type == "CommunityChallenges") {
        // The type doubles as the resource name, so "Flags" loads "PackOpenItemCards/Flags".
        // Asking for the base Card lets one line serve templates of different kinds, and nothing
        // is filled in from the content.
        made.card = Copy<Card>(Prefab(CardManager::RESOURCE_GROUP_ITEM_CARDS, type), nullptr);
    }
    return made;
}

}  // namespace courtrover
