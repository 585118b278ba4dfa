#pragma once

// The prize nodes of collection items (a player, a cloth, an avatar, a whole kit): they read the
// collection's services, which sit above the shop's managers, so they live with the screens.

#include <memory>
#include <string>
#include <vector>

#include "shop/CardPack.h"
#include "shop/PrizeNode.h"

namespace courtrover {

class Avatar;
class CharacterDefinition;
class ClothDefinition;

// A player's small card with its upgrade bar.
class PrizeNodePlayer : public PrizeNode {
public:
    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::SceneObject> panelPlayerCardRoot;
    std::shared_ptr<CharacterDefinition> characterDefinition;

    // The item names an eligible catalog item.
    bool IsEligible(const CardPack& cardPack) const override;
    void SetCardPack(const CardPack& cardPack, bool owned, bool addContentCards) override;
    // New while the player does not own him.
    void UpdateCard() override;
};

// A cloth's preview, rarity and name.
class PrizeNodeCloth : public PrizeNode {
public:
    engine::Ref<engine::Image> imagePreview;
    engine::Ref<engine::Image> imageRarity;
    engine::Ref<engine::Text> labelCloth;
    engine::Ref<engine::Text> labelAmount;
    std::shared_ptr<ClothDefinition> clothDefinition;

    bool IsEligible(const CardPack& cardPack) const override;
    void SetCardPack(const CardPack& cardPack, bool owned, bool addContentCards) override;
    void UpdateCard() override;
};

// An avatar's picture, rarity and name; the node takes no taps.
class PrizeNodeAvatar : public PrizeNode {
public:
    engine::Ref<engine::Image> imagePreview;
    engine::Ref<engine::Image> imageRarity;
    engine::Ref<engine::Text> labelAvatar;
    engine::Ref<engine::Text> labelAmount;
    std::shared_ptr<Avatar> avatar;

    bool IsEligible(const CardPack& cardPack) const override;
    void SetCardPack(const CardPack& cardPack, bool owned, bool addContentCards) override;
    void UpdateCard() override;
};

// A kit made of single-item packs: the jersey and the shorts side by side under the kit's name.
class PrizeNodeKit : public PrizeNode {
public:
    engine::Ref<engine::Image> shirtImage;
    engine::Ref<engine::Image> shortImage;
    engine::Ref<engine::Text> labelCloth;
    std::vector<CardPack> cardPacks;

    using PrizeNode::IsEligible;
    // Some packs, and every cloth among their first contents a known, eligible item.
    static bool IsEligible(const std::vector<CardPack>& packs);
    void SetPreview(const std::vector<CardPack>& packs, bool owned, bool addContentCards,
                    const std::string& kitName);
    // New while the player lacks any of the kit's clothes.
    void UpdateCard() override;
};

// Registers the prize-node templates the catalogue names under "PrizeNodePrefabs".
void RegisterPrizeNodeTemplates();

}  // namespace courtrover
