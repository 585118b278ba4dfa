/*
 * Plays queued progress banners one after another, driven by Update and two linked state machines.
 * AddReminder queues an entry and activates the object; when idle, Update copies the front entry
 * and draws its old value. AdvanceMotion times slide, hold and return, and its callbacks start the
 * bar, mark the pull-up and finally pop the entry. The bar runs on its own timer, and the hold
 * waits for it, so the banner leaves only after the new value was shown.
 */
#include "goals/MissionProgressReminder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "goals/Mission.h"
#include "goals/MissionsManager.h"
#include "main_screens/Achievement.h"
#include "main_screens/AchievementsManager.h"
#include "shop/ResourceProvider.h"

namespace courtrover {

namespace {

// Where a value stands on the way to its goal; a goal of 0 is reached from the start.
float BarPosition(int32_t value, int32_t requestedValue) {
    if (requestedValue == 0) return 1.0f;
    // Clamped because a value may pass its goal: 12 of 10 gives 1.0, not 1.2.
    return std::clamp(static_cast<float>(value) / static_cast<float>(requestedValue), 0.0f, 1.0f);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void MissionProgressReminder::AddReminder(const Mission& mission) {
    // The text is fixed when the banner is queued; without a manager the bare translation key is
    // shown.
    const MissionsManager* missions = MissionsManager::InstanceIfAwake();
    AddReminder(Reminder{ReminderType::Mission, mission.PrevValue, mission.Value, mission.RequestedValue,
                         missions ? missions->GetMissionDescription(mission) : mission.Description, ""});
}

void MissionProgressReminder::AddReminder(const Achievement& achievement) {
    AddReminder(
        Reminder{ReminderType::Achievement, achievement.PrevValue, achievement.Value,
                 achievement.RequestedValue, AchievementsManager::GetAchievementDescription(achievement),
                 kAchievementBadgeCollection + AchievementsManager::GetAchievementStepString(achievement)});
}

void MissionProgressReminder::AddReminder(Reminder reminder) {
    reminders.push_back(std::move(reminder));
    // Out of sight from the moment it shows, until it slides down.
    if (state == State::Idle) PlaceBanner(0);
    Show(true);
}

void MissionProgressReminder::Show(bool show) {
    Owner().SetActive(show);
}

void MissionProgressReminder::Update() {
    if (state == State::Idle && !reminders.empty()) {
        // A copy: the entry itself stays at the front until OnPulledUpReminder pops it, and pushes
        // meanwhile leave the shown banner alone.
        activeReminder = reminders.front();
        SetReminder(*activeReminder);
        // "Pull" and "StarIdle": the banner starts down with the star at rest.
        motion_ = Motion::SlidingDown;
        motionTime_ = 0;
        state = State::Work;
    }
    const float deltaTime = engine::Time::DeltaTime();
    // A timer of -1 means the bar is not running, as during the slides and the hold.
    if (state != State::Idle && progressTimer != -1 && activeReminder) {
        // The run takes one second at speed 1 and a tenth of it after a tap, whatever the
        // distance.
        progressTimer = std::min(1.0f, progressTimer + deltaTime * progressSpeed);
        const float bar = progressSliderStart + progressTimer * (progressSliderEnd - progressSliderStart);
        barValue = bar;
        if (sliderProgress) sliderProgress->SetValue(bar);
        SetCompleted(bar >= 1.0f);
        // Both ends can clamp to the same place, as with 10 to 12 of 10; t is then 1, which avoids
        // dividing by zero and writes the new value at once.
        const float span = progressSliderEnd - progressSliderStart;
        const float t = span == 0 ? 1.0f : std::clamp((bar - progressSliderStart) / span, 0.0f, 1.0f);
        // Truncated, so a count appears only once it is reached: from 3 to 5 of 10 with the timer
        // at 0.75, the bar stands at 0.45 and the label reads 4.
        const auto label = static_cast<int32_t>(
            std::trunc(static_cast<float>(activeReminder->PrevValue) +
                       t * static_cast<float>(activeReminder->Value - activeReminder->PrevValue)));
        if (label != progressLabelValue) WriteLabel(label);
        if (progressTimer >= 1.0f) StopProgress();
    }
    // Runs after the bar's step, so a bar started by the pull-down callback first moves in the
    // next frame.
    AdvanceMotion(deltaTime);
}

// Stands in for the banner's animation: down, held while the bar runs and a moment after, up.
void MissionProgressReminder::AdvanceMotion(float deltaTime) {
    if (motion_ == Motion::None) return;
    motionTime_ += deltaTime * animatorSpeed_;
    const float slid = std::clamp(motionTime_ / kSlideSeconds, 0.0f, 1.0f);
    switch (motion_) {
        case Motion::SlidingDown:
            PlaceBanner(slid);
            if (motionTime_ < kSlideSeconds) return;
            motion_ = Motion::Down;
            motionTime_ = 0;
            OnPulledDownReminder();
            return;
        case Motion::Down:
            // Keeps the hold at zero while the bar runs, so the 1.5 seconds count from the bar's
            // end.
            if (progressTimer != -1) motionTime_ = 0;
            if (motionTime_ < kHoldSeconds) return;
            motion_ = Motion::SlidingUp;
            motionTime_ = 0;
            OnPullUpReminder();
            return;
        case Motion::SlidingUp:
            PlaceBanner(1 - slid);
            if (motionTime_ < kSlideSeconds) return;
            motion_ = Motion::None;
            OnPulledUpReminder();
            return;
        case Motion::None:
            return;
    }
}

void MissionProgressReminder::PlaceBanner(float down) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    if (!rect) return;
    // The layout's place is taken before the first move; every later position is computed from it,
    // so the banner cannot drift.
    if (!placeKnown_) {
        placeKnown_ = true;
        placeDown_ = rect->AnchoredPosition();
    }
    // Eased, so that the banner lands softly and leaves briskly.
    const float eased = 1 - (1 - down) * (1 - down);
    // Half way down, eased is 0.75 and the banner sits 60 above its place.
    rect->SetAnchoredPosition({placeDown_.x, placeDown_.y + kPulledUpOffset * (1 - eased)});
}

// Reads activeReminder unchecked, so it may be called only while a banner is active; Update tests
// that first.
void MissionProgressReminder::WriteLabel(int32_t value) {
    progressLabelValue = value;
    labelProgressText = std::to_string(value) + "/" + std::to_string(activeReminder->RequestedValue);
    if (labelProgress) labelProgress->SetText(labelProgressText);
}

void MissionProgressReminder::SetReminder(const Reminder& reminder) {
    // Undoes the speed-up a tap gave the banner before this one.
    animatorSpeed_ = 1;
    progressSpeed = 1;
    labelDescriptionText = reminder.Description;
    if (labelDescription) labelDescription->SetText(reminder.Description);
    barValue = BarPosition(reminder.PrevValue, reminder.RequestedValue);
    if (sliderProgress) sliderProgress->SetValue(barValue);
    labelProgressText = std::to_string(reminder.PrevValue) + "/" + std::to_string(reminder.RequestedValue);
    if (labelProgress) labelProgress->SetText(labelProgressText);
    showsAchievementBadge = !reminder.SpriteBadge.empty();
    SetActive(imageMissionIcon, !showsAchievementBadge);
    if (imageAchievementBadge) {
        imageAchievementBadge->Owner().SetActive(showsAchievementBadge);
        const ResourceProvider* resources = ResourceProvider::Instance();
        if (showsAchievementBadge && resources)
            imageAchievementBadge->SetSprite(resources->GetResource<engine::Sprite>(reminder.SpriteBadge));
    }
    // Must precede the SetCompleted below, which may already count a wobble when the old value had
    // reached its goal.
    wobblesAtSet_ = starWobbles;
    StopProgress();
    SetCompleted(barValue >= 1.0f);
}

void MissionProgressReminder::SetCompleted(bool isCompleted) {
    completed = isCompleted;
    SetActive(imageBackground, !isCompleted);
    SetActive(imageBackgroundCompleted, isCompleted);
    // Runs every frame while the bar is full, so the count tells the first call apart: with 4
    // stored at the set, the call that finds 4 plays the clip and later ones find 5 or more.
    if (!isCompleted) return;
    // "StarWobble": the wobble's clip calls back once, as the star starts to wobble.
    if (starWobbles++ == wobblesAtSet_) OnAnimationStarWobble();
}

void MissionProgressReminder::StartProgress(const Reminder& reminder) {
    progressTimer = 0;
    progressSliderStart = BarPosition(reminder.PrevValue, reminder.RequestedValue);
    progressSliderEnd = BarPosition(reminder.Value, reminder.RequestedValue);
}

void MissionProgressReminder::StopProgress() {
    progressTimer = -1;
    // No real count is expected to be -1, so the next run writes its label in its first frame.
    progressLabelValue = -1;
}

void MissionProgressReminder::OnPulledDownReminder() {
    if (activeReminder) StartProgress(*activeReminder);
}

void MissionProgressReminder::OnPullUpReminder() {
    state = State::PullUp;
    // Back to normal speed: the way up takes its full 0.4 seconds even after a tap, and OnClicked
    // ignores taps from here on.
    animatorSpeed_ = 1;
}

void MissionProgressReminder::OnPulledUpReminder() {
    if (!reminders.empty()) reminders.pop_front();
    activeReminder.reset();
    state = State::Idle;
    // With more entries waiting the object stays active, and the next Update takes the new front.
    if (reminders.empty()) Show(false);
}

void MissionProgressReminder::OnAnimationStarWobble() {
    ++starWobbleSounds;
    if (!clipStarWobble) return;
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake())
        audio->PlayOneShot(clipStarWobble, false, 0.8f);
}

void MissionProgressReminder::OnClicked() {
    if (state == State::PullUp) return;
    animatorSpeed_ = 10;
    progressSpeed = 10;
}

void MissionProgressReminder::Test() {
    AddReminder(Reminder{ReminderType::Mission, 0, 10, 10, "Test Reminder", ""});
}

}  // namespace courtrover
