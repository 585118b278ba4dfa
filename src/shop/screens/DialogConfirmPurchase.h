#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
struct Template;
}  // namespace engine

namespace playfab {
struct StoreItem;
}

namespace courtrover {

class Avatar;
struct ShopItem;

namespace layout {
class Node;
}

// Asks the player to confirm a purchase: a component of the confirmation dialog's template.
class DialogConfirmPurchase : public engine::Component {
public:
    enum class ConfirmationType : int32_t {
        LegendaryMonday = 0,
        PlayerDeal = 1,
        DailyDeal = 2,
        ShopCardPack = 3,
        Avatar = 4,
        RoverTickets = 5,
        PiggyBank = 6
    };

    engine::Ref<engine::Text> _confirmButtonText;
    engine::Ref<engine::Text> _subtitleText;
    // Where the preview of what is bought goes.
    engine::Ref<engine::RectTransform> _content;
    // The avatar tile avatar purchases show.
    const engine::Template* _prefabAvatarNode = nullptr;
    // The preview of what is bought, made by Set.
    engine::Ref<engine::SceneObject> _preview;
    std::shared_ptr<const ShopItem> _shopItem;
    std::shared_ptr<const playfab::StoreItem> _storeItem;
    std::shared_ptr<const Avatar> _avatar;
    ConfirmationType _confirmationType = ConfirmationType::LegendaryMonday;
    engine::Vector2 _anchorMinCenter{0.5f, 0.5f};
    engine::Vector2 _anchorMaxCenter{0.5f, 0.5f};

    // Keeps what is bought and asks the question of its kind; a kind whose reference is missing keeps the
    // question it had.
    void Set(std::shared_ptr<const ShopItem> shopItem, std::shared_ptr<const playfab::StoreItem> storeItem,
             std::shared_ptr<const Avatar> avatar, ConfirmationType confirmationType);

    // The confirmation dialog's template: the generic dialog with this component on it.
    static const layout::Node& Layout();
    static constexpr const char* kTemplate = "DialogConfirmPurchase";
    // The avatar tile an avatar purchase shows, made at the size the preview scale brings down to fit.
    static const layout::Node& AvatarNodeLayout();
    static constexpr const char* kAvatarNodeTemplate = "DialogConfirmPurchaseAvatarNode";

private:
    // The dialog it sits on lends its text, its left button's label and its content rect to the fields the
    // template left unset.
    void TakeTheDialogsParts();
    void SetTexts();
    // A small tile of what is bought under the content, sized as previews are.
    void BuildPreview();
    engine::SceneObject* MakeSmallTile(const std::string& kind);
    void Size(engine::SceneObject& preview, bool anchorsOnly) const;
};

}  // namespace courtrover
