/*
 * Drives a TrailRenderer on a scene object through a test harness and checks which points it
 * keeps. The tests share one fixture: MoveTo places the object and then runs one step, so each
 * move gives the trail one chance to record a point. Later checks read the recorded points back,
 * after further moves or after time has advanced.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "kit/EngineHarness.h"

using engine::SceneObject;
using engine::TrailRenderer;
using engine::Vector3;
using testing::ElementsAre;

namespace {

class Trails : public testing::Test {
protected:
    Trails() : trail(SceneObject::Create("Ball").AddComponent<TrailRenderer>()) {
        trail.SetTime(0.5f);
        trail.SetMinVertexDistance(0.5f);
    }

    void MoveTo(Vector3 position) {
        trail.GetTransform().SetPosition(position);
        harness.Step();
    }

    // Must stay declared above trail: members are initialised in declaration order, so the harness
    // exists before the constructor creates the object.
    testkit::EngineHarness harness;
    TrailRenderer& trail;
};

TEST_F(Trails, APointIsDroppedOnceTheObjectHasMovedFarEnough) {
    MoveTo({0, 0, 0});
    MoveTo({0.3f, 0, 0});
    // Distance counts from the last kept point, not the last position: 0.6 is far enough from 0,
    // 0.7 is 0.1 past 0.6, and 1.2 is 0.6 past it.
    MoveTo({0.6f, 0, 0});
    MoveTo({0.7f, 0, 0});
    MoveTo({1.2f, 0, 0});
    EXPECT_THAT(trail.GetPositions(),
                ElementsAre(Vector3(0, 0, 0), Vector3(0.6f, 0, 0), Vector3(1.2f, 0, 0)));
}

TEST_F(Trails, PointsFallAwayAfterTheTrailsTime) {
    MoveTo({0, 0, 0});
    MoveTo({1, 0, 0});
    // The second move already aged the first point by one step of 1/60 s, so this brings it to 0.5
    // s.
    harness.Advance(0.5f - 1.0f / 60);
    EXPECT_EQ(trail.PositionCount(), 2) << "the first point is exactly 0.5 s old";
    harness.Step();
    EXPECT_THAT(trail.GetPositions(), ElementsAre(Vector3(1, 0, 0)));
    harness.Advance(1);
    EXPECT_EQ(trail.PositionCount(), 0) << "a trail at rest fades away and drops nothing new";
    MoveTo({1.5f, 0, 0});
    EXPECT_EQ(trail.PositionCount(), 1);
}

TEST_F(Trails, TimeScaleFreezesTheTrail) {
    MoveTo({0, 0, 0});
    engine::Time::SetTimeScale(0);
    harness.Advance(2);
    EXPECT_EQ(trail.PositionCount(), 1);
}

TEST_F(Trails, ClearAndEmittingControlWhatIsDrawn) {
    MoveTo({0, 0, 0});
    MoveTo({5, 0, 0});
    trail.Clear();
    trail.SetEmitting(false);
    MoveTo({9, 0, 0});
    EXPECT_EQ(trail.PositionCount(), 0);
    trail.SetEmitting(true);
    // This is 0.1 from the previous position, below the minimum distance, yet it is recorded
    // because the cleared trail has no point to measure from.
    MoveTo({9.1f, 0, 0});
    EXPECT_THAT(trail.GetPositions(), ElementsAre(Vector3(9.1f, 0, 0)))
        << "after a clear the trail starts where the object stands";
    trail.SetEnabled(false);
    MoveTo({20, 0, 0});
    EXPECT_EQ(trail.PositionCount(), 1) << "a disabled trail does not grow";
}

TEST_F(Trails, AnAutodestructTrailTakesItsObjectAlongWhenItHasFaded) {
    trail.SetAutodestruct(true);
    MoveTo({0, 0, 0});
    engine::Ref<SceneObject> object(trail.Owner());
    harness.Advance(0.6f);
    EXPECT_FALSE(object);
}

}  // namespace
