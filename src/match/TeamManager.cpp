#include "match/TeamManager.h"

#include <algorithm>

#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "match/FormationDefinition.h"

namespace courtrover {

void TeamManager::OnCatalogItemsReceived() {
    Items* registry = Items::Instance();
    const PlayerAccount* account = PlayerAccount::Instance();
    if (!registry || !account) return;
    // A player is rank 1 at least.
    const int32_t rank = std::max(1, account->previousRank);
    for (FormationDefinition* formation : registry->GetItemsOfType<FormationDefinition>())
        if (formation->formationConfiguration.MinRank <= rank) formation->isOwning = true;
}

}  // namespace courtrover
