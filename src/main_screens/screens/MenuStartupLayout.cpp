// The boot screen: the night court with the game's name while the first content comes; the back key asks
// whether to quit.

#include "main_screens/screens/MenuStartup.h"
#include "main_screens/screens/TitleArt.h"

namespace courtrover {

const layout::Node& MenuStartup::Layout() {
    using namespace layout;
    static const Node layout =
        ScreenNode<MenuStartup>("MenuStartup")
            .Children({
                Node("Background", Fill()).Picture(art::Backdrop()).BackKey(&MenuStartup::OnBackClicked),
                title::Floor("Stripes").Group().Bind(&MenuStartup::canvasStripes),
                title::Logo(),
                title::VersionLabel().Bind(&MenuStartup::labelVersion),
            });
    return layout;
}

}  // namespace courtrover
