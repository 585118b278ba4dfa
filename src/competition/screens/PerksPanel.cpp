/*
 * Lists a season's perks as lines of text under a container. Enabling the panel destroys the lines
 * of the last showing and builds new ones from the season data, keeping them in
 * perkDescriptionList for the next removal. BuildPerks only appends, so RemovePerks has to run
 * before it.
 */
#include "competition/screens/PerksPanel.h"

#include "competition/SeasonPassPerk.h"
#include "competition/SeasonsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace courtrover {

void PerkDescription::SetContent(const std::string& content) {
    if (textField) textField->SetText(content);
}

std::string PerksPanel::GetPerkDescriptionText(const SeasonPerk* perk) {
    // A null perk and a name without a match both end as an empty text, which BuildPerks takes as
    // no line.
    const SeasonPassPerk* described = perk ? SeasonPassPerk::FindByName(perk->Name) : nullptr;
    return described ? described->GetDescription(*perk) : std::string();
}

void PerksPanel::OnEnable() {
    RemovePerks();
    BuildPerks();
}

void PerksPanel::BuildPerks() {
    SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    if (!seasons || !seasons->joinedSeason || !seasons->seasonsConfiguration || !perkContainer ||
        !perkDescriptionTemplate)
        return;
    // The joined season is looked up by its ID; if that finds nothing, the upcoming season's perks
    // are listed instead.
    const SeasonConfiguration* season = seasons->GetSeasonWithID(seasons->joinedSeason->SeasonID);
    if (!season) season = seasons->GetUpcomingSeason();
    if (!season || !season->SeasonPerks) return;
    for (const SeasonPerk& perk : *season->SeasonPerks) {
        const std::string text = GetPerkDescriptionText(&perk);
        if (text.empty()) continue;
        engine::SceneObject& line = engine::Instantiate(*perkDescriptionTemplate, perkContainer.Get());
        auto* description = line.GetComponent<PerkDescription>();
        if (!description) {
            // A copy without the component could not be filled or tracked in the list, so it is
            // removed at once.
            engine::Destroy(line);
            continue;
        }
        description->SetContent(text);
        perkDescriptionList.emplace_back(description);
    }
}

void PerksPanel::RemovePerks() {
    if (!perkContainer) return;
    for (const engine::Ref<PerkDescription>& line : perkDescriptionList)
        if (line) engine::Destroy(line->Owner());
    perkDescriptionList.clear();
}

}  // namespace courtrover
