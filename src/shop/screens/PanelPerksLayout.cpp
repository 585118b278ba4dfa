// The perks panel: a column of text rows, one per perk, each a line of the season pass's own words.

#include <string>
#include <utility>

#include "shop/screens/PanelPerks.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using namespace layout;

Node PanelPerks::Layout(std::string name, const Place& place, int rows) {
    const float rowHeight = rows > 0 ? place.size.y / static_cast<float>(rows) : place.size.y;
    Node node = Node(std::move(name), place).With<PanelPerks>().Column(0);
    for (int row = 0; row < rows; ++row)
        node.Child(Label("Perk" + std::to_string(row + 1), At(Anchor::Top, {}, {place.size.x, rowHeight}), {},
                         text::Value(rowHeight * 0.6f, Align::Left))
                       .Inactive()
                       .Bind(&PanelPerks::content));
    return node;
}

}  // namespace courtrover
