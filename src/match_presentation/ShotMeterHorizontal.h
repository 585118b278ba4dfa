#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {

// The horizontal timing gauge of the user's shot or dunk: a green zone as wide as the shot's green area, a
// band beside it, a marker for the timing error, colours for the best reachable chance and, once the shot
// is off, its chance in percent. The match and the slam-dunk game drive it every frame.
class ShotMeterHorizontal : public engine::Component {
public:
    static constexpr engine::Color kLightgreen{0.55f, 0.95f, 0.45f, 1};
    static constexpr engine::Color kDarkgreen{0.1f, 0.55f, 0.15f, 1};
    static constexpr engine::Color kYellow{1, 0.85f, 0.1f, 1};
    static constexpr engine::Color kOrange{1, 0.55f, 0.1f, 1};
    static constexpr engine::Color kRed{0.9f, 0.15f, 0.1f, 1};

    // The widest zone and the narrowest in a match and in the slam-dunk game.
    static constexpr float kZoneWidthMax = 250;
    static constexpr float kZoneWidthMinMatch = 75;
    static constexpr float kZoneWidthMinSlamDunk = 5;
    // Seconds the meter stays up, with its percentage, after a shot.
    static constexpr float kHideDelay = 1;

    engine::Ref<engine::Image> shotMeterBack;
    std::shared_ptr<engine::Sprite> shotMeterBackNormal;
    std::shared_ptr<engine::Sprite> shotMeterBackRed;
    engine::Ref<engine::Image> shotMeterGreen;
    engine::Ref<engine::Image> shotMeterYellow;
    engine::Ref<engine::Image> shotMeterLines;
    engine::Ref<engine::RectTransform> shotMeterBar;
    engine::Ref<engine::Text> shotMeterPercentage;

    engine::Color backgroundLightgreen = kLightgreen;
    engine::Color backgroundDarkgreen = kDarkgreen;
    engine::Color backgroundYellow = kYellow;
    engine::Color backgroundOrange = kOrange;
    engine::Color backgroundRed = kRed;

    bool isShowing = false;
    float lastMissValue = 0;
    bool goingUp = false;

    // Called every frame by its driver. greenAreaPercent 0.1..1 sizes the zone; missValue -0.5..0.5 fills
    // the gauge; percentSuccess is the chance now, maxPercentSuccess the best reachable; minPercentSuccess
    // is not used.
    void ShowShotMeter(bool show, float greenAreaPercent, float missValue, float percentSuccess,
                       float minPercentSuccess, float maxPercentSuccess, bool slamDunkMode,
                       bool updatePercentOnceMore);
    void HideShotMeter();
    // Top centre for the profile's gauge position 1, bottom centre for 0; other values leave it.
    void UpdatePosition();

    void Awake() override;

private:
    void StartShowing(float greenAreaPercent, float maxPercentSuccess, bool slamDunkMode);
    void SetZoneWidth(float width);
    void SetColours(float maxPercentSuccess);
    void MoveMarker(float missValue, bool slamDunkMode);
    void WritePercentage(float percentSuccess);
};

}  // namespace courtrover
