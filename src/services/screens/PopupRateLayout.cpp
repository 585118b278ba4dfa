// The rate question: a panel over a shade with its title, the question and two answers side by side.

#include "services/screens/PopupRate.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

// The tree is built on the first call and kept for the rest of the process; later calls return the
// same object. Every PopupRate shares it, which works because Bind and Button are given pointers
// to members, not the address of one popup's field.
const layout::Node& PopupRate::Layout() {
    using namespace layout;
    // The two buttons mirror each other: offsets of -280 and 280 with a width of 440 each leave a
    // gap of 560 - 440 = 120 and take 1000 of the frame's 1200. Change one and the other has to
    // follow.
    static const Node layout =
        ScreenNode<PopupRate>("PopupRate")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, {1200, 760}))
                    .Picture(art::Panel())
                    .Children({
                        Label("LabelTitle", At(Anchor::Top, {0, -50}, {1100, 110}), "GREAT MATCH!",
                              text::Header())
                            .Bind(&PopupRate::_labelTitle),
                        Label("LabelContent", At(Anchor::Top, {0, -180}, {1100, 360}), {}, text::Body())
                            .Bind(&PopupRate::_labelContent),
                        ButtonNode("ButtonCancel", At(Anchor::Bottom, {-280, 60}, {440, 120}), "NOT REALLY",
                                   art::Plain(), text::Button())
                            .Button(&PopupRate::OnCancelClicked)
                            .Bind(&PopupRate::_buttonCancel)
                            .Bind(&PopupRate::_labelButtonCancel, "Caption"),
                        ButtonNode("ButtonRate", At(Anchor::Bottom, {280, 60}, {440, 120}), "YES",
                                   art::Accent(), text::Button())
                            .Button(&PopupRate::OnRateClicked)
                            .Bind(&PopupRate::_buttonRate)
                            .Bind(&PopupRate::_labelButtonRate, "Caption"),
                    }),
            });
    return layout;
}

}  // namespace courtrover
