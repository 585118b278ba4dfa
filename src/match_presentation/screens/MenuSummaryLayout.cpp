// The match summary: the winner on a panel over the shaded court, with play again and back to the menu;
// the back key goes back.

#include "engine/ui/Button.h"
#include "match_presentation/screens/MenuSummary.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

const layout::Node& MenuSummary::Layout() {
    using namespace layout;
    // The screen binds its own buttons' clicks.
    static const Node layout =
        ScreenNode<MenuSummary>("MenuSummary")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, {1000, 560}))
                    .Picture(art::Panel())
                    .Children({
                        Label("LabelWinner", At(Anchor::Top, {0, -60}, {900, 220}), {}, text::Title())
                            .Bind(&MenuSummary::labelWinner),
                        ButtonNode("ButtonBack", At(Anchor::Bottom, {-230, 60}, {400, 120}), "BACK",
                                   art::Plain(), text::Button())
                            .BackKey()
                            .Bind(&MenuSummary::buttonBack),
                        ButtonNode("ButtonRestart", At(Anchor::Bottom, {230, 60}, {400, 120}), "PLAY AGAIN",
                                   art::Accent(), text::Button())
                            .Bind(&MenuSummary::buttonRestart),
                    }),
            });
    return layout;
}

}  // namespace courtrover
