// The report popup: a framed panel over the shaded screen with its title, three check rows (the name, the
// picture, the reporter's confirmation), the field for the reporter's mail address, and at the foot the
// close button and the report button, which stays dimmed until the form may be sent.

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "main_screens/screens/PopupReportPlayer.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// Sizes are in layout units. The check rows inside are 90 tall and 100 apart, which leaves 10
// between neighbours; a taller row needs a wider step or the tap areas overlap.
constexpr engine::Vector2 kFrame{1200, 900};
// The check inside is inset by 12 on each side, so it measures 70 - 24 = 46.
constexpr float kBox = 70;

// A check box with its caption beside it; the whole row flips it.
Node CheckRow(const char* name, float y, const char* caption,
              engine::Ref<engine::Toggle> PopupReportPlayer::*field) {
    // The row's picture has alpha 0 yet takes taps, which makes the caption and the gaps react as
    // well as the box. The member pointer lets one builder serve three toggles: Bind puts each
    // row's toggle into the field the caller names. A more negative y lies further down the frame.
    return Node(name, At(Anchor::Top, {0, y}, {1000, 90}))
        .Picture({.color = {1, 1, 1, 0}, .takesTaps = true})
        .With<engine::Toggle>()
        .Wire<engine::Toggle>([](engine::Toggle& toggle, const NodeContext& node) {
            // Parts are found by path from the row, so these strings must change together with the
            // node names below.
            toggle.SetCheckGraphic(node.Part<engine::Image>("Box/Check"));
            toggle.SetTargetGraphic(node.Part<engine::Image>("Box"));
        })
        .Bind(field)
        .Children({
            Node("Box", At(Anchor::Left, {10, 0}, {kBox, kBox}))
                .Picture(art::Groove())
                .Child(Node("Check", Fill({12, 12, 12, 12})).Picture(art::Flat(palette::kAccent))),
            Label("Caption", At(Anchor::Left, {110, 0}, {880, 90}), caption,
                  {.size = 36, .align = Align::Left, .color = palette::kInk, .wrap = false}),
        });
}

// Both labels fill the same area with the same side insets, so the typed text starts where the
// placeholder stood.
Node MailField() {
    return Node("InputMail", At(Anchor::Top, {0, -470}, {1000, 96}))
        .Picture({.color = palette::kPanelLight, .radius = 16, .rim = 3, .takesTaps = true})
        .With<engine::InputField>([](engine::InputField& field) {
            // The content type tells the field what kind of text it edits; nothing in this layout
            // checks the finished address.
            field.SetContentType(engine::InputField::ContentType::EmailAddress);
            field.SetCharacterLimit(254);
        })
        .Wire<engine::InputField>([](engine::InputField& field, const NodeContext& node) {
            // The two labels are told apart by node name alone. The typed text goes into the one
            // that starts empty, so swapping the names would write over the placeholder's caption.
            field.SetTextComponent(node.Part<engine::Text>("Text"));
            field.SetPlaceholder(node.Part<engine::Text>("Placeholder"));
        })
        .Bind(&PopupReportPlayer::inputMail)
        .Children({
            Label("Placeholder", Fill({24, 0, 24, 0}), "YOUR E-MAIL ADDRESS", text::Small(Align::Left)),
            Label("Text", Fill({24, 0, 24, 0}), {}, text::Value(38, Align::Left)),
        });
}

}  // namespace

// The tree is built on the first call and shared by later ones, so it may hold nothing that
// belongs to one popup; member pointers such as OnCloseClicked name the target without an
// instance. The shade precedes the frame so that it lies behind it. At the foot, each button takes
// 100 + 420 = 520 of the 1200 width, leaving 160 between them. The back key is tied to the close
// button and so takes the same way out.
const layout::Node& PopupReportPlayer::Layout() {
    static const Node layout =
        ScreenNode<PopupReportPlayer>("PopupReportPlayer")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, kFrame))
                    .Picture(art::Panel())
                    .Children({
                        Label("LabelTitle", At(Anchor::Top, {0, -30}, {1100, 90}), "REPORT PLAYER",
                              text::Title()),
                        CheckRow("ToggleName", -150, "INAPPROPRIATE USERNAME",
                                 &PopupReportPlayer::toggleName),
                        CheckRow("ToggleImage", -250, "INAPPROPRIATE PROFILE IMAGE",
                                 &PopupReportPlayer::toggleImage),
                        CheckRow("ToggleComply", -350, "I CONFIRM THAT THIS REPORT IS TRUE",
                                 &PopupReportPlayer::toggleComply),
                        MailField(),
                        ButtonNode("ButtonClose", At(Anchor::BottomLeft, {100, 50}, {420, 110}), "CLOSE",
                                   art::Plain(), text::Button())
                            .Button(&PopupReportPlayer::OnCloseClicked)
                            .BackKey(),
                        ButtonNode("ButtonReport", At(Anchor::BottomRight, {-100, 50}, {420, 110}), "REPORT",
                                   art::Accent(), text::Button())
                            .Button(&PopupReportPlayer::OnReportClicked)
                            .Bind(&PopupReportPlayer::buttonReport),
                    }),
            });
    return layout;
}

}  // namespace courtrover
