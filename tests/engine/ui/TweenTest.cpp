/*
 * Checks tweens and sequences by running frames of 0.1 s and reading the value they drive, or a
 * log their callbacks write. Options can be chained after a tween is made because nothing moves
 * until a frame passes. The tests then cover delays, loops, nesting, pausing, killing and targets
 * that are destroyed. Most set a linear ease, so that an expected value is simply the share of
 * time that has passed.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenSequence.h"

namespace {

using engine::Ease;
using engine::Tween;
using Log = std::vector<std::string>;

TEST(TweenEase, ValuesAtStartMiddleAndEnd) {
    struct Case {
        Ease ease;
        float middle;
    };
    // The middles check each other: an Out ease is its In ease mirrored, so a pair adds up to 1
    // (0.25 and 0.75 for the quadratic), and an InOut ease passes 0.5. Back and elastic eases go
    // outside 0..1 on purpose.
    const Case cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InSine, 0.29289322f},   {Ease::OutSine, 0.70710678f},
        {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The ends are held to a tighter tolerance. A plain 2^(10t − 10) gives about 0.001 at 0
        // and would fail here.
        EXPECT_NEAR(engine::EvaluateEase(c.ease, 0), 0, 1e-6);
        EXPECT_NEAR(engine::EvaluateEase(c.ease, 0.5f), c.middle, 1e-5);
        EXPECT_NEAR(engine::EvaluateEase(c.ease, 1), 1, 1e-6);
    }
    EXPECT_NEAR(engine::EvaluateEase(Ease::InQuad, 2), 1, 1e-6) << "clamped";
}

// Frames of 0.1 s make the times below exact steps.
class Tweens : public uitest::UiFixture {
protected:
    static constexpr float kStep = 0.1f;
    void Run(float seconds) { harness.Advance(seconds, kStep); }

    float value = 0;
    std::function<void(float)> Setter() {
        // Writes into the fixture, so a tween using this must not run on after the test's object
        // is gone.
        return [this](float v) { value = v; };
    }
};

TEST_F(Tweens, StartNextFrameAndReachTheEnd) {
    auto tween = Tween::Float(0, 10, 1, Setter());
    tween->SetEase(Ease::Linear);
    EXPECT_EQ(value, 0) << "nothing moves before a frame passes";
    Run(0.5f);
    EXPECT_NEAR(value, 5, 1e-4);
    EXPECT_TRUE(tween->IsPlaying());
    Run(0.6f);
    // 1.1 s have passed, and the value stops at exactly 10 instead of running on to 11. The handle
    // can still be asked after the kill.
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(tween->IsActive()) << "auto-killed once complete";
}

TEST_F(Tweens, DelayWaitsAndStartValueIsTakenAfterIt) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Image& image = MakeImage(canvas, "Image", {0, 0, 10, 10});
    Log log;
    auto fade = Tween::Fade(image, 0, 1);
    fade->SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { log.push_back("start"); });
    Run(0.3f);
    // Changed during the delay, 0.4 s before the fade's midpoint at 1.0 s is even reached. Half of
    // 0.8 is the 0.4 expected below.
    image.SetColor({1, 1, 1, 0.8f});
    Run(0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.8f);
    Run(0.6f);
    EXPECT_EQ(log, Log{"start"});
    EXPECT_NEAR(image.GetColor().a, 0.4f, 1e-4) << "from the alpha it had when it started";
    Run(0.6f);
    EXPECT_EQ(image.GetColor().a, 0);
}

TEST_F(Tweens, LoopsRestartOrGoBackAndForth) {
    int steps = 0, completes = 0;
    auto yoyo = Tween::Float(0, 10, 1, Setter());
    // The way out and the way back count as two loops. At 1.2 s the value is 10 − 2 = 8, and at 2
    // s it is back at 0 and complete.
    yoyo->SetEase(Ease::Linear)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    Run(0.5f);
    EXPECT_NEAR(value, 5, 1e-4);
    Run(0.7f);
    EXPECT_NEAR(value, 8, 1e-4) << "on the way back";
    EXPECT_EQ(steps, 1);
    Run(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);

    float restarted = 0;
    auto restart = Tween::Float(0, 10, 1, [&](float v) { restarted = v; });
    // A count of −1 repeats without end, so this tween does not complete by itself and is killed
    // below, while the local it writes to still exists.
    restart->SetEase(Ease::Linear).SetLoops(-1);
    Run(2.3f);
    EXPECT_NEAR(restarted, 3, 1e-3);
    EXPECT_TRUE(restart->IsPlaying());
    EXPECT_EQ(restart->CompletedLoops(), 2);
    restart->Kill();
    EXPECT_FALSE(restart->IsActive());
}

TEST_F(Tweens, SequencePlaysItsItemsInOrder) {
    Log log;
    engine::SceneObject& object = engine::SceneObject::Create("Mover");
    engine::Transform& transform = object.GetTransform();
    const auto named = [&](std::shared_ptr<Tween> tween, std::string name) {
        // The name is captured by value because these callbacks run long after this call has
        // returned. The log outlives them and is captured by reference.
        tween->SetEase(Ease::Linear)
            .OnStart([&log, name] { log.push_back(name + " start"); })
            .OnComplete([&log, name] { log.push_back(name + " end"); });
        return tween;
    };
    auto sequence = Tween::NewSequence();
    // A runs from 0 to 1 s and B from 1 to 2 s. Join starts C together with B, so C ends at 1.5 s
    // and adds nothing to the length. InsertCallback takes a time from the sequence's start, so
    // its callback runs during A although it was added last.
    sequence->Append(named(Tween::LocalMove(transform, {10, 0, 0}, 1), "A"))
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(named(Tween::LocalMove(transform, {10, 20, 0}, 1), "B"))
        .Join(named(Tween::Scale(transform, 2, 0.5f), "C"))
        .InsertCallback(0.5f, [&] { log.push_back("half"); });
    sequence->OnComplete([&] { log.push_back("sequence end"); });
    EXPECT_FLOAT_EQ(sequence->Duration(), 2);

    Run(0.6f);
    EXPECT_NEAR(transform.LocalPosition().x, 6, 1e-4);
    Run(0.9f);  // 1.5 s
    EXPECT_NEAR(transform.LocalPosition().y, 10, 1e-4) << "B starts where A left the object";
    EXPECT_NEAR(transform.LocalPosition().x, 10, 1e-4);
    Run(0.6f);
    EXPECT_EQ(log, (Log{"A start", "half", "A end", "callback", "B start", "C start", "C end", "B end",
                        "sequence end"}));
    EXPECT_EQ(transform.LocalPosition(), (engine::Vector3{10, 20, 0}));
    EXPECT_EQ(transform.LocalScale(), (engine::Vector3{2, 2, 2}));
}

TEST_F(Tweens, ReusedLoopingSequence) {
    engine::Canvas& canvas = MakeCanvas();
    auto& group = MakeRect(canvas, "Icon", {}).Owner().AddComponent<engine::CanvasGroup>();
    // A pulse made once and played again: to 0.2 over 0.5 s and back, for ever.
    auto pulse = Tween::NewSequence();
    pulse->Append(Tween::Fade(group, 0.2f, 0.5f)).Append(Tween::Fade(group, 1, 0.5f));
    // Turning auto-kill off keeps the sequence usable for the pause and restart below.
    pulse->SetLoops(-1).SetAutoKill(false);
    Run(0.5f);
    EXPECT_NEAR(group.Alpha(), 0.2f, 1e-3);
    Run(0.5f);
    EXPECT_NEAR(group.Alpha(), 1, 1e-3);
    Run(1.5f);
    EXPECT_NEAR(group.Alpha(), 0.2f, 1e-3) << "the third pass, half way";
    pulse->Pause();
    Run(0.3f);
    EXPECT_NEAR(group.Alpha(), 0.2f, 1e-3);
    // Restart acts without waiting for a frame. The alpha is 0.2 at this point, so the 1 must come
    // from the start value recorded on the first run.
    pulse->Restart();
    EXPECT_NEAR(group.Alpha(), 1, 1e-3) << "back at its start";
    Run(0.25f);
    EXPECT_LT(group.Alpha(), 1);
}

TEST_F(Tweens, UnscaledTimeRunsWhileTheGameIsPaused) {
    float scaled = 0, unscaled = 0;
    // The returned handles are dropped here, yet both tweens must keep running.
    Tween::Float(0, 1, 1, [&](float v) { scaled = v; })->SetEase(Ease::Linear);
    Tween::Float(0, 1, 1, [&](float v) { unscaled = v; })->SetEase(Ease::Linear).SetUnscaledTime();
    engine::Time::SetTimeScale(0);
    Run(0.5f);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4);
    // The scaled tween starts moving just now and gets to 0.5, while the unscaled one uses its
    // second half second to finish.
    engine::Time::SetTimeScale(1);
    Run(0.5f);
    EXPECT_NEAR(scaled, 0.5f, 1e-4);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(Tweens, DiesWithItsTarget) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Image& image = MakeImage(canvas, "Image", {0, 0, 10, 10});
    engine::Image& other = MakeImage(canvas, "Other", {0, 0, 10, 10});
    Log log;
    auto fade = Tween::Fade(image, 0, 1);
    fade->OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
    auto sequence = Tween::NewSequence();
    sequence->Append(Tween::Fade(image, 0.5f, 1)).Join(Tween::Fade(other, 0, 1));
    EXPECT_EQ(Tween::TweensOf(image), 1) << "the nested one belongs to the sequence";
    Run(0.3f);
    // Destroyed 0.3 s into both fades. The plain tween is killed without completing, so the log
    // holds the kill alone.
    engine::Destroy(image.Owner());
    Run(0.3f);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(log, Log{"kill"});
    // 1.1 s in total, enough for the other fade to finish, and the sequence with it.
    Run(0.5f);
    EXPECT_FALSE(sequence->IsActive()) << "the sequence ran on with its other tween";
    EXPECT_EQ(other.GetColor().a, 0);
}

TEST_F(Tweens, KillingAndCompleting) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& rect = MakeRect(canvas, "Rect", {0, 0, 10, 10});
    int completes = 0;
    auto move = Tween::AnchorPos(rect, {100, 0}, 1);
    move->OnComplete([&] { ++completes; });
    Run(0.2f);
    // Passing true jumps to the end value and runs OnComplete, though just 0.2 s of the second
    // have passed.
    move->Kill(true);
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vector2{100, 0}));
    EXPECT_EQ(completes, 1);

    Tween::AnchorPos(rect, {0, 0}, 1);
    Tween::Scale(rect, 3, 1);
    Run(0.5f);
    // The killed move no longer counts, which leaves two. Without completing, the rect stays where
    // it is. The default ease is in use, so the checks below ask for somewhere between 0 and 100
    // and not for 50.
    EXPECT_EQ(Tween::KillTweensOf(rect), 2);
    const engine::Vector2 stopped = rect.AnchoredPosition();
    Run(1);
    EXPECT_EQ(rect.AnchoredPosition(), stopped);
    EXPECT_GT(stopped.x, 0);
    EXPECT_LT(stopped.x, 100);
}

TEST_F(Tweens, ScrollPositionAndPunch) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& view = MakeRect(canvas, "View", {0, 0, 100, 100});
    // From −300 the content reaches up to 100, the top of the view, hence the normalized 1.
    // Scrolling to 0 raises it by 400 − 100 = 300, to y 0.
    engine::RectTransform& content = MakeRect(view, "Content", {0, -300, 100, 400});
    auto& scroll = view.Owner().AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
    Tween::VerticalNormalizedPosition(scroll, 0, 1)->SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.5f, 1e-3);
    Run(0.5f);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 1e-3);

    Tween::PunchScale(content, {1, 1, 0}, 1, 5);
    Run(0.1f);
    EXPECT_GT(content.LocalScale().x, 1.1f);
    Run(1);
    // Compared exactly: a punch swings about the starting scale and must leave no remainder
    // behind, or repeated punches would add up.
    EXPECT_EQ(content.LocalScale(), engine::Vector3::One()) << "ends where it started";
}

}  // namespace
