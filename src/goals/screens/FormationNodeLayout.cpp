// A formation's node: its name along the top, below it a court with one dot per starter that the
// formation's field places, a "new" badge at the top right and a gold frame when selected.

#include <string>
#include <utility>

#include "goals/screens/FormationNode.h"
#include "match_presentation/FormationNodeField.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

constexpr int kStarters = 5;
constexpr engine::Vector2 kListNode{240, 250};

Node Field(engine::Vector2 size) {
    const float dot = std::min(size.x, size.y) * 0.14f;
    const engine::Vector2 field{size.x * 0.86f, size.y * 0.62f};
    // The small preview places a starter at his court x and depth, depths from about 0.45 to 0.9 of the
    // players' area above its middle: an area 1.6 fields tall, centred well below the field, puts the
    // deepest and the nearest starters inside it with a margin.
    const engine::Vector2 area{field.x * 1.6f, field.y * 1.6f};
    const float areaBottom = -0.586f * field.y - area.y / 2;
    Node players = Node("Players", At(Anchor::Bottom, {0, areaBottom}, area))
                       .Bind(&FormationNodeField::rectTransformPlayers);
    for (int slot = 0; slot < kStarters; ++slot)
        players.Child(Node("FieldPlayer" + std::to_string(slot), At(Anchor::Centre, {}, {dot, dot}))
                          .Picture({.shape = Shape::Ellipse, .color = palette::kInk, .radius = 0})
                          .Bind(&FormationNodeField::rectTransformFieldPlayers));
    return Node("Field", At(Anchor::Bottom, {0, size.y * 0.06f}, field))
        .Picture({.color = palette::kCourt, .radius = 10, .rim = 3})
        .With<FormationNodeField>()
        .Bind(&FormationNode::fieldPreview)
        .Child(std::move(players));
}

}  // namespace

Node FormationNode::Layout(std::string name, const Place& place) {
    const engine::Vector2 size = place.size;
    return Node(std::move(name), place)
        .Picture({.color = palette::kPanelLight, .radius = 16, .rim = 5})
        .With<FormationNode>()
        .Children({
            Label("LabelName", At(Anchor::Top, {0, -8}, {size.x - 16, size.y * 0.22f}), {},
                  text::Value(size.y * 0.12f))
                .Bind(&FormationNode::labelName),
            Field(size),
            Node("ImageSelected", Fill({-6, -6, -6, -6}))
                .Inactive()
                .Picture({.color = palette::kGold, .radius = 20, .rim = 6})
                .Bind(&FormationNode::imageSelected),
            Node("PanelLocked", Fill())
                .Inactive()
                .Picture({.color = {0, 0, 0, 0.55f}, .radius = 16})
                .Bind(&FormationNode::panelLocked)
                .Child(Label("LabelLocked", At(Anchor::Centre, {}, {size.x - 16, size.y * 0.2f}), {},
                             text::Value(size.y * 0.11f))
                           .Bind(&FormationNode::labelLocked)),
            Node("ImageBadgeNew", At(Anchor::TopRight, {6, 6}, {size.x * 0.36f, size.y * 0.14f}))
                .Inactive()
                .Picture({.color = palette::kRed, .radius = 10})
                .Bind(&FormationNode::imageBadgeNew)
                .Child(Caption("NEW", text::Small())),
        });
}

// The list's entry: the whole node is its button; it is made large and shown at the list's scale.
const Node& PanelFormationNodes::NodeLayout() {
    static const Node node = Node(kNodeTemplate, At(Anchor::Centre, {}, kListNode))
                                 .Picture({.color = {1, 1, 1, 0}, .takesTaps = true})
                                 .Button()
                                 .Child(FormationNode::Layout("FormationNode", Fill()));
    return node;
}

}  // namespace courtrover
