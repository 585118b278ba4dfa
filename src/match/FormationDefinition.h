#pragma once

#include <memory>
#include <optional>
#include <string>

#include "collection/ItemDefinition.h"

namespace courtrover {

// A formation's catalog custom data: from which player rank it is unlocked and owned.
struct FormationConfiguration {
    std::optional<std::string> MinVersion;
    int32_t MinRank = 0;
};
ENGINE_RECORD(FormationConfiguration, MinVersion, MinRank);

// A formation of the team (build data; the catalog gives its unlock rank).
class FormationDefinition : public ItemDefinition {
public:
    FormationConfiguration formationConfiguration;
    bool isNew = false;
    bool isOwning = false;

    // The base, then the custom data (when not blank) as the configuration; owned from the start when it
    // unlocks below rank 2, new to nobody.
    void OnCatalogItemReceived(std::shared_ptr<const playfab::CatalogItem> catalogItem) override;
};
ENGINE_RECORD(FormationDefinition);

}  // namespace courtrover
