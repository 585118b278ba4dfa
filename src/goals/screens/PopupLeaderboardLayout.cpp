// The leaderboard popup: the framed full-screen popup with its back button; under the title the row of the
// four board tabs and the time until the board resets, the board's header with its title, card bonus and
// info button, the scrolling list of rows with the own row kept in view under it, and the prizes overlay.

#include <string>
#include <vector>

#include "competition/RankStatus.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "goals/screens/LeaderboardPrizeRows.h"
#include "goals/screens/PanelLeaderboardEntry.h"
#include "goals/screens/PanelLeaderboardLeagueInfo.h"
#include "goals/screens/PopupLeaderboard.h"
#include "ui/ConfettiEffect.h"
#include "ui/CountingValue.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/ScrollViewSticky.h"

namespace courtrover {

namespace {

using namespace layout;

// The header, the own row, the testers' buttons and the list rows take this width, and the earlier
// standings panel adds 60 to it. A row's halves split it too: the left one is 640 and the right
// one takes the remaining 1060, so a new width changes only the right half. The labels inside a
// row and the nine testers' buttons have fixed sizes and don't follow.
constexpr float kListWidth = 1700;
// The height of a list row and of both own rows. The list margins in Board and LastWeek leave room
// for an own row of this height, so a taller row needs larger bottom margins there.
constexpr float kRowHeight = 96;
// The name under which PopupLeaderboard::Layout registers the confetti and then finds it again.
// Both calls use this constant, because a differing name would leave the popup without its
// template.
constexpr const char* kResultConfetti = "LeaderboardResultConfetti";

// Built on the first call and kept for the life of the program, so the reference stays valid. The
// function's address is what gets registered as the template, which is why it takes no arguments.
const Node& ResultConfetti() {
    static const Node burst = ConfettiEffect::Layout("Confetti", 60);
    return burst;
}

// A player's rank on its badge.
Node RankBadge(Place place) {
    // The place is the caller's, because the badge stands both in a list row and on a board's
    // result. The label is bound to the RankStatus on this node, while the caller binds the
    // returned node to a field of its own. The rank's text is neither wrapped nor looked up as a
    // phrase to translate.
    return Node("RankStatus", place)
        .Picture(art::Icon({}, {}, palette::kInkDim))
        .With<RankStatus>()
        .Child(Node("LabelRankStatus", Fill())
                   .Text({}, {.size = 30, .color = palette::kNight, .wrap = false, .translate = false})
                   .Bind(&RankStatus::labelRank));
}

// The player on a finished board's result: his picture, his rank badge, his name and his flag in a row.
Node ResultProfile() {
    // Measured from the left of the 900 wide panel, the picture takes 0 to 80, the badge 96 to 160
    // and the name 180 to 780. The flag hangs on the right edge and takes 810 to 900. A wider name
    // label would soon run into the flag. ShowResultProfile fills all four parts.
    return Node("PanelProfile", At(Anchor::Top, {0, -230}, {900, 84}))
        .Children({
            Node("ImageProfile", At(Anchor::Left, {0, 0}, {80, 80}))
                .Picture(art::Plain())
                .Bind(&PopupLeaderboard::imageResultProfile),
            RankBadge(At(Anchor::Left, {96, 0}, {64, 64})).Bind(&PopupLeaderboard::resultRankStatus),
            Label("LabelName", At(Anchor::Left, {180, 0}, {600, 76}), {}, text::Value(40, Align::Left))
                .Bind(&PopupLeaderboard::labelResultName),
            Node("ImageCountry", At(Anchor::Right, {0, 0}, {90, 60}))
                .Picture(art::Plain())
                .Bind(&PopupLeaderboard::imageResultCountry),
        });
}

// A row's halves: the whole row takes a tap, which opens that player's profile.
Art RowHalf() {
    // A changed copy of the usual panel art. Both halves need it, since together they cover the
    // whole row and a tap can land on either one.
    Art half = art::Panel();
    half.takesTaps = true;
    return half;
}

// The pointer to member does two jobs: it says which field of the popup receives the built tab,
// and it lets the click find the same tab again. The node's name is the given name with
// "PanelLeaderboardType" in front, while the tab itself keeps the short name.
Node Tab(std::string name, std::string caption, std::string statistic, bool prizes, bool friends,
         engine::Ref<PanelLeaderboardTypeNode> PopupLeaderboard::*field) {
    // The places in the tab row come from the row's own spacing, so the offset stays empty and
    // only the size of 250 by 90 counts.
    return ButtonNode("PanelLeaderboardType" + name, At(Anchor::Left, {}, {250, 90}), std::move(caption),
                      art::Plain(), text::Button())
        .With<PanelLeaderboardTypeNode>([name, statistic, prizes, friends](PanelLeaderboardTypeNode& tab) {
            // These values are captured by copy, because this function's arguments are gone by the
            // time a popup is built from the node.
            tab.name = name;
            tab.statisticsValue = statistic;
            tab.hasPrizes = prizes;
            tab.isFriends = friends;
        })
        .Bind(&PanelLeaderboardTypeNode::button)
        .Bind(&PanelLeaderboardTypeNode::background)
        .Bind(field)
        .OnClick<PopupLeaderboard>([field](PopupLeaderboard& popup) {
            GameEngineAudio::ClickIfAwake();
            // The field is read at the moment of the tap, from the popup that was tapped. The
            // layout is one shared description, so it can't hold a reference to the tab of any
            // single popup.
            popup.SelectLeaderboardType((popup.*field).Get(), true);
        });
}

Node TabRow() {
    // Four tabs of 250 with three gaps of 16 take 1048 of the 1100, so a fifth doesn't fit without
    // narrower tabs. World and Friends name the same statistic and differ in the friends and
    // prizes flags, so the statistic alone doesn't tell which tab is meant. League has no
    // statistic name at all.
    return Node("PanelTabs", At(Anchor::TopLeft, {40, -130}, {1100, 90}))
        .Row(16)
        .Children({
            Tab("League", "LEAGUE", {}, true, false, &PopupLeaderboard::panelLeaderboardTypeLeague),
            Tab("World", "WORLD", "LeaderPoints", true, false, &PopupLeaderboard::panelLeaderboardTypeWorld),
            Tab("Country", "COUNTRY", "Country", true, false, &PopupLeaderboard::panelLeaderboardTypeCountry),
            Tab("Friends", "FRIENDS", "LeaderPoints", false, true,
                &PopupLeaderboard::panelLeaderboardTypeFriends),
        });
}

Node Header() {
    // The right side is measured from the right edge: the info button takes 30 to 170 and the card
    // bonus 200 to 400, which leaves 30 between them. The bonus starts hidden, and its label is a
    // child so that both appear and vanish together. The header and title texts are empty until
    // the popup sets them.
    return Node("PanelHeader", At(Anchor::Top, {0, -240}, {kListWidth, 110}))
        .Picture(art::Panel(palette::kPanelLight))
        .Children({
            Label("LabelHeader", At(Anchor::Left, {30, 0}, {900, 90}), {}, text::Value(44, Align::Left))
                .Bind(&PopupLeaderboard::labelHeader),
            Label("LabelTitle", At(Anchor::Centre, {260, 0}, {420, 80}), {}, text::Value(32))
                .Bind(&PopupLeaderboard::labelTitle),
            Node("PanelCardBonus", At(Anchor::Right, {-200, 0}, {200, 80}))
                .Inactive()
                .Picture(art::Panel(palette::kGreen))
                .Bind(&PopupLeaderboard::panelCardBonus)
                .Child(Label("LabelCardBonus", Fill(), {}, text::Value(36))
                           .Bind(&PopupLeaderboard::labelCardBonus)),
            ButtonNode("ButtonInfo", At(Anchor::Right, {-30, 0}, {140, 80}), "INFO", art::Plain(),
                       text::Button())
                .Bind(&PopupLeaderboard::buttonInfo)
                .Button(&PopupLeaderboard::OnButtonInfoClicked),
        });
}

Node Board() {
    // Stretched over the width and hung from the top edge, with the pivot at the top as well. When
    // rows are added the content therefore grows downwards and the first row keeps its place.
    const Place content{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    // The margins keep the list clear of its neighbours. At the bottom the own row reaches 40 + 96
    // = 136, under the margin of 160; at the top the header reaches 240 + 110 = 350, under the
    // margin of 360. The two message panels fill the same area as the list and start hidden, so
    // whoever shows one has to deal with the rows as well.
    return Node("PanelLeaderboard", Fill({40, 160, 40, 360}))
        .Bind(&PopupLeaderboard::panelLeaderboard)
        .Children({
            Node("ScrollView", Fill())
                .ScrollView(false, true)
                .With<ScrollViewSticky>([](ScrollViewSticky& list) {
                    // The sticky part works on the scroll rect of its own object, which ScrollView
                    // puts there, so the two have to stay on the same node.
                    list.scrollRect = list.Owner().GetComponent<engine::ScrollRect>();
                })
                .Bind(&PopupLeaderboard::listScroll)
                .Child(Node("Content", content)
                           .Column(8)
                           .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                               // The content's height follows its rows and the gaps of 8 between
                               // them. With a fixed height the scroll range would not match the
                               // number of rows.
                               fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                           })
                           .Bind(&PopupLeaderboard::content)),
            Node("PanelNoMatches", Fill())
                .Inactive()
                .Bind(&PopupLeaderboard::panelNoMatches)
                .Child(Caption("PLAY A MATCH TO JOIN YOUR LEAGUE!", text::Header())),
            Node("PanelNoFriends", Fill())
                .Inactive()
                .Bind(&PopupLeaderboard::panelNoFriends)
                .Child(Caption("NONE OF YOUR FRIENDS HAS A SCORE YET", text::Header())),
        });
}

Node OwnRow() {
    // The entry layout is one shared node, so it is copied before it is bound. The binding to
    // ownRow then belongs to this copy alone, and the rows made from the shared layout stay free
    // of it.
    return Node("PanelOwnRow", At(Anchor::Bottom, {0, 40}, {kListWidth, kRowHeight}))
        .Child(Node(PanelLeaderboardEntry::Layout()).Bind(&PopupLeaderboard::ownRow));
}

// The testers' buttons under the league group: a new short cycle, the group's end and league moved, the
// player placed in a zone, and a won match's points added or set.
Node DebugPanel() {
    // The name goes into the node's name, the caption onto the button, and the last two are handed
    // unchanged to OnDebugLeagueActionClicked. Here waits is true for End, Up and Down, and false
    // for the three zone buttons.
    struct Action {
        const char* name;
        const char* caption;
        const char* action;
        bool waits;
    };
    static constexpr Action kActions[] = {
        {"End", "END", "End", true},     {"Up", "UP", "Up", true},
        {"Down", "DOWN", "Down", true},  {"Promote", "PROMOTE", "Promote", false},
        {"Stay", "STAY", "Stay", false}, {"Demote", "DEMOTE", "Demote", false},
    };
    // Nine buttons share the list's width: their captions are smaller than a button's usual ones, so that
    // the longest ("NEW LEAGUE", "PROMOTE") fit theirs.
    TextStyle caption = text::Button();
    // Only this local copy of the style is changed, so the other buttons of the popup keep their
    // size.
    caption.size = 28;
    const auto button = [caption](const std::string& name, const char* text) {
        // Nine buttons of 172 with eight gaps of 16 take 1548 + 128 = 1676 of the list's 1700. A
        // tenth would need narrower buttons, and then the captions have to be measured again.
        return ButtonNode("ButtonDebug" + name, At(Anchor::Left, {}, {172, 64}), text, art::Plain(), caption);
    };
    // The order of adding is the order in the row: the new league first, then the six actions of
    // the table, then the two wins.
    std::vector<Node> buttons;
    buttons.push_back(
        button("NewLeague", "NEW LEAGUE").OnClick<PopupLeaderboard>([](PopupLeaderboard& popup) {
            popup.OnDebugNewLeagueClicked();
        }));
    // Each click keeps its own copy of the table entry, so it doesn't depend on the loop variable.
    // The texts in it are literals, which live as long as the program.
    for (const Action& each : kActions)
        buttons.push_back(
            button(each.name, each.caption).OnClick<PopupLeaderboard>([each](PopupLeaderboard& popup) {
                popup.OnDebugLeagueActionClicked(each.action, each.waits);
            }));
    // This button and the next call the same handler, and only the flag tells them apart: false
    // adds the win's points, true sets them.
    buttons.push_back(button("AddWin", "ADD WIN").OnClick<PopupLeaderboard>([](PopupLeaderboard& popup) {
        popup.OnDebugWinClicked(false);
    }));
    buttons.push_back(button("SetWin", "SET WIN").OnClick<PopupLeaderboard>([](PopupLeaderboard& popup) {
        popup.OnDebugWinClicked(true);
    }));
    // Starts hidden and stays so until panelDebug is switched on. It stands at 170 to 234 from the
    // bottom, above the own row's upper edge at 136, and so lies over the lowest part of the list
    // while it is shown.
    return Node("PanelDebug", At(Anchor::Bottom, {0, 170}, {kListWidth, 64}))
        .Inactive()
        .Row(16)
        .Bind(&PopupLeaderboard::panelDebug)
        .Children(std::move(buttons));
}

Node PrizesInfo() {
    // The shade fills the popup, with a panel of 1000 by 760 in its middle. Margins of 40 and 140
    // leave 920 by 480 for the prize rows, which stand in a plain column that doesn't scroll. The
    // close button calls the same handler as the popup's back button, so OnBackClicked isn't told
    // which of them was pressed.
    return Node("PanelPrizesInfo", Fill())
        .Inactive()
        .Picture(art::Backdrop(palette::kShade))
        .Bind(&PopupLeaderboard::panelPrizesInfo)
        .Child(Node("Panel", At(Anchor::Centre, {}, {1000, 760}))
                   .Picture(art::Panel())
                   .Children({
                       Label("LabelPrizesTitle", At(Anchor::Top, {0, -30}, {900, 90}), {}, text::Value(44))
                           .Bind(&PopupLeaderboard::labelPrizesTitle),
                       Node("Content", Fill({40, 140, 40, 140}))
                           .Column(8)
                           .Bind(&PopupLeaderboard::prizesContent),
                       ButtonNode("ButtonClose", At(Anchor::Bottom, {0, 30}, {300, 100}), "CLOSE",
                                  art::Plain(), text::Button())
                           .Button(&PopupLeaderboard::OnBackClicked),
                   }));
}

// Earlier standings over the board: their list with its own row under it, the wait and the panel of none.
Node LastWeek() {
    // The same anchoring as in Board, so that this list also grows downwards from its top edge.
    const Place content{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    // The inner panel is 1760 by 900, and side margins of 30 leave the rows their full 1700. From
    // the bottom up, the close button ends at 124, the own row takes 140 to 236 and the list
    // begins at 260. The title ends 110 below the top and the list starts at 130. The spinner and
    // the panel of no results have the list's margins, because ShowResults puts them in its place.
    return Node("PanelLastWeek", Fill())
        .Inactive()
        .Picture(art::Backdrop(palette::kShade))
        .Bind(&PopupLeaderboard::panelLastWeek)
        .Child(
            Node("Panel", At(Anchor::Centre, {}, {kListWidth + 60, 900}))
                .Picture(art::Panel(palette::kNight))
                .Children({
                    Label("LabelLastWeek", At(Anchor::Top, {0, -20}, {900, 90}), "LAST WEEK", text::Header()),
                    Node("ScrollView", Fill({30, 260, 30, 130}))
                        .ScrollView(false, true)
                        .Child(Node("Content", content)
                                   .Column(8)
                                   .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                                       // Needed here for the same reason as on the main list: the
                                       // number of rows differs from answer to answer.
                                       fitter.SetVerticalFit(
                                           engine::ContentSizeFitter::FitMode::PreferredSize);
                                   })
                                   .Bind(&PopupLeaderboard::lastWeekContent)),
                    Node("PanelOwnRow", At(Anchor::Bottom, {0, 140}, {kListWidth, kRowHeight}))
                        .Child(Node(PanelLeaderboardEntry::Layout()).Bind(&PopupLeaderboard::lastWeekOwnRow)),
                    Node("Spinner", Fill({30, 260, 30, 130}))
                        .Inactive()
                        .Bind(&PopupLeaderboard::lastWeekSpinner)
                        .Child(Caption("UPDATING", text::Header())),
                    Node("PanelNoResults", Fill({30, 260, 30, 130}))
                        .Inactive()
                        .Bind(&PopupLeaderboard::panelLastWeekNoResults)
                        .Child(Caption("NO RESULTS FROM LAST WEEK", text::Header())),
                    ButtonNode("ButtonClose", At(Anchor::Bottom, {0, 24}, {300, 100}), "CLOSE", art::Plain(),
                               text::Button())
                        .Button(&PopupLeaderboard::OnBackClicked),
                }));
}

// The end of a league cycle that stays or goes down: the league's name and medal, the final place, what it
// means and the arrow of a fall.
Node LeaguePromote() {
    // Both arrows stand on the same spot beside the medal and start hidden, so at most one may be
    // shown. The medal and its gold are only the starting picture: ShowLeagueResultsPanel replaces
    // it when the league has a picture of its own. The texts are empty until that method fills
    // them, just before it shows the panel.
    return Node("PanelLeaderboardLeaguePromote", Fill())
        .Inactive()
        .Picture(art::Backdrop(palette::kShade))
        .Bind(&PopupLeaderboard::panelLeaguePromote)
        .Child(Node("Panel", At(Anchor::Centre, {}, {1100, 820}))
                   .Picture(art::Panel(palette::kNight))
                   .Children({
                       Label("LabelHeader", At(Anchor::Top, {0, -30}, {1000, 90}), {}, text::Value(48))
                           .Bind(&PopupLeaderboard::labelLeaguePromoteHeader),
                       Node("ImageLeague", At(Anchor::Centre, {0, 120}, {260, 260}))
                           .Picture(art::Icon("Medal", {}, palette::kGold))
                           .Bind(&PopupLeaderboard::imageLeaguePromote),
                       Node("ImageUp", At(Anchor::Centre, {200, 120}, {90, 120}))
                           .Inactive()
                           .Picture(art::Icon("ArrowUp", {}, palette::kGreen))
                           .Bind(&PopupLeaderboard::imageLeaguePromoteUp),
                       Node("ImageDown", At(Anchor::Centre, {200, 120}, {90, 120}))
                           .Inactive()
                           .Picture(art::Icon("ArrowDown", {}, palette::kRed))
                           .Bind(&PopupLeaderboard::imageLeaguePromoteDown),
                       Label("LabelRank", At(Anchor::Centre, {0, -60}, {900, 80}), {}, text::Value(44))
                           .Bind(&PopupLeaderboard::labelLeaguePromoteRank),
                       Label("LabelText", At(Anchor::Centre, {0, -160}, {1000, 100}), {}, text::Value(38))
                           .Bind(&PopupLeaderboard::labelLeaguePromoteText),
                       ButtonNode("ButtonCollect", At(Anchor::Bottom, {0, 30}, {360, 110}), "COLLECT",
                                  art::Plain(), text::Button())
                           .Button(&PopupLeaderboard::OnRedeemLeagueResults),
                   }));
}

// A finished board's result: the board's name and picture (the country's under its mask), the final place
// or its medal, the score won counting up, and the prize with its collect button.
Node BoardResult() {
    // The medal and the rank label share one spot left of the centre, and ShowLeaderboardResults
    // empties the label when a medal is shown. The country mask is a child of the board's picture,
    // inset by 20 on each side, and is switched on for the country board only. The collect button
    // leads to OnCollectPrizeClicked, which hides this panel again.
    return Node("PanelLeaderboardResult", Fill())
        .Inactive()
        .Picture(art::Backdrop(palette::kShade))
        .Bind(&PopupLeaderboard::panelLeaderboardResult)
        .Child(Node("Panel", At(Anchor::Centre, {}, {1200, 880}))
                   .Picture(art::Panel(palette::kNight))
                   .Children({
                       Node("ImageBoard", At(Anchor::Top, {-380, -40}, {140, 140}))
                           .Picture(art::Icon("Leaderboard", {}, palette::kAccent))
                           .Bind(&PopupLeaderboard::imageResultBoard)
                           .Child(Node("ImageCountryMask", Fill({20, 20, 20, 20}))
                                      .Inactive()
                                      .Picture(art::Plain())
                                      .Bind(&PopupLeaderboard::imageResultCountryMask)),
                       Label("LabelBoard", At(Anchor::Top, {80, -60}, {760, 100}), {}, text::Value(48))
                           .Bind(&PopupLeaderboard::labelResultBoard),
                       Node("ImageMedal", At(Anchor::Centre, {-300, 40}, {160, 160}))
                           .Picture(art::Icon("Medal", {}, palette::kGold))
                           .BindSlot<PopupLeaderboard>([](PopupLeaderboard & popup) -> auto& {
                               // The image sits inside the resultMedals member, and C++ has no
                               // pointer to a member of a member, so a function picks the slot. It
                               // has to return a reference: a copy would be bound in its place and
                               // the popup's own slot would stay empty.
                               return popup.resultMedals.imageRank;
                           }),
                       Label("LabelRank", At(Anchor::Centre, {-300, 40}, {240, 120}), {}, text::Value(64))
                           .Bind(&PopupLeaderboard::labelResultRank),
                       CountingValue::Layout("LabelScore", At(Anchor::Centre, {200, 40}, {500, 120}),
                                             text::Value(64))
                           .Bind(&PopupLeaderboard::resultScore),
                       Node("ImagePrize", At(Anchor::Centre, {-120, -140}, {140, 140}))
                           .Picture(art::Icon("Currency", {}, palette::kGold))
                           .Bind(&PopupLeaderboard::imageResultPrize),
                       Label("LabelPrizeAmount", At(Anchor::Centre, {120, -120}, {340, 90}), {},
                             text::Value(52, Align::Left))
                           .Bind(&PopupLeaderboard::labelResultPrizeAmount),
                       Label("LabelPrizeCurrency", At(Anchor::Centre, {120, -190}, {340, 60}), {},
                             text::Value(32, Align::Left))
                           .Bind(&PopupLeaderboard::labelResultPrizeCurrency),
                       ButtonNode("ButtonCollect", At(Anchor::Bottom, {0, 30}, {360, 110}), "COLLECT",
                                  art::Plain(), text::Button())
                           .Button(&PopupLeaderboard::OnCollectPrizeClicked),
                       ResultProfile(),
                       // Last, so that the confetti flies over the rest.
                       Node("Confetti", Fill()).Bind(&PopupLeaderboard::resultConfettiParent),
                   }));
}

}  // namespace

const Node& PanelLeaderboardEntry::Layout() {
    // Built once and shared by the list rows and both own rows. Counted from the left, the rank
    // takes 24 to 114, the frame 140 to 216, the name 240 to 630, the league 680 to 980, the flag
    // 1010 to 1100, the badge 1116 to 1180 and the score 1300 to 1660. The name ends just inside
    // the left half of 640, and the league begins in the right one. The medal and the rank number
    // share the first spot.
    static const Node row =
        Node("PanelLeaderboardEntry", At(Anchor::Top, {}, {kListWidth, kRowHeight}))
            .With<PanelLeaderboardEntry>([](PanelLeaderboardEntry& entry) {
                // The three sets have the same order: a darker panel shade, a lighter one and a
                // strong colour. The promote and demote sets therefore have to keep the order of
                // this one, or a row would mix up its shades when it changes zone.
                entry.neutral = {palette::kPanel, palette::kPanelLight, palette::kInk};
                entry.promote = {{0.10f, 0.36f, 0.20f, 1}, {0.16f, 0.50f, 0.28f, 1}, palette::kGreen};
                entry.demote = {{0.40f, 0.12f, 0.12f, 1}, {0.56f, 0.18f, 0.16f, 1}, palette::kRed};
                // The same colour the frame is drawn with further down, so a row looks alike
                // before and after its frame is reset.
                entry.frameDefault = palette::kInkDim;
            })
            .Button()
            .OnClick<PanelLeaderboardEntry>([](PanelLeaderboardEntry& entry) { entry.OnClick(); })
            .Children({
                Node("ImagePanelLeft", At(Anchor::Left, {0, 0}, {640, kRowHeight}))
                    .Picture(RowHalf())
                    .Bind(&PanelLeaderboardEntry::imagePanelLeft),
                Node("ImagePanelRight", At(Anchor::Right, {0, 0}, {kListWidth - 640, kRowHeight}))
                    .Picture(RowHalf())
                    .Bind(&PanelLeaderboardEntry::imagePanelRight),
                Node("ImageRankBackground", At(Anchor::Left, {24, 0}, {90, 76}))
                    .Picture(art::Plain())
                    .Bind(&PanelLeaderboardEntry::imageRankBackground),
                Node("ImageRank", At(Anchor::Left, {24, 0}, {80, 80}))
                    .Picture(art::Icon("Medal", {}, palette::kGold))
                    .BindSlot<PanelLeaderboardEntry>(
                        [](PanelLeaderboardEntry & entry) -> auto& { return entry.medals.imageRank; }),
                Label("LabelRank", At(Anchor::Left, {24, 0}, {90, 76}), {}, text::Value(40))
                    .Bind(&PanelLeaderboardEntry::labelRank),
                // The picture in its frame; the rank badge stands beside the flag.
                Node("ImageFrame", At(Anchor::Left, {140, 0}, {76, 76}))
                    .Picture(art::Icon({}, {}, palette::kInkDim))
                    .Bind(&PanelLeaderboardEntry::imageFrame)
                    .Child(Node("ImageProfile", Fill({6, 6, 6, 6}))
                               .Picture(art::Plain())
                               .Bind(&PanelLeaderboardEntry::imageProfile)),
                RankBadge(At(Anchor::Left, {1116, 0}, {64, 64})).Bind(&PanelLeaderboardEntry::rankStatus),
                Label("LabelName", At(Anchor::Left, {240, 0}, {390, 76}), {}, text::Value(36, Align::Left))
                    .Bind(&PanelLeaderboardEntry::labelName),
                Label("LabelLeague", At(Anchor::Left, {680, 0}, {300, 76}), {}, text::Value(30))
                    .Bind(&PanelLeaderboardEntry::labelLeague),
                Node("ImageCountry", At(Anchor::Left, {1010, 0}, {90, 60}))
                    .Picture(art::Plain())
                    .Bind(&PanelLeaderboardEntry::imageCountry),
                Label("LabelScore", At(Anchor::Right, {-40, 0}, {360, 76}), {}, text::Value(38, Align::Right))
                    .Bind(&PanelLeaderboardEntry::labelScore),
            });
    return row;
}

Node LeaderboardDivider::Layout(const char* name, const char* caption, engine::Color colour) {
    // Returned by value and built anew on each call, unlike the row layouts, because the name, the
    // caption and the colour differ from one divider to the next. It is as wide as a row but only
    // 40 high.
    return Node(name, At(Anchor::Top, {}, {kListWidth, 40}))
        .Picture(art::Panel(colour))
        .Child(Caption(caption, text::Small()));
}

const Node& PanelLeaderboardResultPrize::Layout() {
    // One shared row of 900, narrow enough for the 920 inside the prizes overlay. On the right the
    // currency picture takes 570 to 640 and the amount 650 to 870. The medal and the range text
    // both start at 20 on the left, so they would overlap if both were filled.
    static const Node row =
        Node("PanelLeaderboardResultPrize", At(Anchor::Top, {}, {900, 90}))
            .Picture(art::Panel(palette::kPanelLight))
            .With<PanelLeaderboardResultPrize>()
            .Children({
                Node("ImageRank", At(Anchor::Left, {20, 0}, {70, 70}))
                    .Picture(art::Icon("Medal", {}, palette::kGold))
                    .BindSlot<PanelLeaderboardResultPrize>(
                        [](PanelLeaderboardResultPrize & prize) -> auto& { return prize.medals.imageRank; }),
                Label("LabelRange", At(Anchor::Left, {20, 0}, {300, 80}), {}, text::Value(38, Align::Left))
                    .Bind(&PanelLeaderboardResultPrize::labelRange),
                Node("ImageCurrency", At(Anchor::Right, {-260, 0}, {70, 70}))
                    .Picture(art::Icon("Currency", {}, palette::kGold))
                    .Bind(&PanelLeaderboardResultPrize::imageCurrency),
                Label("LabelAmount", At(Anchor::Right, {-30, 0}, {220, 80}), {},
                      text::Value(38, Align::Right))
                    .Bind(&PanelLeaderboardResultPrize::labelAmount),
            });
    return row;
}

const Node& PopupLeaderboard::Layout() {
    // A static's initialiser runs once, so the template is registered on the first call only and
    // before any popup is built from the layout below. The lambda returns a value merely because
    // the static needs one.
    static const bool confettiRegistered = [] {
        LayoutBuilder::RegisterTemplate(kResultConfetti, &ResultConfetti);
        return true;
    }();
    (void)confettiRegistered;
    // The order of the children is the order of drawing, so the overlays come after the board and
    // lie over it, and the board's result comes last of all. The last week button ends 120 below
    // the top, and the time until the reset starts at 130 beneath it. Moving an overlay before
    // Board would put it behind the rows.
    static const Node layout =
        FullScreenPopup<PopupLeaderboard>(
            "PopupLeaderboard", "LEADERBOARDS", &PopupLeaderboard::OnBackClicked,
            {TabRow(),
             Label("LabelEndsIn", At(Anchor::TopRight, {-40, -130}, {620, 90}), {},
                   text::Value(36, Align::Right))
                 .Bind(&PopupLeaderboard::labelEndsIn),
             ButtonNode("ButtonLastWeek", At(Anchor::TopRight, {-40, -40}, {300, 80}), "LAST WEEK",
                        art::Plain(), text::Button())
                 .Bind(&PopupLeaderboard::buttonLastWeek)
                 .Button(&PopupLeaderboard::OnLastWeekResultsClicked),
             Header(), Board(), OwnRow(), DebugPanel(), PrizesInfo(), LastWeek(),
             PanelLeaderboardLeagueInfo::Layout().Bind(&PopupLeaderboard::panelLeagueInfo), LeaguePromote(),
             BoardResult()})
            .Setup<PopupLeaderboard>([](PopupLeaderboard& popup) {
                // Looked up for each popup as it is set up. BurstResultConfetti checks the result,
                // so a template that isn't found costs the confetti and nothing else.
                popup.resultConfetti = engine::Templates::Find(kResultConfetti);
            });
    return layout;
}

}  // namespace courtrover
