/*
 * Builds the league information popup and fills it from the league configurations. Layout makes a
 * hidden window with three pages and a tab for each, and ShowPage switches between them. Refresh
 * throws away the generated rows and builds them again: an overview card per league, and on the
 * prizes page a league header followed by that league's prizes. Each row type has a Set that
 * writes its data with the highlight off, after which Refresh lights the player's own league and
 * prize. The small layout functions describe the rows and bind their parts to the fields that Set
 * and Refresh use.
 */
#include "goals/screens/PanelLeaderboardLeagueInfo.h"

#include <string>

#include "account/PlayerAccount.h"
#include "competition/LeagueManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "shop/screens/PanelPrize.h"
#include "shop/screens/ProgressiveRewardsNodes.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/PlaceholderArt.h"

namespace courtrover {

namespace {

using namespace layout;

// Width of the page contents. The window is 80 wider, 1480, and the pages are inset by 40 on both
// sides, which leaves exactly 1400; change these together.
constexpr float kWidth = 1400;

// Header above a league's prizes. The highlight is the first child, behind the labels, and starts
// inactive because only the player's own league lights it.
Node BonusLayout() {
    return Node("PanelLeagueInfoBonus", At(Anchor::Top, {}, {kWidth, 100}))
        .Picture(art::Panel(palette::kPanelLight))
        .With<PanelLeagueInfoBonus>()
        .Children({
            Node("PanelHighlight", Fill())
                .Inactive()
                .Picture(art::Accent())
                .Bind(&PanelLeagueInfoBonus::panelHighlight),
            Label("LabelLeagueName", At(Anchor::Left, {30, 0}, {500, 80}), {}, text::Value(40, Align::Left))
                .Bind(&PanelLeagueInfoBonus::labelLeagueName),
            Label("LabelLeagueDesc", At(Anchor::Right, {-30, 0}, {800, 80}), {},
                  text::Value(32, Align::Right))
                .Bind(&PanelLeagueInfoBonus::labelLeagueDesc),
        });
}

// One prize line. The left prize slot's offset of 180 is the right slot's margin of 30 and width
// of 120 plus a gap of 30, so resizing one slot means moving the other.
Node InfoNodeLayout() {
    return Node("PanelLeagueInfoNode", At(Anchor::Top, {}, {kWidth, 130}))
        .Picture(art::Panel())
        .With<PanelLeagueInfoNode>()
        .Children({
            Node("ImageHighlight", Fill())
                .Inactive()
                .Picture(art::Panel(palette::kGreen))
                .Bind(&PanelLeagueInfoNode::imageHighlight),
            Node("ImageLeagueRank", At(Anchor::Left, {30, 0}, {80, 80}))
                .Picture(art::Icon("Medal", {}, palette::kGold))
                .BindSlot<PanelLeagueInfoNode>(
                    [](PanelLeagueInfoNode & node) -> auto& { return node.medals.imageRank; }),
            Label("LabelLeagueRank", At(Anchor::Left, {130, 0}, {300, 80}), {}, text::Value(40, Align::Left))
                .Bind(&PanelLeagueInfoNode::labelLeagueRank),
            PanelPrize::Layout("PriceLeft", At(Anchor::Right, {-180, 0}, {120, 120}))
                .Bind(&PanelLeagueInfoNode::priceLeft),
            PanelPrize::Layout("PriceRight", At(Anchor::Right, {-30, 0}, {120, 120}))
                .Bind(&PanelLeagueInfoNode::priceRight),
        });
}

// One league's card on the overview page. Cards are 300 wide and the row leaves 24 between them,
// so four take 4 * 300 + 3 * 24 = 1272 of the 1400 available.
Node OverviewNodeLayout() {
    return Node("PanelLeagueOverViewNode", At(Anchor::Left, {}, {300, 420}))
        .Picture(art::Panel())
        .With<PanelLeagueOverViewNode>()
        .Children({
            Node("ImageHightlight", Fill())
                .Inactive()
                .Picture(art::Accent())
                .Bind(&PanelLeagueOverViewNode::imageHightlight),
            Node("ImageLeague", At(Anchor::Top, {0, -30}, {200, 200}))
                .Picture(art::Icon("Medal", {}, palette::kGold))
                .Bind(&PanelLeagueOverViewNode::imageLeague),
            Label("LabelLeagueName", At(Anchor::Centre, {0, -50}, {280, 70}), {}, text::Value(34))
                .Bind(&PanelLeagueOverViewNode::labelLeagueName),
            Node("TimeSpot", At(Anchor::Bottom, {0, 30}, {70, 70}))
                .Picture(art::Icon({}, "", palette::kGreen))
                .With<ProgressiveRewardsTimeSpot>()
                .Bind(&PanelLeagueOverViewNode::timeSpot)
                .Child(Node("ImageClosed", Fill())
                           .Picture(art::Icon({}, "LOCK", palette::kPanelLight))
                           .Bind(&ProgressiveRewardsTimeSpot::imageClosed)),
        });
}

// Takes the first child until none is left. This relies on immediate destruction: if the child
// stayed attached until later, the count would not fall and the loop would not end.
void DestroyChildren(engine::Transform& parent) {
    while (parent.ChildCount() > 0)
        engine::DestroyImmediate(parent.GetChild(0)->Owner());
}

}  // namespace

// If no picture is found for the league, the template's medal icon stays. The highlight is always
// switched off here, so a caller that wants it lit must do so after Set.
void PanelLeagueOverViewNode::Set(const LeagueConfiguration& league) {
    if (imageLeague)
        if (auto sprite = PlaceholderArt::Picture("League/" + league.Image)) imageLeague->SetSprite(sprite);
    if (labelLeagueName) labelLeagueName->SetText(league.Name);
    if (imageHightlight) imageHightlight->SetActive(false);
}

// The league's name is put into a translated pattern, so a league named GOLD reads "GOLD LEAGUE"
// where the text is untranslated. As with the overview card, the highlight is lit after Set.
void PanelLeagueInfoBonus::Set(const LeagueConfiguration& league) {
    if (panelHighlight) panelHighlight->SetActive(false);
    if (labelLeagueName)
        labelLeagueName->SetText(GameEngineLocalization::Translate("{0} LEAGUE", league.Name));
    if (labelLeagueDesc) labelLeagueDesc->SetText(league.TextBonus());
}

// A prize covers the places from RankMin to RankMax. Where both are 1 the line reads "1" and asks
// for the medal of place 1; for 4 to 10 it reads "4 - 10" and passes 0, as a range has no single
// place to give a medal for.
void PanelLeagueInfoNode::Set(const LeagueConfigurationPrize& prize) {
    if (imageHighlight) imageHighlight->SetActive(false);
    const bool single = prize.RankMin == prize.RankMax;
    medals.Show(single ? prize.RankMin : 0);
    if (labelLeagueRank)
        labelLeagueRank->SetText(single
                                     ? std::to_string(prize.RankMin)
                                     : std::to_string(prize.RankMin) + " - " + std::to_string(prize.RankMax));
    // Both slots are hidden before they are filled, so a prize with one content or none does not
    // show the template's empty slot.
    for (const auto* slot : {&priceLeft, &priceRight})
        if (*slot) (*slot)->Owner().SetActive(false);
    // The first content takes the right slot, a second the left.
    const auto& content = prize.CardPack.Content;
    // Contents after the second are not shown, as the line has two slots.
    if (!content.empty() && priceRight) LeaguePrizeSlot::Set(*priceRight, content[0]);
    if (content.size() > 1 && priceLeft) LeaguePrizeSlot::Set(*priceLeft, content[1]);
}

// The number of days comes from the league manager, so the sentence follows the configured cycle;
// a cycle of 7 reads "IN 7 DAYS".
void PanelLeaderboardLeagueInfo::SetRules() {
    if (labelRules)
        labelRules->SetText(
            GameEngineLocalization::Translate("RANKING IS BASED ON TOTAL WINNINGS IN {0} DAYS (LEAGUE CYCLE)",
                                              LeagueManager::Instance()->GetLeagueCycleInDays()));
}

// The page's enum value is the index into both pages and tabs, so the enum's order and the two
// arrays must agree. Every page is visited, which hides the previous one and takes the accent from
// its tab.
void PanelLeaderboardLeagueInfo::ShowPage(Page page) {
    for (size_t i = 0; i < pages.size(); ++i) {
        const bool shown = i == static_cast<size_t>(page);
        if (pages[i]) pages[i]->SetActive(shown);
        if (tabs[i]) tabs[i]->SetColor(shown ? palette::kAccent : palette::kPanelLight);
    }
}

// Hides the pages but leaves the tabs' colours; ShowPage sets both again.
void PanelLeaderboardLeagueInfo::HidePages() {
    for (const auto& page : pages)
        if (page) page->SetActive(false);
}

// Asks for the page's own switch. The CLOSE button switches off the whole panel and not the page,
// so this alone does not tell whether the panel is open.
bool PanelLeaderboardLeagueInfo::IsShown(Page page) const {
    const auto& shown = pages[static_cast<size_t>(page)];
    return shown && shown->ActiveSelf();
}

// Rebuilds everything from the current configurations and standings, so it can be called again
// after either changes. It needs both content columns and builds nothing if one is missing.
void PanelLeaderboardLeagueInfo::Refresh() {
    // The lists refer to rows that are about to be destroyed, so they are emptied first.
    headers.clear();
    nodes.clear();
    overviewNodes.clear();
    if (!prizesContent || !leaguesContent) return;
    DestroyChildren(*prizesContent);
    DestroyChildren(*leaguesContent);
    SetRules();
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // Without an account the league index is 0, so the first league is marked as the player's own.
    const int32_t own = account ? account->userProfile.league() : 0;
    const LeagueManager* standings = LeagueManager::InstanceIfAwake();
    // Points into the manager's standings without copying. It is null when there are no standings
    // or the player is not in them, and it is used only within this call.
    const LeaderboardEntry* self = standings && standings->league && standings->league->leagueEntrySelf
                                       ? &*standings->league->leagueEntrySelf
                                       : nullptr;
    const std::vector<LeagueConfiguration> leagues = LeagueManager::Instance()->GetLeagueConfigurations();
    for (size_t i = 0; i < leagues.size(); ++i) {
        // The position in the configuration list is taken as the league's number, so the list's
        // order must match the numbers kept in the account.
        const bool isOwn = static_cast<int32_t>(i) == own;
        auto* overview = LayoutBuilder::Build(OverviewNodeLayout(), leaguesContent.Get())
                             .GetComponent<PanelLeagueOverViewNode>();
        overview->Set(leagues[i]);
        // Follows Set, which has just switched the highlight off.
        if (overview->imageHightlight) overview->imageHightlight->SetActive(isOwn);
        if (overview->timeSpot) overview->timeSpot->SetOpen(static_cast<int32_t>(i) > own);
        overviewNodes.emplace_back(overview);
        auto* header =
            LayoutBuilder::Build(BonusLayout(), prizesContent.Get()).GetComponent<PanelLeagueInfoBonus>();
        // Header and prizes go into the same column, so the order of building is the order on
        // screen: each league's header, then its lines.
        header->Set(leagues[i]);
        if (header->panelHighlight) header->panelHighlight->SetActive(isOwn);
        headers.emplace_back(header);
        const auto& prizes = leagues[i].Prizes;
        // Goes through the prizes from last to first, so the configuration's last prize stands
        // directly under the header.
        for (auto prize = prizes.rbegin(); prize != prizes.rend(); ++prize) {
            auto* node = LayoutBuilder::Build(InfoNodeLayout(), prizesContent.Get())
                             .GetComponent<PanelLeagueInfoNode>();
            node->Set(*prize);
            // Both ends of the range count: place 4 or 10 lights the line for 4 to 10, place 11
            // does not. The same place in another league lights nothing.
            const bool holds =
                isOwn && self && self->Position >= prize->RankMin && self->Position <= prize->RankMax;
            if (node->imageHighlight) node->imageHighlight->SetActive(holds);
            nodes.emplace_back(node);
        }
    }
}

namespace {

// Makes the tab that shows the given page. The node's name includes the caption, so "RULES" gives
// "ButtonPageRULES", and changing a caption renames its node.
Node PageTab(PanelLeaderboardLeagueInfo::Page page, const char* caption) {
    const auto index = static_cast<size_t>(page);
    // Page and index are captured by value because the functions run after this call has returned.
    // The slot is an array element, which a member pointer cannot name, hence the function that
    // returns it.
    return ButtonNode(std::string("ButtonPage") + caption, At(Anchor::Left, {}, {300, 80}), caption,
                      art::Plain(), text::Button())
        .BindSlot<PanelLeaderboardLeagueInfo>([index](PanelLeaderboardLeagueInfo & info) -> auto& {
            return info.tabs[index];
        })
        .OnClick<PanelLeaderboardLeagueInfo>([page](PanelLeaderboardLeagueInfo& info) {
            GameEngineAudio::ClickIfAwake();
            info.ShowPage(page);
        });
}

// Common frame of the three pages. They start inactive, so none shows until ShowPage picks one.
Node PageNode(PanelLeaderboardLeagueInfo::Page page, const char* name) {
    const auto index = static_cast<size_t>(page);
    return Node(name, Fill({40, 240, 40, 150}))
        .Inactive()
        .BindSlot<PanelLeaderboardLeagueInfo>([index](PanelLeaderboardLeagueInfo & info) -> auto& {
            return info.pages[index];
        });
}

// Holds just the empty row; Refresh fills it with a card per league.
Node Overview() {
    return PageNode(PanelLeaderboardLeagueInfo::Page::Overview, "PageOverview")
        .Child(Node("Leagues", At(Anchor::Centre, {}, {kWidth, 420}))
                   .Row(24)
                   .Bind(&PanelLeaderboardLeagueInfo::leaguesContent));
}

// The first line is empty here and gets its text from SetRules, as it contains the cycle's length.
// The others are fixed captions and need no field.
Node Rules() {
    return PageNode(PanelLeaderboardLeagueInfo::Page::Rules, "PageRules")
        .Column(24)
        .Children({
            Label("LabelRules", At(Anchor::Top, {}, {kWidth, 80}), {}, text::Value(36))
                .Bind(&PanelLeaderboardLeagueInfo::labelRules),
            Label("LabelWins", At(Anchor::Top, {}, {kWidth, 80}), "EVERY WIN EARNS LEADER POINTS",
                  text::Value(36)),
            Label("LabelZones", At(Anchor::Top, {}, {kWidth, 120}),
                  "THE BEST OF EACH GROUP GO UP A LEAGUE, THE LAST ONES GO DOWN", text::Value(36)),
            Label("LabelPrizes", At(Anchor::Top, {}, {kWidth, 80}),
                  "EVERY PLACE IN THE PRIZES EARNS ITS LEAGUE'S REWARD", text::Value(36)),
        });
}

Node Prizes() {
    // Pinned to the top edge by its pivot, so added lines extend the list downwards and the first
    // header stays at the top.
    const Place content{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    return PageNode(PanelLeaderboardLeagueInfo::Page::Prizes, "PagePrizes")
        .Child(Node("ScrollView", Fill())
                   .ScrollView(false, true)
                   .Child(Node("Content", content)
                              .Column(8)
                              .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                                  // Makes the column as tall as its headers and prize lines, whose
                                  // number depends on the configurations; scrolling needs that
                                  // height.
                                  fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                              })
                              .Bind(&PanelLeaderboardLeagueInfo::prizesContent)));
}

}  // namespace

// Returns a new tree on each call. The root starts inactive and its rows are missing, so whoever
// opens it must activate it, call Refresh and pick a page.
Node PanelLeaderboardLeagueInfo::Layout() {
    return Node("PanelLeagueInfo", Fill())
        .Inactive()
        .Picture(art::Backdrop(palette::kShade))
        .With<PanelLeaderboardLeagueInfo>()
        .Child(Node("Panel", At(Anchor::Centre, {}, {kWidth + 80, 940}))
                   .Picture(art::Panel(palette::kNight))
                   .Children({
                       Label("LabelTitle", At(Anchor::Top, {0, -20}, {900, 80}), "LEAGUES", text::Header()),
                       Node("PanelTabs", At(Anchor::Top, {0, -120}, {948, 80}))
                           .Row(24)
                           .Children({PageTab(Page::Overview, "OVERVIEW"), PageTab(Page::Rules, "RULES"),
                                      PageTab(Page::Prizes, "PRIZES")}),
                       Overview(),
                       Rules(),
                       Prizes(),
                       ButtonNode("ButtonClose", At(Anchor::Bottom, {0, 30}, {300, 100}), "CLOSE",
                                  art::Plain(), text::Button())
                           .OnClick<PanelLeaderboardLeagueInfo>([](PanelLeaderboardLeagueInfo& info) {
                               GameEngineAudio::ClickIfAwake();
                               // Only hides the panel: its rows and chosen page remain until
                               // Refresh or ShowPage changes them.
                               info.Owner().SetActive(false);
                           }),
                   }));
}

}  // namespace courtrover
