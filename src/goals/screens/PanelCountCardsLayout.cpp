// A counter card of the pack opening: the count in large figures on an accent card, which turns, scales up
// and fades through its own animator.

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/screens/PanelCountCards.h"
#include "shop/screens/CountCard.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using namespace layout;

const Node& PanelCountCards::CountCardLayout() {
    static const Node card = Node("CountCard", Fill())
                                 .Picture(art::Accent())
                                 .Bind(&CountCard::imageCard)
                                 .Group()
                                 .Bind(&CountCard::canvasGroup)
                                 .Animator("count_card")
                                 .Bind(&CountCard::animator)
                                 .With<CountCard>()
                                 .With<CountCardFade>()
                                 .Child(Caption("0", text::Number(72)).Bind(&CountCard::labelCount));
    return card;
}

}  // namespace courtrover
