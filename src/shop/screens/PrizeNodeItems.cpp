/*
 * Fills the shop tiles whose prize is a player, a cloth, an avatar or a kit. Each fill hands the
 * pack to the base node first, then takes the pack's first content, looks its item id up in the
 * collection's services and writes the amount or name, the pictures and the marks. What was found
 * is kept on the node, so UpdateCard can run again by itself and refresh the NEW badge from
 * current ownership. Services are reached through InstanceIfAwake, and one that is not awake
 * counts as an item not found.
 */
#include "shop/screens/PrizeNodeItems.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/Items.h"
#include "collection/Avatar.h"
#include "collection/AvatarDefinition.h"
#include "collection/AvatarManager.h"
#include "collection/CharacterDefinition.h"
#include "collection/Cloth.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "collection/PlayerCard.h"
#include "collection/PlayerManager.h"
#include "collection/screens/AvatarNode.h"
#include "collection/screens/ClothNode.h"
#include "collection/screens/CollectionNodeParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "match/Player.h"
#include "shop/CardPackContent.h"

namespace courtrover {

namespace {

// Null while the item registry is not awake, which NamesEligibleItem turns into "not eligible".
GameEngineItemDefinition* Definition(const std::string& itemId) {
    const Items* registry = Items::InstanceIfAwake();
    return registry ? registry->GetItemDefinitionByID(itemId) : nullptr;
}

// The item of the pack's first content names a catalog item that passes its own eligibility.
bool NamesEligibleItem(const CardPack& pack) {
    // A pack without a first content gives null here and ends as not eligible.
    const CardPackContent* content = PrizeNode::GetFirstCard(pack);
    GameEngineItemDefinition* definition = content ? Definition(content->ItemID) : nullptr;
    return definition && definition->IsEligible();
}

// An amount of 3 reads "X3", the same form as the "X1" the layout starts the label with.
std::string Times(int32_t amount) {
    return "X" + std::to_string(amount);
}

std::shared_ptr<ClothDefinition> ClothDefinitionOf(const std::string& itemId) {
    const ClothManager* clothes = ClothManager::InstanceIfAwake();
    return clothes ? clothes->GetClothDefinition(itemId) : nullptr;
}

// While the manager is not awake a cloth reads as not owned, so callers that negate this treat it
// as new.
bool ClothOwned(const std::string& itemId) {
    const ClothManager* clothes = ClothManager::InstanceIfAwake();
    return clothes && clothes->IsOwned(itemId);
}

std::shared_ptr<Avatar> AvatarOf(const std::string& itemId) {
    const AvatarManager* avatars = AvatarManager::InstanceIfAwake();
    return avatars ? avatars->GetAvatarWithItemID(itemId) : nullptr;
}

std::shared_ptr<Player> PlayerOf(const std::string& itemId) {
    const PlayerManager* players = PlayerManager::InstanceIfAwake();
    return players ? players->GetPlayerWithItemID(itemId) : nullptr;
}

// A picture in its own colours, in place of the placeholder the tile was made with.
void ShowPicture(const engine::Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> picture) {
    // With no picture the placeholder keeps both its sprite and its tint, so the two are changed
    // together or not at all.
    if (!image || !picture) return;
    image->SetSprite(std::move(picture));
    image->SetColor(engine::Color::White());
}

// The cloth's loaded preview, else the picture of its kind drawn in its colour.
void ShowPreview(const engine::Ref<engine::Image>& image, const ClothDefinition& definition) {
    ShowPicture(image, ClothNode::Picture(definition));
}

// The rarity's frame of a collection ("EquipmentCard/Epic"), tinted by the rarity while the build has no
// art.
void ShowRarity(const engine::Ref<engine::Image>& image, const std::string& collection,
                std::optional<Rarity> rarity) {
    // Without a rarity the frame stays as it is.
    if (!rarity) return;
    // The rarity must be an enumerator that has a name, because that name becomes the last part of
    // the frame's path.
    nodeparts::ShowSprite(image,
                          ClothNode::RarityFrame(collection, std::string(*engine::EnumToName(*rarity))));
    nodeparts::TintByRarity(image, rarity);
}

// Empty in two cases: the configuration gives no rarity, or its text matches no Rarity name.
// ShowRarity then does nothing.
std::optional<Rarity> ClothRarity(const ClothDefinition& definition) {
    const auto& rarity = definition.clothConfiguration.Rarity;
    return rarity ? engine::EnumFromName<Rarity>(*rarity) : std::nullopt;
}

}  // namespace

bool PrizeNodePlayer::IsEligible(const CardPack& cardPack) const {
    return NamesEligibleItem(cardPack);
}

void PrizeNodePlayer::SetCardPack(const CardPack& cardPack, bool owned, bool addContentCards) {
    // The card of an earlier fill goes first, before the pack is looked at, so a pack without
    // content leaves an empty panel and a reused tile does not stack cards.
    if (panelPlayerCardRoot) {
        // The list is a copy, so destroying the children cannot disturb the loop that walks them.
        const std::vector<engine::Transform*> shown = panelPlayerCardRoot->GetTransform().Children();
        for (engine::Transform* child : shown)
            engine::Destroy(child->Owner());
    }
    PrizeNode::SetCardPack(cardPack, owned, addContentCards);
    const CardPackContent* content = GetFirstCard(cardPack);
    if (!content) return;
    nodeparts::SetText(labelAmount, Times(content->Amount));
    const std::shared_ptr<Player> player = PlayerOf(content->ItemID);
    // An unknown player clears the definition, so a later UpdateCard does not judge the tile by
    // the previous player.
    characterDefinition = player ? player->characterDefinition : nullptr;
    if (characterDefinition && panelPlayerCardRoot) {
        if (const engine::Template* small = characterDefinition->templateCardSmall()) {
            engine::SceneObject& made = engine::Instantiate(*small, &panelPlayerCardRoot->GetTransform());
            if (auto* card = made.GetComponent<PlayerCard>()) {
                // The card is only for display: it ignores touches, shows no lock, and leaves the
                // new mark to the tile's own badge.
                card->Set(player, false);
                card->IgnoreTouch(true);
                card->SetLocked(false);
                card->ShowNew(false);
                // With 12 cards held and 5 in the pack, the card shows 17 when addContentCards is
                // set and 12 otherwise. The sum is only passed to the card; the player's own count
                // is not written here.
                card->ShowCards(player->cards() + (addContentCards ? content->Amount : 0));
                if (const auto* rect = panelPlayerCardRoot->GetRectTransform())
                    card->FitInto(rect->GetRect().Size());
            }
        }
        UpdateCard();
    }
    SetOwned(owned);
}

void PrizeNodePlayer::UpdateCard() {
    // The player is looked up afresh through the stored definition, so the badge follows ownership
    // at the time of the call. With no definition or no such player the badge is off.
    const std::shared_ptr<Player> player =
        characterDefinition ? PlayerOf(characterDefinition->itemID) : nullptr;
    nodeparts::Show(badgeNew, player && !player->isOwning());
}

bool PrizeNodeCloth::IsEligible(const CardPack& cardPack) const {
    return NamesEligibleItem(cardPack);
}

void PrizeNodeCloth::SetCardPack(const CardPack& cardPack, bool owned, bool addContentCards) {
    PrizeNode::SetCardPack(cardPack, owned, addContentCards);
    const CardPackContent* content = GetFirstCard(cardPack);
    if (!content) return;
    nodeparts::SetText(labelAmount, Times(content->Amount));
    clothDefinition = ClothDefinitionOf(content->ItemID);
    // An unknown cloth still gets its amount and its owned mark; only the picture, frame, name and
    // badge depend on the definition.
    if (clothDefinition) {
        ShowPreview(imagePreview, *clothDefinition);
        ShowRarity(imageRarity, "EquipmentCard", ClothRarity(*clothDefinition));
        nodeparts::SetText(labelCloth, ClothNode::ReadableName(*clothDefinition));
        UpdateCard();
    }
    SetOwned(owned);
}

void PrizeNodeCloth::UpdateCard() {
    nodeparts::Show(badgeNew, clothDefinition && !ClothOwned(clothDefinition->itemID));
}

bool PrizeNodeAvatar::IsEligible(const CardPack& cardPack) const {
    const CardPackContent* content = GetFirstCard(cardPack);
    // Avatars are checked through their manager and their own definition, not through the item
    // registry the player and cloth nodes ask.
    const std::shared_ptr<Avatar> found = content ? AvatarOf(content->ItemID) : nullptr;
    return found && found->avatarDefinition && found->avatarDefinition->IsEligible();
}

void PrizeNodeAvatar::SetCardPack(const CardPack& cardPack, bool owned, bool addContentCards) {
    PrizeNode::SetCardPack(cardPack, owned, addContentCards);
    const CardPackContent* content = GetFirstCard(cardPack);
    if (!content) return;
    nodeparts::SetText(labelAmount, Times(content->Amount));
    avatar = AvatarOf(content->ItemID);
    if (avatar && avatar->avatarDefinition) {
        ShowPicture(imagePreview, AvatarNode::Picture(avatar->sprite, avatar->GetRarity()));
        ShowRarity(imageRarity, "AvatarCard", avatar->GetRarity());
        nodeparts::SetText(labelAvatar, avatar->avatarDefinition->avatarConfiguration.Name);
        // The shared tile template makes every node a button, so the avatar's has to be switched
        // off when it is filled.
        if (button) button->SetInteractable(false);
        UpdateCard();
    }
    SetOwned(owned);
}

void PrizeNodeAvatar::UpdateCard() {
    nodeparts::Show(badgeNew, avatar && !avatar->isOwning);
}

bool PrizeNodeKit::IsEligible(const std::vector<CardPack>& packs) {
    // all_of is true for an empty range, so without this line a kit of no packs would count as
    // eligible.
    if (packs.empty()) return false;
    return std::all_of(packs.begin(), packs.end(), [](const CardPack& pack) {
        const CardPackContent* content = GetFirstCard(pack);
        // Packs that are empty or hold something other than a cloth do not block the kit. An
        // eligible shirt beside a non-cloth pack passes; one ineligible shirt fails the whole kit.
        return !content || content->Type != "Cloth" || NamesEligibleItem(pack);
    });
}

void PrizeNodeKit::SetPreview(const std::vector<CardPack>& packs, bool owned, bool addContentCards,
                              const std::string& kitName) {
    // Kept for UpdateCard, which checks the whole kit, while the base is given only the front
    // pack.
    cardPacks = packs;
    // The base resets the badges whether or not there is a pack to show.
    PrizeNode::SetCardPack(packs.empty() ? CardPack() : packs.front(), owned, addContentCards);
    if (!packs.empty()) {
        for (const CardPack& pack : packs) {
            const CardPackContent* content = GetFirstCard(pack);
            const auto cloth =
                content && content->Type == "Cloth" ? ClothDefinitionOf(content->ItemID) : nullptr;
            if (!cloth) continue;
            // Each cloth goes to the image of its type, whatever the order of the packs. If two
            // are shirts, the later one with a picture is shown.
            if (cloth->clothType == Cloth::ClothType::Shirt) ShowPreview(shirtImage, *cloth);
            if (cloth->clothType == Cloth::ClothType::Short) ShowPreview(shortImage, *cloth);
        }
        nodeparts::SetText(labelCloth, kitName);
        UpdateCard();
    }
    SetOwned(owned);
}

void PrizeNodeKit::UpdateCard() {
    // Ownership is asked by item id for every cloth, also for types that have no image here. An
    // owned shirt with missing shorts gives NEW; an empty kit does not.
    const bool missing = std::any_of(cardPacks.begin(), cardPacks.end(), [](const CardPack& pack) {
        const CardPackContent* content = GetFirstCard(pack);
        return content && content->Type == "Cloth" && !ClothOwned(content->ItemID);
    });
    nodeparts::Show(badgeNew, missing);
}

}  // namespace courtrover
