#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class RectTransform;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Place;
}  // namespace layout

class CountingValue;
class FormationNodeField;
class GameEngineAddressableImage;
class PanelStars;
class Team;

// One side of a line-up: the five starters as small cards in their formation, grouped under a parent per
// court role, with the team's name, logo and country, and its strength and stars.
class LineUpConfiguration : public engine::Component {
public:
    engine::Ref<FormationNodeField> formation;
    // The neutral parent of the formation's nodes and the parents by role.
    engine::Ref<engine::RectTransform> rectTransformPlayers;
    engine::Ref<engine::RectTransform> rectTransformPlayersPost;
    engine::Ref<engine::RectTransform> rectTransformPlayersWing;
    engine::Ref<engine::RectTransform> rectTransformPlayersGuard;
    // The starters' names on their card slots, in slot order.
    std::vector<engine::Ref<engine::Text>> labelPlayerNames;
    engine::Ref<engine::Text> labelTeamName;
    engine::Ref<engine::Text> labelCountry;
    engine::Ref<GameEngineAddressableImage> imageLogo;
    engine::Ref<engine::Image> imageCountry;
    engine::Ref<PanelStars> panelStars;
    engine::Ref<CountingValue> countingValueTeamStrength;

    // The layout of a side (LineUpConfigurationLayout.cpp): its formation of five card slots, its labels,
    // logo, country, stars and strength, named and placed as the screen that shows it wants.
    static layout::Node Layout(std::string name, const layout::Place& place);

    // The opponent's cards show neither stamina nor progress; the user's show the stamina his players start
    // with.
    void SetTeam(const Team& team, bool isOpponent);

private:
    void SetCard(const Team& team, int32_t slot, engine::RectTransform& node, bool isOpponent);
    engine::RectTransform* ParentOfRole(const Team& team, int32_t slot) const;
    void SetCountry(const Team& team);
};

}  // namespace courtrover
