#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace courtrover {

namespace layout {
class Node;
struct Place;
}  // namespace layout

struct PlayerAccountPlayerStats;
class TrophyNode;

// A cell of the profile's trophy strip holding one trophy node.
class TrophyNodeListFrame : public engine::Component {
public:
    engine::Ref<TrophyNode> trophyNode;
};

// The trophy strip of the profile shown: the pictures, rarity cards and names of that player's trophies,
// without counts or new marks. Trophies this game does not know or does not offer are left out; a player
// without trophy records has no strip.
class PanelTrophyEntries : public engine::Component {
public:
    // The cell a fifth of a cabinet node, the node shrunk to fit it.
    static constexpr float kFrameScale = 0.2f;

    engine::Ref<engine::Transform> scrollContent;

    static layout::Node Layout(std::string name, const layout::Place& place);
    static const layout::Node& FrameLayout();

    void Fill(const PlayerAccountPlayerStats& playerStats);
    void Clear();
};

}  // namespace courtrover
