#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/Rarity.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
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
class EffectGrayscale;
class GameEngineAddressableImage;

// One profile picture as the avatar popup and the cards show it: the picture over its rarity's frame, its
// name, a "new" badge, and in the popup its state (price, "USE" or "USING") and a lock. The popup's extra
// node shows the player's Facebook picture instead of an avatar.
class AvatarNode : public engine::Component {
public:
    static constexpr const char* kFacebookName = "FACEBOOK";
    static constexpr const char* kUse = "USE";
    static constexpr const char* kUsing = "USING";
    static constexpr const char* kUseProfileImage = "USE PROFILE IMAGE";
    static constexpr const char* kFree = "FREE";

    static layout::Node Layout(std::string name, const layout::Place& place);

    engine::Ref<engine::Image> imageRarity;
    engine::Ref<engine::Image> imagePreview;
    engine::Ref<engine::Text> labelName;
    engine::Ref<engine::SceneObject> imageFrameSelected;
    engine::Ref<engine::SceneObject> imageSelected;
    engine::Ref<engine::SceneObject> imageBadgeNew;
    // The state: the price of an avatar not owned, else "USE" or "USING".
    engine::Ref<engine::Text> labelSelect;
    engine::Ref<engine::SceneObject> imageLocked;
    engine::Ref<engine::Text> labelLocked;
    engine::Ref<EffectGrayscale> effectGrayscale;
    // Shows while an avatar not owned has not been seen before.
    engine::Ref<engine::SceneObject> panelNew;
    engine::Ref<engine::Image> imageTopFrame;
    engine::Ref<engine::Button> button;
    // The Facebook node's picture for an account without Facebook; drawn in code when the build has none.
    std::shared_ptr<engine::Sprite> spriteFacebook;
    // One per rarity, in rarity order.
    std::vector<engine::Color> colorsTopFrames;
    std::shared_ptr<Avatar> avatar;
    // The picture is the player's social-network picture rather than the avatar's own.
    bool isFacebook = false;
    bool isLocked = false;

    // Shows the avatar (or the Facebook picture): its picture, loaded from its address, its rarity's frame,
    // its name and its "new" badge; the node is unlocked.
    void SetPreview(std::shared_ptr<Avatar> shown, bool facebook);
    // The avatar's picture once loaded; until then (and in a build without the art) a figure on a disc in
    // its rarity's colour.
    static std::shared_ptr<engine::Sprite> Picture(std::shared_ptr<engine::Sprite> loaded,
                                                   std::optional<Rarity> rarity);
    // The popup's state of the node: the price while not owned, "USING" with the selected frame for the
    // shown picture, "USE" otherwise; the new panel for an avatar not owned and never seen.
    void UpdateNode();
    void SetLocked(bool locked);
    // The account's avatar address is this node's: the avatar's URL, or for a Facebook account its picture.
    bool IsUsing() const;

private:
    void LoadPicture(const std::string& url);
};

}  // namespace courtrover
