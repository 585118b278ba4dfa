#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class AudioClip;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}  // namespace layout

struct Achievement;
struct Mission;

// The banner that slides down from the top of the menu screens when a mission or an achievement advances:
// the task's text and a bar running from the old to the new value, a star wobbling once the bar is full.
// Further progress waits in a queue, shown banner after banner.
class MissionProgressReminder : public engine::Component {
public:
    enum class ReminderType : int32_t { Mission = 0, Achievement = 1 };
    enum class State : int32_t { Idle = 0, Work = 1, PullUp = 2 };

    // One queued banner: the progress it moves from and to, its goal, its text and its badge.
    struct Reminder {
        ReminderType Type = ReminderType::Mission;
        int32_t PrevValue = 0;
        int32_t Value = 0;
        int32_t RequestedValue = 0;
        std::string Description;
        // The achievement's badge; empty for a mission.
        std::string SpriteBadge;
    };

    static const layout::Node& Layout();
    // Over every screen, under the spinner.
    static constexpr int kSortingOrder = 29000;
    // How far above its place the banner waits, out of sight, before it slides down.
    static constexpr float kPulledUpOffset = 240;

    // The badges of the achievement banners, by step name.
    static constexpr const char* kAchievementBadgeCollection = "AchievementIconBig/";
    // The banner's own motion (the slide down, the wait while it is down, the slide up) at speed 1.
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kHoldSeconds = 1.5f;

    // Oldest first; the shown banner stays at the front until it is up again.
    std::deque<Reminder> reminders;
    std::optional<Reminder> activeReminder;
    State state = State::Idle;
    float progressTimer = -1;
    float progressSliderStart = 0;
    float progressSliderEnd = 0;
    int32_t progressLabelValue = -1;
    float progressSpeed = 1;

    // What the banner shows.
    float barValue = 0;
    std::string labelProgressText;
    std::string labelDescriptionText;
    bool completed = false;
    bool showsAchievementBadge = false;
    // How often the star was told to wobble, and how often its clip played.
    int32_t starWobbles = 0;
    int32_t starWobbleSounds = 0;

    engine::Ref<engine::Slider> sliderProgress;
    engine::Ref<engine::Text> labelProgress;
    engine::Ref<engine::Text> labelDescription;
    engine::Ref<engine::SceneObject> imageBackground;
    engine::Ref<engine::SceneObject> imageBackgroundCompleted;
    // A mission's banner shows the missions icon, an achievement's its badge.
    engine::Ref<engine::SceneObject> imageMissionIcon;
    engine::Ref<engine::Image> imageAchievementBadge;
    std::shared_ptr<engine::AudioClip> clipStarWobble;

    void AddReminder(const Mission& mission);
    void AddReminder(const Achievement& achievement);
    void AddReminder(Reminder reminder);
    void Show(bool show);

    void SetReminder(const Reminder& reminder);
    void SetCompleted(bool isCompleted);
    void StartProgress(const Reminder& reminder);
    void StopProgress();

    // The banner's motion calls these at its key frames.
    void OnPulledDownReminder();
    void OnPullUpReminder();
    void OnPulledUpReminder();
    void OnAnimationStarWobble();

    // A tap: everything runs ten times faster, unless the banner is already going up.
    void OnClicked();
    // Debug: a mission banner from 0 to 10 of 10.
    void Test();

    void Update() override;

private:
    enum class Motion { None, SlidingDown, Down, SlidingUp };
    void AdvanceMotion(float deltaTime);
    // Places the banner where its slide has got to: out of sight above its place, or down at it.
    void PlaceBanner(float down);
    void WriteLabel(int32_t value);

    Motion motion_ = Motion::None;
    float motionTime_ = 0;
    float animatorSpeed_ = 1;
    int32_t wobblesAtSet_ = 0;
    bool placeKnown_ = false;
    engine::Vector2 placeDown_{};
};

}  // namespace courtrover
