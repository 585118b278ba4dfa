#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
class Transform;
class LayoutElement;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Place;
}  // namespace layout

class ClothNode;
struct CardPackContent;
struct CurrencyPrice;

// One reward with its amount on achievement, mission and profile rows: a currency, a card pack, a player's
// card or a cloth, each with its own icon.
class PanelReward : public engine::Component {
public:
    static layout::Node Layout(std::string name, const layout::Place& place);
    // A new widget of the given size at the end of a row.
    static PanelReward& AddTo(engine::Transform& row, engine::Vector2 size);

    engine::Ref<engine::Text> labelAmount;
    engine::Ref<engine::Image> iconCurrency;
    engine::Ref<engine::Image> iconCardPack;
    engine::Ref<engine::SceneObject> iconPlayer;
    engine::Ref<engine::SceneObject> iconCloth;
    engine::Ref<engine::Image> imageClothPreview;
    engine::Ref<engine::Image> imageClothRarity;
    engine::Ref<engine::Text> labelCloth;
    engine::Ref<ClothNode> clothNode;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::LayoutElement> layoutElement;

    static constexpr float kCollectableWidth = 125;

    // Shows exactly the icons asked for.
    void ShowIcon(bool currency, bool cardPack, bool player, bool cloth);
    // A currency reward; a collectable one keeps a fixed width in its row.
    void Set(const CurrencyPrice& reward, bool collectable);
    // A pack's prize: a currency with its amount, a card pack, a player or a cloth counted "X" and at least
    // 1; other kinds change nothing.
    void Set(const CardPackContent& reward);
    void SetSeasonPoints(int32_t points);
    void SetPoints(int32_t points);
    void ShowAmount(const std::string& text, bool squeezed);

private:
    void ShowCurrency(const std::string& sprite, int32_t amount);
    void ShowPlayer(const CardPackContent& reward);
    void ShowCloth(const CardPackContent& reward);
};

}  // namespace courtrover
