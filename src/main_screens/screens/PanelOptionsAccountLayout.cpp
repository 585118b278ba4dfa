// The account section of the options: a header and a column of rows, each a caption at the left and its
// button at the right (the Facebook link, Apple, Google, log-out, delete), as the options list shows its
// rows; and the two deletion dialogs, the question with its support and confirm buttons, and the
// cancellation's.

#include "engine/core/Transform.h"
#include "main_screens/screens/PanelOptionsAccount.h"
#include "ui/AutoPlayHint.h"
#include "ui/Dialog.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

constexpr engine::Vector2 kRow{1200, 120};

// The whole row is the button, so that a hidden button takes its row with it.
Node Row(const char* name, const char* title, const char* caption, void (PanelOptionsAccount::*onClick)(),
         engine::Ref<engine::Button> PanelOptionsAccount::*field) {
    return Node(name, At(Anchor::Top, {}, kRow))
        .Picture({.shape = Shape::Rectangle, .color = palette::kPanelLight, .radius = 0, .takesTaps = true})
        .Button(onClick)
        .Bind(field)
        // Each row signs in elsewhere, signs out or deletes the account: automated play keeps its player.
        .With<AutoPlayHint>(IgnoredByAutoplay)
        .Children({
            Label("LabelHeader", At(Anchor::Left, {30, 0}, {640, kRow.y}), title,
                  {.size = 36, .align = Align::Left, .color = palette::kInk, .wrap = false}),
            Node("ButtonFace", At(Anchor::Right, {-24, 0}, {440, 100}))
                .Picture(art::Accent())
                .Child(Caption(caption, {.size = 30, .color = palette::kInk})),
        });
}

constexpr engine::Vector2 kQuestionFrame{1560, 1000};

// The question is long: the frame grows and its text takes the room between the header and the buttons.
void MakeRoomForTheQuestion(Dialog&, const NodeContext& node) {
    if (auto* frame = node.Part<engine::RectTransform>("Frame")) frame->SetSizeDelta(kQuestionFrame);
    if (auto* question = node.Part<engine::RectTransform>("Frame/LabelTitle")) {
        question->SetOffsetMin({60, 170});
        question->SetOffsetMax({-60, -140});
    }
}

const Node& DeleteDialogLayout() {
    static const Node dialog = [] {
        Node question = Dialog::Layout(PanelOptionsAccount::kDialogDeleteTemplate,
                                       {"DELETE ACCOUNT", {}, "SUPPORT", {}, "YES"});
        question.Wire<Dialog>(&MakeRoomForTheQuestion);
        return question;
    }();
    return dialog;
}

const Node& CancelDialogLayout() {
    static const Node dialog =
        Dialog::Layout(PanelOptionsAccount::kDialogCancelTemplate,
                       {"DELETE ACCOUNT",
                        "YOUR ACCOUNT IS SCHEDULED FOR DELETION. DO YOU WANT TO CANCEL THE DELETION REQUEST?",
                        "SUPPORT",
                        {},
                        "CANCEL DELETION"});
    return dialog;
}

}  // namespace

void PanelOptionsAccount::RegisterTemplates() {
    LayoutBuilder::RegisterTemplate(kDialogDeleteTemplate, &DeleteDialogLayout);
    LayoutBuilder::RegisterTemplate(kDialogCancelTemplate, &CancelDialogLayout);
}

layout::Node PanelOptionsAccount::Layout(std::string name) {
    return Node(std::move(name), At(Anchor::Top, {}, {kRow.x, 6 * kRow.y + 5 * 8}))
        .Column(8)
        .With<PanelOptionsAccount>()
        .Children({
            Label("HeaderAccount", At(Anchor::Top, {}, {kRow.x, kRow.y}), "ACCOUNT", text::Header()),
            Row("RowFacebook", "FACEBOOK", PanelOptionsAccount::kConnectFacebookText,
                &PanelOptionsAccount::OnAccountFacebookClicked, &PanelOptionsAccount::buttonAccountFacebook)
                .Bind(&PanelOptionsAccount::labelAccountFacebook, "ButtonFace/Caption"),
            Row("RowApple", "APPLE", "SIGN IN WITH APPLE", &PanelOptionsAccount::OnAccountAppleClicked,
                &PanelOptionsAccount::buttonAccountApple),
            Row("RowGoogle", "GOOGLE", "SIGN IN WITH GOOGLE", &PanelOptionsAccount::OnAccountGoogleClicked,
                &PanelOptionsAccount::buttonAccountGoogle),
            Row("RowLogout", "LOG OUT", "LOG OUT", &PanelOptionsAccount::OnAccountLogoutClicked,
                &PanelOptionsAccount::buttonAccountLogout),
            Row("RowDelete", "DELETE ACCOUNT", "DELETE", &PanelOptionsAccount::OnAccountDeleteClicked,
                &PanelOptionsAccount::buttonAccountDelete),
        });
}

}  // namespace courtrover
