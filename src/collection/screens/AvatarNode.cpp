#include "collection/screens/AvatarNode.h"

#include <utility>

#include "collection/Avatar.h"
#include "collection/AvatarDefinition.h"
#include "collection/screens/ClothNode.h"
#include "collection/screens/CollectionNodeParts.h"

namespace courtrover {

void AvatarNode::SetPreview(std::shared_ptr<Avatar> shown, bool facebook) {
    avatar = std::move(shown);
    isFacebook = facebook;
    nodeparts::Show(imageLocked, false);
    if (!avatar) return;
    if (imagePreview && avatar->sprite) imagePreview->SetSprite(avatar->sprite);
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
