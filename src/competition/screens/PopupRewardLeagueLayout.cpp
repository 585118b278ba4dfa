// The league reward popup: over a shade, the league's name as the header, the stripes behind a carousel of
// the leagues' medals with arrows to browse them, the description below and the collect button at the
// foot. A medal is a disc on its holder with the league's name on it (placeholder art until the build has
// the leagues' medals), its shine and lightning over it and an up arrow, hidden.

#include "competition/screens/PopupRewardLeague.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match_screens/screens/MatchLayoutParts.h"
#include "ui/ImpactEffect.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"
#include "ui/StripeAnimation.h"

namespace courtrover {

namespace {

using namespace layout;

// Both the medal's root in NodeLayout and the ScrollContent rectangle in Layout take this size, so
// a change here resizes the two together. The holder and the up arrow have fixed sizes of their
// own and would not follow.
constexpr engine::Vector2 kMedal{360, 360};

// The band has the same anchor, offset and size as ScrollArea in Layout, so the stripes lie
// exactly behind the strip in which the medals are visible. Move or resize both together. The mask
// cuts off whatever a stripe shows outside the band.
Node Stripes() {
    // Two links start from this node: its canvas group goes into the StripeAnimation's own field,
    // and the StripeAnimation goes into the popup's field, through which the popup reaches it.
    Node stripes = Node("Stripes", At(Anchor::Centre, {0, 40}, {1920, 460}))
                       .Group()
                       .Mask()
                       .With<StripeAnimation>([](StripeAnimation& animation) {
                           animation.defaultColor = palette::kGold;
                           animation.defaultScrollSpeed = 120;
                       })
                       .Bind(&StripeAnimation::canvasGroup)
                       .Bind(&PopupRewardLeague::stripeAnimation);
    // The offsets run 60, 310, 560 and so on up to 7 * 250 + 60 = 1810, which stays inside the
    // 1920 wide band. With a width of 60 each, neighbouring stripes leave a gap of 190.
    for (int stripe = 0; stripe < 8; ++stripe)
        stripes.Child(Node("Stripe" + std::to_string(stripe),
                           At(Anchor::Left, {static_cast<float>(stripe) * 250 + 60, 0}, {60, 460}))
                          .Picture(art::Flat(engine::Color{1, 0.85f, 0.4f, 0.25f})));
    return stripes;
}

// Builds one browse arrow. The handler and the popup's field come in as member pointers, so the
// same code serves both directions. The x offset counts from the given anchor, which is why the
// right arrow passes -80 where the left one passes 80. The height of 40 is that of the carousel's
// centre, and the glyph is a symbol, so translation is off.
Node Arrow(std::string name, Anchor anchor, float x, void (PopupRewardLeague::*onClick)(),
           engine::Ref<engine::Button> PopupRewardLeague::*field, std::string glyph) {
    return Node(std::move(name), At(anchor, {x, 40}, {120, 120}))
        .Picture({.shape = Shape::Ellipse, .color = palette::kPanelLight, .takesTaps = true})
        .Button(onClick)
        .Bind(field)
        .Child(Caption(std::move(glyph), {.size = 60, .translate = false}));
}

}  // namespace

// Describes one medal, apart from the popup's own tree, because ScrollContent starts empty and
// receives its medals at run time. Children are listed from back to front: holder, disc, name,
// shine, lightning, arrow. The disc carries both the picture that takes taps and the button, so a
// tap on it reaches OnSelected. The shine and lightning bindings spell out their template
// arguments because those fields are inherited: a pointer to such a member has the base class in
// its type, and deduction would not arrive at RewardLeagueNode.
const layout::Node& PopupRewardLeague::NodeLayout() {
    // Built on the first call and shared by all later ones, so the returned reference stays valid
    // until the program ends.
    static const Node node =
        Node("RewardLeagueNode", At(Anchor::Centre, {}, kMedal))
            .Group()
            .With<RewardLeagueNode>()
            .Bind(&RewardLeagueNode::canvasGroup)
            .Children({
                Node("ImageHolder", At(Anchor::Bottom, {0, -30}, {300, 90}))
                    .Picture({.color = palette::kPanelLight, .radius = 30})
                    .Bind(&RewardLeagueNode::imageHolder),
                Node("ImageMedal", Fill())
                    .Picture({.shape = Shape::Ellipse, .color = palette::kGold, .takesTaps = true})
                    .Button(&RewardLeagueNode::OnSelected)
                    .Bind(&RewardLeagueNode::imageMedal)
                    .Bind(&RewardLeagueNode::button)
                    .Child(Node("ImageMask", Fill({30, 30, 30, 30}))
                               .Picture({.shape = Shape::Ellipse, .color = engine::Color{1, 1, 1, 0.15f}})
                               .Bind(&RewardLeagueNode::imageMask)),
                Label("LabelName", Fill({20, 20, 20, 20}), {},
                      {.size = 52, .color = palette::kNight, .translate = false})
                    .Bind(&RewardLeagueNode::labelName),
                Node("ImageStarShine", Fill({-60, -60, -60, -60}))
                    .With<engine::Image>(&MedalEffects::NoFrameYet)
                    .Bind<RewardLeagueNode, engine::Image>(&RewardLeagueNode::imageStarShine),
                Node("ImageLightning", Fill({-100, -100, -100, -100}))
                    .With<engine::Image>(&MedalEffects::NoFrameYet)
                    .Bind<RewardLeagueNode, engine::Image>(&RewardLeagueNode::imageLightning),
                Node("ImageUpArrow", At(Anchor::Top, {0, 60}, {80, 80}))
                    .Picture({.shape = Shape::Ellipse, .color = palette::kGreen})
                    .Bind(&RewardLeagueNode::imageUpArrow),
            });
    return node;
}

// Heights count from the screen's centre: the header at 370, the carousel at 40, the description
// at -250 and the collect button at -390. The carousel, 460 high, reaches from -190 to 270 and so
// clears the header, which begins at 315, and the description, which ends at -210. The shade and
// the impact effect are siblings of Content, so moving or scaling Content leaves them in place.
// The back key shares the collect button's handler, so both ways out run the same code.
const layout::Node& PopupRewardLeague::Layout() {
    static const Node layout =
        ScreenNode<PopupRewardLeague>("PopupRewardLeague")
            .Setup<PopupRewardLeague>(
                [](PopupRewardLeague& popup) { popup.audioClipLeagueUp = match_layout::Clip("LeagueUp", 2); })
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("ImpactEffect", Fill()).With<ImpactEffect>().Bind(&PopupRewardLeague::impactEffect),
                Node("Content", Fill())
                    .Bind(&PopupRewardLeague::content)
                    .Children({
                        Stripes(),
                        Label("LabelHeader", At(Anchor::Centre, {0, 370}, {1400, 110}), {},
                              {.size = 80, .color = palette::kGold, .translate = false})
                            .Bind(&PopupRewardLeague::labelHeader),
                        Node("ScrollArea", At(Anchor::Centre, {0, 40}, {1920, 460}))
                            .Mask()
                            .Child(Node("ScrollContent", At(Anchor::Centre, {}, kMedal))
                                       .Bind(&PopupRewardLeague::scrollContent)),
                        Arrow("ButtonPrevious", Anchor::Left, 80, &PopupRewardLeague::OnPreviousClicked,
                              &PopupRewardLeague::buttonPrevious, "<"),
                        Arrow("ButtonNext", Anchor::Right, -80, &PopupRewardLeague::OnNextClicked,
                              &PopupRewardLeague::buttonNext, ">"),
                        Label("LabelDescription", At(Anchor::Centre, {0, -250}, {1400, 80}), {},
                              {.size = 44, .translate = false})
                            .Bind(&PopupRewardLeague::labelDescription),
                        Node("ButtonCollect", At(Anchor::Centre, {0, -390}, {420, 130}))
                            .Picture(art::Accent())
                            .Button(&PopupRewardLeague::OnCollectClicked)
                            .BackKey(&PopupRewardLeague::OnCollectClicked)
                            .Bind(&PopupRewardLeague::buttonCollect)
                            .Child(Caption("COLLECT", text::Button())),
                    }),
            });
    return layout;
}

}  // namespace courtrover
