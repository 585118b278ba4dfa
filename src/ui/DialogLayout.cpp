// The generic dialog: a panel over a shade, a header and a text, and up to three buttons in a row that
// centres the ones shown. The back key is the dialog's close action.

#include "ui/Dialog.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

constexpr engine::Vector2 kButtonSize{330, 110};
// Dialogs are made on their own, over every screen of the scene.
constexpr int kDialogSortingOrder = 100;

// One button in its panel, which the dialog factory hides when the button is not wanted.
Node ButtonPanel(const char* side, engine::Ref<engine::SceneObject> Dialog::*panel,
                 engine::Ref<engine::Image> Dialog::*picture, engine::Ref<engine::Text> Dialog::*caption,
                 void (Dialog::*click)(), const Art& art, std::string text) {
    return Node(std::string("Panel") + side, At(Anchor::Centre, {}, kButtonSize))
        .Bind(panel)
        .Child(ButtonNode(std::string("Button") + side, Fill(), std::move(text), art, text::Button())
                   .Button(click)
                   .Bind(picture)
                   .Bind(caption, "Caption"));
}

}  // namespace

const layout::Node& Dialog::Layout() {
    static const Node layout = Layout("Dialog", {});
    return layout;
}

layout::Node Dialog::Layout(std::string name, const Texts& texts) {
    return RootScreenNode<Dialog>(std::move(name), kDialogSortingOrder)
        .Children({
            Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)).BackKey(&Dialog::OnCloseClicked),
            Node("Frame", At(Anchor::Centre, {}, {1160, 660}))
                .Picture(art::Panel())
                .Children({
                    Label("LabelHeader", At(Anchor::Top, {0, -40}, {1060, 100}), texts.header, text::Header())
                        .Bind(&Dialog::labelHeader),
                    Label("LabelTitle", Fill({60, 200, 60, 150}), texts.text, text::Body())
                        .Bind(&Dialog::labelTitle),
                    Node("Content", Fill({60, 200, 60, 150})).Bind(&Dialog::contentRect),
                    Node("Buttons", At(Anchor::Bottom, {0, 50}, {1100, kButtonSize.y}))
                        .Row(40)
                        .Children({
                            ButtonPanel("Left", &Dialog::panelButtonLeft, &Dialog::buttonImageLeft,
                                        &Dialog::labelButtonLeft, &Dialog::OnLeftButtonClicked, art::Accent(),
                                        texts.left),
                            ButtonPanel("Middle", &Dialog::panelButtonMiddle, &Dialog::buttonImageMiddle,
                                        &Dialog::labelButtonMiddle, &Dialog::OnMiddleButtonClicked,
                                        art::Plain(), texts.middle),
                            ButtonPanel("Right", &Dialog::panelButtonRight, &Dialog::buttonImageRight,
                                        &Dialog::labelButtonRight, &Dialog::OnRightButtonClicked,
                                        art::Plain(), texts.right),
                        }),
                }),
        });
}

}  // namespace courtrover
