// The shot meter: the zone's width and colours from the shot's values, the marker that mirrors the timing
// error until it first rises, the percentage after the shot, the hide a second later, and its two places.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameProfile.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "match/Game.h"
#include "match_presentation/HUD.h"

namespace courtrover {
namespace {

// The fixture drives the meter of a freshly built HUD through ShowShotMeter. Show starts or
// continues a showing and End closes it, so tests call End between cases to have the width and the
// mirroring set afresh. Time moves through the harness, which the delayed hide needs.
class ShotMeter : public testing::Test {
protected:
    void SetUp() override {
        // The layout comes first because meter() dereferences the pointer the HUD holds to its
        // horizontal meter.
        hud.BuildLayout();
        harness.Step();
        meter().shotMeterBackNormal = std::make_shared<engine::Sprite>();
        meter().shotMeterBackRed = std::make_shared<engine::Sprite>();
    }
    ShotMeterHorizontal& meter() { return *hud.shotMeterHorizontal; }
    // miss is the signed timing error that places the marker, percent the chance written as text,
    // and max the best reachable chance that picks the colours.
    void Show(float green, float miss, float percent, float max, bool slamDunk = false) {
        meter().ShowShotMeter(true, green, miss, percent, 0, max, slamDunk, false);
    }
    // The zeroed arguments don't disturb what the showing left. The percentage text stays too,
    // unless once is true, when percent is written one more time.
    void End(float percent, bool slamDunk = false, bool once = false) {
        meter().ShowShotMeter(false, 0, 0, percent, 0, 0, slamDunk, once);
    }
    static float Width(const engine::Ref<engine::Image>& image) {
        return image->Owner().GetRectTransform()->GetRect().width;
    }
    float MarkerX() { return meter().shotMeterBar->LocalPosition().x; }
    bool Visible() { return meter().Owner().ActiveSelf(); }
    bool PercentageVisible() { return meter().shotMeterPercentage->Owner().ActiveSelf(); }
    std::string Percentage() { return meter().shotMeterPercentage->GetText(); }

    testkit::EngineHarness harness;
    // Members are initialised in declaration order, so the harness exists before this object is
    // created.
    HUD& hud = engine::SceneObject::CreateWithRect("HUD").AddComponent<HUD>();
};

TEST_F(ShotMeter, IsHiddenUntilAShotShowsIt) {
    EXPECT_FALSE(Visible());
    End(0.5f);
    harness.Advance(2);
    EXPECT_FALSE(Visible()) << "an end without a showing does nothing";
    Show(0.5f, 0.3f, 0.2f, 0.8f);
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(meter().isShowing);
}

// A release is good while the error stays within half the green area: the zone sits where the marker
// shows a perfect release, and its edges where the marker shows the last good one.
TEST_F(ShotMeter, TheZoneCoversTheMarkersGoodReleases) {
    for (const float green : {0.5f, 0.9f, 1.0f}) {
        SCOPED_TRACE(green);
        // On the first pass no showing is open and this does nothing. On later passes it closes
        // the last one, without which the zone would keep the width of the previous green area.
        End(0);
        Show(green, 0, 0.5f, 0.9f);
        const float perfect = MarkerX();
        for (const auto& part : {meter().shotMeterGreen, meter().shotMeterYellow, meter().shotMeterLines})
            EXPECT_FLOAT_EQ(part->Owner().GetRectTransform()->LocalPosition().x, perfect);
        // The error goes up from 0, so the marker stops mirroring and moves right. For a green
        // area of 1 it reaches 0.5 × 240 + 25 = 145, while the zone's edge is at 25 + 250 / 2 =
        // 150. That gap of 5 is the largest of the three and just fits the tolerance.
        Show(green, green / 2, 0, 0.9f);
        EXPECT_NEAR(MarkerX(), perfect + Width(meter().shotMeterGreen) / 2, 5)
            << "the marker leaves the zone as the release stops being good";
    }
}

struct WidthCase {
    float greenAreaPercent;
    bool slamDunk;
    float width;
};

class ShotMeterWidth : public ShotMeter, public testing::WithParamInterface<WidthCase> {};

TEST_P(ShotMeterWidth, ZoneBandAndLinesTakeTheHeldWidth) {
    const WidthCase& c = GetParam();
    Show(c.greenAreaPercent, 0, 0, 0.5f, c.slamDunk);
    EXPECT_NEAR(Width(meter().shotMeterGreen), c.width, 0.01f);
    EXPECT_NEAR(Width(meter().shotMeterYellow), c.width, 0.01f);
    EXPECT_NEAR(Width(meter().shotMeterLines), c.width, 0.01f);
}

// The widths fit a line from 20 at 0.1 to 250 at 1: 0.5 gives 20 + 0.4 / 0.9 × 230 = 122.22. The
// ordinary game has a floor of 75, the slam-dunk game one of 5, and 1.2 stays at 250.
INSTANTIATE_TEST_SUITE_P(Table, ShotMeterWidth,
                         testing::Values(WidthCase{0.1f, false, 75}, WidthCase{0.1f, true, 20},
                                         WidthCase{0, true, 5}, WidthCase{0.5f, false, 122.22f},
                                         WidthCase{1, false, 250}, WidthCase{1.2f, false, 250}),
                         testkit::CaseIndex());

TEST_F(ShotMeter, TheWidthIsSetOncePerShowing) {
    Show(1, 0, 0, 0.5f);
    Show(0.1f, 0, 0, 0.5f);
    EXPECT_NEAR(Width(meter().shotMeterGreen), 250, 0.01f) << "later calls of a showing keep the zone";
    End(0);
    Show(0.1f, 0, 0, 0.5f);
    EXPECT_NEAR(Width(meter().shotMeterGreen), 75, 0.01f);
}

TEST_F(ShotMeter, ColoursTellTheBestReachableChance) {
    const ShotMeterHorizontal& m = meter();
    Show(1, 0, 0, 1);
    EXPECT_EQ(m.shotMeterGreen->GetColor(), m.backgroundLightgreen);
    EXPECT_EQ(m.shotMeterYellow->GetColor(), engine::Color::White());
    EXPECT_EQ(m.shotMeterBack->GetSprite(), m.shotMeterBackNormal);
    End(0);

    // Half way between the green constant and 1, so the zone's colour must be half way from dark
    // to light green.
    const float halfway = (Game::SHOTSUCCESSPERCENTGREEN + 1) / 2;
    Show(1, 0, 0, halfway);
    const engine::Color expected =
        m.backgroundDarkgreen + (m.backgroundLightgreen - m.backgroundDarkgreen) * 0.5f;
    EXPECT_EQ(m.shotMeterGreen->GetColor(), expected);
    End(0);

    Show(1, 0, 0, Game::SHOTSUCCESSPERCENTGREEN);
    EXPECT_EQ(m.shotMeterGreen->GetColor(), m.backgroundYellow) << "exactly the green constant is yellow";
    EXPECT_EQ(m.shotMeterYellow->GetColor(),
              engine::Color::Lerp(m.backgroundYellow, m.backgroundOrange, 0.5f));
    EXPECT_EQ(m.shotMeterBack->GetSprite(), m.shotMeterBackNormal);
    End(0);

    Show(1, 0, 0, Game::SHOTSUCCESSPERCENTYELLOW);
    EXPECT_EQ(m.shotMeterGreen->GetColor(), m.backgroundOrange);
    EXPECT_EQ(m.shotMeterYellow->GetColor(), m.backgroundRed);
    EXPECT_EQ(m.shotMeterBack->GetSprite(), m.shotMeterBackRed);
}

TEST_F(ShotMeter, TheMarkerMirrorsTheErrorUntilItFirstRises) {
    // x = error × 240 + 25, with the error's sign turned until it rises.
    const struct {
        float error;
        float x;
    } steps[] = {{0.4f, -71}, {0.2f, -23}, {-0.25f, 85}, {0.1f, 49}, {0, 25}, {-0.5f, -95}};
    // One showing runs through the steps. 0.4 gives -0.4 × 240 + 25 = -71 and -0.25 gives 85, both
    // mirrored; 0.1 is the first rise and gives 49. Mirroring stays off from there, so the falling
    // -0.5 gives -95 and not 145.
    for (const auto& step : steps) {
        Show(1, step.error, 0, 0.5f);
        EXPECT_NEAR(MarkerX(), step.x, 1e-4f) << step.error;
    }
    End(0);
    Show(1, -0.25f, 0, 0.5f);
    EXPECT_NEAR(MarkerX(), 85, 1e-4f) << "a new showing mirrors again";
    End(0);
    Show(1, -0.25f, 0, 0.5f, true);
    EXPECT_NEAR(MarkerX(), -35, 1e-4f) << "the slam-dunk game never mirrors";
}

TEST_F(ShotMeter, TheChanceShowsInPercentOnceTheShotIsOff) {
    Show(1, 0, 0.456f, 0.8f);
    EXPECT_EQ(Percentage(), "46%");
    EXPECT_FALSE(PercentageVisible());
    Show(1, 0, 0.1234f, 0.8f);
    // The 0.9 passed here is not written, because once is false.
    End(0.9f);
    EXPECT_TRUE(PercentageVisible());
    EXPECT_EQ(Percentage(), "12%") << "the end keeps the last chance of the showing";

    Show(1, 0, 0.5f, 0.8f);
    End(0.994f, false, true);
    EXPECT_EQ(Percentage(), "99%") << "written once more when asked";

    Show(1, 0, 0.5f, 0.8f, true);
    End(0.5f, true);
    EXPECT_FALSE(PercentageVisible()) << "not in the slam-dunk game";
}

TEST_F(ShotMeter, HidesOneSecondAfterTheShotUnlessANewOneStarts) {
    Show(1, 0, 0.5f, 0.8f);
    End(0.5f);
    EXPECT_FALSE(meter().isShowing);
    harness.Advance(0.95f);
    EXPECT_TRUE(Visible());
    harness.Advance(0.1f);
    EXPECT_FALSE(Visible());

    Show(1, 0, 0.5f, 0.8f);
    End(0.5f);
    harness.Advance(0.5f);
    // The first hide would fall due half way through the full second that follows, so a meter
    // still visible at its end shows that the hide was dropped.
    Show(1, 0, 0.5f, 0.8f);
    harness.Advance(1);
    EXPECT_TRUE(Visible()) << "the new showing cancelled the hide";
}

TEST_F(ShotMeter, SitsAtTheTopOrTheBottomByTheGaugeOption) {
    engine::RectTransform& rect = *meter().Owner().GetRectTransform();
    GameProfile& profile = *GameProfile::Instance();
    profile.prototypeGaugePos = 1;
    meter().UpdatePosition();
    EXPECT_EQ(rect.AnchorMin(), (engine::Vector2{0.5f, 1}));
    EXPECT_EQ(rect.AnchorMax(), (engine::Vector2{0.5f, 1}));
    // Negative y goes down from the top edge; the 115 further on goes up from the bottom edge.
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vector2{0, -230}));
    profile.prototypeGaugePos = 0;
    meter().UpdatePosition();
    EXPECT_EQ(rect.AnchorMin(), (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vector2{0, 115}));
    profile.prototypeGaugePos = 2;
    meter().UpdatePosition();
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vector2{0, 115})) << "other values leave it";
}

}  // namespace
}  // namespace courtrover
