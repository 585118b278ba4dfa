// The collection's item nodes: a rarity frame with the item's picture in it, its name along the bottom, a
// "new" badge at the top right, the select label below, and a lock (with the unlocking level) over it all.

#include <algorithm>
#include <string>
#include <utility>

#include "collection/screens/AvatarNode.h"
#include "collection/screens/ClothNode.h"
#include "collection/screens/CollectionNodeParts.h"
#include "ui/EffectGrayscale.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// A badge's or lock's word, in a colour that reads on what it lies on.
TextStyle BadgeText(engine::Color colour) {
    TextStyle style = text::Small();
    style.color = colour;
    return style;
}

// The parts both nodes have, bound to the node kind's own fields.
template <class Kind>
Nodes ItemParts(engine::Vector2 size) {
    const float side = std::min(size.x, size.y);
    return {
        // Behind the frame of the item's rarity, it shows as a gold border around it.
        Node("ImageFrameSelected", Fill({-6, -6, -6, -6}))
            .Inactive()
            .Picture({.color = palette::kGold, .radius = 20, .rim = 6})
            .Bind(&Kind::imageFrameSelected),
        Node("ImageRarity", Fill())
            .Picture({.color = palette::kPanelLight, .radius = 16, .rim = 5})
            .Bind(&Kind::imageRarity),
        Node("ImagePreview", At(Anchor::Centre, {0, side * 0.08f}, {side * 0.62f, side * 0.62f}))
            .Picture(art::Icon("Star", "", palette::kInk))
            .Bind(&Kind::imagePreview),
        Label("LabelName", At(Anchor::Bottom, {0, 8}, {size.x - 16, side * 0.2f}), {},
              nodeparts::ItemNameStyle(side * 0.11f))
            .Bind(&Kind::labelName),
        Node("ImageBadgeNew", At(Anchor::TopRight, {6, 6}, {side * 0.36f, side * 0.16f}))
            .Inactive()
            .Picture({.color = palette::kRed, .radius = 10})
            .Bind(&Kind::imageBadgeNew)
            .Child(Caption("NEW", BadgeText(palette::kInk))),
        Label("LabelSelect", At(Anchor::Bottom, {0, -side * 0.16f}, {size.x + 30, side * 0.14f}), {},
              nodeparts::ItemNameStyle(side * 0.1f))
            .Bind(&Kind::labelSelect),
    };
}

// The lock over a greyed node with the level that unlocks it under its icon. The level stays white when the
// node greys (a grey word on the dimmed card could not be read) and is drawn larger than a badge's word.
template <class Kind>
Node Lock(const Place& place) {
    const float side = std::min(place.size.x, place.size.y);
    TextStyle level = text::Small();
    level.size *= 1.3f;
    level.color = palette::kInk;
    return Node("ImageLocked", Fill())
        .Inactive()
        .Picture({.color = {0, 0, 0, 0.62f}, .radius = 16})
        .Bind(&Kind::imageLocked)
        .Children({
            Node("Icon", At(Anchor::Centre, {}, {side * 0.3f, side * 0.3f}))
                .Picture(art::Icon("Lock", "", palette::kInk)),
            Label("LabelLocked", At(Anchor::Bottom, {0, side * 0.2f}, {place.size.x, side * 0.18f}), {},
                  level)
                .Inactive()
                .With<EffectGrayscaleSettings>(
                    [](EffectGrayscaleSettings& settings) { settings.color = palette::kInk; })
                .Bind(&Kind::labelLocked),
        });
}

}  // namespace

Node ClothNode::Layout(std::string name, const Place& place) {
    Node node = Node(std::move(name), place)
                    .With<ClothNode>()
                    .With<EffectGrayscale>()
                    .Bind(&ClothNode::effectGrayscale);
    node.Children(ItemParts<ClothNode>(place.size));
    node.Child(Node("ImageSelected", Fill({-2, -2, -2, -2}))
                   .Inactive()
                   .Picture({.color = {1, 1, 1, 0.15f}, .radius = 16})
                   .Bind(&ClothNode::imageSelected));
    node.Child(Lock<ClothNode>(place));
    return node;
}

Node AvatarNode::Layout(std::string name, const Place& place) {
    const float side = std::min(place.size.x, place.size.y);
    Node node = Node(std::move(name), place)
                    .With<AvatarNode>()
                    .With<EffectGrayscale>()
                    .Bind(&AvatarNode::effectGrayscale);
    node.Child(Node("ImageTopFrame", At(Anchor::Top, {0, 4}, {place.size.x * 0.8f, side * 0.06f}))
                   .Picture({.color = palette::kPanelLight, .radius = 6})
                   .Bind(&AvatarNode::imageTopFrame));
    node.Children(ItemParts<AvatarNode>(place.size));
    node.Child(Node("ImageSelected", Fill({-2, -2, -2, -2}))
                   .Inactive()
                   .Picture({.color = {1, 1, 1, 0.15f}, .radius = 16})
                   .Bind(&AvatarNode::imageSelected));
    node.Child(Node("PanelNew", At(Anchor::TopLeft, {-6, 6}, {side * 0.36f, side * 0.16f}))
                   .Inactive()
                   .Picture({.color = palette::kGold, .radius = 10})
                   .Bind(&AvatarNode::panelNew)
                   .Child(Caption("NEW", BadgeText(palette::kNight))));
    node.Child(Lock<AvatarNode>(place));
    return node;
}

}  // namespace courtrover
