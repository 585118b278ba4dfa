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
#include "match_presentation/UiBuilder.h"
#include "ui/CountingValue.h"

namespace courtrover {

namespace {

// The cards under a node go at once, so that a line-up set twice in a frame holds one card per node.
void RemoveCards(engine::RectTransform& node) {
    std::vector<PlayerCard*> cards = node.Owner().GetComponentsInChildren<PlayerCard>(true);
    for (PlayerCard* card : cards)
        engine::DestroyImmediate(card->Owner());
}

}  // namespace

LineUpConfiguration& LineUpConfiguration::Build(engine::SceneObject& parent, const std::string& name,
                                                engine::Vector2 position) {
    using Ui = UiBuilder;
    engine::SceneObject& object = Ui::Child(parent, name, position, {600, 700});
    auto& configuration = object.AddComponent<LineUpConfiguration>();
    engine::SceneObject& field = Ui::Child(object, "Formation", {0, -40}, {560, 560});
    auto& formation = field.AddComponent<FormationNodeField>();
    engine::RectTransform& players = Ui::Stretched(field, "Players");
    formation.rectTransformPlayers = &players;
    configuration.rectTransformPlayers = &players;
    configuration.rectTransformPlayersPost = &Ui::Stretched(field, "PlayersPost");
    configuration.rectTransformPlayersWing = &Ui::Stretched(field, "PlayersWing");
    configuration.rectTransformPlayersGuard = &Ui::Stretched(field, "PlayersGuard");
    for (int slot = 0; slot < 5; ++slot)
        formation.rectTransformFieldPlayers.push_back(
            Ui::Child(players.Owner(), "FieldPlayer" + std::to_string(slot), {}, {120, 160})
                .GetRectTransform());
    configuration.formation = &formation;
    configuration.labelTeamName = &Ui::Label(object, "LabelTeamName", {0, 320});
    configuration.labelCountry = &Ui::Label(object, "LabelCountry", {0, 280});
    configuration.imageCountry =
        &Ui::Child(object, "Country", {-120, 280}, {40, 26}).AddComponent<engine::Image>();
    configuration.imageLogo = &Ui::AddressablePicture(object, "Logo", {-220, 320}, {80, 80});
    engine::SceneObject& stars = Ui::Child(object, "PanelStars", {0, -330}, {200, 30});
    auto& panelStars = stars.AddComponent<PanelStars>();
    panelStars.imageFill = &stars.AddComponent<engine::Image>();
    panelStars.imageFill->SetType(engine::Image::Type::Filled);
    configuration.panelStars = &panelStars;
    engine::Text& strength = Ui::Label(object, "LabelTeamStrength", {0, -300});
    auto& counting = strength.Owner().AddComponent<CountingValue>();
    counting.labelValue = &strength;
    configuration.countingValueTeamStrength = &counting;
    return configuration;
}

void LineUpConfiguration::SetTeam(const Team& team, bool isOpponent) {
    if (formation) {
        const auto& nodes = formation->rectTransformFieldPlayers;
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
    if (rectTransformPlayers) node.SetParent(rectTransformPlayers.Get(), true);
    const std::shared_ptr<Player>& player = team.players[static_cast<size_t>(slot)];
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
    const GameProfile* profile = GameProfile::IsAwake() ? GameProfile::Instance() : nullptr;
    const GameProfile::CountryFlag* country =
        profile ? profile->GetCountryWithIsoCode(team.teamCountryCode) : nullptr;
    if (!country) return;
    if (labelCountry) labelCountry->SetText(country->countryName);
    if (imageCountry) imageCountry->SetSprite(country->flag);
}

}  // namespace courtrover
