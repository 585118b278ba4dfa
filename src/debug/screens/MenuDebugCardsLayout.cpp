// The card preview: the shown player's card (or node) in the middle, previous and next on either side, the
// view's name over the toggle, and the add-cards buttons below.

#include <string>

#include "debug/screens/DebugScreenLayout.h"
#include "debug/screens/MenuDebugCards.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace courtrover {

namespace {

using namespace layout;
using debuglayout::Button;

// The amount gives the node's name, its caption and its effect: 10 makes "ButtonAddCards10" with
// "+10" on it. The click handler keeps its own copy of the amount, since it runs long after this
// call has returned.
Node AddCards(int amount, float x) {
    return ButtonNode("ButtonAddCards" + std::to_string(amount), At(Anchor::Bottom, {x, 40}, {200, 90}),
                      "+" + std::to_string(amount), art::Plain(), debuglayout::Caption())
        .OnClick<MenuDebugCards>([amount](MenuDebugCards& menu) { menu.OnAddCardsClicked(amount); });
}

}  // namespace

// Built once and shared by later calls. The two roots lie on the same centre point, which works
// because UpdateCard fills only one of them at a time. The add buttons are 200 wide and set 240
// apart, so 40 stays free between neighbours.
const Node& MenuDebugCards::Layout() {
    static const Node layout = debuglayout::Screen<MenuDebugCards>(
        "MenuDebugCards", "DESIGN CARDS", &MenuDebugDesign::OnBackClicked,
        {
            Node("RootPlayerCard", At(Anchor::Centre, {0, 40}, {300, 420}))
                .Bind(&MenuDebugCards::rootPlayerCard),
            Node("RootPlayerNode", At(Anchor::Centre, {0, 40}, {900, 700}))
                .Bind(&MenuDebugCards::rootPlayerNode),
            Button("ButtonPrevious", At(Anchor::Left, {60, 0}, {160, 120}), "<",
                   &MenuDebugCards::OnPreviousClicked),
            Button("ButtonNext", At(Anchor::Right, {-60, 0}, {160, 120}), ">",
                   &MenuDebugCards::OnNextClicked),
            Label("LabelCardType", At(Anchor::TopRight, {-60, -40}, {300, 70}), {}, text::Value(40))
                .Bind(&MenuDebugCards::labelCardType),
            Button("ButtonToggleCardType", At(Anchor::TopRight, {-60, -120}, {300, 90}), "TOGGLE",
                   &MenuDebugCards::OnToggleCardTypeClicked),
            AddCards(1, -240),
            AddCards(10, 0),
            AddCards(100, 240),
        });
    return layout;
}

}  // namespace courtrover
