#pragma once

#include <optional>
#include <vector>

#include "collection/PlayersConfiguration.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

class CharacterDefinition;

// The players the local player owns.
class PlayerManager : public GameEngineSingleton<PlayerManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Nothing until the owned players arrive with the read-only data.
    std::optional<courtrover::PlayersConfiguration> PlayersConfiguration;
    // Every player of the game: the item registry's characters, rebuilt when a catalog was applied.
    std::vector<CharacterDefinition*> players;

    void OnCatalogItemsReceived();

    // A push of changed players: ignored before the owned players are known; a pushed player replaces the
    // owned one with its item id or joins the list, and a pushed stamina choice replaces the stored one.
    void UpdatePlayers(const courtrover::PlayersConfiguration& playersConfiguration);
};

}  // namespace courtrover
