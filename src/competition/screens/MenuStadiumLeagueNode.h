#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "competition/screens/MenuStadium.h"
#include "engine/math/Color.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace courtrover {

class LeagueManager;

// Where the player stands in the group of the current league cycle.
struct StadiumLeagueStanding {
    // 1-based place among the group's entries.
    int32_t position = 0;
    int32_t entries = 0;
    // Percent of the group's entries moved down and up at the cycle's end.
    int32_t demote = 0;
    int32_t promote = 0;
    bool willDemote = false;
    bool willPromote = false;
    // The cycle is over and the next one is still on its way.
    bool expired = false;
};

// The league bar of a league arena, in units of its width: the player's marker and the three zones.
struct StadiumLeagueBar {
    float marker = 0;
    float demoteFrom = 0, demoteWidth = 0;
    float stayFrom = 0, stayWidth = 0;
    float promoteFrom = 0, promoteWidth = 0;
};

// The bar of a group drawn `width` wide. Small groups place the marker by the share of the group above the
// player (Q = 100 / N × P), groups of 100 or more by the place itself; the first place stands at the right.
StadiumLeagueBar LeagueBarOf(float width, const StadiumLeagueStanding& standing);

// The player's standing in the group the league manager holds, in the zones of the player's league; nothing
// while it holds no group with the player's own entry.
std::optional<StadiumLeagueStanding> LeagueStandingOf(const LeagueManager& leagues);

// A league or pinnacle arena of the carousel: besides the arena, the league the player plays in with the
// ones below and above, the player's place on the league bar and what the arena pays in the next league.
class PanelStadiumLeagueNode : public PanelStadiumNode {
public:
    engine::Ref<engine::SceneObject> panelLeague;
    engine::Ref<engine::Image> imageLeaguePrevious;
    engine::Ref<engine::Image> imageLeagueNext;
    engine::Ref<engine::RectTransform> rectSlider;
    engine::Ref<engine::RectTransform> marker;
    engine::Ref<engine::Text> labelPosition;
    // The player's picture above the marker, in the frame of his own profile pictures.
    engine::Ref<engine::Image> imageProfileFrame;
    engine::Ref<engine::Image> imagePlayerProfile;
    engine::Ref<engine::Image> imageProgress;
    engine::Ref<engine::RectTransform> areaDemote;
    engine::Ref<engine::RectTransform> areaStay;
    engine::Ref<engine::RectTransform> areaPromote;
    engine::Ref<engine::SceneObject> panelNextLeague;
    engine::Ref<engine::Image> imageNextStadium;
    engine::Ref<engine::Image> imageNextLeague;
    engine::Ref<engine::Text> labelNextLeague;
    engine::Ref<engine::Text> labelNextPrize;
    engine::Ref<engine::SceneObject> panelUpdating;
    engine::Color colorDemote{0.86f, 0.24f, 0.2f, 1};
    engine::Color colorPromote{0.34f, 0.84f, 0.15f, 1};
    engine::Color colorStay{0.97f, 0.78f, 0.16f, 1};
    // The next league's panel grows with the preview as the node nears the middle.
    float nextLeagueScale = 0.85f;
    // The league is being asked for.
    bool IsUpdating = false;
    // The screen whose choice is redrawn once the league is known.
    engine::Ref<MenuStadium> screen;

    void OnScrollPositionChanged(float normalized, float displacement) override;
    void Set(std::shared_ptr<StadiumDefinition> shown) override;
    bool IsReadyToPlay() const override;
    void UpdateLock() override;
    void DrawLeague();

private:
    void DrawLeagueImages(int32_t league, int32_t leagues);
    void DrawNextLeague(int32_t league, int32_t leagues);
    void DrawStanding();
    void DrawProfile();
};

}  // namespace courtrover
