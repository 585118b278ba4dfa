#include "goals/screens/PanelLeaderboardLeagueInfo.h"

#include <string>

#include "account/PlayerAccount.h"
#include "competition/LeagueManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "shop/screens/PanelPrize.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

constexpr float kWidth = 1400;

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

}  // namespace

void PanelLeagueInfoBonus::Set(const LeagueConfiguration& league) {
    if (panelHighlight) panelHighlight->SetActive(false);
    if (labelLeagueName)
        labelLeagueName->SetText(GameEngineLocalization::Translate("{0} LEAGUE", league.Name));
    if (labelLeagueDesc) labelLeagueDesc->SetText(league.TextBonus());
}

void PanelLeagueInfoNode::Set(const LeagueConfigurationPrize& prize) {
    if (imageHighlight) imageHighlight->SetActive(false);
    const bool single = prize.RankMin == prize.RankMax;
    medals.Show(single ? prize.RankMin : 0);
    if (labelLeagueRank)
        labelLeagueRank->SetText(single
                                     ? std::to_string(prize.RankMin)
                                     : std::to_string(prize.RankMin) + " - " + std::to_string(prize.RankMax));
    for (const auto* slot : {&priceLeft, &priceRight})
        if (*slot) (*slot)->Owner().SetActive(false);
    // The first content takes the right slot, a second the left.
    const auto& content = prize.CardPack.Content;
    if (!content.empty() && priceRight) LeaguePrizeSlot::Set(*priceRight, content[0]);
    if (content.size() > 1 && priceLeft) LeaguePrizeSlot::Set(*priceLeft, content[1]);
}

void PanelLeaderboardLeagueInfo::Refresh() {
    headers.clear();
    nodes.clear();
    if (!prizesContent) return;
    while (prizesContent->ChildCount() > 0)
        engine::DestroyImmediate(prizesContent->GetChild(0)->Owner());
    if (labelRules)
        labelRules->SetText(
            GameEngineLocalization::Translate("RANKING IS BASED ON TOTAL WINNINGS IN {0} DAYS (LEAGUE CYCLE)",
                                              LeagueManager::Instance()->GetLeagueCycleInDays()));
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const int32_t own = account ? account->userProfile.league() : 0;
    const LeagueManager* standings = LeagueManager::InstanceIfAwake();
    const LeaderboardEntry* self = standings && standings->league && standings->league->leagueEntrySelf
                                       ? &*standings->league->leagueEntrySelf
                                       : nullptr;
    const std::vector<LeagueConfiguration> leagues = LeagueManager::Instance()->GetLeagueConfigurations();
    for (size_t i = 0; i < leagues.size(); ++i) {
        const bool isOwn = static_cast<int32_t>(i) == own;
        auto* header =
            LayoutBuilder::Build(BonusLayout(), prizesContent.Get()).GetComponent<PanelLeagueInfoBonus>();
        header->Set(leagues[i]);
        if (header->panelHighlight) header->panelHighlight->SetActive(isOwn);
        headers.emplace_back(header);
        const auto& prizes = leagues[i].Prizes;
        for (auto prize = prizes.rbegin(); prize != prizes.rend(); ++prize) {
            auto* node = LayoutBuilder::Build(InfoNodeLayout(), prizesContent.Get())
                             .GetComponent<PanelLeagueInfoNode>();
            node->Set(*prize);
            const bool holds =
                isOwn && self && self->Position >= prize->RankMin && self->Position <= prize->RankMax;
            if (node->imageHighlight) node->imageHighlight->SetActive(holds);
            nodes.emplace_back(node);
        }
    }
}

Node PanelLeaderboardLeagueInfo::Layout() {
    const Place content{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    return Node("PanelLeagueInfo", Fill())
        .Inactive()
        .Picture(art::Backdrop(palette::kShade))
        .With<PanelLeaderboardLeagueInfo>()
        .Child(Node("Panel", At(Anchor::Centre, {}, {kWidth + 80, 940}))
                   .Picture(art::Panel(palette::kNight))
                   .Children({
                       Label("LabelTitle", At(Anchor::Top, {0, -20}, {900, 80}), "LEAGUE PRIZES",
                             text::Header()),
                       Label("LabelRules", At(Anchor::Top, {0, -100}, {kWidth, 60}), {}, text::Value(30))
                           .Bind(&PanelLeaderboardLeagueInfo::labelRules),
                       Node("ScrollView", Fill({40, 140, 40, 170}))
                           .ScrollView(false, true)
                           .Child(Node("Content", content)
                                      .Column(8)
                                      .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                                          fitter.SetVerticalFit(
                                              engine::ContentSizeFitter::FitMode::PreferredSize);
                                      })
                                      .Bind(&PanelLeaderboardLeagueInfo::prizesContent)),
                   }));
}

}  // namespace courtrover
