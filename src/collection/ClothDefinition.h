#pragma once

#include "collection/ItemDefinition.h"

namespace courtrover {

// A cosmetic of the team (build data), and its kinds.
class ClothDefinition : public ItemDefinition {};
class ClothBallDefinition : public ClothDefinition {};
class ClothCelebrationDefinition : public ClothDefinition {};
class ClothCheerleaderDefinition : public ClothDefinition {};
class ClothDunkDefinition : public ClothDefinition {};
class ClothMascotDefinition : public ClothDefinition {};
class ClothShirtDefinition : public ClothDefinition {};
ENGINE_RECORD(ClothDefinition);
ENGINE_RECORD(ClothBallDefinition);
ENGINE_RECORD(ClothCelebrationDefinition);
ENGINE_RECORD(ClothCheerleaderDefinition);
ENGINE_RECORD(ClothDunkDefinition);
ENGINE_RECORD(ClothMascotDefinition);
ENGINE_RECORD(ClothShirtDefinition);

// A team kit; the catalog never makes or fills one.
class KitDefinition : public ItemDefinition {};
ENGINE_RECORD(KitDefinition);

}  // namespace courtrover
