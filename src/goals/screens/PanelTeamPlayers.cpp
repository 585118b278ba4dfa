/*
 * Puts the line-up on the field as draggable cards and carries out a drop that exchanges two
 * players. SetTeam makes a card for each filled slot, and SetFormation then has the field arrange
 * them. Drop exchanges the players in the team at once, animates the cards afterwards, and leaves
 * it to EndDrop to have the screen show the new state. Meanwhile Update looks each frame for a
 * player being dragged or viewed and highlights the section of his default role, with
 * PlayerRole::Bench standing for no highlight.
 */
#include "goals/screens/PanelTeamPlayers.h"

#include <utility>

#include "collection/CharacterDefinition.h"
#include "collection/PanelPlayerNode.h"
#include "collection/PlayerCard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngineAudio.h"
#include "goals/screens/FormationNode.h"
#include "goals/screens/MenuTeam.h"
#include "goals/screens/PanelBenchPlayers.h"
#include "goals/screens/PlayerViews.h"
#include "goals/screens/TeamCards.h"
#include "match/Player.h"
#include "match/Team.h"
#include "match_presentation/FormationNodeField.h"
#include "ui/DraggableObject.h"
#include "ui/DroppableReplace.h"

namespace courtrover {

namespace {

// Bench is also the answer for a missing player or definition, which the highlight code takes as
// nothing to show.
PlayerRole DefaultRole(const Player* player) {
    return player && player->characterDefinition
               ? player->characterDefinition->characterConfiguration.RoleDefault
               : PlayerRole::Bench;
}

// The player a drag carries: a small card's or a big node's.
std::shared_ptr<Player> DraggedPlayer(const DraggableObject& source) {
    if (const auto* card = source.Owner().GetComponent<PlayerCard>()) return card->player;
    if (const auto* node = source.Owner().GetComponent<PanelPlayerNode>()) return node->player;
    return nullptr;
}

}  // namespace

// Looked up at each call and null when no MenuTeam is above this panel, so callers test it.
MenuTeam* PanelTeamPlayers::Screen() const {
    return Owner().GetComponentInParent<MenuTeam>(true);
}

void PanelTeamPlayers::SetTeam(const Team& team) {
    // The old cards go first, even if there turns out to be no field to build on.
    Release();
    if (!formationNodeField || !formationNodeField->rectTransformPlayers) return;
    engine::RectTransform& root = *formationNodeField->rectTransformPlayers;
    // Both lists get an entry per slot, so their indexes match team.players even with gaps: with
    // players in slots 0 and 2, entry 1 stays empty in both. Code that walks them has to test each
    // entry.
    formationNodeField->rectTransformFieldPlayers.assign(team.players.size(), {});
    playerCards.assign(team.players.size(), {});
    for (size_t slot = 0; slot < team.players.size(); ++slot) {
        const std::shared_ptr<Player>& player = team.players[slot];
        if (!player) continue;
        PlayerCard* card = teamcards::MakeCard(player, root);
        if (!card) continue;
        // The drag and click handlers hold Refs and test them, since the panel or the card may be
        // destroyed between the start of a drag and its end.
        engine::Ref<PanelTeamPlayers> self(this);
        engine::Ref<PlayerCard> held(card);
        teamcards::SetUpDrag(*card, {.provider = this,
                                     .onBegin =
                                         [self, held, player] {
                                             if (!self || !held) return;
                                             if (MenuTeam* screen = self->Screen())
                                                 screen->OnBeginDrag(player);
                                             held->ShowEmpty(true, 0);
                                             // RoleToHighlight reads this to find the player being
                                             // dragged, so it is set for the length of the drag
                                             // only.
                                             self->draggingPlayerCard = held;
                                         },
                                     .onEnd =
                                         [self, held, player] {
                                             if (!self) return;
                                             if (MenuTeam* screen = self->Screen()) screen->OnEndDrag(player);
                                             // A drop that took the copy shows the card's content itself.
                                             auto* drag = held ? held->Owner().GetComponent<DraggableObject>()
                                                               : nullptr;
                                             // A copy still held by the drag means that no drop
                                             // took it, so the card gets its content back here.
                                             if (drag && drag->draggingObject) held->ShowEmpty(false, 0);
                                             self->draggingPlayerCard.Reset();
                                         }});
        teamcards::SetUpDrop(*card, this);
        engine::RectTransform& rect = *card->Owner().GetRectTransform();
        // Both anchors lie on the same point for every card, so anchored positions can be compared
        // and carried from one card to another, as the swap in Drop does.
        rect.SetAnchorMin(kCardAnchor);
        rect.SetAnchorMax(kCardAnchor);
        rect.SetLocalScale({teamcards::kCardScale, teamcards::kCardScale, teamcards::kCardScale});
        card->Set(player, false);
        if (auto* button = card->Owner().GetComponent<engine::Button>())
            button->onClick.Subscribe(this, [self, player] {
                GameEngineAudio::ClickIfAwake();
                if (MenuTeam* screen = self ? self->Screen() : nullptr) screen->OnFieldPlayerClicked(player);
            });
        // Stored under the slot's index, not appended, to keep the gaps of empty slots.
        formationNodeField->rectTransformFieldPlayers[slot] = &rect;
        playerCards[slot] = card;
    }
}

void PanelTeamPlayers::SetFormation(float animationTime) {
    // The formation is that of MenuTeam's own team. Without a field or a team nothing is arranged,
    // but the cards are still updated.
    const std::shared_ptr<Team> team = MenuTeam::OwnTeam();
    if (formationNodeField && team)
        formationNodeField->SetFormation(team->formationDefinition, animationTime, false);
    for (const auto& card : playerCards)
        if (card) card->UpdatePlayer();
}

void PanelTeamPlayers::AnimateShowFieldPlayers() {
    for (const auto& card : playerCards)
        if (card) card->Owner().SetActive(true);
}

// Only the given player's card stays visible, matched by address; with null every card that holds
// a player is hidden.
void PanelTeamPlayers::AnimateHideFieldPlayers(const Player* player) {
    for (const auto& card : playerCards)
        if (card) card->Owner().SetActive(card->player.get() == player);
}

// Gives the anchored position, not a world one. A player without a card yields zero, the same as a
// card standing right at the anchor.
engine::Vector3 PanelTeamPlayers::GetPlayerPos(const Player& player) const {
    const PlayerCard* card = GetPlayerCard(player);
    if (!card) return {};
    const engine::Vector2 at = card->Owner().GetRectTransform()->AnchoredPosition();
    return {at.x, at.y, 0};
}

PlayerCard* PanelTeamPlayers::GetPlayerCard(const Player& player) const {
    // Compares addresses, so an equal copy of the player is not found.
    for (const auto& card : playerCards)
        if (card && card->player.get() == &player) return card.Get();
    return nullptr;
}

void PanelTeamPlayers::OnPlayerUpdated(const Player& player) {
    if (PlayerCard* card = GetPlayerCard(player)) card->UpdatePlayer();
}

void PanelTeamPlayers::UpdateTeamStamina() {
    for (const auto& card : playerCards)
        if (card) card->UpdateStamina();
}

void PanelTeamPlayers::LockDragging(float seconds) {
    // Hidden cards are left out, so one shown later is not locked by this call.
    for (const auto& card : playerCards)
        if (card && card->Owner().ActiveInHierarchy())
            if (auto* drag = card->Owner().GetComponent<DraggableObject>()) drag->lockTime = seconds;
}

void PanelTeamPlayers::UnlockAllNodes() {
    for (const auto& card : playerCards)
        if (card) card->SetLocked(false);
}

void PanelTeamPlayers::ResetHighlight() {
    // Back to none, so the next Update sees a difference and highlights again if a role is still
    // called for.
    highlightCurrent = PlayerRole::Bench;
    for (const auto& highlight : highlights)
        if (highlight) highlight->Owner().SetActive(false);
    if (!imageField) return;
    // The running tint is ended first, or two tweens would write the same colour.
    engine::Tween::KillTweensOf(*imageField);
    engine::Tween::ColorTo(*imageField, fieldColor, kHighlightTintSeconds);
}

void PanelTeamPlayers::Release() {
    // The cards are destroyed before the list is cleared, since its Refs are the way to them. The
    // field's list is emptied too, so it keeps no transforms of removed cards.
    for (const auto& card : playerCards)
        if (card) engine::Destroy(card->Owner());
    playerCards.clear();
    draggingPlayerCard.Reset();
    if (formationNodeField) formationNodeField->rectTransformFieldPlayers.clear();
}

engine::SceneObject* PanelTeamPlayers::CreateDraggingObject(DraggableObject& dragObject,
                                                            engine::PointerEventData& eventData) {
    return teamcards::MakeDragCopy(dragObject, eventData);
}

void PanelTeamPlayers::Drop(DraggableObject* dragSource, DroppableReplace* dropReplace) {
    MenuTeam* screen = Screen();
    const std::shared_ptr<Team> team = MenuTeam::OwnTeam();
    PlayerCard* target = dropReplace ? dropReplace->Owner().GetComponent<PlayerCard>() : nullptr;
    // Everything is checked before the team is touched, so a drop that cannot be completed leaves
    // the line-up as it was.
    if (!screen || !team || !dragSource || !target || !target->player) return;
    // Ends the shake that UpdateDraggingNode began when the drag came over this card.
    teamcards::Shake(*target, false);
    const std::shared_ptr<Player> dragged = DraggedPlayer(*dragSource);
    if (!dragged) return;
    const bool fromNode = dragSource->Owner().GetComponent<PanelPlayerNode>() != nullptr;
    if (fromNode && screen->panelPlayer) screen->panelPlayer->dropped = true;
    // Has to be read before the exchange, which changes who is in the line-up. It decides below
    // between a swap on the field and a flight to the bench.
    const bool wasInLineUp = team->HasPlayer(*dragged);
    // Kept in a pointer of its own, because the bench is searched for him after the exchange.
    const std::shared_ptr<Player> replaced = target->player;
    team->ExchangePlayers(replaced, dragged);

    // Takes the copy away from the drag, so from here on the drop must see to it itself, through
    // EndDrop.
    engine::Ref<engine::SceneObject> copy = dragSource->KeepDraggingobject();
    // Only a copy of a small card is animated; with any other, or none, the drop ends at once.
    if (!copy || !copy->GetComponent<PlayerCard>()) {
        EndDrop(copy, fromNode);
        return;
    }
    teamcards::GlideTo(copy->GetTransform(), target->GetTransform().Position(), {});
    // Field and bench are both locked for a while, so no new drag starts on cards that are still
    // moving.
    LockDragging(teamcards::kDragLockSeconds);
    PanelBenchPlayers* bench = screen->panelBenchPlayers.Get();
    if (bench) bench->LockDragging(teamcards::kDragLockSeconds);
    engine::Ref<PanelTeamPlayers> self(this);
    engine::Ref<PlayerCard> targetCard(target);

    if (wasInLineUp) {
        // The two line-up cards swap places: the target goes where the dragged card stood.
        const PlayerCard* draggedCard = dragSource->Owner().GetComponent<PlayerCard>();
        const engine::Vector2 to =
            draggedCard ? draggedCard->Owner().GetRectTransform()->AnchoredPosition() : engine::Vector2{};
        // An older tween on the card would pull against the new one, so it is stopped first.
        engine::Tween::KillTweensOf(target->GetTransform());
        engine::Tween::AnchorPos(*target->Owner().GetRectTransform(), to, teamcards::kGlideSeconds)
            ->OnComplete([self, copy, fromNode] {
                // The screen is updated only after the slide, or the cards would jump to their new
                // state in the middle of it.
                if (self) self->EndDrop(copy, fromNode);
            });
        return;
    }
    if (!bench) {
        EndDrop(copy, fromNode);
        return;
    }
    // The exchange is already made, so this update is what gives the replaced player a card on the
    // bench. The layout is rebuilt right away because that card's position is read a few lines
    // down.
    bench->UpdateBenchPlayers();
    bench->RebuildLayout();
    engine::Ref<PlayerCard> benchCard(bench->GetPlayerCard(*replaced));
    // No card for him means no place to fly to, so the drop ends without the flight.
    if (!benchCard) {
        EndDrop(copy, fromNode);
        return;
    }
    // The replaced player flies from his slot to his place on the bench.
    benchCard->ShowEmpty(true, 0);
    // Keeps the flying card in front of the others until it lands, when the callback takes this
    // back.
    teamcards::DrawAbove(target->Owner(), true);
    teamcards::GlideTo(target->GetTransform(),
                       teamcards::ClampedGlideTarget(benchCard->GetTransform().Position()),
                       [self, copy, fromNode, benchCard, targetCard] {
                           // The bench card stayed empty during the flight so that the player was
                           // not seen twice; it fills as he arrives.
                           if (benchCard) benchCard->ShowEmpty(false, 0);
                           if (targetCard) teamcards::DrawAbove(targetCard->Owner(), false);
                           if (self) self->EndDrop(copy, fromNode);
                       });
}

// The last step of every drop. The screen is brought in line with the exchanged team first and the
// copy removed after that; the copy goes even when no screen is found.
void PanelTeamPlayers::EndDrop(engine::Ref<engine::SceneObject> copy, bool fromNode) {
    if (MenuTeam* screen = Screen()) {
        screen->UpdateTeamPlayers(true);
        // After a drag from the player view, the bench is shown again only if that view is still
        // open.
        if (fromNode && screen->panelPlayer && screen->panelPlayer->Owner().ActiveInHierarchy())
            screen->ShowBenchPlayers(true);
    }
    if (copy) engine::Destroy(*copy);
}

void PanelTeamPlayers::UpdateDraggingNode(DraggableObject* dragSource, DroppableReplace* dropReplace,
                                          bool enter, bool leave, engine::PointerEventData* /*eventData*/) {
    // Only the moments when the drag comes onto a card or leaves it matter; moves in between
    // change nothing.
    if (!enter && !leave) return;
    PlayerCard* target = dropReplace ? dropReplace->Owner().GetComponent<PlayerCard>() : nullptr;
    if (!target || !target->player || !dragSource || !dragSource->draggingObject) return;
    teamcards::Shake(*target, enter);
    engine::SceneObject& copy = *dragSource->draggingObject;
    // A preview only: the difference is worked out and shown while the team stays as it is until
    // Drop. The copy may be a small card or a big node, so both components are looked up and
    // either may be null.
    const int32_t delta = Player::ComputePlayerExchange(*target->player, copy.GetComponent<PlayerCard>(),
                                                        copy.GetComponent<PanelPlayerNode>(), leave);
    if (MenuTeam* screen = Screen()) screen->UpdateOverallSkill(true, delta);
}

PlayerRole PanelTeamPlayers::RoleToHighlight() const {
    const MenuTeam* screen = Screen();
    if (!screen) return PlayerRole::Bench;
    // The order sets the precedence: a drag from the bench, then one from the field, then the open
    // player view.
    if (screen->panelBenchPlayers && screen->panelBenchPlayers->draggingPlayerCard)
        return DefaultRole(screen->panelBenchPlayers->draggingPlayerCard->player.get());
    if (draggingPlayerCard) return DefaultRole(draggingPlayerCard->player.get());
    const PanelPlayer* view = screen->panelPlayer.Get();
    // A view that is closing no longer counts, so its highlight goes without waiting for the view
    // to disappear.
    if (view && view->Owner().ActiveInHierarchy() && !view->IsClosing && view->player &&
        view->player->characterDefinition)
        return DefaultRole(view->player.get());
    return PlayerRole::Bench;
}

void PanelTeamPlayers::Highlight(PlayerRole role) {
    // Every section is told to show or hide, so moving from one role to another switches the old
    // one off in the same pass.
    const int shown = PanelBenchPlayers::SectionOf(role);
    for (size_t index = 0; index < highlights.size(); ++index)
        if (highlights[index]) highlights[index]->Show(static_cast<int>(index) == shown);
    // The field is tinted only between no role and some role. Going from Bench to a role darkens
    // it, from that role to another leaves the tint alone, and back to Bench restores its colour.
    if (imageField && (highlightCurrent == PlayerRole::Bench || role == PlayerRole::Bench)) {
        engine::Tween::KillTweensOf(*imageField);
        engine::Tween::ColorTo(*imageField,
                               role == PlayerRole::Bench ? fieldColor : hightlightFieldDarkeningColor,
                               kHighlightTintSeconds);
    }
    // Stored last, because the test above needs the previous role.
    highlightCurrent = role;
}

void PanelTeamPlayers::Update() {
    const PlayerRole role = RoleToHighlight();
    // Only a change gets through; otherwise the sections and the tint would be set again every
    // frame.
    if (role != highlightCurrent) Highlight(role);
}

void PanelTeamPlayers::OnApplicationFocus(bool focused) {
    if (focused) return;
    // When focus is lost, the previewed skill difference goes back to zero.
    if (MenuTeam* screen = Screen()) screen->UpdateOverallSkill(true, 0);
}

}  // namespace courtrover
