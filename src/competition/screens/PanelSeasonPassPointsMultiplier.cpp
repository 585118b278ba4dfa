/*
 * Shows the multiplier and the time left of a running event on a banner. Enabling hides the
 * banner, subscribes to the event's end and starts a repeating text update if an event is active.
 * The event's end stops the updates and leaves the last text up until a delayed hide, while
 * disabling also drops the subscription. _isUpdating keeps a second repeat from starting.
 */
#include "competition/screens/PanelSeasonPassPointsMultiplier.h"

#include "competition/MultiplierEventsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"

namespace courtrover {

namespace {

constexpr const char* kUpdate = "UpdateText";
constexpr const char* kHide = "Hide";

}  // namespace

void PanelSeasonPassPointsMultiplier::Awake() {
    BindInvoke(kUpdate, [this] { UpdateText(); });
    BindInvoke(kHide, [this] { SetVisibility(false); });
}

void PanelSeasonPassPointsMultiplier::OnEnable() {
    // Hidden first, since BeginUpdating returns without touching the canvas when no event is
    // active.
    SetVisibility(false);
    MultiplierEventsManager::OnEventEnded.Unsubscribe(ended_);
    ended_ = MultiplierEventsManager::OnEventEnded.Subscribe(
        *this, [this] { StopUpdating(MESSAGE_DISAPPEAR_DELAY_IN_SECONDS); });
    BeginUpdating();
}

void PanelSeasonPassPointsMultiplier::OnDisable() {
    MultiplierEventsManager::OnEventEnded.Unsubscribe(ended_);
    ended_ = {};
    StopUpdating(0);
}

void PanelSeasonPassPointsMultiplier::SetVisibility(bool isVisible) {
    if (_canvas) _canvas->SetEnabled(isVisible);
}

void PanelSeasonPassPointsMultiplier::BeginUpdating() {
    const MultiplierEventsManager* events = MultiplierEventsManager::InstanceIfAwake();
    if (_isUpdating || !events || !events->IsSeasonPassPointsMultiplierActive()) return;
    _isUpdating = true;
    SetVisibility(true);
    // Drawn at once because the first repeat comes only after a full interval.
    UpdateText();
    InvokeRepeating(kUpdate, INVOKE_REPEAT_RATE, INVOKE_REPEAT_RATE);
}

void PanelSeasonPassPointsMultiplier::UpdateText() {
    const MultiplierEventsManager* events = MultiplierEventsManager::InstanceIfAwake();
    if (!_labelMessage || !events) return;
    const int32_t multiplier = events->GetUserDataSeasonPassPointsMultiplier();
    const auto seconds = static_cast<int>(events->GetUserDataRemainingTime().TotalSeconds());
    const std::string left = GameEngineMisc::SecondsToRemainingTimeStringShortNoSeparators(
        seconds, GameEngineLocalization::Translate(TEXT_EVENT_EXPIRED));
    _labelMessage->SetText(
        engine::Format(GameEngineLocalization::Translate(TEXT_EVENT_ACTIVE), multiplier, left));
}

void PanelSeasonPassPointsMultiplier::StopUpdating(float delay) {
    // Cleared so that the next BeginUpdating can start the repeat again.
    _isUpdating = false;
    CancelInvoke(kUpdate);
    // The hide is scheduled only while the object is active in the hierarchy; a delay of 0 comes
    // from OnDisable.
    if (Owner().ActiveInHierarchy()) Invoke(kHide, delay);
}

}  // namespace courtrover
