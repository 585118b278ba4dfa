#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Place;
}  // namespace layout

// The season pass's perks as rows of text, one row per perk; rows beyond the perks stay hidden.
class PanelPerks : public engine::Component {
public:
    // A column of that many rows.
    static layout::Node Layout(std::string name, const layout::Place& place, int rows);

    // One text row per perk, in order.
    std::vector<engine::Ref<engine::Text>> content;

    // Lists the perks of the season pass of the joined season.
    void Set();
    // Hides every row, then shows row i with description i for every description that has a row.
    void Set(const std::vector<std::string>& descriptions);
    bool HasPerks() const;
};

}  // namespace courtrover
