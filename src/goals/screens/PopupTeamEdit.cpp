/*
 * Fills a popup with the player's own team, checks the two names while they are typed, and hands
 * the result to the Team object. Opening sets up the inputs, copies in the team's names, builds
 * the country rows and scrolls to the selected one, then sets the apply button. Typing runs
 * through a character filter and then the name check, which decides whether the button can be
 * pressed. Nothing is written to the team until apply, so leaving by back or a relogin drops the
 * edits. The rows live from one opening to the closing that destroys them.
 */
#include "goals/screens/PopupTeamEdit.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/TextUtil.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/CountryFlags.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "framework/StringHelper.h"
#include "goals/screens/MenuTeam.h"
#include "main_screens/NodeCountrySelect.h"
#include "match/Team.h"

namespace courtrover {

namespace {

// Typed emoji, combining marks and symbols are refused, and so is a character past the limit in UTF-16
// units (a character outside the basic plane takes two).
engine::InputField::Validator Filter(size_t limit) {
    // Returning 0 refuses the character. With a limit of 20 and 19 units typed, a one-unit
    // character makes 20 and passes, while a two-unit one makes 21 and is refused.
    return [limit](const std::string& text, int index, char32_t added) -> char32_t {
        const char32_t accepted = Helpers::StringHelper::OnValidateInput(text, index, added);
        if (accepted == 0) return 0;
        if (engine::Utf16Length(text) + engine::Utf16UnitCount(accepted) > limit) return 0;
        return accepted;
    };
}

// An unbound input reads as an empty name, which fails the length check, so apply stays blocked.
std::string TextOf(const engine::Ref<engine::InputField>& input) {
    return input ? input->GetText() : std::string();
}

}  // namespace

size_t PopupTeamEdit::Units(std::string_view text) {
    return engine::Utf16Length(text);
}

// Without the trim test, three spaces would pass as a short name. The count itself includes outer
// spaces, so "Aces " has 5 units and passes until apply trims it to 4.
bool PopupTeamEdit::IsName(std::string_view text, size_t least, size_t most) {
    if (engine::Trim(text).empty()) return false;
    const size_t units = Units(text);
    return units >= least && units <= most;
}

void PopupTeamEdit::OnMenuOpen() {
    Menu::OnMenuOpen();
    const std::shared_ptr<Team> team = MenuTeam::OwnTeam();
    // The short name uses its minimum as its limit too, because it must be exactly that long.
    const std::pair<engine::Ref<engine::InputField>*, size_t> inputs[] = {
        {&_inputTeamName, MAX_CHARS_TEAM_NAME}, {&_inputTeamNameShort, MIN_CHARS_TEAM_SHORT}};
    for (const auto& [input, limit] : inputs) {
        if (!*input) continue;
        (*input)->onValidateInput = Filter(limit);
        (*input)->SetCharacterLimit(static_cast<int>(limit));
        // A typed "<" is a letter of the name, never the start of a tag.
        if (engine::Text* text = (*input)->TextComponent()) text->SetRichText(false);
        (*input)->onValueChanged.UnsubscribeAll(this);
        (*input)->onValueChanged.Subscribe(this, [this](const std::string&) { OnTeamEditVerify(); });
    }
    // The names are set without notifying, so the check at the end of this method has to be called
    // by hand.
    if (_inputTeamName) _inputTeamName->SetTextWithoutNotify(team ? team->teamName : std::string());
    if (_inputTeamNameShort)
        _inputTeamNameShort->SetTextWithoutNotify(team ? team->teamNameShort : std::string());
    BuildCountries();
    ShowSelectedCountry();
    OnTeamEditVerify();
}

void PopupTeamEdit::OnMenuClosed() {
    Menu::OnMenuClosed();
    // Both callbacks were set on opening and are removed here, so a closed popup no longer reacts
    // to its inputs.
    for (auto* input : {&_inputTeamName, &_inputTeamNameShort})
        if (*input) {
            (*input)->onValidateInput = nullptr;
            (*input)->onValueChanged.UnsubscribeAll(this);
        }
    for (const auto& node : countryNodes)
        if (node) engine::Destroy(node->Owner());
    countryNodes.clear();
    _selectedCountryNode.Reset();
}

void PopupTeamEdit::OnReloginRequested() {
    Menu::OnReloginRequested();
    PopMenu();
}

void PopupTeamEdit::OnBackClicked() {
    GameEngineAudio::ClickIfAwake();
    PopMenu();
}

void PopupTeamEdit::OnApplyClicked() {
    GameEngineAudio::ClickIfAwake();
    // Setting the text raises no change event here, hence the explicit verify that follows; it
    // greys the button out if trimming made a name too short.
    for (auto* input : {&_inputTeamName, &_inputTeamNameShort})
        if (*input) (*input)->SetTextWithoutNotify(std::string(engine::Trim((*input)->GetText())));
    OnTeamEditVerify();
    ApplyTeamChanges();
}

void PopupTeamEdit::ApplyTeamChanges() {
    // A name that was long enough only with its spaces is too short now: nothing goes out.
    if (!CanConfirmTeamEditChanges()) return;
    const std::shared_ptr<Team> team = MenuTeam::OwnTeam();
    // The comparison uses the trimmed texts, so adding only outer spaces counts as no change.
    if (!team || !HasTeamConfigurationChanged()) {
        PopMenu();
        return;
    }
    ShowSpinner(GameEngineLocalization::Translate(kUpdatingText), -1);
    // With no row selected, the team's present country is sent back, so a change of name alone
    // leaves the country as it was.
    const std::string country =
        _selectedCountryNode ? _selectedCountryNode->IsoCode() : team->teamCountryCode;
    team->UpdateTeamConfiguration(TextOf(_inputTeamName), TextOf(_inputTeamNameShort), country,
                                  [self = engine::Ref<PopupTeamEdit>(this)] {
                                      // The answer can arrive after the popup is gone, so the
                                      // reference is tested before use.
                                      if (!self) return;
                                      self->HideSpinner();
                                      self->PopMenu();
                                  });
}

void PopupTeamEdit::OnTeamEditVerify() {
    if (_buttonApply) _buttonApply->SetInteractable(CanConfirmTeamEditChanges());
}

bool PopupTeamEdit::IsTeamNameValid() const {
    return IsName(TextOf(_inputTeamName), MIN_CHARS_TEAM_NAME, MAX_CHARS_TEAM_NAME);
}

bool PopupTeamEdit::IsTeamShortValid() const {
    // Least and most are both 3, so only exactly three units pass.
    return IsName(TextOf(_inputTeamNameShort), MIN_CHARS_TEAM_SHORT, MIN_CHARS_TEAM_SHORT);
}

bool PopupTeamEdit::CanConfirmTeamEditChanges() const {
    return IsTeamNameValid() && IsTeamShortValid();
}

bool PopupTeamEdit::HasTeamNameChanged() const {
    const std::shared_ptr<Team> team = MenuTeam::OwnTeam();
    return team && TextOf(_inputTeamName) != team->teamName;
}

bool PopupTeamEdit::HasTeamNameShortChanged() const {
    const std::shared_ptr<Team> team = MenuTeam::OwnTeam();
    return team && TextOf(_inputTeamNameShort) != team->teamNameShort;
}

bool PopupTeamEdit::HasTeamCountryChanged() const {
    const std::shared_ptr<Team> team = MenuTeam::OwnTeam();
    // No selected row means no change, as when the team's code is not in the country table.
    return team && _selectedCountryNode && _selectedCountryNode->IsoCode() != team->teamCountryCode;
}

bool PopupTeamEdit::HasTeamConfigurationChanged() const {
    return HasTeamNameChanged() || HasTeamNameShortChanged() || HasTeamCountryChanged();
}

void PopupTeamEdit::BuildCountries() {
    // Old rows go before the checks below, so an early return leaves an empty list and no
    // selection, never stale rows.
    for (const auto& node : countryNodes)
        if (node) engine::Destroy(node->Owner());
    countryNodes.clear();
    _selectedCountryNode.Reset();
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    const engine::Template* entry = engine::Templates::Find(kCountryNodeTemplate);
    engine::RectTransform* content = _scrollRectCountries ? _scrollRectCountries->Content() : nullptr;
    if (!profile || !profile->countryFlags || !entry || !content) return;
    const std::shared_ptr<Team> team = MenuTeam::OwnTeam();
    bool background = true;
    for (const CountryFlag& country : profile->countryFlags->countries) {
        engine::SceneObject& made = engine::Instantiate(*entry, content);
        auto* node = made.GetComponentInChildren<NodeCountrySelect>(true);
        if (!node) continue;
        node->SetCountryFlag(country);
        node->SetSelected(false);
        node->EnableBackground(background);
        // Flipped only once a row is really set up, so the stripes alternate without a break: on,
        // off, on.
        background = !background;
        countryNodes.emplace_back(node);
        // Preselects the team's country. Should two entries share the code, the later one ends up
        // selected.
        if (team && country.isoCode == team->teamCountryCode) SelectCountry(node);
        if (engine::Button* button = node->Button())
            button->onClick.Subscribe(this, [this, target = engine::Ref<NodeCountrySelect>(node)] {
                if (target) SelectCountry(target.Get());
            });
    }
}

void PopupTeamEdit::SelectCountry(NodeCountrySelect* node) {
    // The old row is switched off before the new one is switched on, so tapping the selected row
    // again leaves it highlighted. A null node just clears the selection. The apply button needs
    // no update, since it depends on the names alone.
    if (_selectedCountryNode) _selectedCountryNode->SetSelected(false);
    _selectedCountryNode = node;
    if (node) node->SetSelected(true);
}

void PopupTeamEdit::ShowSelectedCountry() {
    if (!_selectedCountryNode || !_scrollRectCountries || !_scrollRectCountries->Content()) return;
    engine::RectTransform& content = *_scrollRectCountries->Content();
    // The rows were only just created, so the layout is forced now; otherwise the position read
    // below would not yet be their place in the column.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    const engine::RectTransform* entry = _selectedCountryNode->Owner().GetRectTransform();
    const float y = entry->AnchoredPosition().y - entry->GetRect().height / 2;
    // Only the vertical position changes, and the sign test keeps the offset from being negative.
    content.SetAnchoredPosition({content.AnchoredPosition().x, y < 0 ? -y : y});
}

}  // namespace courtrover
