// The shop popup over a shade: a header with the title, the player's coins, gems and tickets and the close
// button (which the back key presses too); a row of thirteen tabs; and below them the panels side by side
// in a sideways-scrolling view, each with its title, its tiles in two rows, its countdown, its expired view
// and, for coins, gems and tickets, the notice of what the player lacks.

#include <string>

#include "engine/core/Template.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "shop/screens/PanelShopAdsPack.h"
#include "shop/screens/PanelShopPanels.h"
#include "shop/screens/PanelShopPiggyBank.h"
#include "shop/screens/PanelShopProgressiveRewards.h"
#include "shop/screens/PanelShopPromotions.h"
#include "shop/screens/PanelShopThrowbackKits.h"
#include "shop/screens/PopupShop.h"
#include "shop/screens/ShopTabLayoutButton.h"
#include "shop/screens/ShopTemplates.h"
#include "ui/CountingValue.h"
#include "ui/GameEngineTabLayoutGroup.h"
#include "ui/Layout.h"
#include "ui/LayoutButtons.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// The panel's node size and its layout element both use this height, and it has to stay within the
// 800 of the scrolling view in PanelsView, which does not scroll vertically. At 770 the row has 30
// to spare.
constexpr float kPanelHeight = 770;
// Changing the width also changes the panels that hold no small grid but take their width from
// TwoRowWidth: offers, piggy bank and ads pack.
constexpr engine::Vector2 kSmallCell{300, 330};
constexpr engine::Vector2 kTileSpacing{24, 20};
// TwoRows pads the grid by this on the left and right, and TwoRowWidth adds it twice. Both read
// the one constant, so a panel's width keeps matching its tiles.
constexpr int kGridInset = 30;

// A tab's row in kTabs is its index in PopupShop::tabs and its value in PopupShop::Tab, so the
// table and the enum must be reordered together: row 10 is TabCoins and Tab::Coins is 10. A
// surplus row does not compile, but a missing one does and leaves null names at the end.
struct TabLook {
    const char* name;
    const char* label;
};
// In registration order.
constexpr TabLook kTabs[PopupShop::kTabCount] = {
    {"TabPromos", "OFFERS"},
    {"TabThrowbackKits", "KITS"},
    {"TabLegendaryMonday", "LEGENDARY"},
    {"TabLegendaryDailyDeal", "DAILY LEGEND"},
    {"TabPlayerDeal", "PLAYER"},
    {"TabPacks", "PACKS"},
    {"TabPiggyBank", "PIGGY"},
    {"TabDailyDeals", "DEALS"},
    {"TabProgressiveRewards", "VIDEOS"},
    {"TabAdsPack", "ADS PACK"},
    {"TabCoins", "COINS"},
    {"TabGems", "GEMS"},
    {"TabTickets", "TICKETS"},
};

// Builds one tab from its table row. The index is captured by value because the slot function
// outlives this call, and that function returns a reference so that the binding fills the array
// element itself rather than a copy.
Node TabNode(size_t index) {
    return Node(kTabs[index].name)
        .Picture(art::Plain())
        .Button()
        .With<ShopTabLayoutButton>([](ShopTabLayoutButton& tab) {
            tab.colorSelected = palette::kGold;
            tab.colorNormal = palette::kInk;
            // The normal size and colour repeat those given to the caption below, so a tab looks
            // unselected from the start. Change the two places together.
            tab.textSizeNormal = 26;
            tab.textSizeSelected = 28;
        })
        .Bind(&GameEngineTabLayoutButton::button)
        .BindSlot<PopupShop>([index](PopupShop & shop) -> auto& { return shop.tabs[index]; })
        .Children({
            Caption(kTabs[index].label, {.size = 26, .color = palette::kInk, .wrap = false})
                .Bind(&GameEngineTabLayoutButton::labelText),
            Node("Badge", At(Anchor::TopRight, {-6, -6}, {26, 26}))
                .Inactive()
                .Picture(art::Icon({}, "", palette::kRed))
                .Bind(&GameEngineTabLayoutButton::panelBadge),
        });
}

Node Tabs() {
    Nodes tabs;
    // Pushing in index order makes the tabs' order in the row the same as their order in the enum
    // and in PopupShop::tabs.
    for (size_t i = 0; i < PopupShop::kTabCount; ++i)
        tabs.push_back(TabNode(i));
    // The strip starts 130 below the frame's top, just under the header, whose lowest piece, the
    // close button, ends at 20 + 100 = 120.
    return Node("Tabs", At(Anchor::Top, {0, -130}, {1860, 80}))
        .With<GameEngineTabLayoutGroup>()
        .Bind(&PopupShop::_tabLayoutGroup)
        .Children(std::move(tabs));
}

// The tiles: two rows growing sideways, or one row for the large tiles.
void TwoRows(engine::GridLayoutGroup& grid) {
    // With the row count fixed, tiles run down a column before starting the next one to the right:
    // the first tile is on top, the second below it, and the third opens a new column. More tiles
    // therefore add width, not height.
    grid.SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(2);
    grid.SetPadding({kGridInset, kGridInset, 0, 0});
    grid.SetChildAlignment(engine::TextAnchor::MiddleCenter);
}

// The same node is bound as the panel's content and as its grid. GridContent is the only content
// builder here that binds gridLayoutGroup, so a panel built on RowContent gets none from it.
Node GridContent(engine::Vector2 cell, int rows) {
    return Node("Content", Fill({0, 20, 0, 90}))
        .Grid(cell, kTileSpacing, 1)
        .Setup<engine::GridLayoutGroup>([rows](engine::GridLayoutGroup& grid) {
            TwoRows(grid);
            // Has to come after TwoRows, which sets the count to 2. The three legendary-style
            // panels pass 1 to get a single row of 420 by 620 tiles.
            grid.SetConstraintCount(rows);
        })
        .Bind(&PanelShop::content)
        .Bind(&PanelShop::gridLayoutGroup);
}

// One row of tiles with 24 between them, for panels whose tiles bring their own sizes: throwback
// kits and card packs.
Node RowContent() {
    return Node("Content", Fill({0, 20, 0, 90})).Row(24, {24, 0, 24, 0}).Bind(&PanelShop::content);
}

// The countdown in the panel's top right, and the view that replaces the tiles once they are gone.
Nodes TimeViews() {
    // Both views start inactive and are bound to the panel, whose code decides when they appear.
    // Each call makes new nodes, so every panel has its own pair.
    return {
        Node("Expire", At(Anchor::TopRight, {-20, -20}, {300, 56}))
            .Inactive()
            .Picture({.color = palette::kPanelLight, .radius = 14})
            .Bind(&PanelShop::panelExpire)
            .Child(Caption({}, text::Value(30)).Bind(&PanelShop::labelExpire)),
        Node("Expired", Fill({20, 20, 20, 90}))
            .Inactive()
            .Picture({.color = palette::kPanelLight, .radius = 22})
            .Bind(&PanelShop::panelExpired)
            .Child(Caption({}, text::Value(40)).Bind(&PanelShop::labelRefreshTime)),
    };
}

// The shortfall across the top of its panel, a little in from its sides: the gems' panel is the narrowest.
Node Notice() {
    // The band stretches with its panel, so its width is an offset from the panel's width rather
    // than a length: -40 on a panel 684 wide leaves a notice of 644.
    layout::Place place = TopBand(64, 16);
    place.size.x = -40;
    return Node("OutOfCurrency", place)
        .Inactive()
        .Picture({.color = palette::kRed, .radius = 16})
        .Group()
        .Bind(&PanelShop::panelOutOfCurrency)
        .Child(Caption({}, text::Value(30)).Bind(&PanelShop::labelOufOfCurrency));
}

// Callers name Panel explicitly and leave Field to be deduced. That lets a plain lambda, or
// KeepContent, convert to the set-up function. Panel has to be a kind of PanelShop, because the
// content and the shared views bind to PanelShop's members.
template <class Panel, class Field>
Node PanelNode(const char* name, const char* title, float width, Field field, Node content,
               bool notice = false, std::function<void(Panel&)> setUp = {}) {
    Nodes children{Label("Title", At(Anchor::TopLeft, {30, -20}, {700, 56}), title,
                         {.size = 44, .align = Align::Left, .color = palette::kGold, .wrap = false}),
                   std::move(content)};
    // The loop keeps the returned list alive until it ends, so its nodes can be moved out. They
    // follow the content among the children, as the frame follows the shade in Layout.
    for (Node& view : TimeViews())
        children.push_back(std::move(view));
    // Only the coin, gem and ticket panels ask for this. On the other ten the layout leaves
    // panelOutOfCurrency unbound, so code shared by all panels must allow for that.
    if (notice) children.push_back(Notice());
    // The panel node itself is returned, so a caller can add more to it. The video rewards panel
    // does so with ButtonLadder, which ends up beside the content and not inside it.
    return Node(name, At(Anchor::Centre, {}, {width, kPanelHeight}))
        .Picture(art::Panel())
        .template With<Panel>(std::move(setUp))
        .template With<engine::LayoutElement>([width](engine::LayoutElement& element) {
            // The row in PanelsView controls its children's widths and goes by this preferred
            // width, so the width in the node's own size is not enough. Heights are not controlled
            // there and come from the node's size.
            element.SetPreferredWidth(width);
            element.SetPreferredHeight(kPanelHeight);
        })
        .Bind(&PanelShop::layoutElement)
        .Bind(field)
        .Children(std::move(children));
}

// A panel whose content is laid out once and filled by each rebuild.
template <class Panel>
void KeepContent(Panel& panel) {
    // Used for the piggy bank and the ads pack. The offers panel also brings its own ContentLayout
    // but does not set this, since it is given a template for its tiles.
    panel.unchangeContent = true;
}

// Adds the cells, the padding at both ends and one gap fewer than there are columns. Two columns
// give 600 + 60 + 24 = 684, room for four tiles in two rows; three give 900 + 60 + 48 = 1008.
float TwoRowWidth(int columns) {
    return kSmallCell.x * static_cast<float>(columns) + 2 * kGridInset +
           kTileSpacing.x * static_cast<float>(columns - 1);
}

// The panels stand in the same order as the tabs, so moving along the tabs moves the row the same
// way. Nothing here enforces it: a kind moved in one list has to be moved in the other.
Nodes Panels() {
    const float small = TwoRowWidth(2);
    return {
        PanelNode<PanelShopPromotions>("PanelPromotions", "OFFERS", small, &PopupShop::_panelPromotions,
                                       PanelShopPromotions::ContentLayout(), false,
                                       [](PanelShopPromotions& panel) {
                                           // The template is looked up when the set-up runs on a
                                           // live panel, not when this tree is described, so it
                                           // must be registered by then. The same holds for the
                                           // other lookups below.
                                           panel.prefabPromoSmall =
                                               engine::Templates::Find(kPanelPromoSmallTemplate);
                                       }),
        PanelNode<PanelShopThrowbackKits>("PanelThrowbackKits", "THROWBACK KITS", 1140,
                                          &PopupShop::_panelShopThrowbackKits, RowContent(), false,
                                          [](PanelShopThrowbackKits& panel) {
                                              panel._prefabPanelShopThrowbackKitOnly =
                                                  engine::Templates::Find(kPanelShopThrowbackKitOnlyTemplate);
                                              panel._prefabPanelShopThrowbackKitDeal =
                                                  engine::Templates::Find(kPanelShopThrowbackKitDealTemplate);
                                          }),
        PanelNode<PanelShopLegendaryMonday>(
            "PanelLegendaryMonday", "LEGENDARY", 520, &PopupShop::_panelLegendaryMonday,
            GridContent({420, 620}, 1), false,
            [](PanelShopLegendaryMonday& panel) {
                // Legendary Monday and the player deal share one tile template; their store IDs
                // and panel classes tell them apart.
                panel.storeID = "LegendaryMonday";
                panel.prefabPanelShopNodeLegendary = engine::Templates::Find(kPanelShopNodeLegendaryTemplate);
            }),
        PanelNode<PanelShopLegendaryDailyDeal>(
            "PanelLegendaryDailyDeal", "LEGENDARY DEAL", 520, &PopupShop::_panelShopLegendaryDailyDeal,
            GridContent({420, 620}, 1), false,
            [](PanelShopLegendaryDailyDeal& panel) {
                panel._prefabPanelShopNodeLegendaryDailyDeal =
                    engine::Templates::Find(kPanelShopNodeLegendaryDailyDealTemplate);
            }),
        PanelNode<PanelShopPlayerDeal>("PanelPlayerDeal", "PLAYER DEAL", 520, &PopupShop::_panelPlayerDeal,
                                       GridContent({420, 620}, 1), false,
                                       [](PanelShopPlayerDeal& panel) {
                                           panel.storeID = "PlayerDeal";
                                           panel.prefabPanelShopNodeLegendary =
                                               engine::Templates::Find(kPanelShopNodeLegendaryTemplate);
                                       }),
        PanelNode<PanelShopCardPacks>(
            "PanelCardPacks", "CARD PACKS", 2600, &PopupShop::_panelCardPacks, RowContent(), false,
            [](PanelShopCardPacks& panel) {
                // At 2600 this panel is wider than the 1860 view, so bringing it into view cannot
                // show all its packs at once; 740 remains to be scrolled.
                panel.storeID = "CardPacks";
                panel.prefabCardPack = engine::Templates::Find(kPanelShopCardPackTemplate);
            }),
        PanelNode<PanelShopPiggyBank>("PanelPiggyBank", "PIGGY BANK", small, &PopupShop::_panelPiggyBank,
                                      PanelShopPiggyBank::ContentLayout(), false,
                                      KeepContent<PanelShopPiggyBank>),
        PanelNode<PanelShopDailyDeals>("PanelDailyDeals", "DAILY DEALS", TwoRowWidth(3),
                                       &PopupShop::_panelDailyDeals, GridContent(kSmallCell, 2), false,
                                       [](PanelShopDailyDeals& panel) { panel.storeID = "DailyDeals"; }),
        PanelNode<PanelShopProgressiveRewards>(
            "PanelProgressiveRewards", "VIDEO REWARDS", 860, &PopupShop::_panelProgressiveRewards,
            Node("Content", Fill({0, 20, 0, 90})).Column(12, {30, 0, 30, 0}).Bind(&PanelShop::content), false,
            [](PanelShopProgressiveRewards& panel) {
                panel._progressiveRewardsShopNodePrefab =
                    engine::Templates::Find(kProgressiveRewardsShopNodeTemplate);
            })
            .Child(Node("ButtonLadder", At(Anchor::Bottom, {0, 24}, {320, 64}))
                       .Picture({.color = palette::kBlue, .radius = 16, .rim = 3, .takesTaps = true})
                       .Button(&PanelShopProgressiveRewards::OnShowLadderClicked)
                       .Child(Caption("ALL REWARDS", text::Value(26)))),
        PanelNode<PanelShopAdsPack>("PanelAdsPack", "ADS PACK", small, &PopupShop::_panelAdsPack,
                                    PanelShopAdsPack::ContentLayout(), false, KeepContent<PanelShopAdsPack>),
        PanelNode<PanelShopCurrencyPacks>("PanelCoinPacks", "COINS", small, &PopupShop::_panelCoinPacks,
                                          GridContent(kSmallCell, 2), true,
                                          [](PanelShopCurrencyPacks& panel) { panel.storeID = "Coins"; }),
        PanelNode<PanelShopCurrencyPacks>("PanelGemPacks", "GEMS", small, &PopupShop::_panelGemPacks,
                                          GridContent(kSmallCell, 2), true,
                                          [](PanelShopCurrencyPacks& panel) { panel.storeID = "Gems"; }),
        PanelNode<PanelShopTickets>(
            "PanelTickets", "TICKETS", small, &PopupShop::_panelTickets, GridContent(kSmallCell, 2), true,
            [](PanelShopTickets& panel) {
                // The store ID matters most for the coin and gem panels above, which are the same
                // class with the same grid and differ in nothing else but name, title and bound
                // field.
                panel.storeID = "Tickets";
                panel.prefabShopNodeTickets = engine::Templates::Find(kShopNodeTicketsTemplate);
            }),
    };
}

Node PanelsView() {
    // Stretched over the view, so that the width beyond it is what scrolls.
    const Place content{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0, 0.5f}};
    // Scrolls sideways only. The content's pivot is on its left edge, so when its width changes it
    // grows to the right and the first panel stays where it was.
    return Node("Panels", At(Anchor::Bottom, {0, 30}, {1860, 800}))
        .ScrollView(true, false)
        .Bind(&PopupShop::scrollRect)
        .Child(Node("Content", content)
                   .With<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& row) {
                       row.SetSpacing(30);
                       row.SetChildAlignment(engine::TextAnchor::MiddleLeft);
                       // Together with the expansion turned off below, this gives each panel
                       // exactly its preferred width, even if the row has room to spare.
                       row.SetChildControlWidth(true);
                       row.SetChildControlHeight(false);
                       row.SetChildForceExpandWidth(false);
                       row.SetChildForceExpandHeight(false);
                   })
                   .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                       // Makes the content as wide as its panels; without it the content would
                       // stay as wide as the view and there would be nothing to scroll. With all
                       // thirteen showing, the widths add up to 11272 and the twelve gaps to 360,
                       // so 11632 scrolls through a view of 1860. The height is left to the
                       // stretched anchors.
                       fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                   })
                   .Children(Panels()));
}

// A balance: the currency's icon and the amount, which counts to a new balance.
Node Balance(const char* name, float x, const char* icon, engine::Color color,
             engine::Ref<CountingValue> PopupShop::*field) {
    // The callers' offsets are 270 apart, a box of 250 and a gap of 20, which puts tickets, coins
    // and gems from left to right. A wider box needs new offsets. The amount reads 0 until the
    // shop sets a balance.
    return Node(name, At(Anchor::TopRight, {x, -24}, {250, 70}))
        .Picture({.color = palette::kPanelLight, .radius = 35})
        .With<CountingValue>()
        .Bind(field)
        .Children({
            Node("Icon", At(Anchor::Left, {6, 0}, {58, 58})).Picture(art::Icon({}, icon, color)),
            Label("Value", At(Anchor::Right, {-16, 0}, {170, 60}), "0", text::Value(38, Align::Right))
                .Bind(&CountingValue::labelValue),
        });
}

}  // namespace

const layout::Node& PopupShop::Layout() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. Every PopupShop shares this one description, which is why it binds through member
    // pointers and slot functions and must never hold anything belonging to a single shop.
    static const Node layout =
        ScreenNode<PopupShop>("PopupShop")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", Fill({10, 10, 10, 10}))
                    .Picture(art::Panel(palette::kNight))
                    .Children({
                        Label("LabelTitle", At(Anchor::TopLeft, {40, -24}, {500, 80}), "SHOP",
                              {.size = 64, .align = Align::Left, .color = palette::kInk, .wrap = false}),
                        Balance("BalanceCoins", -430, "C", palette::kGold, &PopupShop::panelCurrencyCN),
                        Balance("BalanceGems", -160, "G", palette::kBlue, &PopupShop::panelCurrencyGM),
                        Balance("BalanceTickets", -700, "T", palette::kGreen, &PopupShop::panelCurrencyRT),
                        CloseButton(At(Anchor::TopRight, {-30, -20}, {100, 100}))
                            .Button(&PopupShop::OnBackClicked)
                            .BackKey(),
                        Tabs(),
                        PanelsView(),
                    }),
            });
    return layout;
}

}  // namespace courtrover
