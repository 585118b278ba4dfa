// The attribute bars of an offer's player view: six bars one under the other, as the big player node lays
// out its own.

#include "collection/screens/AttributeBar.h"
#include "collection/screens/PanelAttributes.h"
#include "ui/Layout.h"

namespace courtrover {

using namespace layout;

const Node& PanelAttributes::Layout() {
    static const Node panel = [] {
        constexpr float kBarHeight = 44;
        Node node = Node("PanelAttributes", At(Anchor::Centre, {}, {540, kBarHeight * kAttributeCount}))
                        .With<PanelAttributes>();
        for (size_t type = 0; type < kAttributeCount; ++type)
            node.Child(AttributeBar::Layout(
                           std::string("AttributeBar") + kHeaders[type],
                           At(Anchor::Top, {0, -kBarHeight * static_cast<float>(type)}, {540, kBarHeight}))
                           .Bind(&PanelAttributes::_attributeBars));
        return node;
    }();
    return panel;
}

}  // namespace courtrover
