/*
 * Chooses which commentary line to play and when. Start sorts the enabled comments below this
 * object into a list polled in Update and a list that waits for ReportEvent. Update lets Walk
 * advance the polled comments' timers and nominate one winner, whose Handle leads back to
 * PlayComment, where muting and priority may still refuse it. Multi-stage comments travel between
 * the lists: a reported event moves them to the polled list, and finishing their stages moves them
 * back.
 */
#include "match_presentation/Commentator.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/GameProfile.h"
#include "match/Global.h"
#include "match/TeamManager.h"

namespace courtrover {

void Commentator::Start() {
    commentsCheck.clear();
    commentsEvent.clear();
    const Global* root = Global::global();
    Game* game = root ? root->game.Get() : nullptr;
    for (Comment* comment : Owner().GetComponentsInChildren<Comment>()) {
        // A comment disabled at this moment stays out of both lists, because they are filled from
        // the children only here.
        if (!comment->Enabled()) continue;
        comment->Initialize(this, game, TeamManager::Instance());
        (comment->commentEvent == CommentEvent::Check ? commentsCheck : commentsEvent).emplace_back(comment);
    }
}

// The null test comes first, so callers may pass the missing game of a scene without a Global.
bool Commentator::ShouldComment(const Game* game) {
    return game && game->isGameReady && !game->isTutor && game->isGameRunning() && !game->spectateMode;
}

void Commentator::Update() {
    const Global* root = Global::global();
    if (!ShouldComment(root ? root->game.Get() : nullptr)) return;
    Comment* choice = nullptr;
    // Walk may erase the entry at i, so the loop runs from the back: the entries that shift down
    // have already been visited.
    for (size_t i = commentsCheck.size(); i-- > 0;)
        choice = Walk(i, choice);
    if (!choice) return;
    // Handle runs before activeComment changes, so PlayComment compares the new comment with the
    // previous one. In the other order a comment would be measured against its own priority and
    // refused while the source plays.
    choice->Handle();
    activeComment = choice;
}

Comment* Commentator::Walk(size_t index, Comment* choice) {
    Comment* comment = commentsCheck[index].Get();
    if (!comment) return choice;
    const float deltaTime = engine::Time::DeltaTime();
    // The timers also run while the comment is handled, but stand still whenever ShouldComment
    // fails, as Walk is not called then.
    comment->timerHandle += deltaTime;
    comment->timerComply += deltaTime;
    if (!comment->handled && comment->timerComply >= comment->timeoutComply &&
        comment->timerHandle >= comment->timeoutHandle && comment->Check()) {
        // Once the situation has held, the comply timeout is gone and only timeoutHandle can still
        // delay the comment.
        comment->timeoutComply = 0;
        // On equal priority the entry met first, the later one in the list, stays.
        if ((!choice || comment->priority > choice->priority) && Roll(*comment)) choice = comment;
    }
    if (comment->multiStage && comment->MultiStageIsFinalized()) MoveTo(commentsCheck, index, commentsEvent);
    return choice;
}

bool Commentator::Roll(const Comment& comment) {
    // The draw is a whole number from 0 to 99, so a chance of 30 passes on 0 to 29, 100 passes on
    // all draws and 0 on none.
    return engine::Random::Range(0, 100) < comment.chance;
}

void Commentator::MoveTo(std::vector<engine::Ref<Comment>>& from, size_t index,
                         std::vector<engine::Ref<Comment>>& to) {
    // The copy must come before the erase, which would leave index pointing at the next entry.
    // Erasing keeps the order of the rest, and Walk settles equal priorities by that order.
    to.push_back(from[index]);
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
}

void Commentator::ReportEvent(CommentEvent commentEvent) {
    const Global* root = Global::global();
    const Game* game = root ? root->game.Get() : nullptr;
    if (game && game->isTutor) return;
    // Backwards for the same reason as in Update. Comments roll separately, so one event can set
    // off several.
    for (size_t i = commentsEvent.size(); i-- > 0;) {
        Comment* comment = commentsEvent[i].Get();
        if (!comment || comment->commentEvent != commentEvent || !Roll(*comment)) continue;
        if (comment->multiStage) {
            comment->MultiStageReportEvent(commentEvent);
            MoveTo(commentsEvent, i, commentsCheck);
        } else {
            comment->Handle();
            activeComment = comment;
        }
    }
}

bool Commentator::Silenced() const {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    // Without an awake profile Muted alone decides.
    return Muted && !(profile && profile->debugCommentatorEnabled.value());
}

void Commentator::PlayComment(Comment& comment) {
    if (Silenced() || !audioSource) return;
    // While a Mid comment plays, another Mid or a Low is dropped, not queued; a High cuts it off.
    if (activeComment && audioSource->IsPlaying() && activeComment->priority >= comment.priority) return;
    audioSource->Stop();
    audioSource->SetClip(comment.GetRandomClip());
    audioSource->Play();
}

}  // namespace courtrover
