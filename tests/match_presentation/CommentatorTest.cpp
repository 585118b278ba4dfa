// The commentator: which situation comment a frame of open play takes, when it plays over a running one,
// when it stays silent, and what each kind of comment waits for.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "framework/GameProfile.h"
#include "kit/CaseNames.h"
#include "match/CourtFixture.h"
#include "match_presentation/Comment.h"
#include "match_presentation/Commentator.h"
#include "match_presentation/HUD.h"

namespace courtrover {
namespace {

using Priority = CommenPriority;

// A situation comment whose situation the test decides.
class Scripted : public Comment {
public:
    // Tests clear this to keep a comment out of the commentator's own choice while they call
    // Handle themselves.
    bool holds = true;
    bool Check() override { return holds; }
};

std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 10) {
    return engine::AudioClip::Create(name, static_cast<int>(seconds * 1000), 1, 1000);
}

// Open play on an idle court, a HUD whose clock the test sets and a commentator that is not muted.
class CommentatorFixture : public testing::CourtFixture {
protected:
    // The commentator's object is switched off before the component is added, so it does not start
    // until Start() activates it. That leaves each test time to add its comments and set their
    // fields first.
    void SetUp() override {
        CourtFixture::SetUp();
        hud.SetEnabled(false);
        court.global->hud = &hud;
        game().isGameReady = true;
        commentatorObject = &engine::SceneObject::Create("Commentator");
        commentatorObject->SetActive(false);
        commentator = &commentatorObject->AddComponent<Commentator>();
        commentator->audioSource = &commentatorObject->AddComponent<engine::AudioSource>();
        commentator->Muted = false;
    }

    // Each comment and its clip share a name numbered by the order of adding, so Playing() tells
    // directly which entry of comments is heard. The defaults describe a comment that always wins
    // its roll and plays only once.
    template <class T = Scripted>
    T& Add(Priority priority, int32_t chance = 100, CommentReset reset = CommentReset::Never) {
        engine::SceneObject& object =
            engine::SceneObject::Create("Comment" + std::to_string(comments.size()));
        // As a child of the inactive commentator the comment sleeps along with it, and both wake
        // together in Start(). Comments meant for the commentator's lists are therefore added
        // before that call.
        object.GetTransform().SetParent(&commentatorObject->GetTransform(), false);
        T& comment = object.AddComponent<T>();
        comment.priority = priority;
        comment.chance = chance;
        comment.resetEvent = reset;
        comment.AudioClips = {Clip(object.Name())};
        comments.push_back(&comment);
        return comment;
    }
    // The commentator starts with its comments and runs one frame.
    void Start() {
        commentatorObject->SetActive(true);
        harness.Step();
    }
    // The name of the clip the source plays; empty while it is silent.
    std::string Playing() const {
        // IsPlaying is asked as well as the clip, because a source can hold a clip without
        // sounding; a comment that has run out must read as an empty name.
        const engine::AudioSource& source = *commentator->audioSource;
        return source.IsPlaying() && source.Clip() ? source.Clip()->name : "";
    }

    // This initializer runs while the fixture is being constructed, so the HUD already exists when
    // SetUp disables it and hands it to the court.
    HUD& hud = engine::SceneObject::Create("HUD").AddComponent<HUD>();
    // Made after the court's first frame, so that it starts with its comments.
    engine::SceneObject* commentatorObject = nullptr;
    Commentator* commentator = nullptr;
    std::vector<Comment*> comments;
};

// The vectors run in parallel: handled[i] and timeoutComply[i] are what entry i must show after
// one frame, and chosen is the index of the entry that plays.
struct PickCase {
    struct Entry {
        Priority priority;
        int32_t chance;
        bool holds;
    };
    std::vector<Entry> entries;
    int chosen;  // -1: none
    std::vector<bool> handled;
    std::vector<float> timeoutComply;
};

class CommentatorPick : public CommentatorFixture, public ::testing::WithParamInterface<PickCase> {};

// Each entry starts with timeoutComply 5; a comment taken (its situation holds) clears it, whether or not it
// wins the frame.
const PickCase kPickCases[] = {
    {{{Priority::Low, 100, true}, {Priority::Low, 100, true}}, 1, {false, true}, {0, 0}},
    {{{Priority::High, 100, true}, {Priority::Low, 100, true}}, 0, {true, false}, {0, 0}},
    {{{Priority::Low, 100, true}, {Priority::High, 100, true}}, 1, {false, true}, {0, 0}},
    {{{Priority::High, 0, true}, {Priority::Low, 100, true}}, 1, {false, true}, {0, 0}},
    {{{Priority::High, 0, true}}, -1, {false}, {0}},
    {{{Priority::High, 100, false}, {Priority::Mid, 100, true}}, 1, {false, true}, {5, 0}},
    {{{Priority::Mid, 100, true}, {Priority::Mid, 100, true}, {Priority::High, 0, true}},
     1,
     {false, true, false},
     {0, 0, 0}},
};

// Walking from the back means that of two equal priorities the later entry wins, as in the first
// case. A High entry with chance 0 loses its roll and leaves the frame to a lower one, yet its
// timeoutComply is cleared all the same. Only an entry whose situation does not hold keeps its 5.
TEST_P(CommentatorPick, TheWalkFromTheLastEntryTakesTheHighestPriorityThatWinsItsRoll) {
    const PickCase& c = GetParam();
    for (const PickCase::Entry& entry : c.entries) {
        Scripted& comment = Add(entry.priority, entry.chance);
        comment.holds = entry.holds;
        comment.timeoutComply = 5;
    }
    Start();
    const std::string expected = c.chosen < 0 ? "" : "Comment" + std::to_string(c.chosen);
    EXPECT_EQ(Playing(), expected);
    EXPECT_EQ(commentator->activeComment.Get(), c.chosen < 0 ? nullptr : comments[c.chosen]);
    // Losing the frame does not count as being handled: only the chosen entry has the flag set, so
    // the others can still play later.
    for (size_t i = 0; i < comments.size(); ++i) {
        EXPECT_EQ(comments[i]->handled, c.handled[i]) << i;
        EXPECT_EQ(comments[i]->timeoutComply, c.timeoutComply[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CommentatorPick, ::testing::ValuesIn(kPickCases), testkit::CaseIndex());

struct CutCase {
    Priority running;
    Priority next;
    bool played;
};

class CommentatorCut : public CommentatorFixture, public ::testing::WithParamInterface<CutCase> {};

// The priority must be strictly higher: Mid against Mid and High against High are both refused,
// while one level up, as from Low to Mid, is enough.
const CutCase kCutCases[] = {
    {Priority::High, Priority::Mid, false}, {Priority::Mid, Priority::High, true},
    {Priority::Mid, Priority::Mid, false},  {Priority::High, Priority::High, false},
    {Priority::Low, Priority::Mid, true},
};

TEST_P(CommentatorCut, ARunningCommentIsCutOnlyByAHigherPriority) {
    const CutCase& c = GetParam();
    Scripted& running = Add(c.running);
    Scripted& next = Add(c.next);
    // Neither situation holds, so the commentator picks nothing in its own frames and the outcome
    // depends only on the Handle calls below.
    running.holds = next.holds = false;
    Start();
    running.Handle();
    // The test calls Handle itself instead of going through the commentator's choice, so it also
    // records by hand which comment is running.
    commentator->activeComment = &running;
    ASSERT_EQ(Playing(), "Comment0");
    harness.Step();
    next.Handle();
    EXPECT_EQ(Playing(), c.played ? "Comment1" : "Comment0");
    EXPECT_TRUE(next.handled) << "handled even when refused";
}

INSTANTIATE_TEST_SUITE_P(Table, CommentatorCut, ::testing::ValuesIn(kCutCases), testkit::CaseIndex());

TEST_F(CommentatorFixture, AnyCommentPlaysOnceTheRunningOneHasEnded) {
    Scripted& running = Add(Priority::High);
    // The clip lasts half a second and the test advances 0.6 s, so the source has fallen silent
    // before the next comment is handled.
    running.AudioClips = {Clip("Short", 0.5f)};
    Scripted& next = Add(Priority::Low);
    running.holds = next.holds = false;
    Start();
    running.Handle();
    commentator->activeComment = &running;
    harness.Advance(0.6f);
    ASSERT_EQ(Playing(), "");
    // A Low comment would be refused while the High one is heard. Once that has ended, its
    // priority no longer stands in the way.
    next.Handle();
    EXPECT_EQ(Playing(), "Comment1");
}

TEST_F(CommentatorFixture, MutedItIsSilentUnlessTheDebugSwitchIsOn) {
    // This overrides the unmuted state from SetUp, before the commentator starts. The comment is
    // still chosen and recorded as active; it just makes no sound.
    commentator->Muted = true;
    Scripted& comment = Add(Priority::Mid);
    Start();
    EXPECT_EQ(Playing(), "");
    EXPECT_TRUE(comment.handled) << "a refused comment counts as handled";
    EXPECT_EQ(commentator->activeComment.Get(), &comment);

    // The switch outranks Muted, which stays true for the rest of the test.
    GameProfile::Instance()->debugCommentatorEnabled.setValue(true);
    ASSERT_TRUE(GameProfile::Instance()->debugCommentatorEnabled.value());
    // The refused attempt has already marked this comment as handled, and with the reset Never it
    // would not be taken again unless the flag is cleared here.
    comment.handled = false;
    harness.Step();
    EXPECT_EQ(Playing(), "Comment0");
    // The profile is reached through a shared instance, so the switch is put back for the tests
    // that run afterwards.
    GameProfile::Instance()->debugCommentatorEnabled.setValue(false);
}

TEST_F(CommentatorFixture, ANeverCommentStaysHandledAndAnOnHandleOneWaitsOutItsTimeoutsAgain) {
    Scripted& once = Add(Priority::High, 100, CommentReset::Never);
    Scripted& again = Add(Priority::Low, 100, CommentReset::OnHandle);
    // At 60 frames a second these clips last about 3 and 6 frames, so the first still sounds in
    // the second frame, when the other comment is taken and refused. Both are over long before the
    // timeout of a second has passed.
    once.AudioClips = {Clip("Once", 0.05f)};
    again.AudioClips = {Clip("Again", 0.1f)};
    again.timeoutHandle = 1;
    // The log belongs to the audio system and not to this test, so it is emptied to count only the
    // plays that follow.
    engine::AudioSystem::Current().PlayLog().Clear();
    Start();
    // In 2.5 s the repeating comment can play after about one second and again after about two; a
    // third time would fall beyond the end.
    harness.Advance(2.5f);
    std::vector<int> onceFrames;
    std::vector<int> againFrames;
    // The frame numbers are sorted by clip name, so the gaps between plays can be measured in
    // frames, 60 to the second.
    for (const engine::AudioPlayRecord& play :
         engine::AudioSystem::Current().PlayLog().Of(engine::AudioPlayEvent::Play))
        (play.clip == "Once" ? onceFrames : againFrames).push_back(play.frame);
    EXPECT_EQ(onceFrames.size(), 1u) << "the higher priority wins the first frame and never comes back";
    EXPECT_TRUE(once.handled);
    // The other was taken in the second frame under the running comment, and refused; from then on it is
    // taken once its timeout of a second has passed since the last time.
    ASSERT_EQ(againFrames.size(), 2u);
    EXPECT_GE(againFrames[0] - onceFrames[0], 60);
    EXPECT_GE(againFrames[1] - againFrames[0], 60);
    // One frame of slack allows for the timeout running out between two frames.
    EXPECT_LE(againFrames[1] - againFrames[0], 61);
    EXPECT_FALSE(again.handled) << "reset at once";
}

struct GateCase {
    bool ready;
    bool tutorial;
    bool preview;
    int32_t kickoff;
};

class CommentatorGate : public CommentatorFixture, public ::testing::WithParamInterface<GateCase> {};

// Each row spoils exactly one condition of open play and leaves the others as they should be, so
// every one of them is shown to silence the commentator by itself.
const GateCase kGateCases[] = {
    {false, false, false, 0},
    {true, true, false, 0},
    {true, false, true, 0},
    {true, false, false, 1},
};

TEST_P(CommentatorGate, OnlyOpenPlayOfAMatchIsCommented) {
    const GateCase& c = GetParam();
    game().isGameReady = c.ready;
    game().isTutor = c.tutorial;
    game().spectateMode = c.preview;
    game().kickoff = c.kickoff;
    // A High comment with chance 100 whose situation holds would be chosen in open play, so
    // silence here can only come from the gate.
    Scripted& comment = Add(Priority::High);
    comment.timeoutHandle = 3;
    Start();
    EXPECT_EQ(Playing(), "");
    EXPECT_FALSE(comment.handled);
    // The timer still has its full 3 s after a frame, so a comment does not use up its waiting
    // time during the tutorial, the preview or a kickoff.
    EXPECT_EQ(comment.timerHandle, 3) << "its timers stand still";
}

INSTANTIATE_TEST_SUITE_P(Table, CommentatorGate, ::testing::ValuesIn(kGateCases), testkit::CaseIndex());

// The kinds' situations, asked directly.
class CommentKinds : public CommentatorFixture {
protected:
    void SetUp() override {
        CommentatorFixture::SetUp();
        CreateCharacters();
    }
    template <class T>
    T& Make() {
        // Initialize is called by hand here, so Check can be asked directly while the commentator
        // itself is still inactive.
        T& comment = Add<T>(Priority::Low);
        comment.Initialize(commentator, &game(), TeamManager::Instance());
        return comment;
    }
    // The comments read the minute from the HUD, so writing this field moves the clock without
    // playing any time.
    void Clock(int32_t minutes) { hud.lastMinUpdated = minutes; }
    void Scores(int32_t own, int32_t other) {
        TeamManager::Instance()->teamOwn->teamResult.SetScore(own);
        TeamManager::Instance()->teamOpponent->teamResult.SetScore(other);
    }
};

TEST_F(CommentKinds, TheClockAndTheScoresDecideTheirSituations) {
    auto& first = Make<CommentFirst45>();
    auto& goalless = Make<CommentGoalless>();
    auto& entertaining = Make<CommentEntertaining>();
    struct Row {
        int32_t minutes, own, other, attemptsOwn, attemptsOther;
        bool first, goalless, entertaining;
    };
    // The rows sit on both sides of each threshold. The first-half comment is false at 30 and true
    // at 31; the goalless one is false at 10 and true at 11, and only at 0:0. For the entertaining
    // one, four points or four attempts by both teams together are enough: 2:2 and 2 + 2 attempts
    // hold, while 2:1 and 3 + 0 attempts do not.
    const Row rows[] = {
        {0, 0, 0, 0, 0, false, false, false},  {10, 0, 0, 2, 2, false, false, true},
        {11, 0, 0, 1, 1, false, true, false},  {11, 2, 0, 0, 0, false, false, false},
        {30, 2, 1, 1, 1, false, false, false}, {31, 2, 2, 0, 0, true, false, true},
        {48, 0, 0, 3, 0, true, true, false},   {24, 0, 4, 0, 0, false, false, true},
    };
    for (const Row& row : rows) {
        Clock(row.minutes);
        Scores(row.own, row.other);
        TeamManager::Instance()->teamOwn->teamResult.FieldGoalAttempts = row.attemptsOwn;
        TeamManager::Instance()->teamOpponent->teamResult.FieldGoalAttempts = row.attemptsOther;
        const std::string at = std::to_string(row.minutes) + " min, " + std::to_string(row.own) + ":" +
                               std::to_string(row.other);
        EXPECT_EQ(first.Check(), row.first) << at;
        EXPECT_EQ(goalless.Check(), row.goalless) << at;
        EXPECT_EQ(entertaining.Check(), row.entertaining) << at;
    }
}

TEST_F(CommentKinds, TheEndingWaitsForAMinuteAMatchNeverShows) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // The minute is drawn at random when the comment is set up, so a range of seeds is tried
        // and each draw must lie between 80 and 84.
        engine::Random::InitState(seed);
        auto& ending = Make<CommentEnding>();
        EXPECT_GE(ending.minute, 80);
        EXPECT_LE(ending.minute, 84);
        // The latest minute tried here is 58, well below the earliest possible draw of 80.
        for (int32_t minutes : {0, 24, 48, 53, 58}) {
            Clock(minutes);
            EXPECT_FALSE(ending.Check()) << minutes;
        }
        Clock(ending.minute);
        EXPECT_TRUE(ending.Check());
    }
    // Over a whole commented half the ending never plays, while it waits unhandled.
    Scripted& filler = Add(Priority::Low);
    // The filler never holds, so any sound at the end would have to come from an ending. The 20
    // endings made in the loop above are still attached to the commentator and are covered by the
    // silence too.
    filler.holds = false;
    CommentEnding& ending = Make<CommentEnding>();
    ending.resetEvent = CommentReset::Never;
    // The loop left the clock at an ending's minute, where its situation holds. It has to be set
    // back before Start runs the first frame.
    Clock(0);
    Start();
    // One frame stands for each minute, so the whole run takes less than a second. A clip of 10 s
    // started in any of these frames would still be heard after the loop.
    for (int32_t minutes = 0; minutes <= 48; ++minutes) {
        Clock(minutes);
        harness.Step();
    }
    EXPECT_FALSE(ending.handled);
    EXPECT_EQ(Playing(), "");
}

TEST_F(CommentKinds, TheJuggleCountsHowLongOnePlayerHoldsTheBall) {
    auto& juggle = Make<CommentJuggle>();
    // The holder is written anew before each step, and Check is asked once per frame because the
    // holding time builds up over these calls. Only the last answer is returned.
    const auto hold = [&](int32_t who, int frames) {
        bool holds = false;
        for (int i = 0; i < frames; ++i) {
            game().hasBall = who;
            harness.Step();
            holds = juggle.Check();
        }
        return holds;
    };
    EXPECT_FALSE(hold(-1, 600)) << "nobody holds it";
    EXPECT_FALSE(hold(3, 300)) << "5 s";
    EXPECT_FALSE(hold(4, 300)) << "another player starts again";
    // The same player goes on from the previous call, so 300 + 90 frames make 390, or 6.5 s. The 5
    // s of player 3 do not count toward this.
    EXPECT_TRUE(hold(4, 90)) << "6.5 s";
    juggle.Reset();
    EXPECT_EQ(juggle.timeSame, 0);
    // After the reset the same player starts from 0, so one more second is far too short, although
    // he never let go of the ball.
    EXPECT_FALSE(hold(4, 60));
}

TEST_F(CommentKinds, ThePenaltyAreaNeverHoldsAndTellsTheLastHoldersHalf) {
    auto& area = Make<CommentPenaltyArea>();
    // Set to true beforehand so that the check below can show that Check() clears it while still
    // answering false.
    area.prevIn = true;
    EXPECT_FALSE(area.Check());
    EXPECT_FALSE(area.prevIn);
    EXPECT_FALSE(area.LastPlayerInOffenseSide()) << "nobody had the ball";
    Stick& holder = *game().stick[2];
    game().hadBall = 2;
    // Which half is the offensive one depends on the player's team, so the test asks for x 20 and
    // takes -20 if that is the wrong side. Mirroring x afterwards then surely lands in the other
    // half.
    holder.pos3d = {holder.IsOnOffenseSide({20, 0, 0}) ? 20.0f : -20.0f, 0, 0};
    EXPECT_TRUE(area.LastPlayerInOffenseSide());
    holder.pos3d.x = -holder.pos3d.x;
    EXPECT_FALSE(area.LastPlayerInOffenseSide());
    EXPECT_FALSE(Make<CommentGeneric>().Check());
}

TEST_F(CommentKinds, AnInboundCommentWaitsForTheNextHolderThenReturnsToTheEvents) {
    auto& success = Add<CommentThrowInSuccess>(Priority::Mid);
    auto& fail = Add<CommentThrowInFail>(Priority::Mid);
    // The event is set before Start, because that is when the commentator sorts its comments:
    // those tied to an event go to commentsEvent and not to the list checked each frame.
    success.commentEvent = fail.commentEvent = CommentEvent::ThrowIn;
    Start();
    ASSERT_EQ(commentator->commentsEvent.size(), 2u);
    ASSERT_TRUE(commentator->commentsCheck.empty());
    // The inbounder of Team 1 holds the ball when the inbound is reported.
    game().hasBall = 1;
    // The report moves both comments to the checked list and notes the holder's team at that
    // moment. The holder must therefore be set before the call, as the ball is in the air
    // afterwards.
    commentator->ReportEvent(CommentEvent::ThrowIn);
    EXPECT_EQ(success.teamThrowIn, Game::TeamSide::Team1);
    EXPECT_EQ(commentator->commentsCheck.size(), 2u);
    // In flight nobody holds it: both wait.
    game().hasBall = -1;
    harness.Step();
    EXPECT_EQ(commentator->commentsCheck.size(), 2u);
    EXPECT_EQ(Playing(), "");
    // A player of Team 2 catches it: the failure plays, and both go back to the event list.
    game().hasBall = 7;
    harness.Step();
    // The failure comment was added second, so its clip is Comment1. The success comment stays
    // silent because the catcher is not on the team noted at the report, but it leaves the checked
    // list along with the other.
    EXPECT_EQ(Playing(), "Comment1");
    EXPECT_TRUE(commentator->commentsCheck.empty());
    EXPECT_EQ(commentator->commentsEvent.size(), 2u);
    // Nothing is reported in the tutorial.
    game().isTutor = true;
    // Both comments are back in the event list and could be moved again, so the empty list below
    // is due to the tutorial flag.
    commentator->ReportEvent(CommentEvent::ThrowIn);
    EXPECT_TRUE(commentator->commentsCheck.empty());
}

}  // namespace
}  // namespace courtrover
