// The purchase confirmation: the generic dialog made taller, its text the question in a strip under the
// header, the preview of what is bought below it, and its left button the confirmation.

#include "collection/screens/AvatarNode.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "shop/screens/DialogConfirmPurchase.h"
#include "ui/Dialog.h"
#include "ui/Layout.h"

namespace courtrover {

namespace {

constexpr engine::Vector2 kFrame{1160, 920};
constexpr float kQuestionTop = 140;
constexpr float kQuestionHeight = 90;

void MakeRoomForThePreview(DialogConfirmPurchase&, const layout::NodeContext& node) {
    if (auto* frame = node.Part<engine::RectTransform>("Frame")) frame->SetSizeDelta(kFrame);
    if (auto* question = node.Part<engine::RectTransform>("Frame/LabelTitle")) {
        question->SetAnchorMin({0, 1});
        question->SetAnchorMax({1, 1});
        question->SetOffsetMin({60, -kQuestionTop - kQuestionHeight});
        question->SetOffsetMax({-60, -kQuestionTop});
    }
    if (auto* content = node.Part<engine::RectTransform>("Frame/Content"))
        content->SetOffsetMax({-60, -kQuestionTop - kQuestionHeight});
}

}  // namespace

const layout::Node& DialogConfirmPurchase::Layout() {
    using namespace layout;
    static const Node layout = [] {
        Node dialog = Dialog::Layout(kTemplate, {.header = "CONFIRM PURCHASE",
                                                 .text = "ARE YOU SURE?",
                                                 .left = "CONFIRM",
                                                 .middle = "",
                                                 .right = "CANCEL"});
        dialog.With<DialogConfirmPurchase>().Wire<DialogConfirmPurchase>(&MakeRoomForThePreview);
        return dialog;
    }();
    return layout;
}

const layout::Node& DialogConfirmPurchase::AvatarNodeLayout() {
    using namespace layout;
    // 0.40384614 of it is the 210 pixels the preview takes.
    static const Node node = AvatarNode::Layout(kAvatarNodeTemplate, At(Anchor::Centre, {}, {520, 520}));
    return node;
}

}  // namespace courtrover
