/*
 * Fills one side of the line-up from a team. SetTeam walks the formation's nodes and the team's
 * players slot by slot, and SetCard gives a node its name and card and moves it under the parent
 * ParentOfRole finds. Then the formation is applied, and the team's name, logo and country are
 * set. The strength figure and the stars are not set here.
 */
#include "match_presentation/LineUpConfiguration.h"

#include <vector>

#include "collection/CharacterDefinition.h"
#include "collection/PlayerCard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameProfile.h"
#include "match/Formation.h"
#include "match/FormationDefinition.h"
#include "match/Player.h"
#include "match/Team.h"
#include "match_presentation/FormationNodeField.h"
#include "match_presentation/PanelStars.h"
#include "match_presentation/TeamLogo.h"
#include "ui/CountingValue.h"

namespace courtrover {

namespace {

// The cards under a node go at once, so that a line-up set twice in a frame holds one card per node.
void RemoveCards(engine::RectTransform& node) {
    // The cards are gathered into a list first, so destroying them does not disturb the search
    // through the node's children.
    std::vector<PlayerCard*> cards = node.Owner().GetComponentsInChildren<PlayerCard>(true);
    for (PlayerCard* card : cards)
        engine::DestroyImmediate(card->Owner());
}

}  // namespace

void LineUpConfiguration::SetTeam(const Team& team, bool isOpponent) {
    if (formation) {
        const auto& nodes = formation->rectTransformFieldPlayers;
        // The shorter list bounds the loop: with five nodes and three players, slots 0 to 2 are
        // set and nodes 3 and 4 stay as they are.
        for (size_t slot = 0; slot < nodes.size() && slot < team.players.size(); ++slot) {
            if (nodes[slot]) SetCard(team, static_cast<int32_t>(slot), *nodes[slot], isOpponent);
        }
        formation->SetFormation(team.formationDefinition, 0, false);
    }
    if (labelTeamName) labelTeamName->SetText(team.teamName);
    LoadTeamLogo(imageLogo.Get(), &team);
    SetCountry(team);
}

void LineUpConfiguration::SetCard(const Team& team, int32_t slot, engine::RectTransform& node,
                                  bool isOpponent) {
    RemoveCards(node);
    // The node may still sit under the role parent of an earlier formation. Going back to the
    // neutral parent first means that a slot without a known role ends up there, not under the old
    // role.
    if (rectTransformPlayers) node.SetParent(rectTransformPlayers.Get(), true);
    const std::shared_ptr<Player>& player = team.players[static_cast<size_t>(slot)];
    // An empty slot clears the name, so no earlier player's name stays on it; it also gets no card
    // below.
    if (static_cast<size_t>(slot) < labelPlayerNames.size() && labelPlayerNames[static_cast<size_t>(slot)])
        labelPlayerNames[static_cast<size_t>(slot)]->SetText(player ? player->playerName : std::string());
    const engine::Template* cardTemplate =
        player && player->characterDefinition ? player->characterDefinition->templateCardSmall() : nullptr;
    if (cardTemplate) {
        engine::SceneObject& copy = engine::Instantiate(*cardTemplate, &node);
        if (auto* card = copy.GetComponent<PlayerCard>()) {
            card->Set(player, false);
            card->SetLocked(false);
            if (isOpponent) {
                card->ShowStamina(false);
                card->HideProgress();
            } else {
                card->ShowPreGameStamina();
            }
        }
    }
    if (engine::RectTransform* parent = ParentOfRole(team, slot)) node.SetParent(parent, true);
}

// The role comes from the formation's marker for the slot, not from the player. Without a
// definition, a template, a marker or one of the three roles the result is null, and SetCard
// leaves the node under the neutral parent.
engine::RectTransform* LineUpConfiguration::ParentOfRole(const Team& team, int32_t slot) const {
    const Formation* layout =
        team.formationDefinition ? team.formationDefinition->templateFormation.Get() : nullptr;
    const FormationPlayer* marker = layout ? layout->GetFormationPlayer(slot) : nullptr;
    if (!marker) return nullptr;
    switch (marker->role) {
        case PlayerRole::Post:
            return rectTransformPlayersPost.Get();
        case PlayerRole::Wing:
            return rectTransformPlayersWing.Get();
        case PlayerRole::Guard:
            return rectTransformPlayersGuard.Get();
        default:
            return nullptr;
    }
}

void LineUpConfiguration::SetCountry(const Team& team) {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    // Without a profile that is awake, the country's label and flag keep what they showed before.
    if (!profile) return;
    const CountryFlag& country = profile->countryFlags->GetCountryWithIsoCode(team.teamCountryCode);
    if (labelCountry) labelCountry->SetText(country.displayName);
    if (imageCountry) imageCountry->SetSprite(country.sprite);
}

}  // namespace courtrover
