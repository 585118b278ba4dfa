#pragma once

#include <memory>
#include <optional>
#include <string>

#include "collection/Rarity.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Place;
}  // namespace layout

class Avatar;

// One profile picture as the avatar picker and the cards show it: the picture over its rarity's frame, its
// name, a "new" badge, and a lock until it is unlocked.
class AvatarNode : public engine::Component {
public:
    static layout::Node Layout(std::string name, const layout::Place& place);

    engine::Ref<engine::Image> imageRarity;
    engine::Ref<engine::Image> imagePreview;
    engine::Ref<engine::Text> labelName;
    engine::Ref<engine::SceneObject> imageFrameSelected;
    engine::Ref<engine::SceneObject> imageBadgeNew;
    engine::Ref<engine::Text> labelSelect;
    engine::Ref<engine::SceneObject> imageLocked;
    std::shared_ptr<Avatar> avatar;
    // The picture is the player's social-network picture rather than the avatar's own.
    bool isFacebook = false;

    // Shows the avatar: its picture (once loaded), its rarity's frame, its name and its "new" badge; the
    // node is unlocked.
    void SetPreview(std::shared_ptr<Avatar> shown, bool facebook);
    // The avatar's picture once loaded; until then (and in a build without the art) a figure on a disc in
    // its rarity's colour.
    static std::shared_ptr<engine::Sprite> Picture(std::shared_ptr<engine::Sprite> loaded,
                                                   std::optional<Rarity> rarity);
    // The "new" badge follows the avatar's mark.
    void UpdateNode();
};

}  // namespace courtrover
