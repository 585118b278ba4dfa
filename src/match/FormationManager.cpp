#include "match/FormationManager.h"

#include "collection/BuildDefinitions.h"
#include "match/FormationDefinition.h"

namespace courtrover {

void FormationManager::Awake() {
    formationDefinitions =
        MakeBuildDefinitions<FormationDefinition>("FormationManager", "formationDefinitions");
}

}  // namespace courtrover
