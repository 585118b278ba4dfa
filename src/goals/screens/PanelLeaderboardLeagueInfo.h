#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "goals/screens/LeaderboardPrizeRows.h"
#include "ui/Layout.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

class PanelPrize;
class ProgressiveRewardsTimeSpot;
struct LeagueConfiguration;
struct LeagueConfigurationPrize;

// A league's header in the prizes page: its name, its card bonus, the mark of the player's league.
class PanelLeagueInfoBonus : public engine::Component {
public:
    engine::Ref<engine::Text> labelLeagueName;
    engine::Ref<engine::Text> labelLeagueDesc;
    engine::Ref<engine::SceneObject> panelHighlight;

    void Set(const LeagueConfiguration& league);
};

// One prize of a league: its places (a medal for a single one of the first three) and up to two prizes; the
// highlight marks the range the player's place lies in.
class PanelLeagueInfoNode : public engine::Component {
public:
    engine::Ref<engine::Text> labelLeagueRank;
    RankMedals medals;
    engine::Ref<PanelPrize> priceLeft;
    engine::Ref<PanelPrize> priceRight;
    engine::Ref<engine::SceneObject> imageHighlight;

    void Set(const LeagueConfigurationPrize& prize);
};

// One league in the overview: its picture and name, the mark of the player's league, and a marker that is
// closed on the leagues up to his and open on those above.
class PanelLeagueOverViewNode : public engine::Component {
public:
    engine::Ref<engine::Image> imageLeague;
    engine::Ref<engine::Text> labelLeagueName;
    engine::Ref<engine::SceneObject> imageHightlight;
    engine::Ref<ProgressiveRewardsTimeSpot> timeSpot;

    void Set(const LeagueConfiguration& league);
};

// What the leagues are, in three pages: the overview of every league with the player's marked, the rules of
// a cycle, and every league in order with its prizes from the last places to the first.
class PanelLeaderboardLeagueInfo : public engine::Component {
public:
    enum class Page { Overview = 0, Rules = 1, Prizes = 2 };
    static layout::Node Layout();

    // By page; a page's tab takes the accent while it is shown.
    std::array<engine::Ref<engine::SceneObject>, 3> pages;
    std::array<engine::Ref<engine::Image>, 3> tabs;
    engine::Ref<engine::Transform> leaguesContent;
    engine::Ref<engine::Transform> prizesContent;
    engine::Ref<engine::Text> labelRules;
    std::vector<engine::Ref<PanelLeagueOverViewNode>> overviewNodes;
    std::vector<engine::Ref<PanelLeagueInfoBonus>> headers;
    std::vector<engine::Ref<PanelLeagueInfoNode>> nodes;

    void Refresh();
    // Only that page shown, its tab selected.
    void ShowPage(Page page);
    void HidePages();
    bool IsShown(Page page) const;
    // The rules' cycle length, as the title data says.
    void SetRules();
};

}  // namespace courtrover
