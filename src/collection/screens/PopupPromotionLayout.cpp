// The promotion popup: the shaded screen with the page area in the middle, previous and next at its sides,
// the row of page marks below it. A page holds the promotion's picture over the whole page, its close
// button, a spinner until the picture arrives, and the layout the promotion names: the header at the top,
// the countdown under it and one or two offers, each a header, its cards in their areas, a discount badge
// and the price button.

#include <iterator>
#include <string>
#include <utility>

#include "collection/screens/PopupPromotion.h"
#include "debug/screens/PromotionDebugView.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// Every offer box and the header are sized from the page, which is also the size of the masked
// ScrollRect in Layout(). Changing it moves the boxes below, but their heights are fixed numbers,
// so a lower page needs those adjusted by hand.
constexpr engine::Vector2 kPage{1500, 860};
constexpr engine::Vector2 kCard{120, 160};
// Equal to PromotionItem::MAX_CARDS, so one area has a slot for each card even when a whole offer
// lands in it. Nothing ties the two numbers together in code: raise them together.
constexpr int kSlotsPerArea = 6;
constexpr const char* kTemplatePrefix = "PromotionTemplate";

// The name is the key that joins registration, the layout's root node and the page's lookup, so
// build it here rather than by hand. Single gives "PromotionTemplateSingle". A value without an
// enum name yields the bare prefix, which two such values would share.
std::string TemplateName(PromotionTemplateType type) {
    return std::string(kTemplatePrefix) + std::string(engine::EnumToName(type).value_or(""));
}

// One area of an offer: a row of card slots, each hidden until a card goes there.
Node Area(const char* name, const Place& place) {
    // Slots and the area around them both start inactive, so showing a card takes two steps:
    // activating its area and activating its slot. An area left without cards then takes no part
    // in the picture.
    Nodes slots;
    for (int i = 0; i < kSlotsPerArea; ++i)
        slots.push_back(Node("Slot" + std::to_string(i), At(Anchor::Centre, {}, kCard))
                            .Inactive()
                            .Picture({.color = palette::kPanelLight, .radius = 12, .rim = 3})
                            .Child(Label("Caption", Fill({4, 4, 4, 4}), {},
                                         {.size = 22, .color = palette::kInk, .translate = false})));
    // The four areas of an offer bind to the same vector, so their order among the children
    // decides their index in _areas.
    return Node(name, place).Inactive().Row(12).Bind(&PromotionItem::_areas).Children(std::move(slots));
}

// An offer of the kind, in its place: the header, the four areas (left, top, middle, bottom), the discount
// badge and the price button.
Node Item(const char* name, PromotionItemKind kind, const Place& place) {
    const engine::Vector2 size = place.size;
    // A row is the card height plus 10, that is 170. The first row starts 70 down, clear of the
    // header that ends at 58; Middle then starts at 240 and Bottom at 410.
    const float row = kCard.y + 10;
    // The kind is captured by value because the setup function is kept in the node and runs on a
    // component after Item has returned. The Left, Top, Middle, Bottom order of the areas below
    // must match PromotionCardArea, whose values index _areas.
    return Node(name, place)
        .Picture({.color = {0, 0, 0, 0.45f}, .radius = 20})
        .With<PromotionItem>([kind](PromotionItem& item) { item.kind = kind; })
        .Children({
            Label("LabelHeader", At(Anchor::Top, {0, -8}, {size.x - 20, 50}), {},
                  {.size = 34, .color = palette::kGold, .translate = false})
                .Inactive()
                .Bind(&PromotionItem::_labelHeader),
            Area("Left", At(Anchor::TopLeft, {20, -70}, {kCard.x, row})),
            Area("Top", At(Anchor::Top, {0, -70}, {size.x - 40, row})),
            Area("Middle", At(Anchor::Top, {0, -70 - row}, {size.x - 40, row})),
            Area("Bottom", At(Anchor::Top, {0, -70 - 2 * row}, {size.x - 40, row})),
            Node("BadgeDiscountView", At(Anchor::TopRight, {10, 10}, {130, 70}))
                .Inactive()
                .Picture({.color = palette::kRed, .radius = 18})
                .Bind(&PromotionItem::_badgeDiscountView)
                .Child(Caption({}, {.size = 30, .color = palette::kInk, .translate = false})
                           .Bind(&PromotionItem::_labelDiscount)),
            Node("ButtonPurchase", At(Anchor::Bottom, {0, 16}, {320, 84}))
                .Picture(art::Accent())
                .Button(&PromotionItem::OnPurchaseClicked)
                .With<ButtonPromotionItem>()
                .Bind(&ButtonPromotionItem::button)
                .Bind(&PromotionItem::_buttonPurchase)
                .Child(Caption({}, {.size = 36, .color = palette::kInk, .translate = false})
                           .Bind(&ButtonPromotionItem::labelPrice)),
        });
}

// The parts every layout has: the picture, the header, the countdown.
Node TemplateNode(PromotionTemplateType type, Nodes items) {
    // The background comes first among the children and the offers are appended last, which keeps
    // the texts and offers after the picture in sibling order.
    Nodes children{
        Node("Background", Fill()).With<engine::RawImage>().Bind(&PromotionTemplate::_background),
        Label("LabelHeader", At(Anchor::Top, {0, -30}, {kPage.x - 200, 70}), {},
              {.size = 52, .color = palette::kInk, .translate = false})
            .Bind(&PromotionTemplate::_labelHeader),
        Label("LabelExpire", At(Anchor::Top, {0, -100}, {600, 50}), {},
              {.size = 34, .color = palette::kGold, .wrap = false, .translate = false})
            .Inactive()
            .Bind(&PromotionTemplate::_labelExpire),
    };
    // Offers bind in the order the caller lists them, so the left or top one becomes _items[0].
    // Bind hands back the node itself, and the move spares a copy of its whole subtree.
    for (Node& item : items)
        children.push_back(std::move(item.Bind(&PromotionTemplate::_items)));
    return Node(TemplateName(type), Fill())
        .With<PromotionTemplate>([type](PromotionTemplate& layout) { layout._templateType = type; })
        .Children(std::move(children));
}

// With a page 1500 wide each half is 1500 / 2 - 90 = 660: the left spans 60 to 720 and the right
// 780 to 1440, a gap of 60. Their height of 660 above a margin of 40 leaves the top 160 for header
// and countdown.
const Place kLeftHalf = At(Anchor::BottomLeft, {60, 40}, {kPage.x / 2 - 90, 660});
const Place kRightHalf = At(Anchor::BottomRight, {-60, 40}, {kPage.x / 2 - 90, 660});
const Place kWhole = At(Anchor::Bottom, {0, 40}, {kPage.x - 240, 660});
// The stacked pair shares the same space: the top box covers 160 to 490 from the page's top, and
// the bottom one, 30 above the lower edge, covers 500 to 830.
const Place kTopHalf = At(Anchor::Top, {0, -160}, {kPage.x - 240, 330});
const Place kBottomHalf = At(Anchor::Bottom, {0, 30}, {kPage.x - 240, 330});

Node LayoutOf(PromotionTemplateType type) {
    using Kind = PromotionItemKind;
    // The kind given to an offer steers its card placement and is separate from the template type,
    // so the names need not agree: Single uses the DoubleHorizontal kind. There is no default
    // case, which lets compilers that check switches point out a new enumerator.
    switch (type) {
        case PromotionTemplateType::Single:
            return TemplateNode(type, {Item("PromotionItem", Kind::DoubleHorizontal, kWhole)});
        // The single offer sits in the right half, leaving the left half of the background picture
        // uncovered.
        case PromotionTemplateType::SingleDetailed:
            return TemplateNode(type, {Item("PromotionItem", Kind::SingleDetailed, kRightHalf)});
        case PromotionTemplateType::SingleDetailedCompare:
            return TemplateNode(type, {Item("PromotionItem", Kind::DoubleHorizontalDetailed, kWhole)});
        case PromotionTemplateType::DoubleVertical:
            return TemplateNode(type, {Item("PromotionItemLeft", Kind::DoubleVertical, kLeftHalf),
                                       Item("PromotionItemRight", Kind::DoubleVertical, kRightHalf)});
        case PromotionTemplateType::DoubleHorizontal:
            return TemplateNode(type, {Item("PromotionItemTop", Kind::SingleHorizontal, kTopHalf),
                                       Item("PromotionItemBottom", Kind::SingleHorizontal, kBottomHalf)});
        case PromotionTemplateType::DoubleDetailed:
            return TemplateNode(type,
                                {Item("PromotionItemLeft", Kind::DoubleHorizontalDetailed, kLeftHalf),
                                 Item("PromotionItemRight", Kind::DoubleHorizontalDetailed, kRightHalf)});
        case PromotionTemplateType::SingleCentered:
        case PromotionTemplateType::RequestAction:
            break;
    }
    // SingleCentered and RequestAction end here with an empty _items: the page then shows its
    // picture, header and countdown, but no offer and no price button.
    return TemplateNode(type, {});
}

// This list drives both the registration and the choices a page gets, so a new type must be added
// here as well as in LayoutOf. It is constexpr because its elements serve as template arguments
// below.
constexpr PromotionTemplateType kTypes[] = {
    PromotionTemplateType::Single,         PromotionTemplateType::SingleCentered,
    PromotionTemplateType::SingleDetailed, PromotionTemplateType::SingleDetailedCompare,
    PromotionTemplateType::DoubleVertical, PromotionTemplateType::DoubleHorizontal,
    PromotionTemplateType::DoubleDetailed, PromotionTemplateType::RequestAction,
};

// A page: the layouts of the build, in the order above, for the page to choose from.
const Node& PageLayout() {
    static const Node page =
        Node(PopupPromotion::kNodeTemplate, Fill())
            .With<PopupPromotionNode>([](PopupPromotionNode& node) {
                // Each type is stored beside its template, so a page can match by type and doesn't
                // depend on positions. The lookup is by name, so RegisterTemplates must have
                // registered the layouts before this runs on a node.
                for (PromotionTemplateType type : kTypes)
                    node._promotionTemplates.emplace_back(type, engine::Templates::Find(TemplateName(type)));
            })
            .Children({
                Node("Content", Fill()).Bind(&PopupPromotionNode::_content),
                Node("PanelSpinner", At(Anchor::Centre, {}, {360, 90}))
                    .Picture(art::Panel())
                    .Bind(&PopupPromotionNode::_panelSpinner)
                    .Child(Caption("LOADING", text::Small())),
                ButtonNode("ButtonClose", At(Anchor::TopRight, {-20, -20}, {90, 90}), "X", art::Plain(),
                           text::Button())
                    .Button(&PopupPromotionNode::OnCloseClicked),
                // The testers' note of the page's store and promotion, over the page's art.
                Node("PromotionDebugView", At(Anchor::TopLeft, {20, -20}, {700, 100}))
                    .Canvas(1, true)
                    .With<PromotionDebugView>()
                    .Wire<PromotionDebugView>([](PromotionDebugView& view, const NodeContext& node) {
                        // The canvas is taken from the debug node itself, the text from its child
                        // by name. The string must stay equal to the name of the Label below.
                        view.canvas = node.Part<engine::Canvas>();
                        view.text = node.Part<engine::Text>("Label");
                    })
                    .Bind(&PopupPromotionNode::_debugView)
                    .Child(Label(
                        "Label", Fill(), {},
                        {.size = 28, .align = Align::Left, .color = palette::kInk, .translate = false})),
            });
    return page;
}

// Both shapes are discs, since each radius is half the side: 17 for the 34 square, and 11 for the
// mark, which an inset of 6 on each side leaves at 22. The mark starts hidden, so a new toggle
// reads as not selected.
const Node& ToggleLayout() {
    static const Node toggle = Node(PopupPromotion::kToggleTemplate, At(Anchor::Centre, {}, {34, 34}))
                                   .Picture({.color = palette::kPanelLight, .radius = 17})
                                   .Child(Node("Checkmark", Fill({6, 6, 6, 6}))
                                              .Inactive()
                                              .Picture({.color = palette::kGold, .radius = 11}));
    return toggle;
}

// Registration takes a plain function without arguments, so the type has to be a template
// parameter. Each instantiation has its own address and its own static tree, built on the first
// call and reused afterwards.
template <PromotionTemplateType type>
const Node& LayoutFor() {
    static const Node layout = LayoutOf(type);
    return layout;
}

// The fold expands to one registration per index, from left to right. The indices come in as a
// pack because kTypes[index] must be a compile-time constant to select LayoutFor; an ordinary loop
// variable couldn't do that.
template <size_t... index>
void RegisterLayouts(std::index_sequence<index...>) {
    (LayoutBuilder::RegisterTemplate(TemplateName(kTypes[index]), &LayoutFor<kTypes[index]>), ...);
}

}  // namespace

void PopupPromotion::RegisterTemplates() {
    LayoutBuilder::RegisterTemplate(kNodeTemplate, &PageLayout);
    LayoutBuilder::RegisterTemplate(kToggleTemplate, &ToggleLayout);
    // The sequence is sized from kTypes, here 0 to 7, so it follows the list without a count to
    // maintain.
    RegisterLayouts(std::make_index_sequence<std::size(kTypes)>());
}

const layout::Node& PopupPromotion::Layout() {
    // Built once, on the first call. Pages fill the ScrollRect and its mask clips them to 1500 by
    // 860. The side buttons share its vertical offset of 30, which keeps them level with its
    // middle. The pagination row is 600 wide: with marks of 34 and gaps of 18, eleven take 554 and
    // fit, twelve would need 606. BackKey has no picture and exists to carry the key's handler.
    static const Node layout =
        ScreenNode<PopupPromotion>("PopupPromotion")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("ScrollRect", At(Anchor::Centre, {0, 30}, kPage))
                    .Picture(art::Panel(palette::kNight))
                    .Mask()
                    .Bind(&PopupPromotion::scrollRect),
                ButtonNode("ButtonPrev", At(Anchor::Left, {40, 30}, {110, 160}), "<", art::Plain(),
                           text::Button())
                    .Button(&PopupPromotion::OnPrevClicked)
                    .Bind(&PopupPromotion::buttonPrev),
                ButtonNode("ButtonNext", At(Anchor::Right, {-40, 30}, {110, 160}), ">", art::Plain(),
                           text::Button())
                    .Button(&PopupPromotion::OnNextClicked)
                    .Bind(&PopupPromotion::buttonNext),
                Node("Pagination", At(Anchor::Bottom, {0, 40}, {600, 40}))
                    .Row(18)
                    .Bind(&PopupPromotion::transformPagination),
                Node("BackKey", At(Anchor::TopLeft, {}, {1, 1})).BackKey(&PopupPromotion::OnBackClicked),
            });
    return layout;
}

}  // namespace courtrover
