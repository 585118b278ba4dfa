#include "collection/CharacterManager.h"

#include "collection/BuildDefinitions.h"
#include "collection/CharacterDefinition.h"

namespace courtrover {

void CharacterManager::Awake() {
    characterDefinitions =
        MakeBuildDefinitions<CharacterDefinition>("CharacterManager", "characterDefinitions");
}

}  // namespace courtrover
