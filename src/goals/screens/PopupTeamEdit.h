#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
class InputField;
class ScrollRect;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

class NodeCountrySelect;

// The team's edit: its name, its three-letter short name and its country from the game's country table.
// The names are checked as they are typed; applying sends a change with "UpdateTeamConfiguration" and
// closes once it is answered; nothing changed closes at once.
class PopupTeamEdit : public Menu {
public:
    static const layout::Node& Layout();
    static void RegisterTemplates();
    static constexpr const char* kCountryNodeTemplate = "TeamEditCountryNode";
    static constexpr const char* kUpdatingText = "UPDATING";

    // Counted in UTF-16 units, as the name inputs count them.
    static constexpr size_t MIN_CHARS_TEAM_NAME = 5;
    static constexpr size_t MAX_CHARS_TEAM_NAME = 20;
    static constexpr size_t MIN_CHARS_TEAM_SHORT = 3;

    engine::Ref<engine::InputField> _inputTeamName;
    engine::Ref<engine::InputField> _inputTeamNameShort;
    engine::Ref<engine::ScrollRect> _scrollRectCountries;
    engine::Ref<engine::Button> _buttonApply;
    engine::Ref<NodeCountrySelect> _selectedCountryNode;
    std::vector<engine::Ref<NodeCountrySelect>> countryNodes;

    void OnMenuOpen() override;
    void OnMenuClosed() override;
    void OnReloginRequested() override;
    void OnBackClicked();
    // Trims both names first; names too short once trimmed send nothing and keep the popup open.
    void OnApplyClicked();
    void OnTeamEditVerify();

    bool IsTeamNameValid() const;
    bool IsTeamShortValid() const;
    bool CanConfirmTeamEditChanges() const;
    bool HasTeamNameChanged() const;
    bool HasTeamNameShortChanged() const;
    bool HasTeamCountryChanged() const;
    bool HasTeamConfigurationChanged() const;

    // A name's length as the inputs count it; white space alone is no name.
    static size_t Units(std::string_view text);
    static bool IsName(std::string_view text, size_t least, size_t most);

private:
    void ApplyTeamChanges();
    void BuildCountries();
    void SelectCountry(NodeCountrySelect* node);
    void ShowSelectedCountry();
};

}  // namespace courtrover
