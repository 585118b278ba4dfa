/*
 * Fills one item node from a cloth and keeps its state current. SetPreview stores the cloth, sets
 * the picture, frame and name, then ends in UpdateNode, which can be called again alone when
 * ownership, the "new" mark or the worn outfit changes. UpdateNode works from the stored cloth, so
 * SetPreview has to come first. Picture and ReadableName fall back to the cloth's kind when the
 * definition has no loaded sprite or no name.
 */
#include "collection/screens/ClothNode.h"

#include <algorithm>
#include <utility>

#include "collection/Cloth.h"
#include "collection/ClothDefinition.h"
#include "collection/screens/CollectionNodeParts.h"
#include "engine/core/SceneObject.h"
#include "engine/math/ColorUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "ui/EffectGrayscale.h"
#include "ui/LayoutStyle.h"
#include "ui/PlaceholderArt.h"

namespace courtrover {

namespace {

struct KindLook {
    const char* shape;
    engine::Color colour;
};

// The shape standing for a kind of cloth and the colour it takes without one configured.
KindLook LookOfKind(Cloth::ClothType type) {
    namespace palette = layout::palette;
    // There is no default case: None, and a value outside the list, leave the switch and take the
    // star returned below it.
    switch (type) {
        case Cloth::ClothType::Shirt:
            return {"Shirt", palette::kBlue};
        case Cloth::ClothType::Short:
            return {"Shorts", palette::kBlue};
        case Cloth::ClothType::Shoes:
            return {"Shoe", palette::kCourt};
        case Cloth::ClothType::Logo:
            return {"Shield", palette::kGold};
        case Cloth::ClothType::Ball:
            return {"Ball", palette::kAccent};
        case Cloth::ClothType::Celebration:
            return {"Star", palette::kGold};
        case Cloth::ClothType::Mascot:
            return {"Face", palette::kGreen};
        case Cloth::ClothType::Dunk:
            return {"Hoop", palette::kAccent};
        case Cloth::ClothType::Cheerleader:
            return {"PomPom", palette::kRed};
        case Cloth::ClothType::None:
            break;
    }
    return {"Star", palette::kInk};
}

}  // namespace

// The loaded sprite wins. Otherwise the kind's colour is replaced by the first configured colour
// if that parses; later colours in the list are not tried.
std::shared_ptr<engine::Sprite> ClothNode::Picture(const ClothDefinition& definition) {
    if (auto preview = definition.assetReferenceClothPreview.sprite()) return preview;
    const KindLook look = LookOfKind(definition.clothType);
    engine::Color colour = look.colour;
    const auto& colours = definition.clothConfiguration.Colors;
    if (colours && !colours->empty()) {
        if (auto configured = engine::ColorUtility::TryParseHtmlString(colours->front()))
            colour = *configured;
    }
    // A configured colour may carry its own alpha; the drawn shape is kept opaque.
    colour.a = 1;
    return PlaceholderArt::Badge(look.shape, layout::palette::kPanelLight, colour);
}

std::string ClothNode::RarityFrame(const std::string& collection, const std::string& rarity) {
    return rarity.empty() ? std::string() : collection + "/" + rarity;
}

// Underscores become spaces, so "Home_Jersey" reads "Home Jersey"; an empty name gives the kind's
// name instead.
std::string ClothNode::ReadableName(const ClothDefinition& definition) {
    if (definition.itemName.empty()) return Cloth::GetClothTypeReadableString(definition.clothType, true);
    std::string name = definition.itemName;
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

// The cloth is stored before the check, so passing null makes later UpdateNode calls do nothing,
// while the parts keep what they last showed.
void ClothNode::SetPreview(std::shared_ptr<Cloth> shown) {
    cloth = std::move(shown);
    if (!cloth || !cloth->clothDefinition) return;
    const ClothDefinition& definition = *cloth->clothDefinition;
    const std::optional<Rarity> rarity = cloth->GetRarity();
    nodeparts::ShowSprite(
        imageRarity, RarityFrame("EquipmentCard", rarity ? std::string(*engine::EnumToName(*rarity)) : ""));
    nodeparts::TintByRarity(imageRarity, rarity);
    if (imagePreview) {
        imagePreview->SetSprite(Picture(definition));
        // White leaves the sprite in its own colours, whatever tint the image had before.
        imagePreview->SetColor(engine::Color::White());
    }
    nodeparts::SetText(labelName, ReadableName(definition));
    UpdateNode();
}

void ClothNode::UpdateNode() {
    if (!cloth) return;
    SetNew(cloth->isNew);
    // The "new" badge needs only the cloth; the lock level and the name below need its definition.
    if (!cloth->clothDefinition) return;
    SetLocked(!cloth->IsOwning(), cloth->clothDefinition->clothConfiguration.Locked);
    const TeamManager* teams = TeamManager::InstanceIfAwake();
    // Without a team manager or an own team, nothing counts as worn.
    const bool worn = teams && teams->teamOwn && teams->teamOwn->IsEquipped(cloth->itemID);
    nodeparts::Show(imageSelected, worn);
    nodeparts::Show(imageFrameSelected, worn);
    nodeparts::SetText(labelSelect, ReadableName(*cloth->clothDefinition));
}

void ClothNode::SetNew(bool isNew) {
    nodeparts::Show(imageBadgeNew, isNew);
}

void ClothNode::SetLocked(bool locked, int32_t level) {
    if (effectGrayscale) effectGrayscale->Grayscale(locked);
    nodeparts::Show(imageLocked, locked);
    // A locked item at level 0 shows the lock without a level; at level 5 it also reads "LEVEL 5".
    const bool withLevel = locked && level > 0;
    if (labelLocked) {
        labelLocked->Owner().SetActive(withLevel);
        if (withLevel) labelLocked->SetText("LEVEL " + std::to_string(level));
    }
    if (labelSelect) labelSelect->Owner().SetActive(!locked);
}

}  // namespace courtrover
