#pragma once

#include <vector>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

class AvatarDefinition;

// The avatars the catalog offers.
class AvatarManager : public GameEngineSingleton<AvatarManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The catalog's avatar definitions, in registry order.
    std::vector<AvatarDefinition*> avatars;

    // The avatar list built from the item registry's avatar definitions.
    void OnCatalogItemsReceived();
};

}  // namespace courtrover
