// A counter card of the pack opening: the count in large figures on an accent card, which turns, scales up
// and fades through its own animator. The celebrations' list: its picture and title in a band over the
// scrolling column of entries.

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "goals/screens/PanelCountCards.h"
#include "shop/screens/CountCard.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using namespace layout;

// The tree is built on the first call and kept, so later callers share the same constant node. The
// Bind calls tie the picture, group, animator and figure to fields of the CountCard that With
// adds, while the fade is a separate component on the same object. The caption reads "0" until a
// count is written to it.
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

// Built once and shared like the counter card. The scroll view is bound to a field but its Content
// column is not, so a renamed or moved column matters to code that reaches it through the scroll
// view.
const Node& PanelCelebrationNodes::Layout() {
    // Stretched along the top edge with the pivot on that edge, so the column's top stays in place
    // and it grows downwards.
    const Place content{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    static const Node list =
        Node("PanelCelebrationNodes", Fill())
            .Picture(art::Panel())
            .With<PanelCelebrationNodes>()
            .Children({
                Node("ImageHeader", At(Anchor::TopLeft, {30, -20}, {100, 100}))
                    .Picture(art::Icon("Star", "", palette::kGold))
                    .Bind(&PanelCelebrationNodes::imageHeader),
                Label("LabelHeader", At(Anchor::Top, {60, -20}, {600, 100}), {}, text::Header())
                    .Bind(&PanelCelebrationNodes::labelHeader),
                Node("ScrollView", Fill({30, 30, 30, 140}))
                    .ScrollView(false, true)
                    .Bind(&PanelCelebrationNodes::scrollRect)
                    .Child(Node("Content", content)
                               .Column(16)
                               .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                                   // The number of entries is not known here, so the column's
                                   // height follows its entries; the scroll range depends on that
                                   // height.
                                   fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                               })),
            });
    return list;
}

}  // namespace courtrover
