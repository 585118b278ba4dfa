/*
 * Builds the big player nodes of the team screen and runs the line-up exchanges made with them.
 * Two views each hold one node made by MakeBigNode: PanelFieldPlayer's takes drops, while
 * PanelPlayer's can be dragged and refuses them. An exchange starts from a drop on the line-up
 * node or from SwapWithBenchPlayer, and both routes change the Team first, then refresh the
 * screen, then play the shrink and blink effects. That order matters because the effects look the
 * arriving player up on the court. The views reach each other through MenuTeam, and PanelPlayer's
 * dropped flag tells the end of a drag whether its node has been used.
 */
#include "goals/screens/PlayerViews.h"

#include <utility>

#include "collection/CharacterDefinition.h"
#include "collection/PlayerCard.h"
#include "collection/screens/PanelPlayerNodeView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenSequence.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "goals/screens/MenuTeam.h"
#include "goals/screens/PanelBenchPlayers.h"
#include "goals/screens/PanelTeamPlayers.h"
#include "goals/screens/TeamCards.h"
#include "match/Player.h"
#include "match/Team.h"
#include "ui/DraggableObject.h"
#include "ui/DroppableReplace.h"

namespace courtrover {

namespace {

// The blink swells the card by a tenth.
constexpr float kBlinkPulse = teamcards::kCardScale * 1.1f;

// The player a drag carries: a small card's or a big node's.
std::shared_ptr<Player> DraggedPlayer(const DraggableObject& source) {
    // The small card is tried first, then the big node. A source with neither gives null, which
    // Drop treats as nothing to exchange.
    if (const auto* card = source.Owner().GetComponent<PlayerCard>()) return card->player;
    if (const auto* node = source.Owner().GetComponent<PanelPlayerNode>()) return node->player;
    return nullptr;
}

// The view's node replaced by a new one of the player at the old one's place and scale; its close button
// calls onClose.
PanelPlayerNodeView* ReplaceNode(engine::Ref<PanelPlayerNodeView>& slot,
                                 const std::shared_ptr<Player>& player, engine::Component& view,
                                 InterfaceRef<IDraggableProvider> provider, bool allowDrop,
                                 std::function<void()> onClose) {
    // Without an old node the new one lands at anchored position (0, 0) with scale 1.
    engine::Vector2 at{};
    engine::Vector3 scale{1, 1, 1};
    if (slot) {
        at = slot->Owner().GetRectTransform()->AnchoredPosition();
        scale = slot->GetTransform().LocalScale();
        // The old node is hidden and detached before Destroy, so it no longer shows in the view or
        // counts among its children, whenever the destruction itself takes place. Its position and
        // scale have to be read before this point.
        slot->Owner().SetActive(false);
        slot->GetTransform().SetParent(nullptr, false);
        engine::Destroy(slot->Owner());
        slot.Reset();
    }
    PanelPlayerNodeView* node = MakeBigNode(player, view.GetTransform(), provider, allowDrop);
    // On failure the old node is already gone and the slot stays empty, so the views test
    // panelPlayerNode before using it.
    if (!node) return nullptr;
    node->Owner().GetRectTransform()->SetAnchoredPosition(at);
    node->GetTransform().SetLocalScale(scale);
    if (node->buttonClose) {
        auto& close = node->buttonClose->GetOrAddComponent<engine::Button>();
        // Listeners already on the button go first, so that one click runs onClose once and
        // nothing else.
        close.RemoveClickListeners();
        close.onClick.Subscribe(&view, [onClose = std::move(onClose)] {
            if (onClose) onClose();
        });
    }
    slot = node;
    return node;
}

}  // namespace

// Gives null for a missing player, a player without a definition, or when neither template source
// has a node. The caller owns the placing: position, scale and the player's data are set
// afterwards.
PanelPlayerNodeView* MakeBigNode(const std::shared_ptr<Player>& player, engine::Transform& parent,
                                 InterfaceRef<IDraggableProvider> provider, bool allowDrop) {
    if (!player || !player->characterDefinition) return nullptr;
    // The menus register the drawn big node of each rarity under the node's own name.
    const auto rarity = player->characterDefinition->characterConfiguration.GetRarity();
    // The template registered for the rarity wins; a definition without a rarity, or a rarity with
    // nothing registered, falls back to the definition's own big template.
    const engine::Template* big =
        rarity ? engine::Templates::Find(PanelPlayerNodeView::BigTemplateName(*rarity)) : nullptr;
    if (!big) big = player->characterDefinition->cardTemplateBig();
    if (!big) return nullptr;
    engine::SceneObject& made = engine::Instantiate(*big, &parent);
    made.SetName("PanelPlayerNode");
    auto* node = made.GetComponentInChildren<PanelPlayerNodeView>(true);
    // An instance without the view is of no use to callers, so it is destroyed rather than left
    // under the parent.
    if (!node) {
        engine::Destroy(made);
        return nullptr;
    }
    // A fully transparent image that still takes raycasts lets the node's whole rectangle receive
    // the pointer, including places where nothing is drawn.
    auto& hit = made.GetOrAddComponent<engine::Image>();
    hit.SetColor({1, 1, 1, 0});
    hit.SetRaycastTarget(true);
    auto& drag = made.GetOrAddComponent<DraggableObject>();
    // Dragging starts switched off. PanelPlayer::UpdatePlayer switches it on for a player who is
    // owned; PanelFieldPlayer leaves it off.
    drag.allowDrag = false;
    auto& drop = made.GetOrAddComponent<DroppableReplace>();
    drop.draggableProviderInterface = provider;
    drop.allowDrop = allowDrop;
    return node;
}

// ---- the line-up player's view ----

MenuTeam* PanelFieldPlayer::Screen() const {
    return Owner().GetComponentInParent<MenuTeam>(true);
}

void PanelFieldPlayer::Set(const std::shared_ptr<Player>& shown) {
    player = shown;
    engine::Ref<PanelFieldPlayer> self(this);
    // The view passes itself as drop provider and allows drops, so a release on this node ends in
    // Drop below. The callback tests its Ref at click time, because the view may be gone by then.
    ReplaceNode(panelPlayerNode, shown, *this, this, true, [self] {
        if (self) self->OnCloseClicked();
    });
    UpdatePlayer();
}

void PanelFieldPlayer::UpdatePlayer() {
    if (panelPlayerNode && player) panelPlayerNode->SetPlayer(player, true, true, -1);
}

void PanelFieldPlayer::OnCloseClicked() {
    GameEngineAudio::ClickIfAwake();
    MenuTeam* screen = Screen();
    if (!screen) return;
    // The court's stamina is refreshed before the view hides, since a refill may have happened on
    // the open node.
    if (screen->panelTeamPlayers) screen->panelTeamPlayers->UpdateTeamStamina();
    screen->HideFieldPlayer();
}

void PanelFieldPlayer::Drop(DraggableObject* dragSource, DroppableReplace* /*dropReplace*/) {
    MenuTeam* screen = Screen();
    const std::shared_ptr<Team> team = MenuTeam::OwnTeam();
    if (!screen || !team || !dragSource || !player) return;
    const std::shared_ptr<Player> dropped = DraggedPlayer(*dragSource);
    if (!dropped) return;
    // Only a big node needs the mark: its onEndDrag reads it and leaves the node drawn empty after
    // a successful drop. It must therefore be set before the drag ends.
    if (dragSource->Owner().GetComponent<PanelPlayerNode>() && screen->panelPlayer)
        screen->panelPlayer->dropped = true;
    // Position and scale are taken while the node still stands in place, before the exchange and
    // HideFieldPlayer change the screen. The shrinking copy starts from exactly these values.
    const engine::Vector3 at =
        panelPlayerNode ? panelPlayerNode->GetTransform().Position() : engine::Vector3{};
    const engine::Vector3 scale =
        panelPlayerNode ? panelPlayerNode->GetTransform().LocalScale() : engine::Vector3{1, 1, 1};
    // The team changes before any refresh, so the court and bench are redrawn from the new line-up
    // and the effects below find the arriving player's card.
    team->ExchangePlayers(player, dropped);
    screen->HideFieldPlayer();
    screen->UpdateTeamPlayers(true);
    screen->ShowBenchPlayers(true);
    screen->UpdateBenchPlayers();
    ShowShrinkPlayerCard(dropped, at, scale, teamcards::kGlideSeconds);
    BlinkPlayerCard(*dropped);
}

void PanelFieldPlayer::UpdateDraggingNode(DraggableObject* dragSource, DroppableReplace* /*dropReplace*/,
                                          bool enter, bool leave, engine::PointerEventData* /*eventData*/) {
    // Only the moment the copy enters or leaves counts; the moves in between would give the same
    // preview again. The copy carries either a card or a node, and the exchange calculation
    // receives both lookups, one of which may be null.
    if ((!enter && !leave) || !dragSource || !dragSource->draggingObject || !player) return;
    engine::SceneObject& copy = *dragSource->draggingObject;
    const int32_t delta = Player::ComputePlayerExchange(*player, copy.GetComponent<PlayerCard>(),
                                                        copy.GetComponent<PanelPlayerNode>(), leave);
    if (MenuTeam* screen = Screen()) screen->UpdateOverallSkill(true, delta);
}

void PanelFieldPlayer::OnApplicationFocus(bool focused) {
    if (focused) return;
    // Losing focus in the middle of a drag puts the strength back to a difference of 0, so a
    // preview from a hovering copy does not stay on screen.
    if (MenuTeam* screen = Screen()) screen->UpdateOverallSkill(true, 0);
}

// Does nothing unless both views have a node. The swap and close buttons are hidden before the
// routine starts, so that neither can be pressed while the nodes are gliding.
void PanelFieldPlayer::SwapWithBenchPlayer() {
    MenuTeam* screen = Screen();
    if (!screen || !screen->panelPlayer || !screen->panelPlayer->panelPlayerNode || !panelPlayerNode) return;
    if (screen->buttonSwapPlayers) screen->buttonSwapPlayers->SetActive(false);
    for (PanelPlayerNodeView* node : {panelPlayerNode.Get(), screen->panelPlayer->panelPlayerNode.Get()})
        if (node->buttonClose) node->buttonClose->SetActive(false);
    teamcards::DrawAbove(panelPlayerNode->Owner(), true);
    StartRoutine(Swap());
}

engine::Routine PanelFieldPlayer::Swap() {
    // The screen and both nodes are used here without a test because SwapWithBenchPlayer has just
    // checked them. Start this routine only from there.
    MenuTeam* screen = Screen();
    engine::Ref<PanelPlayerNodeView> fieldNode = panelPlayerNode;
    engine::Ref<PanelPlayerNodeView> benchNode = screen->panelPlayer->panelPlayerNode;
    // Both world positions are noted before the moves begin; they serve as the glide targets, as
    // the start of the shrinking copy and for putting the nodes back at the end.
    const engine::Vector3 fieldAt = fieldNode->GetTransform().Position();
    const engine::Vector3 benchAt = benchNode->GetTransform().Position();
    const std::shared_ptr<Player> benchPlayer = screen->panelPlayer->player;
    engine::Tween::Move(benchNode->GetTransform(), fieldAt, teamcards::kGlideSeconds);
    engine::Tween::Move(fieldNode->GetTransform(), benchAt, teamcards::kGlideSeconds);
    // The wait matches the length of the two moves, so the code below runs with the nodes in each
    // other's place.
    co_await engine::WaitSeconds(teamcards::kGlideSeconds);
    // An upgrade running on either node ends before the exchange.
    while (fieldNode && fieldNode->IsUpgradeInProgress())
        co_await engine::EndOfFrame();
    while (benchNode && benchNode->IsUpgradeInProgress())
        co_await engine::EndOfFrame();
    const std::shared_ptr<Team> team = MenuTeam::OwnTeam();
    // Nodes, players or team may have gone during the waits. Leaving here means the line-up stays
    // unchanged.
    if (!team || !benchNode || !fieldNode || !player || !benchPlayer) co_return;
    const engine::Vector3 benchScale = benchNode->GetTransform().LocalScale();
    // The bench node now stands at fieldAt. It is hidden there and the shrinking copy takes over
    // at the same place and scale, with no delay because the glide is already done.
    benchNode->Owner().SetActive(false);
    team->ExchangePlayers(player, benchPlayer);
    screen->HideFieldPlayer();
    screen->UpdateTeamPlayers(true);
    ShowShrinkPlayerCard(benchPlayer, fieldAt, benchScale, 0);
    BlinkPlayerCard(*benchPlayer);
    // Both nodes return to their own places. ReplaceNode copies the old node's position to the
    // next one, so without this the next opened player would appear on the wrong side.
    fieldNode->GetTransform().SetPosition(fieldAt);
    benchNode->GetTransform().SetPosition(benchAt);
    screen->ShowBenchPlayers(true);
    screen->UpdateBenchPlayers();
    teamcards::DrawAbove(fieldNode->Owner(), false);
}

// Call it after the exchange: the target is the arriving player's position on the court, and the
// copy is a separate node that leaves the views' own nodes alone.
void PanelFieldPlayer::ShowShrinkPlayerCard(const std::shared_ptr<Player>& arriving,
                                            engine::Vector3 worldPosition, engine::Vector3 scale,
                                            float delay) {
    MenuTeam* screen = Screen();
    PanelTeamPlayers* court = screen ? screen->panelTeamPlayers.Get() : nullptr;
    if (!court || !court->formationNodeField) return;
    engine::Transform& root = court->GetTransform();
    PanelPlayerNodeView* node = MakeBigNode(arriving, root, nullptr, false);
    if (!node) return;
    engine::SceneObject& object = node->Owner();
    object.SetName("ShrinkingPlayerNode");
    // The copy is decoration only. With its drop target disabled and its raycasts off, the cards
    // beneath it stay reachable during the animation.
    if (auto* drop = object.GetComponent<DroppableReplace>()) drop->SetEnabled(false);
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin(PanelTeamPlayers::kCardAnchor);
    rect.SetAnchorMax(PanelTeamPlayers::kCardAnchor);
    rect.SetPosition(worldPosition);
    rect.SetLocalScale(scale);
    node->SetPlayer(arriving, true, false, -1);
    auto& group = object.GetOrAddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    const engine::Vector3 target = court->GetPlayerPos(*arriving);
    // Shrink and glide take 0.5 s and the fade 0.8 s from the same start, so the copy reaches the
    // card first and spends the last 0.3 s fading over it.
    engine::Tween::Scale(rect, kShrinkScale, kShrinkSeconds)->SetDelay(delay);
    engine::Tween::AnchorPos(rect, {target.x, target.y}, kShrinkSeconds)->SetDelay(delay);
    engine::Tween::Fade(group, 0, kFadeSeconds)->SetDelay(delay);
    engine::Ref<engine::SceneObject> held(&object);
    engine::Tween::Float(0, 1, kFadeSeconds, [](float) {})->OnComplete([held] {
        if (held) engine::Destroy(*held);
    });
}

void PanelFieldPlayer::BlinkPlayerCard(const Player& arriving) {
    MenuTeam* screen = Screen();
    PlayerCard* card =
        screen && screen->panelTeamPlayers ? screen->panelTeamPlayers->GetPlayerCard(arriving) : nullptr;
    if (!card) return;
    card->ShowEmpty(true, 0);
    card->ShowEmpty(false, kBlinkSeconds);
    auto& group = card->Owner().GetOrAddComponent<engine::CanvasGroup>();
    // The card starts invisible and begins to fade in after 0.5 s, leaving the shrinking copy
    // visible on its own at first.
    group.SetAlpha(0);
    engine::Tween::Fade(group, 1, teamcards::kGlideSeconds)->SetDelay(kBlinkSeconds);
    std::shared_ptr<engine::Sequence> pulse = engine::Tween::NewSequence();
    engine::Transform& transform = card->GetTransform();
    const float steps[] = {kBlinkPulse, teamcards::kCardScale, kBlinkPulse, teamcards::kCardScale};
    // The steps start at 0.7, 0.8, 0.9 and 1.0 s and last 0.1 s each: up, down, up, down. The last
    // one ends at 1.1 s on kCardScale, so the list must finish with the resting scale or the card
    // stays swollen.
    for (size_t step = 0; step < std::size(steps); ++step)
        pulse->Insert(0.7f + 0.1f * static_cast<float>(step),
                      engine::Tween::Scale(transform, steps[step], 0.1f));
}

// ---- the bench player's view ----

MenuTeam* PanelPlayer::Screen() const {
    return Owner().GetComponentInParent<MenuTeam>(true);
}

void PanelPlayer::Set(const std::shared_ptr<Player>& shown) {
    IsClosing = false;
    player = shown;
    engine::Ref<PanelPlayer> self(this);
    ReplaceNode(panelPlayerNode, shown, *this, this, false, [self] {
        if (self) self->OnCloseClicked();
    });
    // A new node starts with no drop recorded; a mark left from the previous one would make
    // onEndDrag keep this node drawn empty.
    dropped = false;
    UpdatePlayer();
}

void PanelPlayer::UpdatePlayer() {
    if (!panelPlayerNode || !player) return;
    panelPlayerNode->SetPlayer(player, true, true, -1);
    auto* drag = panelPlayerNode->Owner().GetComponent<DraggableObject>();
    // A player who is not owned can be looked at but not dragged. Returning here also leaves the
    // drag callbacks unset on a new node.
    if (!player->isOwning()) {
        if (labelDrag) labelDrag->SetText(kFindText);
        if (drag) drag->allowDrag = false;
        return;
    }
    if (labelDrag) labelDrag->SetText(GameEngineLocalization::Translate(kDragText));
    if (!drag) return;
    engine::Ref<PanelPlayer> self(this);
    engine::Ref<PanelPlayerNodeView> node = panelPlayerNode;
    // The callbacks keep their own copy of the player and node, so the begin and end of one drag
    // report the same player even if the view is set to another in between.
    const std::shared_ptr<Player> shown = player;
    drag->allowDrag = true;
    drag->startOnHorizontalDrag = true;
    drag->startOnVerticalDrag = true;
    drag->draggableProviderInterface = this;
    // The root canvas is where CreateDraggingObject puts the copy; without a canvas no copy is
    // made.
    if (engine::Canvas* canvas = engine::Canvas::FindNearest(Owner()))
        drag->draggingCanvas = &canvas->RootCanvas();
    drag->SetEnabled(true);
    drag->onBeginDrag = [self, node, shown] {
        if (!self) return;
        if (MenuTeam* screen = self->Screen()) screen->OnBeginDrag(shown);
        if (node) node->ShowEmpty(true);
        self->draggingPlayerNode = node;
    };
    drag->onEndDrag = [self, node, shown] {
        if (!self) return;
        if (MenuTeam* screen = self->Screen()) screen->OnEndDrag(shown);
        if (node && !self->dropped) node->ShowEmpty(false);
        self->draggingPlayerNode.Reset();
    };
}

void PanelPlayer::OnCloseClicked() {
    // Raised before the screen is looked up, so it holds even when no MenuTeam is found. It stays
    // set until the next Set.
    IsClosing = true;
    GameEngineAudio::ClickIfAwake();
    MenuTeam* screen = Screen();
    if (!screen) return;
    if (screen->panelBenchPlayers) screen->panelBenchPlayers->UpdateBenchStaminas();
    screen->ShowBenchPlayers(true);
}

void PanelPlayer::Release() {
    if (panelPlayerNode) panelPlayerNode->Release();
}

void PanelPlayer::SetFieldPlayer(const Player* fieldPlayer) {
    ApplyFieldPlayer(fieldPlayer, panelPlayerNode.Get());
}

void PanelPlayer::ApplyFieldPlayer(const Player* fieldPlayer, PanelPlayerNodeView* node) {
    if (!node || !node->player || !node->player->characterDefinition) return;
    if (!fieldPlayer) {
        node->ShowSkill(false, false);
        return;
    }
    // For a line-up player filling Wing, a bench player whose role is Wing gets (true, true) and a
    // Guard gets (true, false), which forces the boost off instead of leaving the node's own
    // state.
    node->ShowSkill(true, node->player->characterDefinition->IsRole(fieldPlayer->roleApplied));
}

engine::SceneObject* PanelPlayer::CreateDraggingObject(DraggableObject& dragObject,
                                                       engine::PointerEventData& eventData) {
    if (!player || !dragObject.draggingCanvas) return nullptr;
    PanelPlayerNodeView* copy =
        MakeBigNode(player, dragObject.draggingCanvas->GetTransform(), nullptr, false);
    if (!copy) return nullptr;
    engine::SceneObject& object = copy->Owner();
    object.SetName("DraggedNode");
    // The copy travels under the pointer, so its own drop target is disabled to keep it from
    // standing in for the card or node below.
    if (auto* drop = object.GetComponent<DroppableReplace>()) drop->SetEnabled(false);
    object.GetTransform().SetLocalScale(panelPlayerNode ? panelPlayerNode->GetTransform().LocalScale()
                                                        : engine::Vector3{1, 1, 1});
    const MenuTeam* screen = Screen();
    // The copy shrinks towards card size only while the court with its small cards is showing;
    // over the open line-up node it keeps its full size.
    if (screen && screen->panelTeamPlayers && screen->panelTeamPlayers->Owner().ActiveInHierarchy())
        engine::Tween::Scale(object.GetTransform(), kCopyShrinkScale, kCopyShrinkSeconds);
    copy->SetPlayer(player, true, false, -1);
    // Pressed at x = 400 and now at 380, the copy turns by +kLeanDegrees; at 420, or with no
    // sideways movement, by -kLeanDegrees.
    const bool wentLeft = eventData.position.x < eventData.pressPosition.x;
    engine::Tween::LocalRotate(object.GetTransform(),
                               {0, 0, wentLeft ? teamcards::kLeanDegrees : -teamcards::kLeanDegrees},
                               teamcards::kGlideSeconds);
    const bool fieldOpen =
        screen && screen->panelFieldPlayer && screen->panelFieldPlayer->Owner().ActiveInHierarchy();
    // Comes after SetPlayer because ApplyFieldPlayer skips a node that has no player. With the
    // line-up view closed it passes null and the copy shows its own skill.
    ApplyFieldPlayer(fieldOpen ? screen->panelFieldPlayer->player.get() : nullptr, copy);
    return &object;
}

}  // namespace courtrover
