// The missions popup: the framed full-screen popup with its title and back button, and under the title the
// row of tabs. The missions tab: the master pack's bar with its points, its redeem and information buttons
// and the time until the missions are renewed, the missions icon the claimed points fly into, and below
// them the scrolling column of mission rows. The hoop-packs tab: a row of held hoop packs. The overlays
// (replace confirmation, a mission's prizes, a pack's contents, the challenge's rules) lie over
// everything, hidden until a tab asks for one.

#include "competition/Badge.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "goals/screens/DialogIntroduceCommunityChallenge.h"
#include "goals/screens/MasterPackBar.h"
#include "goals/screens/MissionsSidePanel.h"
#include "goals/screens/PanelCommunityChallenges.h"
#include "goals/screens/PanelHoopPacks.h"
#include "goals/screens/PanelMissionEntry.h"
#include "goals/screens/PanelMissions.h"
#include "goals/screens/PopupLeaderboard.h"
#include "goals/screens/PopupMissions.h"
#include "shop/screens/PackInfoPanel.h"
#include "ui/CoinSpawner.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// The size of one mission row. The offsets in PanelMissionEntry::Layout are fixed numbers worked
// out for this width, so a change here means going through them as well.
constexpr engine::Vector2 kRow{1640, 150};
// The side panels lie under the tab row.
constexpr engine::Vector4 kUnderTabs{0, 0, 0, 100};

// A bar whose fill runs from the left.
template <class Owner>
Node Bar(std::string name, Place place, engine::Ref<engine::Image> Owner::*fill, engine::Color color) {
    // The member pointer names the field that receives the fill image, which lets the master pack,
    // the challenge card, the mission rows and the introduction dialog share this shape although
    // their components are unrelated. The fill is inset by 4 on all sides, so the groove stays
    // visible around it as a rim.
    return Node(std::move(name), place)
        .Picture(art::Groove())
        .Child(Node("Fill", Fill({4, 4, 4, 4}))
                   .Picture({.color = color, .radius = 10})
                   .Setup<engine::Image>([](engine::Image& image) {
                       // The fill amount has an effect on a filled image alone, so the type is set
                       // before the method, origin and amount. The bar starts empty at 0 and stays
                       // so until its owner writes an amount between 0 and 1.
                       image.SetType(engine::Image::Type::Filled);
                       image.SetFillMethod(engine::Image::FillMethod::Horizontal);
                       image.SetFillOrigin(0);
                       image.SetFillAmount(0);
                   })
                   .Bind(fill));
}

// The band at the top of the missions tab. Its parts are bound to fields of PanelMissions, apart
// from the bar's fill and progress label, which belong to MasterPackBar, so this node has to stand
// below the node that carries PanelMissions.
Node MasterPack() {
    // From the left the band holds the icon, the information button on its upper corner, and the
    // bar from 180 to 1080. When the redeem button appears it takes 840 to 1080, and the bar has
    // to shrink to the place of RcDelta, 180 to 820: 640 for the bar, a gap of 20 and 240 for the
    // button make up the full 900. RcDelta draws nothing and stays inactive; it just holds that
    // rectangle, so move the three together.
    return Node("PanelMasterPack", TopBand(130, 130))
        // The points' arrival, looped while the tokens land.
        .With<engine::AudioSource>([](engine::AudioSource& sound) {
            // Half of 44100 samples at 44100 a second gives a clip of half a second, in two
            // channels. It repeats until stopped, and it must not play on awake, or the arrival
            // sound would start with the panel instead of with the points.
            constexpr int kSampleRate = 44100;
            sound.SetClip(engine::AudioClip::Create("PointArrive", kSampleRate / 2, 2, kSampleRate));
            sound.SetLoop(true);
            sound.SetPlayOnAwake(false);
        })
        .Bind(&PanelMissions::audioPointArrive)
        .Children({
            Node("ImageMasterPack", At(Anchor::Left, {40, 0}, {110, 110}))
                .Picture(art::Icon("CardPack", "MP", palette::kGold))
                .Bind(&PanelMissions::imageMasterPack),
            ButtonNode("ButtonPackInfo", At(Anchor::Left, {130, 40}, {50, 50}), "i", art::Plain(),
                       {.size = 30, .translate = false})
                .Button(&PanelMissions::OnPackInfoClicked)
                .Bind(&PanelMissions::buttonPackInfo),
            // Where the bar goes while the redeem button stands at its right end.
            Node("RcDelta", At(Anchor::Left, {180, 0}, {640, 56})).Inactive().Bind(&PanelMissions::rcDelta),
            ButtonNode("ButtonRedeemMasterPack", At(Anchor::Left, {840, 0}, {240, 80}), "OPEN", art::Accent(),
                       text::Button())
                .Inactive()
                .Button(&PanelMissions::RedeemMasterPackClicked)
                .Bind(&PanelMissions::buttonRedeemMasterPack),
            Node("MasterPackBar", At(Anchor::Left, {180, 0}, {900, 56}))
                .With<MasterPackBar>()
                .Bind(&PanelMissions::masterPackBar)
                .Children({Bar("Slider", Fill(), &MasterPackBar::sliderFill, palette::kGold),
                           Label("LabelProgress", Fill(), {}, text::Value(34))
                               .Bind(&MasterPackBar::labelProgress)}),
            Node("ImageMissionsIcon", At(Anchor::Left, {1120, 0}, {90, 90}))
                .Picture(art::Icon("Star", "", palette::kAccent))
                .Bind(&PanelMissions::imageMissionsIcon),
            Node("PanelResetTime", At(Anchor::Right, {-40, 0}, {420, 90}))
                .Picture(art::Panel(palette::kPanelLight))
                .Child(Label("LabelTime", Fill(), {}, text::Value(34)).Bind(&PanelMissions::labelTime)),
            Node("PointSpawnerInterim", At(Anchor::Centre, {300, -200}, {10, 10}))
                .Bind(&PanelMissions::pointSpawnerInterim),
        });
}

// The one side panel that starts active, in line with the popup's default tab. Its name is also
// the key by which Tab finds it, so renaming the node means changing the string in Tabs. The
// scroll view begins 280 below the panel's top, 20 under the master pack's band, which ends at
// 260. The updating notice takes the same rectangle as the scroll view and comes later in the
// list, so it lies over the rows.
Node Missions() {
    // Stretched across the width and hung from its top edge, so the column grows downwards as rows
    // are added and the first row stays in place.
    const Place content{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    return Node("PanelMissions", Fill(kUnderTabs))
        .With<PanelMissions>()
        .Bind(&PopupMissions::panelMissions)
        .Wire<PanelMissions>([](PanelMissions& panel, const NodeContext& node) {
            // Nearest looks up through the parents, so the panel gets its popup without the popup
            // having to know about the link.
            panel.popupMissions = node.Nearest<PopupMissions>();
        })
        .Children({
            MasterPack(),
            Node("ScrollView", Fill({60, 40, 60, 280}))
                .ScrollView(false, true)
                .Bind(&PanelMissions::scrollRect)
                .Child(Node("Content", content)
                           .Column(16)
                           .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                               // Makes the content as tall as its rows together. With a fixed
                               // height the scroll view would have no measure of how far it can
                               // move when the number of missions changes.
                               fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                           })
                           .Bind(&PanelMissions::panelMissionEntries)),
            Node("PanelUpdating", Fill({60, 40, 60, 280}))
                .Inactive()
                .Child(Caption("UPDATING...", text::Header()))
                .Bind(&PanelMissions::panelUpdating),
            CoinSpawner::Layout("PointSpawner").Bind(&PanelMissions::pointSpawner),
            // Testers' buttons along the bottom edge.
            ButtonNode("ButtonSimulateGetAll", At(Anchor::BottomLeft, {60, 2}, {300, 36}), "GET ALL",
                       art::Plain(), {.size = 22, .translate = false})
                .Inactive()
                .Button(&PanelMissions::OnSimulateGetAllClicked)
                .Bind(&PanelMissions::buttonSimulateGetAll),
            ButtonNode("ButtonSimulateRefresh", At(Anchor::BottomLeft, {380, 2}, {300, 36}), "REFRESH",
                       art::Plain(), {.size = 22, .translate = false})
                .Inactive()
                .Button(&PanelMissions::OnSimulateRefreshClicked)
                .Bind(&PanelMissions::buttonSimulateRefresh),
        });
}

// Several parts share one place, and the card's component has to show one of them at a time. The
// description and PanelReset both lie at 150 from the top, and the progress bar and the completed
// label both at 60 below the centre. At the start the description and the bar are visible and
// their alternatives inactive, so the first update must switch them to match the challenge's
// state.
Node ChallengeCard() {
    const TextStyle value = text::Value(36);
    // Measured from the centre, the full bar runs from -450 to 450. With the claim button shown at
    // 190 to 450, the bar has to move to RcDelta, -450 to 170: 620, a gap of 20 and 260 again make
    // 900. A change to the button's width has to be taken off RcDelta too.
    return Node("PanelCommunityChallenge", At(Anchor::BottomLeft, {60, 40}, {1000, 680}))
        .Picture(art::Panel(palette::kPanel))
        .With<PanelCommunityChallenge>()
        .Bind(&PanelCommunityChallenges::panelCommunityChallenge)
        .Wire<PanelCommunityChallenge>([](PanelCommunityChallenge& card, const NodeContext& node) {
            card.popupMissions = node.Nearest<PopupMissions>();
        })
        .Children({
            Label("LabelHeader", At(Anchor::Top, {0, -30}, {900, 80}), {}, text::Header())
                .Bind(&PanelCommunityChallenge::labelHeader),
            Label("LabelGrade", At(Anchor::TopRight, {-30, -30}, {100, 80}), {},
                  {.size = 48, .translate = false})
                .Bind(&PanelCommunityChallenge::labelGrade),
            ButtonNode("ImageInfo", At(Anchor::TopLeft, {30, -40}, {60, 60}), "i", art::Plain(),
                       {.size = 30, .translate = false})
                .Button(&PanelCommunityChallenge::OnInfoClicked)
                .Bind(&PanelCommunityChallenge::imageInfo),
            Label("LabelDescription", At(Anchor::Top, {0, -150}, {900, 160}), {},
                  {.size = 40, .translate = false})
                .Bind(&PanelCommunityChallenge::labelDescription),
            Node("PanelReset", At(Anchor::Top, {0, -150}, {900, 160}))
                .Inactive()
                .Bind(&PanelCommunityChallenge::panelReset)
                .Children(
                    {Label("LabelStartsIn", At(Anchor::Top, {0, 0}, {900, 70}), "STARTS IN", text::Body()),
                     Label("LabelTimeWaitStart", At(Anchor::Bottom, {0, 0}, {900, 80}), {}, value)
                         .Bind(&PanelCommunityChallenge::labelTimeWaitStart)}),
            Node("PanelProgress", At(Anchor::Centre, {0, -60}, {900, 70}))
                .Bind(&PanelCommunityChallenge::panelProgress)
                .Children({Bar("Slider", Fill(), &PanelCommunityChallenge::sliderFill, palette::kGreen),
                           Label("LabelProgress", Fill(), {}, {.size = 36, .translate = false})
                               .Bind(&PanelCommunityChallenge::labelProgress)}),
            Label("LabelCompleted", At(Anchor::Centre, {0, -60}, {900, 70}), "COMPLETED", text::Header())
                .Inactive()
                .Bind(&PanelCommunityChallenge::labelCompleted),
            // Where the bar goes while the claim button stands at its right end.
            Node("RcDelta", At(Anchor::Centre, {-140, -60}, {620, 70}))
                .Inactive()
                .Bind(&PanelCommunityChallenge::rcDelta),
            ButtonNode("ButtonRedeem", At(Anchor::Centre, {320, -60}, {260, 90}), "CLAIM", art::Accent(),
                       text::Button())
                .Inactive()
                .Button(&PanelCommunityChallenge::OnRedeemClicked)
                .Bind(&PanelCommunityChallenge::buttonRedeem),
            Node("PanelResetTime", At(Anchor::Bottom, {-200, 40}, {420, 90}))
                .Picture(art::Panel(palette::kPanelLight))
                .Bind(&PanelCommunityChallenge::panelResetTime)
                .Child(Label("LabelTime", Fill(), {}, value).Bind(&PanelCommunityChallenge::labelTime)),
            // A tester's button beside the time while there is nothing to claim.
            ButtonNode("ButtonSimulateComplete", At(Anchor::Bottom, {250, 40}, {360, 60}), "COMPLETE",
                       art::Plain(), {.size = 24, .translate = false})
                .Inactive()
                .Button(&PanelCommunityChallenge::OnSimulateCompleteClicked)
                .Bind(&PanelCommunityChallenge::buttonSimulateComplete),
        });
}

// Starts inactive and is shown through its tab. Unlike the other two side panels it is bound to no
// field of PopupMissions, which reaches it through the tab's sidePanel, found by this node's name.
// ChallengeCard binds itself to PanelCommunityChallenges and so has to be built as its child. The
// prize row is left empty here and is filled at run time.
Node CommunityChallenges() {
    return Node("PanelCommunityChallenges", Fill(kUnderTabs))
        .Inactive()
        .With<PanelCommunityChallenges>()
        .Wire<PanelCommunityChallenges>([](PanelCommunityChallenges& panel, const NodeContext& node) {
            panel.popupMissions = node.Nearest<PopupMissions>();
        })
        .Children({
            ChallengeCard(),
            Label("LabelRewards", At(Anchor::TopRight, {-60, -180}, {700, 80}), {},
                  {.size = 40, .translate = false})
                .Bind(&PanelCommunityChallenges::labelRewards),
            Node("PanelPrizes", At(Anchor::Right, {-60, 0}, {700, 400}))
                .Row(20)
                .Bind(&PanelCommunityChallenges::panelPrizes),
        });
}

// ScrollContent is a plain row with gaps of 40 and, in spite of its name, has no scroll view
// around it: packs beyond the panel's width are not reachable by dragging. It starts 130 below the
// panel's top, level with the master pack's band on the missions tab. The updating cover follows
// it in the list and has a shaded picture, so it dims the packs beneath it.
Node HoopPacks() {
    return Node("PanelHoopPacks", Fill(kUnderTabs))
        .Inactive()
        .With<PanelHoopPacks>()
        .Bind(&PopupMissions::panelHoopPacks)
        .Wire<PanelHoopPacks>([](PanelHoopPacks& panel, const NodeContext& node) {
            panel.popupMissions = node.Nearest<PopupMissions>();
        })
        .Children({
            Node("ScrollContent", Fill({60, 60, 60, 130})).Row(40).Bind(&PanelHoopPacks::scrollContent),
            Node("PanelUpdating", Fill({60, 60, 60, 60}))
                .Inactive()
                .Picture(art::Backdrop(palette::kShade))
                .Child(Caption("UPDATING...", text::Header()))
                .Bind(&PanelHoopPacks::panelUpdating),
        });
}

// A tab button naming its tab; the side panel of that name (found once the tree is whole) is what it opens.
Node Tab(std::string name, std::string caption, std::string panel) {
    // Three names hang together. For the missions tab, name is "Missions", the node becomes
    // "PanelMissionTabMissions" and panel is "PanelMissions". The short name goes to the type
    // node, and the panel name has to equal the name of a side panel's node exactly.
    // PopupMissions::tabs is a list, so all the tabs are bound into the same field.
    return ButtonNode("PanelMissionTab" + name, At(Anchor::Left, {}, {380, 90}), std::move(caption),
                      art::Plain(), text::Button())
        .With<PanelLeaderboardTypeNode>([name](PanelLeaderboardTypeNode& tab) { tab.name = name; })
        .Bind(&PanelLeaderboardTypeNode::button)
        .Bind(&PanelLeaderboardTypeNode::background)
        .With<PanelMissionTab>()
        .Bind(&PanelMissionTab::typeNode)
        .Bind(&PanelMissionTab::button)
        .Bind(&PopupMissions::tabs)
        .Wire<PanelMissionTab>([panel](PanelMissionTab& tab, const NodeContext& node) {
            const auto* popup = node.Nearest<PopupMissions>();
            if (!popup) return;
            // The search has to take in inactive objects, because two of the three side panels
            // start inactive. It compares the names of the nodes, not the types of the components.
            for (MissionsSidePanel* side : popup->Owner().GetComponentsInChildren<MissionsSidePanel>(true))
                if (side->Owner().Name() == panel) tab.sidePanel = side;
            // A misspelt panel name is reported while the tree is wired. The tab would still stand
            // in the row, but PopupMissions passes over tabs without a side panel when it tests
            // eligibility and sets badges.
            if (!tab.sidePanel) node.Problem("finds no side panel \"" + panel + "\"");
        })
        .OnClick<PanelMissionTab>([](PanelMissionTab& tab) {
            // The popup is looked up at the click, and its OnTabClicked does the rest: it hides
            // the other side panels and moves the selection mark.
            if (auto* popup = tab.Owner().GetComponentInParent<PopupMissions>(true)) popup->OnTabClicked(tab);
        })
        .Child(Node("Badge", At(Anchor::TopRight, {14, 14}, {48, 48}))
                   .Inactive()
                   .Picture({.shape = Shape::Ellipse, .color = palette::kRed, .rim = 0.1f})
                   .With<Badge>()
                   .Bind(&PanelMissionTab::badge)
                   .Child(Caption({}, text::Number(26)).Bind(&Badge::labelValue)));
}

// The width is exact for three tabs: 3 times 380 plus 2 gaps of 40 is 1220. A fourth would need
// 1640. The third argument of each entry repeats the node name given in Missions,
// CommunityChallenges or HoopPacks, and the first two tabs take their short names from the
// constants that openers can pass to SelectInitialTab.
Node Tabs() {
    return Node("Tabs", At(Anchor::Top, {0, -120}, {1220, 90}))
        .Row(40)
        .Children({
            Tab(PopupMissions::kMissionsTab, "MISSIONS", "PanelMissions"),
            Tab(PopupMissions::kCommunityChallengesTab, "COMMUNITY", "PanelCommunityChallenges"),
            Tab("HoopPacks", "HOOP PACKS", "PanelHoopPacks"),
        });
}

// A dimmed overlay with a framed panel and its close button.
Node Overlay(std::string name, engine::Ref<engine::SceneObject> PopupMissions::*field, engine::Vector2 size,
             std::string header, void (PopupMissions::*onClose)(), Nodes content) {
    // The header goes in before the caller's content and the button after it, so the button lies
    // on top should they overlap. The header takes 30 to 120 from the top and the button 40 to 140
    // from the bottom, so content should keep insets of at least 120 and 140; both callers use 130
    // and 160.
    content.insert(content.begin(), Label("LabelHeader", At(Anchor::Top, {0, -30}, {size.x - 100, 90}),
                                          std::move(header), text::Header()));
    content.push_back(ButtonNode("ButtonClose", At(Anchor::Bottom, {0, 40}, {300, 100}), "OK", art::Accent(),
                                 text::Button())
                          .Button(onClose));
    // The field is bound to the outer, full-size node, so one SetActive on it shows or hides the
    // shade, the panel and the buttons together.
    return Node(std::move(name), Fill())
        .Inactive()
        .Picture(art::Backdrop(palette::kShade))
        .Bind(field)
        .Child(
            Node("Panel", At(Anchor::Centre, {}, size)).Picture(art::Panel()).Children(std::move(content)));
}

// The row is empty here. PopupMissions::UpdatePrizeInfo clears and refills it for the mission that
// was clicked, with nodes scaled to 0.75. Inside the 1300 by 620 panel the insets leave it 1180 by
// 330.
Node PrizeInfo() {
    return Overlay("PanelPrizeInfo", &PopupMissions::panelPrizeInfo, {1300, 620}, "REWARDS",
                   &PopupMissions::OnClosePrizeInfoClicked,
                   {Node("PanelPrizeInfoRewards", Fill({60, 160, 60, 130}))
                        .Row(30)
                        .Bind(&PopupMissions::panelPrizeInfoRewards)});
}

// Built without Overlay because PackInfoPanel brings its own layout. Node(...) makes a new node
// from that layout, so binding it to this popup does not touch the original. The button has to go
// through OnMasterPackInfoOkClicked, which also brings back the popup's background that
// ShowPackInfo hid.
Node PackInfo() {
    return Node("PanelPackInfo", Fill())
        .Inactive()
        .Picture(art::Backdrop(palette::kShade))
        .Bind(&PopupMissions::panelPackInfo)
        .Children({Node(PackInfoPanel::Layout()).Bind(&PopupMissions::packInfoPanel),
                   ButtonNode("ButtonOk", At(Anchor::Bottom, {0, 40}, {300, 100}), "OK", art::Accent(),
                              text::Button())
                       .Button(&PopupMissions::OnMasterPackInfoOkClicked)});
}

// The text is fixed, so showing this overlay needs no filling step beforehand, unlike the prizes
// and the pack.
Node CommunityChallengesInfo() {
    return Overlay("PanelCommunityChallengesInfo", &PopupMissions::panelCommunityChallengesInfo, {1200, 600},
                   "COMMUNITY CHALLENGE", &PopupMissions::OnCloseCommunityChallengesInfoClicked,
                   {Label("LabelText", Fill({60, 160, 60, 130}),
                          "PLAY MATCHES WITH THE WHOLE COMMUNITY TO REACH EACH GOAL AND CLAIM ITS REWARDS.",
                          text::Body())});
}

// Has two choices where Overlay offers a single OK, so it is laid out on its own. The replace
// button is a plain node with a Caption child, because the caption must be bound:
// OnMissionReplaceClicked rewrites it with the price before the overlay can be used. From the
// centre the buttons cover -410 to 50 and 130 to 430, which leaves the wider one room for that
// price. Cancel just hides the overlay and sends nothing.
Node ReplaceInfo() {
    return Node("PanelReplaceInfo", Fill())
        .Inactive()
        .Picture(art::Backdrop(palette::kShade))
        .Bind(&PopupMissions::panelReplaceInfo)
        .Child(
            Node("Panel", At(Anchor::Centre, {}, {1000, 520}))
                .Picture(art::Panel())
                .Children({
                    Label("LabelHeader", At(Anchor::Top, {0, -40}, {900, 90}), "REPLACE MISSION",
                          text::Header()),
                    Label("LabelText", At(Anchor::Centre, {0, 40}, {900, 120}),
                          "DO YOU WANT TO REPLACE THIS MISSION WITH A NEW ONE?", text::Body()),
                    Node("ButtonReplace", At(Anchor::Bottom, {-180, 50}, {460, 110}))
                        .Picture(art::Accent())
                        .Button(&PopupMissions::OnInfoReplaceClicked)
                        .Child(
                            Caption("REPLACE", text::Value(40)).Bind(&PopupMissions::labelInfoButtonReplace)),
                    ButtonNode("ButtonCancel", At(Anchor::Bottom, {280, 50}, {300, 110}), "CANCEL",
                               art::Plain(), text::Button())
                        .Button(&PopupMissions::OnCloseInfoClicked),
                }));
}

}  // namespace

// The tree is built at the first call and kept for the life of the program, so the returned
// reference stays valid and all rows come from the same description. Nothing that belongs to one
// mission may go in here; texts that depend on it start empty and are filled through the bound
// labels.
const Node& PanelMissionEntry::Layout() {
    // Across the 1640 of a row the description and bar take 30 to 750, the rewards 780 to 1200 and
    // PanelActive 1210 to 1610. PanelGetNew is wider, 910 to 1610, and would cover part of the
    // rewards, so it starts inactive as the alternative to them. In PanelActive the replace button
    // and PanelCollect fill the same place, and one of them has to be hidden. Five buttons are
    // bound into the list named buttons; a new one needs the same bind to be handled with them.
    static const Node row =
        Node("PanelMissionEntry", At(Anchor::Top, {}, kRow))
            .Picture(art::Panel(palette::kPanel))
            .With<PanelMissionEntry>()
            .Children({
                Label("LabelDescription", At(Anchor::TopLeft, {30, -14}, {720, 60}), {},
                      text::Value(36, Align::Left))
                    .Bind(&PanelMissionEntry::labelDescription),
                Node("PanelProgress", At(Anchor::BottomLeft, {30, 18}, {720, 52}))
                    .Bind(&PanelMissionEntry::panelProgress)
                    .Children({Bar("Slider", Fill(), &PanelMissionEntry::sliderFill, palette::kGreen),
                               Label("LabelProgress", Fill(), {}, text::Value(30))
                                   .Bind(&PanelMissionEntry::labelProgress)}),
                Label("LabelRewards", At(Anchor::TopLeft, {780, -6}, {300, 40}), "REWARDS",
                      text::Small(Align::Left))
                    .Bind(&PanelMissionEntry::labelRewards),
                ButtonNode("ImageInfo", At(Anchor::TopLeft, {1100, -4}, {48, 48}), "i", art::Plain(),
                           {.size = 28, .translate = false})
                    .Button(&PanelMissionEntry::OnPrizeInfoClicked)
                    .Bind(&PanelMissionEntry::buttons)
                    .Bind(&PanelMissionEntry::imageInfo),
                Node("PanelRewards", At(Anchor::BottomLeft, {780, 14}, {420, 76}))
                    .Row(8)
                    .Bind(&PanelMissionEntry::panelRewards),
                Node("PanelActive", At(Anchor::Right, {-30, 0}, {400, 110}))
                    .Bind(&PanelMissionEntry::panelActive)
                    .Children({
                        ButtonNode("ButtonReplace", Fill(), "REPLACE", art::Plain(), text::Button())
                            .Button(&PanelMissionEntry::OnReplaceClicked)
                            .Bind(&PanelMissionEntry::buttons)
                            .Bind(&PanelMissionEntry::buttonReplace),
                        Node("PanelCollect", Fill())
                            .Bind(&PanelMissionEntry::panelCollect)
                            .Child(
                                ButtonNode("ButtonCollect", Fill(), "COLLECT", art::Accent(), text::Button())
                                    .Button(&PanelMissionEntry::OnCollectClicked)
                                    .Bind(&PanelMissionEntry::buttons)),
                    }),
                ButtonNode("ButtonSimulate", At(Anchor::TopRight, {-30, -2}, {220, 34}), "COMPLETE",
                           art::Plain(), {.size = 22, .translate = false})
                    .Inactive()
                    .Button(&PanelMissionEntry::OnSimulateClicked)
                    .Bind(&PanelMissionEntry::buttons)
                    .Bind(&PanelMissionEntry::buttonSimulate),
                Node("PanelGetNew", At(Anchor::Right, {-30, 0}, {700, 110}))
                    .Inactive()
                    .Bind(&PanelMissionEntry::panelGetNew)
                    .Child(Node("ButtonGetNew", Fill())
                               .Picture(art::Accent())
                               .Button(&PanelMissionEntry::OnGetNowClicked)
                               .Bind(&PanelMissionEntry::buttons)
                               .Child(Caption({}, text::Value(34)).Bind(&PanelMissionEntry::labelGetNew))),
            });
    return row;
}

// Made to fit a gap in another dialog, so its size is tight: 620 for the prizes, a gap of 40 and
// 400 for the progress make 1060. In height the label's 50 and the bar's 56, raised by 10, leave
// 14 of the 130 between them. The label starts inactive, and the prize row is filled at run time.
const Node& DialogIntroduceCommunityChallenge::Layout() {
    // Under the dialog's text and over its buttons: the prizes at the left, the progress at the right.
    static const Node content =
        Node("DialogIntroduceCommunityChallenge", At(Anchor::Centre, {0, -95}, {1060, 130}))
            .With<DialogIntroduceCommunityChallenge>()
            .Children({
                Node("PanelPrizes", At(Anchor::Left, {0, 0}, {620, 130}))
                    .Row(20)
                    .Bind(&DialogIntroduceCommunityChallenge::panelPrizes),
                Label("LabelOn", At(Anchor::TopRight, {0, 0}, {400, 50}), "THE COMMUNITY IS ON IT!",
                      text::Value(28))
                    .Inactive()
                    .Bind(&DialogIntroduceCommunityChallenge::_labelOn),
                Node("PanelProgress", At(Anchor::BottomRight, {0, 10}, {400, 56}))
                    .Children({Bar("Slider", Fill(), &DialogIntroduceCommunityChallenge::sliderFill,
                                   palette::kGreen),
                               Label("LabelProgress", Fill(), {}, {.size = 30, .translate = false})
                                   .Bind(&DialogIntroduceCommunityChallenge::labelProgress)}),
            });
    return content;
}

// One card of the hoop-packs row, built once and shared like the mission row. The picture doubles
// as the information button. Counted from the bottom of the 560, the open button takes 30 to 120,
// the progress label 140 to 200, and the picture starts at 200, so the label can stay visible when
// the button appears.
const Node& PanelHoopPackNode::Layout() {
    static const Node view =
        Node("PanelHoopPackNode", At(Anchor::Left, {}, {380, 560}))
            .Picture(art::Panel(palette::kPanel))
            .With<PanelHoopPackNode>()
            .Children({
                Label("LabelName", At(Anchor::Top, {0, -20}, {340, 70}), {}, {.size = 36, .translate = false})
                    .Bind(&PanelHoopPackNode::labelName),
                Node("ImagePack", At(Anchor::Centre, {0, 40}, {220, 240}))
                    .Picture(art::Icon("CardPack", "", palette::kGold))
                    .Button(&PanelHoopPackNode::OnInfoClicked)
                    .Bind(&PanelHoopPackNode::imagePack),
                Label("LabelProgress", At(Anchor::Bottom, {0, 140}, {340, 60}), {}, text::Value(36))
                    .Bind(&PanelHoopPackNode::labelProgress),
                ButtonNode("ButtonRedeem", At(Anchor::Bottom, {0, 30}, {300, 90}), "OPEN", art::Accent(),
                           text::Button())
                    .Inactive()
                    .Button(&PanelHoopPackNode::OnRedeemClicked)
                    .Bind(&PanelHoopPackNode::buttonRedeem),
                ButtonNode("ButtonSimulate", At(Anchor::Top, {0, -96}, {300, 40}), "COMPLETE", art::Plain(),
                           {.size = 22, .translate = false})
                    .Inactive()
                    .Button(&PanelHoopPackNode::OnSimulateClicked)
                    .Bind(&PanelHoopPackNode::buttonSimulate),
            });
    return view;
}

const Node& PopupMissions::Layout() {
    // The list order is the drawing order: the tabs and side panels first, then the overlays, so
    // an open overlay covers them. A new side panel belongs before ReplaceInfo. The background is
    // the exception: the frame adds parts of its own, so it is moved to the first place once the
    // tree exists. The tabs may come before the panels they open, since they look for them during
    // wiring and not while the list is built.
    static const Node layout = FullScreenPopup<PopupMissions>(
        "PopupMissions", "MISSIONS", &PopupMissions::OnCloseClicked,
        {Node("ImageBackGroundOverall", Fill())
             .Picture(art::Panel(palette::kNight))
             .Bind(&PopupMissions::imageBackGroundOverall)
             // Behind the frame's back button and title.
             .Wire<engine::Image>(
                 [](engine::Image& image, const NodeContext&) { image.GetTransform().SetAsFirstSibling(); }),
         Tabs(), Missions(), CommunityChallenges(), HoopPacks(), ReplaceInfo(), PrizeInfo(), PackInfo(),
         CommunityChallengesInfo()},
        &PopupMissions::buttonClose);
    return layout;
}

}  // namespace courtrover
