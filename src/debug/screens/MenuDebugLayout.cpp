// The image-loading check: three buttons in a row, each over the image its sprite shows in.

#include <string>

#include "debug/screens/DebugScreenLayout.h"
#include "debug/screens/MenuDebug.h"
#include "engine/ui/Image.h"

namespace courtrover {

namespace {

using namespace layout;

// The number only names the nodes and the caption, as in "Load2", "Image2" and "LOAD 2"; the
// handler and the image field must be passed as a matching pair. The image's 400 and the button's
// 110 fill 510 of the 560 height, leaving 50 between them.
Node LoadButton(int number, float x, void (MenuDebug::*onClick)(),
                engine::Ref<engine::Image> MenuDebug::*image) {
    const std::string n = std::to_string(number);
    return Node("Load" + n, At(Anchor::Centre, {x, 0}, {420, 560}))
        .Children({
            Node("Image" + n, At(Anchor::Top, {0, 0}, {400, 400}))
                .Picture(art::Flat(palette::kPanelLight))
                .Bind(image),
            debuglayout::Button("Button" + n, At(Anchor::Bottom, {0, 0}, {400, 110}), "LOAD " + n, onClick),
        });
}

}  // namespace

// Built once and shared by later calls. Columns 420 wide stand 480 apart, which leaves 60 between
// them.
const Node& MenuDebug::Layout() {
    static const Node layout = debuglayout::Screen<MenuDebug>(
        "MenuDebug", "IMAGES", &MenuDebugDesign::OnBackClicked,
        {
            LoadButton(1, -480, &MenuDebug::OnButton1Clicked, &MenuDebug::image1),
            LoadButton(2, 0, &MenuDebug::OnButton2Clicked, &MenuDebug::image2),
            LoadButton(3, 480, &MenuDebug::OnButton3Clicked, &MenuDebug::image3),
        });
    return layout;
}

}  // namespace courtrover
