// The main menu: the court at night with the game's name, and the play button where a thumb rests; the back
// key asks whether to quit.

#include "main_screens/screens/MenuMain.h"
#include "main_screens/screens/TitleArt.h"

namespace courtrover {

const layout::Node& MenuMain::Layout() {
    using namespace layout;
    static const Node layout =
        ScreenNode<MenuMain>("MenuMain")
            .Children({
                Node("Background", Fill()).Picture(art::Backdrop()).BackKey(&MenuMain::OnBackClicked),
                title::Floor("Court"),
                title::Logo(),
                ButtonNode("ButtonPlay", At(Anchor::BottomRight, {-80, 80}, {460, 180}), "PLAY",
                           art::Accent(), {.size = 84, .color = palette::kInk, .wrap = false})
                    .Button(&MenuMain::OnPlayClicked)
                    .Bind(&MenuMain::buttonPlay),
            });
    return layout;
}

}  // namespace courtrover
