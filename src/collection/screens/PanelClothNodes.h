#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "collection/Cloth.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

class ClothNode;
class PanelAnimation;

// The outfit screen's grid of one kind of cloth: a tile per item the player owns or unlocks by his rank,
// owned first, the country items after the others, then by name; and a last tile that leads to the shop.
// The first tiles come at once and the rest one a frame, so that a long list does not stall the screen.
class PanelClothNodes : public engine::Component {
public:
    // Tiles made at once before the rest come one a frame; the grid appears once they are there.
    static constexpr size_t kTilesAtOnce = 15;
    static constexpr const char* kTileTemplate = "ClothTile";
    static constexpr const char* kGetMoreTemplate = "ClothTileGetMore";

    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Text> labelHeader;
    engine::Ref<engine::Image> imageHeader;
    engine::Ref<PanelAnimation> panelAnimation;
    // A tapped owned item, with its kind.
    std::function<void(Cloth::ClothType, std::shared_ptr<Cloth>)> onClothChanged;
    // The "get more" tile was tapped.
    std::function<void()> onGetMore;

    Cloth::ClothType shownType = Cloth::ClothType::None;
    // The shown kind's items in the order of the grid.
    std::vector<std::shared_ptr<Cloth>> clothes;
    std::vector<engine::Ref<ClothNode>> nodes;
    engine::Ref<engine::SceneObject> getMore;

    // Shows the kind: its plural word and the tab's icon as the header, its tiles made anew.
    void SelectType(Cloth::ClothType type, std::shared_ptr<engine::Sprite> sprite);
    // An owned item's tap equips it; other taps do nothing.
    void OnClothClicked(ClothNode& node);
    void AddGetClothes();
    // Every tile refreshes its look (the selected frames follow the equipment).
    void UpdateNodes();
    // Drops the list, stops the loading and destroys the tiles.
    void Release();

    // The player's items of a kind as the grid lists them.
    static std::vector<std::shared_ptr<Cloth>> Sorted(const std::vector<std::shared_ptr<Cloth>>& all);
    // Whether the grid has a tile for the item of the shown kind.
    static bool IsShown(const Cloth& cloth, Cloth::ClothType type);

private:
    engine::Routine LoadTiles();
    void AddTile(const std::shared_ptr<Cloth>& cloth);
    void Appear();
    void DestroyTiles();

    engine::RoutineHandle loading;
    std::vector<engine::Ref<engine::SceneObject>> tiles;
};

}  // namespace courtrover
