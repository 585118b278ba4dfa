#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "match_presentation/Comment.h"

namespace engine {
class AudioSource;
}

namespace courtrover {

// The stadium's commentator: every frame of open play it asks its situation comments whether their
// situation holds, picks one by priority and chance and plays one of its clips on its own source, never
// cutting off a running comment of equal or higher priority. It stays silent while muted, unless the debug
// switch "Commentator" is on.
class Commentator : public engine::Component {
public:
    std::vector<engine::Ref<Comment>> commentsCheck;
    std::vector<engine::Ref<Comment>> commentsEvent;
    // The comment played last.
    engine::Ref<Comment> activeComment;
    engine::Ref<engine::AudioSource> audioSource;
    bool Muted = true;

    // Offered for match events; nothing in the match reports any, so event comments never play.
    void ReportEvent(CommentEvent commentEvent);
    void PlayComment(Comment& comment);

    void Start() override;
    void Update() override;

private:
    bool Silenced() const;
    // Open play of a match, neither the tutorial nor the stadium preview.
    static bool ShouldComment(const Game* game);
    // A situation comment's frame: its timers, whether it is taken, and its move to the event list once a
    // multi-stage comment has finished its stages. Answers the choice so far.
    Comment* Walk(size_t index, Comment* choice);
    // With the comment's chance.
    static bool Roll(const Comment& comment);
    static void MoveTo(std::vector<engine::Ref<Comment>>& from, size_t index,
                       std::vector<engine::Ref<Comment>>& to);
};

}  // namespace courtrover
