// The piggy bank's points: a framed panel over the shade with its title, a column of rows (a pack's box and
// "X{points}") that plays in once per opening, and the close button under them.

#include "collection/screens/PopupPiggyBankPoints.h"
#include "engine/anim/AnimationClip.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/PanelAnimation.h"

namespace courtrover {

using namespace layout;

namespace {

// Width and height of a row. The width is what the 760 wide frame leaves between the margins of
// 120 at its sides: 760 - 240 = 520.
constexpr engine::Vector2 kRow{520, 96};

// Describes a single row. The component sits on the row's root and has its picture and label bound
// to it, so BuildRows can fill a copy through the component without searching its children.
const Node& RowLayout() {
    static const Node row =
        Node(PopupPiggyBankPoints::kRowTemplate, At(Anchor::Centre, {}, kRow))
            .With<PiggyBankPointsDescription>()
            .Children({
                Node("ImagePack", At(Anchor::Left, {50, 0}, {80, 90}))
                    .Picture({.color = {1, 1, 1, 1}})
                    .Bind(&PiggyBankPointsDescription::imagePack),
                Label("LabelPoints", At(Anchor::Right, {-120, 0}, {240, 80}), {}, text::Number(56))
                    .Bind(&PiggyBankPointsDescription::labelPoints),
            });
    return row;
}

}  // namespace

// Has to run before the popup first opens: BuildRows finds the row by this same name, and without
// it leaves the list empty.
void PopupPiggyBankPoints::RegisterTemplates() {
    LayoutBuilder::RegisterTemplate(kRowTemplate, &RowLayout);
}

// The "Rows" node is bound twice, as the parent that receives the rows and as the animation that
// plays over them.
const Node& PopupPiggyBankPoints::Layout() {
    static const Node layout =
        ScreenNode<PopupPiggyBankPoints>("PopupPiggyBankPoints")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, {760, 900}))
                    .Picture(art::Panel())
                    .Children({
                        Label("LabelTitle", At(Anchor::Top, {0, -30}, {700, 80}), "PACK POINTS",
                              text::Header()),
                        Node("Rows", Fill({120, 40, 120, 150}))
                            .Column(10)
                            .With<PanelAnimation>([](PanelAnimation& animation) {
                                // Works together with ResetPlayOnceOnly in OnMenuOpen, which
                                // allows one more play at each opening.
                                animation.playOnceOnly = true;
                                engine::AnimationClip appear;
                                appear.name = "PopupPiggyBankPointsAppear";
                                appear.length = 0.3f;
                                animation.animationClip = appear;
                            })
                            .Bind(&PopupPiggyBankPoints::rowsParent)
                            .Bind(&PopupPiggyBankPoints::rowAnimation),
                        ButtonNode("ButtonClose", At(Anchor::Bottom, {0, 30}, {320, 96}), "CLOSE",
                                   art::Plain(), text::Button())
                            .Button(&PopupPiggyBankPoints::OnCloseClicked)
                            .BackKey(),
                    }),
            });
    // The tree is built on the first call and kept, so the reference stays valid for later
    // callers.
    return layout;
}

}  // namespace courtrover
