// The outfit screen: the team's card on the left (its logo, names, country and the preview of its line-up
// player in what it wears), the tabs of the nine kinds of cloth along the top right, and below them the
// header of the chosen kind over a scrolling grid of its items, five a row. The back key is the back
// button's.

#include <string>
#include <utility>

#include "collection/screens/ButtonClothType.h"
#include "collection/screens/ClothNode.h"
#include "collection/screens/MenuCloth.h"
#include "collection/screens/PanelClothNodes.h"
#include "competition/Badge.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Template.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RawImage.h"
#include "match_presentation/RenderVolumePlayer.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/PanelAnimation.h"

namespace courtrover {

namespace {

using namespace layout;

// Five tiles of 210 with four gaps of 30 take 1170 units, which fits the 1200 left of kRightWidth
// after the scroll view's side insets of 20. A wider tile, a wider gap or a sixth column has to be
// checked against that width.
constexpr engine::Vector2 kTile{210, 250};
constexpr engine::Vector2 kTileSpacing{30, 36};
constexpr int kColumns = 5;
// Nine tabs of 128 with the row's eight gaps of 11 add up to 1152 + 88 = 1240, exactly
// kRightWidth. Changing the tab width, the spacing or the number of tabs breaks that fit unless
// the others follow.
constexpr engine::Vector2 kTab{128, 112};
constexpr float kRightWidth = 1240;

// What one tab needs to be built: the kind it selects, the suffix of its node's name, its sign and
// the screen's handler. TabButton turns a row of kTabs into a node.
struct Tab {
    Cloth::ClothType type;
    const char* name;
    // The short sign on the tab's icon.
    const char* sign;
    // Each kind has a handler of its own because the layout binds a plain member function without
    // arguments, so the kind cannot be passed along with the tap.
    void (MenuCloth::*onClick)();
};

// The rows' order is the order of the tabs on the screen. Type and handler are paired by hand
// here, and nothing else checks that they name the same kind.
const Tab kTabs[] = {
    {Cloth::ClothType::Logo, "Logo", "LG", &MenuCloth::OnSelectClothTypeLogo},
    {Cloth::ClothType::Shirt, "Shirt", "JR", &MenuCloth::OnSelectClothTypeShirt},
    {Cloth::ClothType::Short, "Short", "SH", &MenuCloth::OnSelectClothTypeShort},
    {Cloth::ClothType::Shoes, "Shoes", "SN", &MenuCloth::OnSelectClothTypeShoes},
    {Cloth::ClothType::Ball, "Ball", "BL", &MenuCloth::OnSelectClothTypeBall},
    {Cloth::ClothType::Celebration, "Celebration", "CB", &MenuCloth::OnSelectClothTypeCelebration},
    {Cloth::ClothType::Dunk, "Dunk", "DK", &MenuCloth::OnSelectClothTypeDunk},
    {Cloth::ClothType::Mascot, "Mascot", "MS", &MenuCloth::OnSelectClothTypeMascot},
    {Cloth::ClothType::Cheerleader, "Cheerleader", "CH", &MenuCloth::OnSelectClothTypeCheerleader},
};

// A tab: its normal and selected looks, its icon with the kind's sign, its word below and a count badge.
Node TabButton(const Tab& tab) {
    // Copied out so that the setup lambda below captures the value and does not depend on the
    // reference to the row after this function has returned.
    const Cloth::ClothType type = tab.type;
    // The root's picture has zero alpha but takes taps, so the whole 128 by 112 area reacts and
    // not just the drawn parts. ImageSelected starts inactive and ImageNormal active, the same
    // state SetSelected(false) gives. The badge also starts hidden, and the tab joins the screen's
    // buttonClothTypes list.
    return Node(std::string("ButtonClothType") + tab.name, At(Anchor::Centre, {}, kTab))
        .Picture({.color = {1, 1, 1, 0}, .takesTaps = true})
        .Button(tab.onClick)
        .With<ButtonClothType>([type](ButtonClothType& button) { button.clothType = type; })
        .Bind(&MenuCloth::buttonClothTypes)
        .Children({
            Node("ImageNormal", Fill()).Picture(art::Plain()).Bind(&ButtonClothType::imageNormal),
            Node("ImageSelected", Fill())
                .Inactive()
                .Picture(art::Accent())
                .Bind(&ButtonClothType::imageSelected),
            Node("Icon", At(Anchor::Top, {0, -10}, {64, 64}))
                .Picture(art::Icon({}, tab.sign, palette::kInk))
                .Bind(&ButtonClothType::icon),
            Label("Caption", At(Anchor::Bottom, {0, 4}, {kTab.x - 8, 34}),
                  Cloth::GetClothTypeReadableString(type, false), {.size = 20, .wrap = false}),
            Node("Badge", At(Anchor::TopRight, {14, 14}, {48, 48}))
                .Inactive()
                .Picture({.shape = Shape::Ellipse, .color = palette::kRed, .rim = 0.1f})
                .With<Badge>()
                .Bind(&ButtonClothType::badge)
                .Child(Caption({}, text::Number(26)).Bind(&Badge::labelValue)),
        });
}

// The row is as wide as the items panel below it, and both are set 40 in from the right edge, so
// their sides line up.
Node Tabs() {
    Node row = Node("Tabs", At(Anchor::TopRight, {-40, -140}, {kRightWidth, kTab.y})).Row(11);
    for (const Tab& tab : kTabs)
        row.Child(TabButton(tab));
    // The tabs become children in the order of the table, which the row then lays out from it.
    return row;
}

// The team's card: logo over its faded copy, names, country with its flag, the preview and the edit button.
Node TeamCard() {
    // The 260 disc starts 30 below the card's top and the 200 logo 60 below it, so both are
    // centred 160 down and the disc shows as an even ring of 30 around the logo. The long name's
    // box ends at 364, where the short name's begins. The texts start empty because they come from
    // the team and not from the layout.
    return Node("PanelTeam", At(Anchor::TopLeft, {40, -140}, {580, 900}))
        .Picture(art::Panel())
        .Children({
            Node("ImageLogoBackground", At(Anchor::Top, {0, -30}, {260, 260}))
                .Picture({.shape = Shape::Ellipse, .color = {1, 1, 1, 0.12f}})
                .Bind(&MenuCloth::imageLogoBackground),
            Node("ImageLogo", At(Anchor::Top, {0, -60}, {200, 200}))
                .Picture(art::Icon({}, "", palette::kAccent))
                .Bind(&MenuCloth::imageLogo),
            Label("LabelTeamName", At(Anchor::Top, {0, -300}, {540, 64}), {}, text::Value(48))
                .Bind(&MenuCloth::labelTeamName),
            Label("LabelTeamNameShort", At(Anchor::Top, {0, -364}, {540, 44}), {}, text::Value(34))
                .Bind(&MenuCloth::labelTeamNameShort),
            Node("ImageFlag", At(Anchor::Top, {-120, -424}, {64, 44}))
                .Picture({.shape = Shape::Rectangle, .color = palette::kInkDim, .radius = 0})
                .Bind(&MenuCloth::imageFlag),
            Label("LabelCountry", At(Anchor::Top, {40, -424}, {300, 44}), {}, text::Value(30, Align::Left))
                .Bind(&MenuCloth::labelCountry),
            Node("RenderVolume", At(Anchor::Bottom, {0, 300}, {10, 10}))
                .AddPart([](const NodeContext& node) {
                    // Without a registered volume template the node simply stays empty, and the
                    // rest of the card is built as usual.
                    if (const engine::Template* volume = engine::Templates::Find("RenderVolumePlayer"))
                        engine::Instantiate(*volume, &node.Object().GetTransform());
                })
                .AddLink([](const NodeContext& node) {
                    // Looks up the preview that the part above instantiated, so it depends on that
                    // part having run. If no volume was made, the screen's renderVolumePlayer
                    // stays null and its users have to allow for that.
                    if (auto* menu = node.Nearest<MenuCloth>())
                        menu->renderVolumePlayer =
                            node.Object().GetComponentInChildren<RenderVolumePlayer>(true);
                }),
            Node("RawImage", At(Anchor::Bottom, {0, 130}, {340, 340}))
                .With<engine::RawImage>([](engine::RawImage& image) {
                    // Disabled at the start so that no blank square shows before there is a
                    // picture to draw. It is no raycast target either, so it does not catch taps
                    // meant for something else.
                    image.SetEnabled(false);
                    image.SetRaycastTarget(false);
                })
                .Bind(&MenuCloth::rawImage),
            ButtonNode("ButtonEditTeam", At(Anchor::Bottom, {0, 30}, {340, 90}), "EDIT TEAM", art::Plain(),
                       text::Button())
                .Button(&MenuCloth::OnEditTeamClicked),
        });
}

// The chosen kind's header and the scrolling grid of its items.
Node Items() {
    // Stretched across the view's width and pinned to its top edge with the pivot at the top, so
    // that the grid grows downwards as rows are added and its first row stays in place.
    const Place content{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    // The header's icon and text take the strip from 20 to 90 below the top; the scroll view's
    // inset of 110 keeps the tiles clear of it by another 20.
    return Node("PanelClothNodes", At(Anchor::BottomRight, {-40, 40}, {kRightWidth, 770}))
        .Picture(art::Panel())
        .With<PanelClothNodes>()
        .Bind(&MenuCloth::panelClothNodes)
        .Children({
            Node("ImageHeader", At(Anchor::TopLeft, {30, -20}, {70, 70}))
                .Picture(art::Icon({}, "", palette::kGold))
                .Bind(&PanelClothNodes::imageHeader),
            Label("LabelHeader", At(Anchor::TopLeft, {120, -20}, {700, 70}), {},
                  {.size = 52, .align = Align::Left, .color = palette::kInk, .translate = false})
                .Bind(&PanelClothNodes::labelHeader),
            Node("ScrollView", Fill({20, 20, 20, 110}))
                .ScrollView(false, true)
                .Child(Node("Content", content)
                           .Grid(kTile, kTileSpacing, kColumns)
                           .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                               // The grid's height follows its rows. With 15 tiles that is three
                               // rows, 3 * 250 + 2 * 36 = 822, against a view of 770 - 130 = 640,
                               // so the list can scroll. With a fixed height the rows beyond it
                               // could not be reached.
                               fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                           })
                           .With<PanelAnimation>([](PanelAnimation& animation) {
                               animation.normalizeChildNames = false;
                               engine::AnimationClip appear;
                               // PanelClothNodes::Appear starts this through the panelAnimation
                               // reference bound below. The same node is also bound as content,
                               // the parent under which the tiles are instantiated.
                               appear.name = "PanelClothNodesAppear";
                               appear.length = 0.3f;
                               animation.animationClip = appear;
                           })
                           .Bind(&PanelClothNodes::content)
                           .Bind(&PanelClothNodes::panelAnimation)),
        });
}

// One item: the whole tile is its button.
const Node& TileLayout() {
    // Built on the first call and kept, so the returned reference stays valid. The button sits on
    // the root without a handler: PanelClothNodes::AddTile looks for it on the instance's root and
    // subscribes there, while it searches the children for the ClothNode.
    static const Node tile = Node(PanelClothNodes::kTileTemplate, At(Anchor::Centre, {}, kTile))
                                 .Picture({.color = {1, 1, 1, 0}, .takesTaps = true})
                                 .Button()
                                 .Child(ClothNode::Layout("ClothNode", Fill({0, 30, 0, 0})));
    return tile;
}

// The last tile, to the shop's card packs.
const Node& GetMoreLayout() {
    // As with the item tile, the button must stay on the root, where AddGetClothes looks for it.
    // It has the item tile's size, so it takes an ordinary cell of the grid.
    static const Node tile =
        Node(PanelClothNodes::kGetMoreTemplate, At(Anchor::Centre, {}, kTile))
            .Picture({.color = palette::kPanelLight, .radius = 16, .rim = 5, .takesTaps = true})
            .Button()
            .Children({
                Node("Plus", At(Anchor::Centre, {0, 30}, {110, 110}))
                    .Picture(art::Icon({}, "+", palette::kAccent)),
                Label("Caption", At(Anchor::Bottom, {0, 20}, {190, 60}), "GET MORE",
                      {.size = 30, .color = palette::kInk, .wrap = false}),
            });
    return tile;
}

}  // namespace

// Has to run before the grid is first filled: PanelClothNodes finds both tiles by these names, and
// without them it adds no tiles and reports nothing.
void MenuCloth::RegisterTemplates() {
    LayoutBuilder::RegisterTemplate(PanelClothNodes::kTileTemplate, &TileLayout);
    LayoutBuilder::RegisterTemplate(PanelClothNodes::kGetMoreTemplate, &GetMoreLayout);
}

// The tree is made once and shared by later calls. The backdrop comes first among the children so
// that the card, the tabs and the items are drawn over it. The back key goes through OnBackClicked
// like a tap, so leaving by key also sends a changed outfit.
const layout::Node& MenuCloth::Layout() {
    static const Node layout =
        ScreenNode<MenuCloth>("MenuCloth")
            .Children({
                Node("Background", Fill()).Picture(art::Backdrop()),
                ButtonNode("ButtonBack", At(Anchor::TopLeft, {40, -30}, {220, 90}), "BACK", art::Plain(),
                           text::Button())
                    .Button(&MenuCloth::OnBackClicked)
                    .BackKey(),
                Label("LabelTitle", At(Anchor::Top, {0, -30}, {900, 90}), "EQUIPMENT", text::Title()),
                TeamCard(),
                Tabs(),
                Items(),
            });
    return layout;
}

}  // namespace courtrover
