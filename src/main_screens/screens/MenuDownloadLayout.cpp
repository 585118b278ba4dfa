// The content download screen: the night backdrop under the download menu it pushes.

#include "main_screens/screens/MenuDownload.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

const layout::Node& MenuDownload::Layout() {
    using namespace layout;
    static const Node layout =
        ScreenNode<MenuDownload>("MenuDownload").Child(Node("Background", Fill()).Picture(art::Backdrop()));
    return layout;
}

}  // namespace courtrover
