// The stamina popup: over a shade, a panel with the exhausted players' cards in a row, the refill for gems
// (once, or with automatic refills from now on, which shows as ticked once it is on), team management
// below them and the close button at the panel's corner, which the back key presses.

#include "match_screens/screens/MatchLayoutParts.h"
#include "match_screens/screens/PopupStaminaEmpty.h"

namespace courtrover {

const layout::Node& PopupStaminaEmpty::Layout() {
    using namespace layout;
    using namespace match_layout;
    constexpr engine::Vector2 kFrame{1400, 820};
    // Two lines: what it does and its price.
    const TextStyle refill{.size = 38, .color = palette::kInk, .translate = false};
    const Place autoRefill = At(Anchor::Centre, {300, -200}, {520, 150});
    static const Node layout =
        ScreenNode<PopupStaminaEmpty>("PopupStaminaEmpty")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, kFrame)).Picture(art::Panel()),
                Label("LabelHeader", At(Anchor::Centre, {0, 330}, {1000, 90}), "OUT OF STAMINA",
                      text::Header()),
                Label("LabelHint", At(Anchor::Centre, {0, 268}, {1100, 44}), "THESE PLAYERS NEED A REST",
                      text::Small()),
                Node("PanelPlayerCardContent", At(Anchor::Centre, {0, 70}, {1240, 320}))
                    .Row(24)
                    .Bind(&PopupStaminaEmpty::panelPlayerCardContent),
                Face("ButtonRecover", At(Anchor::Centre, {-300, -200}, {520, 150}), {}, art::Accent(), refill)
                    .Button(&PopupStaminaEmpty::OnRecoverStaminaClicked)
                    .Bind(&PopupStaminaEmpty::labelRecoverStamina, "Caption"),
                Face("ButtonAutoRecover", autoRefill, {}, art::Plain(), refill)
                    .Button(&PopupStaminaEmpty::OnAutoRecoverStaminaClicked)
                    .Bind(&PopupStaminaEmpty::buttonAutoRefill)
                    .Bind(&PopupStaminaEmpty::labelAutoRecoverStamina, "Caption"),
                IconButton("ImageAutoFill", autoRefill, "Check", "AUTO REFILL ON",
                           art::Panel(palette::kGreen))
                    .Inactive()
                    .Bind(&PopupStaminaEmpty::imageAutoFill),
                Face("ButtonTeam", At(Anchor::Centre, {0, -335}, {400, 100}), "TEAM", art::Plain())
                    .Button(&PopupStaminaEmpty::OnTeamManagerClicked),
                CloseButton("ButtonBack",
                            At(Anchor::Centre, {kFrame.x / 2 - 60, kFrame.y / 2 - 60}, {100, 100}))
                    .Button(&PopupStaminaEmpty::OnBackClicked)
                    .BackKey(),
            });
    return layout;
}

}  // namespace courtrover
