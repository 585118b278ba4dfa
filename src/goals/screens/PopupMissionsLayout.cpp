// The missions popup: the framed full-screen popup with its title and back button; under the title the
// master pack's bar with its points and the time until the missions are renewed, the missions icon the
// claimed points fly into, and below them the scrolling column of mission rows. The replace confirmation
// lies over everything, hidden until a row asks for it.

#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "goals/screens/MasterPackBar.h"
#include "goals/screens/PanelMissionEntry.h"
#include "goals/screens/PanelMissions.h"
#include "goals/screens/PopupMissions.h"
#include "ui/CoinSpawner.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

constexpr engine::Vector2 kRow{1640, 150};

// A bar whose fill runs from the left.
template <class Owner>
Node Bar(std::string name, Place place, engine::Ref<engine::Image> Owner::*fill, engine::Color color) {
    return Node(std::move(name), place)
        .Picture(art::Groove())
        .Child(Node("Fill", Fill({4, 4, 4, 4}))
                   .Picture({.color = color, .radius = 10})
                   .Setup<engine::Image>([](engine::Image& image) {
                       image.SetType(engine::Image::Type::Filled);
                       image.SetFillMethod(engine::Image::FillMethod::Horizontal);
                       image.SetFillOrigin(0);
                       image.SetFillAmount(0);
                   })
                   .Bind(fill));
}

Node MasterPack() {
    return Node("PanelMasterPack", TopBand(130, 130))
        .Children({
            Node("ImageMasterPack", At(Anchor::Left, {40, 0}, {110, 110}))
                .Picture(art::Icon("CardPack", "MP", palette::kGold)),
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

Node Missions() {
    const Place content{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    return Node("PanelMissions", Fill({0, 0, 0, 0}))
        .With<PanelMissions>()
        .Bind(&PopupMissions::panelMissions)
        .Wire<PanelMissions>([](PanelMissions& panel, const NodeContext& node) {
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
                               fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                           })
                           .Bind(&PanelMissions::panelMissionEntries)),
            Node("PanelUpdating", Fill({60, 40, 60, 280}))
                .Inactive()
                .Child(Caption("UPDATING...", text::Header()))
                .Bind(&PanelMissions::panelUpdating),
            CoinSpawner::Layout("PointSpawner").Bind(&PanelMissions::pointSpawner),
        });
}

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

const Node& PanelMissionEntry::Layout() {
    static const Node row =
        Node("PanelMissionEntry", At(Anchor::Top, {}, kRow))
            .Picture(art::Panel(palette::kPanel))
            .With<PanelMissionEntry>()
            .Children({
                Label("LabelDescription", At(Anchor::TopLeft, {30, -14}, {900, 60}), {},
                      text::Value(36, Align::Left))
                    .Bind(&PanelMissionEntry::labelDescription),
                Node("PanelProgress", At(Anchor::BottomLeft, {30, 18}, {900, 52}))
                    .Bind(&PanelMissionEntry::panelProgress)
                    .Children({Bar("Slider", Fill(), &PanelMissionEntry::sliderFill, palette::kGreen),
                               Label("LabelProgress", Fill(), {}, text::Value(30))
                                   .Bind(&PanelMissionEntry::labelProgress)}),
                Node("PanelMissionRewardPoints", At(Anchor::Left, {960, 0}, {220, 80}))
                    .Bind(&PanelMissionEntry::panelMissionRewardPoints)
                    .Child(Label("LabelRewards", Fill(), {}, text::Value(32))
                               .Bind(&PanelMissionEntry::labelRewards)),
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

const Node& PopupMissions::Layout() {
    static const Node layout =
        FullScreenPopup<PopupMissions>("PopupMissions", "MISSIONS", &PopupMissions::OnCloseClicked,
                                       {Missions(), ReplaceInfo()}, &PopupMissions::buttonClose);
    return layout;
}

}  // namespace courtrover
