// The cards of item prizes, which show the collection's own nodes of the item.

#include <string>
#include <utility>

#include "account/PlayerAccount.h"
#include "collection/Avatar.h"
#include "collection/AvatarDefinition.h"
#include "collection/AvatarManager.h"
#include "collection/Cloth.h"
#include "collection/ClothManager.h"
#include "collection/screens/AvatarNode.h"
#include "collection/screens/ClothNode.h"
#include "collection/screens/CollectionNodeParts.h"
#include "competition/LeagueManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "goals/screens/FormationNode.h"
#include "shop/CardPackContent.h"
#include "shop/ResourceProvider.h"
#include "shop/screens/Card.h"

namespace courtrover {

// The initial count is ignored, since the badge depends on ownership alone. The avatar is looked
// up before the node is tested, so an unknown item is logged even on a card without a node.
void AvatarCard::Set(const CardPackContent& content, int32_t) {
    AvatarManager* avatars = AvatarManager::InstanceIfAwake();
    std::shared_ptr<Avatar> avatar = avatars ? avatars->GetAvatarWithItemID(content.ItemID) : nullptr;
    if (!avatar) {
        engine::Log::Error("avatar not found!");
        return;
    }
    if (!avatarNode) return;
    avatarNode->SetPreview(avatar, false);
    nodeparts::Show(avatarNode->imageFrameSelected, false);
    nodeparts::Show(avatarNode->imageBadgeNew, !avatar->isOwning);
    // An avatar without a definition leaves the label's text as it was, while a definition without
    // a group empties it.
    if (avatar->avatarDefinition)
        nodeparts::SetText(avatarNode->labelSelect,
                           avatar->avatarDefinition->avatarConfiguration.Group.value_or(""));
}

void ClothCard::Set(const CardPackContent& content, int32_t) {
    ClothManager* clothes = ClothManager::InstanceIfAwake();
    std::shared_ptr<Cloth> cloth = clothes ? clothes->GetClothWithItemID(content.ItemID) : nullptr;
    if (!cloth) {
        engine::Log::Error("cloth not found!");
        return;
    }
    // ReadableName below dereferences the definition, so a cloth without one has to stop here,
    // before the node is touched.
    if (!cloth->clothDefinition) {
        engine::Log::Error("cloth haas no clothDefinition!");
        return;
    }
    if (!clothNode) return;
    clothNode->SetPreview(cloth);
    // The node is shown unlocked whether or not the player owns the cloth; ownership is not read
    // in this method.
    clothNode->SetLocked(false, 0);
    nodeparts::Show(clothNode->imageSelected, false);
    nodeparts::Show(clothNode->imageFrameSelected, false);
    nodeparts::SetText(clothNode->labelSelect, ClothNode::ReadableName(*cloth->clothDefinition));
}

void FormationCard::Set(std::shared_ptr<FormationDefinition> formationDefinition, bool showNew) {
    if (!formationNode) return;
    formationNode->SetFormation(std::move(formationDefinition));
    nodeparts::Show(formationNode->imageBadgeNew, showNew);
}

// The base class gets a copy of the pointer because the material is still needed for the raw
// image, where the last use moves it. Without a node only the base call takes effect.
void FormationCard::SetImagesMaterial(std::shared_ptr<engine::Material> material) {
    Card::SetImagesMaterial(material);
    if (!formationNode) return;
    if (auto* raw = formationNode->Owner().GetComponentInChildren<engine::RawImage>(true))
        raw->SetMaterial(std::move(material));
}

void LeagueTierCard::Awake() {
    Card::Awake();
    const LeagueManager* leagues = LeagueManager::InstanceIfAwake();
    const ResourceProvider* resources = ResourceProvider::Instance();
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // Each missing part, and leagues being unavailable, leaves the picture that the template was
    // built with.
    if (!imageLeague || !leagues || !resources || !leagues->IsLeaguesAvailable()) return;
    // Without an account the league is 0. A league that has no configuration also keeps the
    // template's picture.
    const int32_t league = account ? account->userProfile.league() : 0;
    if (const auto configuration = leagues->GetLeagueConfiguration(league))
        imageLeague->SetSprite(resources->GetResource<engine::Sprite>("League/" + configuration->Image));
}

}  // namespace courtrover
