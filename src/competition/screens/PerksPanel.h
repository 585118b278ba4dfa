#pragma once

#include <string>
#include <vector>

#include "competition/SeasonsConfiguration.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Transform;
struct Template;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Place;
}  // namespace layout

// One line of the perks panel.
class PerkDescription : public engine::Component {
public:
    static constexpr const char* kTemplateName = "PerkDescription";
    // A line of text, the template the panel makes its lines of.
    static const layout::Node& Layout();
    static void RegisterTemplate();

    engine::Ref<engine::Text> textField;

    void SetContent(const std::string& content);
};

// The perks the joined season's pass gives, one line each, listed afresh whenever the panel shows: the pass
// may have changed (a season joined, its content refreshed) while it was hidden.
class PerksPanel : public engine::Component {
public:
    // A column of lines made of the PerkDescription template.
    static layout::Node Layout(std::string name, const layout::Place& place);

    // The template of a line, with a PerkDescription at its root, and the parent the lines go under.
    const engine::Template* perkDescriptionTemplate = nullptr;
    engine::Ref<engine::Transform> perkContainer;
    // The lines made; the panel owns them.
    std::vector<engine::Ref<PerkDescription>> perkDescriptionList;

    // The description of the perk's key; empty for no perk or a key no perk answers to.
    static std::string GetPerkDescriptionText(const SeasonPerk* perk);

    void OnEnable() override;
    // The joined season's perks, or the upcoming season's while the joined one is no longer offered.
    void BuildPerks();
    void RemovePerks();
};

}  // namespace courtrover
