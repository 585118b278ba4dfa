#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "goals/screens/LeaderboardPrizeRows.h"
#include "ui/Layout.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

class PanelPrize;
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

// The leagues' prizes, every league in order with its prizes from the last places to the first.
class PanelLeaderboardLeagueInfo : public engine::Component {
public:
    static layout::Node Layout();

    engine::Ref<engine::Transform> prizesContent;
    engine::Ref<engine::Text> labelRules;
    std::vector<engine::Ref<PanelLeagueInfoBonus>> headers;
    std::vector<engine::Ref<PanelLeagueInfoNode>> nodes;

    void Refresh();
};

}  // namespace courtrover
