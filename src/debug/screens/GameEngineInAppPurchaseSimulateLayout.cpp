// The simulated store sheet: the product over a shade, and its four answers in a row.

#include "debug/screens/GameEngineInAppPurchaseSimulate.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using namespace layout;

namespace {

// The position is left at zero because the row places its children. Four buttons of 300 with three
// gaps of 40 take 4 * 300 + 3 * 40 = 1320, the width of the Buttons node, so a new answer or a
// wider button needs that width changed too.
Node AnswerButton(std::string name, std::string caption, const Art& art,
                  void (GameEngineInAppPurchaseSimulate::*click)()) {
    return ButtonNode(std::move(name), At(Anchor::Centre, {}, {300, 110}), std::move(caption), art,
                      text::Button())
        .Button(click);
}

}  // namespace

// The component sits on the root node, where Show looks for it and uses it without a check.
// LabelProduct starts empty and is bound to labelProduct, through which Show writes the product
// id. The shade is listed before the frame and so lies behind it.
const Node& GameEngineInAppPurchaseSimulate::Layout() {
    static const Node layout =
        Node("DialogInAppPurchaseSimulate", Fill())
            .With<GameEngineInAppPurchaseSimulate>()
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, {1400, 560}))
                    .Picture(art::Panel())
                    .Children({
                        Label("LabelHeader", At(Anchor::Top, {0, -40}, {1300, 100}), "SIMULATED STORE",
                              text::Header()),
                        Label("LabelProduct", At(Anchor::Centre, {0, 40}, {1300, 100}), {}, text::Body())
                            .Bind(&GameEngineInAppPurchaseSimulate::labelProduct),
                        Node("Buttons", At(Anchor::Bottom, {0, 50}, {1320, 110}))
                            .Row(40)
                            .Children({
                                AnswerButton("ButtonPurchase", "PURCHASE", art::Accent(),
                                             &GameEngineInAppPurchaseSimulate::OnClickPurchase),
                                AnswerButton("ButtonPending", "PENDING", art::Plain(),
                                             &GameEngineInAppPurchaseSimulate::OnClickPending),
                                AnswerButton("ButtonFail", "FAIL", art::Plain(),
                                             &GameEngineInAppPurchaseSimulate::OnClickFail),
                                AnswerButton("ButtonCancel", "CANCEL", art::Plain(),
                                             &GameEngineInAppPurchaseSimulate::OnClickCancel),
                            }),
                    }),
            });
    // Built on the first call only; later calls return a reference to the same tree, which lives
    // until the program ends.
    return layout;
}

}  // namespace courtrover
