/*
 * Fills the bench with a card for each player whose default role has a section, and keeps cards,
 * empty notes, badges and the lit tab in step with the team. BuildPlayers puts placeholders in at
 * once, then starts the Build coroutine, which swaps them for cards over several frames. Cards of
 * line-up players are kept but inactive, so UpdateBenchPlayers only has to switch them on or off.
 * RebuildLayout places active children only, so a card switched on has no proper place until it
 * has run. Taps and drags are reported to MenuTeam, while Drop exchanges the players in the team
 * itself.
 */
#include "goals/screens/PanelBenchPlayers.h"

#include <algorithm>
#include <utility>

#include "collection/CharacterDefinition.h"
#include "collection/PlayerCard.h"
#include "collection/PlayerManager.h"
#include "collection/screens/PlayerCardView.h"
#include "competition/Badge.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngineAudio.h"
#include "goals/screens/MenuTeam.h"
#include "goals/screens/TeamCards.h"
#include "match/Player.h"
#include "match/Team.h"
#include "ui/DraggableObject.h"
#include "ui/DroppableReplace.h"

namespace courtrover {

namespace {

// The position in this list is the section and tab index, so it must match SectionOf. UpdateBadges
// reads it to find the role a tab counts.
constexpr PlayerRole kRoles[] = {PlayerRole::Post, PlayerRole::Wing, PlayerRole::Guard};

// A player without a definition counts as Bench, for which SectionOf returns -1, so Build makes no
// card for him.
PlayerRole DefaultRole(const Player& player) {
    return player.characterDefinition ? player.characterDefinition->characterConfiguration.RoleDefault
                                      : PlayerRole::Bench;
}

// The smaller ratio lets the whole card fit without distortion: with ratios of 0.5 in width and
// 0.7 in height the card is scaled by 0.5.
float CardScale() {
    return std::min(PanelBenchPlayers::kCell.x / PlayerCard::kSize.x,
                    PanelBenchPlayers::kCell.y / PlayerCard::kSize.y);
}

// The children a section's layout places: the active ones, in order.
std::vector<engine::RectTransform*> Placed(const engine::SceneObject& content) {
    // Hidden children leave no gap: with five children of which the second is inactive, the third
    // takes place 1. The pointers are not owned and are meant for immediate use.
    std::vector<engine::RectTransform*> placed;
    for (engine::Transform* child : content.GetTransform().Children())
        if (child->Owner().ActiveSelf())
            if (engine::RectTransform* rect = child->Owner().GetRectTransform()) placed.push_back(rect);
    return placed;
}

// The y passed in is the distance down from the parent's top, while anchored positions grow
// upwards, hence the sign change: 300 becomes -300. With stretched anchors a width delta of 0
// means the parent's full width. Update and SelectPlayerRole rely on this negative position.
void PlaceTopDown(engine::RectTransform& rect, float y, float height) {
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, -y});
    rect.SetSizeDelta({0, height});
}

}  // namespace

int PanelBenchPlayers::SectionOf(PlayerRole role) {
    switch (role) {
        case PlayerRole::Post:
            return 0;
        case PlayerRole::Wing:
            return 1;
        case PlayerRole::Guard:
            return 2;
        default:
            // Callers must test for this before indexing, since -1 cast to size_t is far out of
            // range.
            return -1;
    }
}

// Without a team every owned player counts as being on the bench.
bool PanelBenchPlayers::IsShown(const Player& player) {
    const std::shared_ptr<Team> team = MenuTeam::OwnTeam();
    return player.isOwning() && !(team && team->HasPlayer(player));
}

PlayerCard* PanelBenchPosition::GetFirstOwnedAndUnlocked() const {
    if (!content) return nullptr;
    for (engine::Transform* child : content->GetTransform().Children()) {
        auto* card = child->Owner().GetComponent<PlayerCard>();
        // A child without a card, such as a placeholder that Build has not reached yet, ends the
        // search with null instead of being skipped.
        if (!card) return nullptr;
        if (child->Owner().ActiveSelf() && !card->locked) return card;
    }
    return nullptr;
}

MenuTeam* PanelBenchPlayers::Screen() const {
    return Owner().GetComponentInParent<MenuTeam>(true);
}

void PanelBenchPlayers::BuildPlayers(bool clear) {
    // While the panel is hidden nothing is released or built, so the call has to be repeated once
    // it is visible.
    if (!Owner().ActiveInHierarchy()) return;
    if (clear) Release();
    const PlayerManager* manager = PlayerManager::InstanceIfAwake();
    // A list of its own, because Build runs over several frames and the manager's map may change
    // in between. The shared pointers keep the players alive until it has finished.
    std::vector<std::shared_ptr<Player>> players;
    if (manager)
        for (const auto& [id, player] : manager->players)
            if (player) players.push_back(player);
    UpdateEmptyPanels();
    if (clear) {
        const engine::Template* placeholder = engine::Templates::Find(kPlaceholderTemplate);
        engine::RectTransform* outside = scrollRect ? scrollRect->Content() : nullptr;
        for (const auto& player : players) {
            const int section = SectionOf(DefaultRole(*player));
            engine::SceneObject* parent = section >= 0 && sections[static_cast<size_t>(section)]
                                              ? sections[static_cast<size_t>(section)]->content.Get()
                                              : (outside ? &outside->Owner() : nullptr);
            if (!placeholder || !parent) continue;
            // Placeholders are made in the order in which Build later visits the players, with the
            // same visibility as the cards, so the list has its final height from the start.
            engine::SceneObject& made = engine::Instantiate(*placeholder, &parent->GetTransform());
            made.SetActive(IsShown(*player));
        }
        RebuildLayout();
    }
    // Two builds running side by side could both make cards, so an earlier one is stopped first.
    if (build_) StopRoutine(build_);
    building = true;
    build_ = StartRoutine(Build(std::move(players)));
}

engine::Routine PanelBenchPlayers::Build(std::vector<std::shared_ptr<Player>> players) {
    std::array<int, 3> counters{-1, -1, -1};
    // Never goes back to false. If the first four of ten players already have cards, those four
    // are refreshed in one go and the other six take a frame each.
    bool madeOne = false;
    for (const auto& player : players) {
        const int section = SectionOf(DefaultRole(*player));
        PanelBenchPosition* position = section >= 0 ? sections[static_cast<size_t>(section)].Get() : nullptr;
        // Counted for players who already have a card too, because that card occupies a child
        // place. Starting from -1, the second player of a section gets index 1, which is his child
        // index in Content.
        if (position) ++counters[static_cast<size_t>(section)];
        PlayerCard* card = GetPlayerCard(*player);
        if (!card && position && position->content) {
            engine::Transform& content = position->content->GetTransform();
            card = teamcards::MakeCard(player, content);
            if (card) {
                // The card takes its placeholder's place.
                const int index = counters[static_cast<size_t>(section)];
                if (index < content.ChildCount()) {
                    engine::SceneObject& placeholder = content.GetChild(index)->Owner();
                    // The child at this index may already be a card, for example the new one
                    // itself when no placeholder is left, and that must not be destroyed.
                    if (!placeholder.GetComponent<PlayerCard>()) {
                        placeholder.SetActive(false);
                        // Detached right away, so that the child indices are correct for
                        // SetSiblingIndex without depending on when the destruction takes effect.
                        placeholder.GetTransform().SetParent(nullptr, false);
                        engine::Destroy(placeholder);
                    }
                }
                card->GetTransform().SetSiblingIndex(index);
                if (auto* view = dynamic_cast<PlayerCardView*>(card)) view->alwaysShowBoosted = false;
                playerCards.emplace_back(card);
                madeOne = true;
            }
        }
        if (card) {
            SetUpCard(*card, player);
            card->Set(player, false);
            card->Owner().SetActive(IsShown(*player));
            card->ShowSkill(false, false, -1);
            if (madeOne) RebuildLayout();
        }
        // One new card a frame from the first on.
        if (madeOne) co_await engine::NextFrame();
    }
    building = false;
}

void PanelBenchPlayers::SetUpCard(PlayerCard& card, const std::shared_ptr<Player>& player) {
    // The callbacks outlive this call and may run after the panel or the card is gone, so they
    // hold references that can be tested, not raw pointers.
    engine::Ref<PanelBenchPlayers> self(this);
    engine::Ref<PlayerCard> held(&card);
    teamcards::SetUpDrag(card, {.provider = player->isOwning() ? this : nullptr,
                                .horizontal = true,
                                .vertical = false,
                                .propagateTo = scrollRect ? &scrollRect->Owner() : nullptr,
                                .onBegin =
                                    [self, held, player] {
                                        if (!self || !held) return;
                                        if (MenuTeam* screen = self->Screen()) screen->OnBeginDrag(player);
                                        held->ShowEmpty(true, 0);
                                        self->draggingPlayerCard = held;
                                    },
                                .onEnd =
                                    [self, held, player] {
                                        if (!self) return;
                                        if (MenuTeam* screen = self->Screen()) screen->OnEndDrag(player);
                                        if (held) held->ShowEmpty(false, 0);
                                        self->draggingPlayerCard.Reset();
                                    }});
    teamcards::SetUpDrop(card, this);
    if (auto* button = card.Owner().GetComponent<engine::Button>()) {
        // Build sets up existing cards again, and without this a single tap would be reported once
        // for each time.
        button->RemoveClickListeners();
        button->onClick.Subscribe(this, [self, player] {
            GameEngineAudio::ClickIfAwake();
            if (MenuTeam* screen = self ? self->Screen() : nullptr) screen->OnPlayerCardClicked(player);
        });
    }
}

// Stacks the sections from the top, with y as the running distance, and lays the active children
// of each out in rows. The empty notes must be up to date beforehand, because a visible note adds
// to its section's height.
void PanelBenchPlayers::RebuildLayout() {
    float y = 0;
    float defenderHeight = 0;
    for (size_t index = 0; index < sections.size(); ++index) {
        PanelBenchPosition* section = sections[index].Get();
        if (!section || !section->content) continue;
        const std::vector<engine::RectTransform*> placed = Placed(*section->content);
        const float scale = CardScale();
        for (size_t at = 0; at < placed.size(); ++at) {
            // Centres the columns around the middle: three columns give -1, 0 and 1, two give -0.5
            // and 0.5.
            const float column = static_cast<float>(at % kColumns) - static_cast<float>(kColumns - 1) / 2;
            const float row = static_cast<float>(at / kColumns);
            engine::RectTransform& rect = *placed[at];
            rect.SetAnchorMin({0.5f, 1});
            rect.SetAnchorMax({0.5f, 1});
            rect.SetAnchoredPosition(
                {column * (kCell.x + kSpacing), -row * (kCell.y + kSpacing) - kCell.y / 2});
            // Placeholders already have the cell's size; only cards need scaling down to it.
            if (rect.Owner().GetComponent<PlayerCard>()) rect.SetLocalScale({scale, scale, scale});
        }
        // Rounds up, so a row that is only partly filled counts in full: with three columns, seven
        // cards give (7 + 2) / 3 = 3 rows.
        const size_t rows = (placed.size() + kColumns - 1) / kColumns;
        const float cards = static_cast<float>(rows) * (kCell.y + kSpacing);
        const bool empty = section->panelEmpty && section->panelEmpty->ActiveSelf();
        const float height = kSectionHeader + std::max(cards, empty ? kEmptyHeight : 0.0f);
        PlaceTopDown(*section->Owner().GetRectTransform(), y, height);
        PlaceTopDown(*section->content->GetRectTransform(), kSectionHeader, cards);
        y += height + kSpacing;
        if (index + 1 == sections.size()) defenderHeight = height;
    }
    if (!scrollRect || !scrollRect->Content()) return;
    const float viewport = scrollRect->Viewport() ? scrollRect->Viewport()->GetRect().height : 0;
    // Room after the last section, so that it too can be scrolled to the top.
    const float fill = std::max(0.0f, viewport - defenderHeight);
    if (panelFillEnd) PlaceTopDown(*panelFillEnd->GetRectTransform(), y, fill);
    engine::RectTransform& content = *scrollRect->Content();
    // With a viewport of 700 and a last section of 400, the filler is 300. A last section taller
    // than the viewport needs none.
    content.SetSizeDelta({content.SizeDelta().x, y + fill});
}

void PanelBenchPlayers::UpdateBenchPlayers() {
    for (const auto& card : playerCards) {
        if (!card || !card->player) continue;
        const bool shown = IsShown(*card->player);
        card->Owner().SetActive(shown);
        if (shown) card->UpdateStamina();
        card->ShowSkill(false, false, -1);
    }
    // The notes come first, since RebuildLayout reads whether they are active.
    UpdateEmptyPanels();
    RebuildLayout();
}

void PanelBenchPlayers::UpdateEmptyPanels() {
    // Worked out from the manager's players and not from the cards, so the notes are right even
    // before Build has made any.
    std::array<bool, 3> held{};
    if (const PlayerManager* manager = PlayerManager::InstanceIfAwake())
        for (const auto& [id, player] : manager->players)
            if (player && IsShown(*player))
                if (const int section = SectionOf(DefaultRole(*player)); section >= 0)
                    held[static_cast<size_t>(section)] = true;
    for (size_t index = 0; index < sections.size(); ++index)
        if (sections[index] && sections[index]->panelEmpty)
            sections[index]->panelEmpty->SetActive(!held[index]);
}

void PanelBenchPlayers::SelectPlayerRole(PlayerRole position, bool force, bool scrollTo) {
    // Update calls this every frame, so an unchanged role has to end here. The tabs pass force,
    // which lets a tap scroll back to a section that is already lit.
    if (position == filterPosition && !force) return;
    filterPosition = position;
    const int lit = SectionOf(position);
    if (lit < 0) return;
    for (size_t index = 0; index < tabSelected.size(); ++index)
        if (tabSelected[index]) tabSelected[index]->SetActive(static_cast<int>(index) == lit);
    const PanelBenchPosition* section = sections[static_cast<size_t>(lit)].Get();
    if (!scrollTo || !scrollRect || !section || !scrollRect->Content() || !scrollRect->Viewport()) return;
    const float y = section->Owner().GetRectTransform()->AnchoredPosition().y;
    const float range = scrollRect->Content()->GetRect().height - scrollRect->Viewport()->GetRect().height;
    // The content fits the viewport, so there is nothing to scroll, and the division below would
    // fail at zero.
    if (range <= 0) return;
    if (scroll_) scroll_->Kill();
    // Position 1 is the top and 0 the foot. A section at y = -500 with a range of 1000 gives 1 -
    // 501 / 1000 = 0.499, one unit past its top. That extra unit matters: Update then sees 501,
    // which is not below 500, and keeps this section's tab lit instead of the one before.
    scroll_ = engine::Tween::VerticalNormalizedPosition(*scrollRect, 1 - (1 - y) / range, kScrollSeconds);
}

void PanelBenchPlayers::OnStrikerClicked() {
    GameEngineAudio::ClickIfAwake();
    SelectPlayerRole(PlayerRole::Post, true, true);
}

void PanelBenchPlayers::OnMidFieldClicked() {
    GameEngineAudio::ClickIfAwake();
    SelectPlayerRole(PlayerRole::Wing, true, true);
}

void PanelBenchPlayers::OnDefenderClicked() {
    GameEngineAudio::ClickIfAwake();
    SelectPlayerRole(PlayerRole::Guard, true, true);
}

void PanelBenchPlayers::UpdateBadges() {
    const PlayerManager* manager = PlayerManager::InstanceIfAwake();
    for (size_t index = 0; index < tabBadges.size(); ++index)
        if (tabBadges[index])
            tabBadges[index]->Set(
                manager ? manager->CountUpgradableOrNewPlayersForPosition(kRoles[index], true) : 0, "", true);
}

PlayerCard* PanelBenchPlayers::GetPlayerCard(const Player& player) const {
    // Compares addresses, not ids, and returns null for a player whose card Build has not made
    // yet.
    for (const auto& card : playerCards)
        if (card && card->player.get() == &player) return card.Get();
    return nullptr;
}

void PanelBenchPlayers::OnPlayerUpdated(const Player& player) {
    if (PlayerCard* card = GetPlayerCard(player)) card->UpdatePlayer();
    UpdateBadges();
    if (MenuTeam* screen = Screen()) screen->UpdateBadges(false);
}

void PanelBenchPlayers::UpdateBenchStaminas() {
    for (const auto& card : playerCards)
        if (card) card->UpdateStamina();
}

void PanelBenchPlayers::LockDragging(float seconds) {
    for (const auto& card : playerCards)
        if (card && card->Owner().ActiveInHierarchy())
            if (auto* drag = card->Owner().GetComponent<DraggableObject>()) drag->lockTime = seconds;
}

void PanelBenchPlayers::UnlockAllNodes() {
    for (const auto& card : playerCards)
        if (card && card->Owner().ActiveSelf()) card->SetLocked(false);
}

void PanelBenchPlayers::OnMenuClosing() {
    if (build_) StopRoutine(build_);
    // A stopped routine never reaches the line that clears this flag. Cards made so far stay, and
    // a later BuildPlayers without clear adds the missing ones.
    building = false;
}

void PanelBenchPlayers::Release() {
    OnMenuClosing();
    playerCards.clear();
    draggingPlayerCard.Reset();
    for (const auto& section : sections) {
        if (!section || !section->content) continue;
        for (engine::Transform* child : section->content->GetTransform().Children()) {
            child->Owner().SetActive(false);
            engine::Destroy(child->Owner());
        }
    }
    // Detaching has a loop of its own, as it changes the child list that the loop above walks
    // through. Content must end up empty, because the next placeholders have to start at child
    // index 0.
    for (const auto& section : sections)
        if (section && section->content)
            while (section->content->GetTransform().ChildCount() > 0)
                section->content->GetTransform().GetChild(0)->SetParent(nullptr, false);
}

engine::SceneObject* PanelBenchPlayers::CreateDraggingObject(DraggableObject& dragObject,
                                                             engine::PointerEventData& eventData) {
    return teamcards::MakeDragCopy(dragObject, eventData);
}

void PanelBenchPlayers::Drop(DraggableObject* dragSource, DroppableReplace* dropReplace) {
    PlayerCard* target = dropReplace ? dropReplace->Owner().GetComponent<PlayerCard>() : nullptr;
    if (!target || !dragSource) return;
    teamcards::Shake(*target, false);
    // A bench card dropped on a bench card changes nothing.
    if (dragSource->draggableProviderInterface.Get() == this) return;
    const PlayerCard* source = dragSource->Owner().GetComponent<PlayerCard>();
    const std::shared_ptr<Team> team = MenuTeam::OwnTeam();
    if (!source || !source->player || !target->player || !team) return;
    // A copy of the pointer, since the source card may show another player by the time the
    // animations below need this one.
    const std::shared_ptr<Player> dragged = source->player;
    // The exchange is made before any animation, so the line-up is already correct if the screen
    // goes away during the flight.
    team->ExchangePlayers(target->player, dragged);
    engine::Ref<engine::SceneObject> copy = dragSource->KeepDraggingobject();
    if (!copy || !copy->GetComponent<PlayerCard>()) {
        EndDrop(copy);
        return;
    }
    // The bench player flies to the slot, then the replaced one to his place on the bench.
    engine::Ref<PanelBenchPlayers> self(this);
    engine::Ref<PlayerCard> targetCard(target);
    teamcards::DrawAbove(target->Owner(), true);
    teamcards::GlideTo(
        target->GetTransform(), source->GetTransform().Position(), [self, targetCard, copy, dragged] {
            if (!self) return;
            if (targetCard) teamcards::DrawAbove(targetCard->Owner(), false);
            if (MenuTeam* screen = self->Screen()) {
                screen->UpdateTeamPlayers(true);
                screen->UpdateBenchPlayers();
            }
            // Switching the dragged player's card on does not place it, so the layout has to run
            // before its position is read as the target of the second flight.
            self->RebuildLayout();
            engine::Ref<PlayerCard> benchCard(self->GetPlayerCard(*dragged));
            if (!benchCard || !copy) {
                self->EndDrop(copy);
                return;
            }
            // The card shows empty while the copy flies to it, so the player is not seen twice.
            benchCard->ShowEmpty(true, 0);
            teamcards::GlideTo(copy->GetTransform(),
                               teamcards::ClampedGlideTarget(benchCard->GetTransform().Position()),
                               [self, benchCard, copy] {
                                   if (benchCard) benchCard->ShowEmpty(false, 0);
                                   if (self) self->EndDrop(copy);
                               });
        });
}

void PanelBenchPlayers::EndDrop(engine::Ref<engine::SceneObject> copy) {
    if (MenuTeam* screen = Screen()) screen->UpdateBenchPlayers();
    if (copy) engine::Destroy(*copy);
}

void PanelBenchPlayers::UpdateDraggingNode(DraggableObject* dragSource, DroppableReplace* dropReplace,
                                           bool enter, bool leave, engine::PointerEventData* /*eventData*/) {
    // Acts only as the pointer crosses a card's edge: entering starts the shake and leaving ends
    // it. Cards dragged from the bench itself cause none, as dropping them here has no effect.
    if (!enter && !leave) return;
    if (!dragSource || dragSource->draggableProviderInterface.Get() == this) return;
    if (PlayerCard* target = dropReplace ? dropReplace->Owner().GetComponent<PlayerCard>() : nullptr)
        teamcards::Shake(*target, enter);
}

void PanelBenchPlayers::Update() {
    if (!scrollRect || !scrollRect->Content()) return;
    const float c = scrollRect->Content()->AnchoredPosition().y;
    const auto top = [this](size_t index) {
        return sections[index] ? sections[index]->Owner().GetRectTransform()->AnchoredPosition().y : 0.0f;
    };
    // The tops are negative, so -top is a section's distance from the start of the list. With tops
    // at -500 and -1200, a scroll offset of 300 lights the post tab, 800 the wing tab and 1300 the
    // guard tab.
    const PlayerRole role = c < -top(1)   ? PlayerRole::Post
                            : c < -top(2) ? PlayerRole::Wing
                                          : PlayerRole::Guard;
    SelectPlayerRole(role, false, false);
}

void PanelBenchPlayers::OnApplicationFocus(bool focused) {
    // Only losing the focus leads to an update; getting it back does nothing here.
    if (focused) return;
    if (MenuTeam* screen = Screen()) screen->UpdateOverallSkill(true, 0);
}

}  // namespace courtrover
