/*
 * Runs the timing gauge through ShowShotMeter: the first showing call starts a run, later ones
 * move the marker and rewrite the chance, and the first call with show false ends the run and
 * schedules the hiding. isShowing marks a run in progress, while lastMissValue and goingUp carry
 * the marker's direction from one call to the next. Widget references may be empty and are then
 * skipped.
 */
#include "match_presentation/ShotMeterHorizontal.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineMath.h"
#include "framework/GameProfile.h"
#include "match/Game.h"

namespace courtrover {

namespace {

// BindInvoke, Invoke and CancelInvoke find the hiding by this name, so all three must use the same
// one.
constexpr const char* kHideShotMeter = "HideShotMeter";
// The marker's travel: the error's -0.5..0.5 maps onto -120..120 around a point 25 to the right.
constexpr float kMarkerHalfTravel = 120;
constexpr float kMarkerOffset = 25;
// Width for a green area of 0.1. A match raises it to its minimum of 75; the slam-dunk game, with
// a minimum of 5, keeps it.
constexpr float kZoneWidthAtSmallestArea = 20;

void SetWidth(const engine::Ref<engine::Image>& image, float width) {
    if (!image) return;
    if (auto* rect = image->Owner().GetRectTransform()) rect->SetSizeWithCurrentAnchors(0, width);
}

void SetColor(const engine::Ref<engine::Image>& image, engine::Color color) {
    if (image) image->SetColor(color);
}

void Place(engine::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 position) {
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetAnchoredPosition(position);
}

}  // namespace

void ShotMeterHorizontal::Awake() {
    BindInvoke(kHideShotMeter, [this] { HideShotMeter(); });
    // A meter made inactive wakes when it is first shown; it must not hide itself then.
    if (!isShowing) HideShotMeter();
}

void ShotMeterHorizontal::HideShotMeter() {
    isShowing = false;
    Owner().SetActive(false);
}

void ShotMeterHorizontal::ShowShotMeter(bool show, float greenAreaPercent, float missValue,
                                        float percentSuccess, float /*minPercentSuccess*/,
                                        float maxPercentSuccess, bool slamDunkMode,
                                        bool updatePercentOnceMore) {
    if (!show) {
        // Later calls with show false end here, so they neither restart the hide delay nor rewrite
        // the chance.
        if (!isShowing) return;
        isShowing = false;
        // StartShowing hid the percentage for the run; in the slam-dunk game it stays hidden
        // afterwards too.
        if (shotMeterPercentage && !slamDunkMode) shotMeterPercentage->Owner().SetActive(true);
        if (updatePercentOnceMore) WritePercentage(percentSuccess);
        CancelInvoke(kHideShotMeter);
        Invoke(kHideShotMeter, kHideDelay);
        return;
    }
    // Zone and colours are set once per run: a change of greenAreaPercent or maxPercentSuccess
    // while the meter is showing has no effect.
    if (!isShowing) StartShowing(greenAreaPercent, maxPercentSuccess, slamDunkMode);
    WritePercentage(percentSuccess);
    MoveMarker(missValue, slamDunkMode);
}

void ShotMeterHorizontal::StartShowing(float greenAreaPercent, float maxPercentSuccess, bool slamDunkMode) {
    // Set before the object is made active below, since Awake hides the meter when it finds this
    // false.
    isShowing = true;
    // Without this, the pending hide of the last shot would close a meter shown again within the
    // delay.
    CancelInvoke(kHideShotMeter);
    // Above the error's range, so the first frame cannot count as a rise.
    lastMissValue = 1;
    goingUp = false;
    if (shotMeterPercentage) {
        shotMeterPercentage->SetText("");
        shotMeterPercentage->Owner().SetActive(false);
    }
    Owner().SetActive(true);
    const float width = GameEngineMath::ScaleValueWithSource(greenAreaPercent, 0.1f, 1,
                                                             kZoneWidthAtSmallestArea, kZoneWidthMax);
    SetZoneWidth(std::clamp(width, slamDunkMode ? kZoneWidthMinSlamDunk : kZoneWidthMinMatch, kZoneWidthMax));
    SetColours(maxPercentSuccess);
}

void ShotMeterHorizontal::SetZoneWidth(float width) {
    SetWidth(shotMeterGreen, width);
    SetWidth(shotMeterYellow, width);
    SetWidth(shotMeterLines, width);
}

void ShotMeterHorizontal::SetColours(float maxPercentSuccess) {
    // Exactly at the green threshold the yellow branch applies. Above it t runs from 0 at the
    // threshold to 1 at a chance of 1; halfway, with the default colours, red is 0.1 + 0.45 * 0.5
    // = 0.325.
    if (maxPercentSuccess > Game::SHOTSUCCESSPERCENTGREEN) {
        const float t = GameEngineMath::ScaleValueWithSourceClamped(maxPercentSuccess,
                                                                    Game::SHOTSUCCESSPERCENTGREEN, 1, 0, 1);
        SetColor(shotMeterGreen, backgroundDarkgreen + (backgroundLightgreen - backgroundDarkgreen) * t);
        SetColor(shotMeterYellow, engine::Color::White());
        if (shotMeterBack) shotMeterBack->SetSprite(shotMeterBackNormal);
    } else if (maxPercentSuccess > Game::SHOTSUCCESSPERCENTYELLOW) {
        SetColor(shotMeterGreen, backgroundYellow);
        SetColor(shotMeterYellow, engine::Color::Lerp(backgroundYellow, backgroundOrange, 0.5f));
        if (shotMeterBack) shotMeterBack->SetSprite(shotMeterBackNormal);
    } else {
        SetColor(shotMeterGreen, backgroundOrange);
        SetColor(shotMeterYellow, backgroundRed);
        if (shotMeterBack) shotMeterBack->SetSprite(shotMeterBackRed);
    }
}

// Until the error first rises the marker mirrors it, so that it runs toward the zone while the error
// shrinks; from the first rise it follows the error as it is.
void ShotMeterHorizontal::MoveMarker(float missValue, bool slamDunkMode) {
    if (missValue > lastMissValue) goingUp = true;
    // An error going from 0.5 to 0 and back to 0.5 moves the marker from -95 through 25 to 145;
    // without the mirroring it would start at 145 and turn round at 25.
    const float value = slamDunkMode || goingUp ? missValue : -missValue;
    if (shotMeterBar) {
        engine::Vector3 position = shotMeterBar->LocalPosition();
        position.x =
            GameEngineMath::ScaleValueWithSource(value, -0.5f, 0.5f, -kMarkerHalfTravel, kMarkerHalfTravel) +
            kMarkerOffset;
        shotMeterBar->SetLocalPosition(position);
    }
    lastMissValue = missValue;
}

void ShotMeterHorizontal::WritePercentage(float percentSuccess) {
    if (shotMeterPercentage) shotMeterPercentage->SetText(engine::ToString(percentSuccess * 100, "N0") + "%");
}

void ShotMeterHorizontal::UpdatePosition() {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    auto* rect = Owner().GetRectTransform();
    if (!profile || !rect) return;
    if (profile->prototypeGaugePos == 1) Place(*rect, {0.5f, 1}, {0, -230});
    if (profile->prototypeGaugePos == 0) Place(*rect, {0.5f, 0}, {0, 115});
}

}  // namespace courtrover
