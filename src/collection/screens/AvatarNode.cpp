#include "collection/screens/AvatarNode.h"

#include <utility>

#include "collection/Avatar.h"
#include "collection/AvatarDefinition.h"
#include "collection/screens/ClothNode.h"
#include "collection/screens/CollectionNodeParts.h"
#include "engine/ui/Image.h"
#include "ui/LayoutStyle.h"
#include "ui/PlaceholderArt.h"

namespace courtrover {

std::shared_ptr<engine::Sprite> AvatarNode::Picture(std::shared_ptr<engine::Sprite> loaded,
                                                    std::optional<Rarity> rarity) {
    if (loaded) return loaded;
    const auto index = rarity ? static_cast<size_t>(*rarity) : 0;
    const engine::Color disc = index < nodeparts::kRarityColours.size() ? nodeparts::kRarityColours[index]
                                                                        : layout::palette::kPanelLight;
    return PlaceholderArt::Badge("Person", disc, layout::palette::kInk);
}

void AvatarNode::SetPreview(std::shared_ptr<Avatar> shown, bool facebook) {
    avatar = std::move(shown);
    isFacebook = facebook;
    nodeparts::Show(imageLocked, false);
    if (!avatar) return;
    if (imagePreview) {
        imagePreview->SetSprite(Picture(avatar->sprite, avatar->GetRarity()));
        imagePreview->SetColor(engine::Color::White());
    }
    if (const AvatarDefinition* definition = avatar->avatarDefinition) {
        const AvatarConfiguration& configuration = definition->avatarConfiguration;
        nodeparts::ShowSprite(imageRarity,
                              ClothNode::RarityFrame("AvatarCard", configuration.Rarity.value_or("")));
        nodeparts::TintByRarity(imageRarity, avatar->GetRarity());
        nodeparts::SetText(labelName, configuration.Name);
    }
    UpdateNode();
}

void AvatarNode::UpdateNode() {
    if (avatar) nodeparts::Show(imageBadgeNew, avatar->isNew);
}

}  // namespace courtrover
