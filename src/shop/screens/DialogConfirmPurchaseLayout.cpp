// The purchase confirmation: the generic dialog, its text the question and its left button the
// confirmation, with room for the preview of what is bought.

#include "shop/screens/DialogConfirmPurchase.h"
#include "ui/Dialog.h"
#include "ui/Layout.h"

namespace courtrover {

const layout::Node& DialogConfirmPurchase::Layout() {
    using namespace layout;
    static const Node layout = [] {
        Node dialog = Dialog::Layout(kTemplate, {.header = "CONFIRM PURCHASE",
                                                 .text = "ARE YOU SURE?",
                                                 .left = "CONFIRM",
                                                 .middle = "",
                                                 .right = "CANCEL"});
        dialog.With<DialogConfirmPurchase>();
        return dialog;
    }();
    return layout;
}

}  // namespace courtrover
