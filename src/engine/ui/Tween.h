#pragma once

#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/TweenEase.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class ScrollRect;
class Sequence;
class Transform;

namespace detail {
struct Life;
struct TweenManager;
}  // namespace detail

enum class LoopType { Restart = 0, Yoyo = 1 };

// A value animated over time. The factories below make a tween that starts playing at once (after its
// delay): the engine advances every tween once per frame, at the start of the frame (before the
// components' updates), by the frame time, scaled unless the tween is set to unscaled time. A tween takes
// its start value when it starts (after the delay) and goes to the end value with its ease (OutQuad unless
// set). Loops repeat it (-1: for ever), from the start or back and forth (yoyo). Once complete it calls
// OnComplete and, unless auto-kill is off, is killed (OnKill). A tween on a component dies with it: when
// the target is destroyed the tween is killed without completing.
//
// The engine holds a tween while it is alive; keep the handle to control it. Setters return the tween for
// chaining: Tween::Fade(image, 0, 0.3f)->SetDelay(1).OnComplete([] { ... });
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    // A curve of its own over 0..1 in place of the named eases.
    Tween& SetEase(std::function<float(float)> curve);
    Tween& SetDelay(float seconds);
    // Loops of the whole duration; -1 repeats for ever. Inside a sequence an endless tween plays once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaledTime(bool unscaled = true);
    // With auto-kill off a complete tween stays and can be restarted.
    Tween& SetAutoKill(bool autoKill);
    // The tween dies with the target.
    Tween& SetTarget(const Object& target);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Play();
    void Pause();
    // From the beginning again (the delay too); start values stay those taken at the first start.
    void Restart();
    // Goes to the end at once (the end of one loop for endless loops) and completes.
    void Complete();
    // Ends the tween where it is, or at its end with complete.
    void Kill(bool complete = false);

    // Not killed.
    bool IsActive() const { return !killed_; }
    // Active, not paused and not complete (also during the delay).
    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    // Inside a sequence (the sequence drives it).
    bool IsNested() const { return nested_; }
    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    int CompletedLoops() const { return completedLoops_; }
    // Seconds played since the delay ended, over all loops.
    float Elapsed() const { return elapsed_; }
    Ease GetEase() const { return ease_; }

    // Factories. Each tween's target is the component given.
    static std::shared_ptr<Tween> Fade(Graphic& graphic, float to, float duration);
    static std::shared_ptr<Tween> Fade(CanvasGroup& group, float to, float duration);
    static std::shared_ptr<Tween> ColorTo(Graphic& graphic, Color to, float duration);
    static std::shared_ptr<Tween> Move(Transform& transform, Vector3 to, float duration);
    static std::shared_ptr<Tween> LocalMove(Transform& transform, Vector3 to, float duration);
    static std::shared_ptr<Tween> AnchorPos(RectTransform& rect, Vector2 to, float duration);
    static std::shared_ptr<Tween> Scale(Transform& transform, Vector3 to, float duration);
    static std::shared_ptr<Tween> Scale(Transform& transform, float to, float duration);
    // To the rotation of the Euler angles, the short way round.
    static std::shared_ptr<Tween> Rotate(Transform& transform, Vector3 eulerAngles, float duration);
    static std::shared_ptr<Tween> LocalRotate(Transform& transform, Vector3 eulerAngles, float duration);
    // Swings the scale around its start by up to punch, vibrato half-swings, the back swings scaled by the
    // elasticity (0..1), dying out to the start scale.
    static std::shared_ptr<Tween> PunchScale(Transform& transform, Vector3 punch, float duration,
                                             int vibrato = 10, float elasticity = 1);
    // A plain value handed to the setter each frame. No target unless one is set.
    static std::shared_ptr<Tween> Float(float from, float to, float duration,
                                        std::function<void(float)> setter);
    static std::shared_ptr<Tween> NormalizedPosition(ScrollRect& scrollRect, Vector2 to, float duration);
    static std::shared_ptr<Tween> HorizontalNormalizedPosition(ScrollRect& scrollRect, float to,
                                                               float duration);
    static std::shared_ptr<Tween> VerticalNormalizedPosition(ScrollRect& scrollRect, float to,
                                                             float duration);
    static std::shared_ptr<Sequence> NewSequence();

    // Kills the running tweens whose target is the object (completing them when asked); answers how many.
    static int KillTweensOf(const Object& target, bool complete = false);
    // How many running tweens have the object as target.
    static int TweensOf(const Object& target);

protected:
    Tween() = default;
    // Takes the start values.
    virtual void Startup() {}
    // Shows the state at a time within one loop (0..duration).
    virtual void Render(float loopTime) = 0;
    virtual void Killed() {}
    // Restart is taking the tween back to its beginning.
    virtual void Rewound() {}
    float EasedProgress(float loopTime) const;
    int CurrentLoop() const { return currentLoop_; }
    bool TargetAlive() const;
    // Registers a new tween with the running engine.
    static void Launch(const std::shared_ptr<Tween>& tween);

    float duration_ = 0;
    Ease ease_ = Ease::OutQuad;

private:
    friend class Sequence;
    friend struct detail::TweenManager;

    void Advance(float seconds);
    void GotoTime(float time, bool forceFinish);
    // Inside a sequence: shows the tween at a time of its own span (its delay included).
    void RenderNested(float localTime);
    // Loops as played: an endless tween inside a sequence plays once.
    int EffectiveLoops() const;
    float Span() const;
    static void Call(const std::function<void()>& callback);

    std::function<float(float)> curve_;
    float delay_ = 0;
    float delayLeft_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool autoKill_ = true;
    std::shared_ptr<detail::Life> targetLife_;
    bool hasTarget_ = false;
    std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    float elapsed_ = 0;
    int currentLoop_ = 0;
    int completedLoops_ = 0;
    bool started_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;
};

}  // namespace engine
