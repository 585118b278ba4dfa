/*
 * Fills a fixed set of text rows from a list of perk descriptions, taken from the seasons manager
 * or passed in.
 */
#include "shop/screens/PanelPerks.h"

#include <algorithm>

#include "competition/SeasonsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace courtrover {

void PanelPerks::Set() {
    const SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    // With no manager awake the empty list hides all rows.
    Set(seasons ? seasons->GetPerksDescription(false) : std::vector<std::string>{});
}

void PanelPerks::Set(const std::vector<std::string>& descriptions) {
    for (size_t row = 0; row < content.size(); ++row) {
        engine::Text* label = content[row].Get();
        if (!label) continue;
        // With 3 rows and 2 descriptions, row 2 is emptied and hidden; a fourth description would
        // be dropped.
        const bool shown = row < descriptions.size();
        label->Owner().SetActive(shown);
        label->SetText(shown ? descriptions[row] : std::string());
    }
}

bool PanelPerks::HasPerks() const {
    return std::any_of(content.begin(), content.end(),
                       [](const engine::Ref<engine::Text>& row) { return row && row->Owner().ActiveSelf(); });
}

}  // namespace courtrover
