#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "CourtFixture.h"
#include "RecordingHud.h"
#include "match/FakeUser.h"
#include "match/Team.h"

namespace courtrover::testing {

// The court with both teams, a recording HUD, and the match's first period set up: the driver's own frame
// stays idle, so a test runs the driver's steps itself.
class DriverFixture : public CourtFixture {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        hud = &ShowThroughRecordingHud(court, engine::SceneObject::Create("HUD"));
        CreateCharacters();
        game().timeStep = 19.199999f;
        game().timeStepOvertime = 10;
    }
    // The same floor point.
    static bool Near(engine::Vector3 a, engine::Vector3 b) {
        return std::abs(a.x - b.x) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
    }
    void SetScores(int32_t team1, int32_t team2) {
        own->teamResult.SetScore(team1);
        opponent->teamResult.SetScore(team2);
    }
    // One frame, then the driver's timers and match steps of that frame: the driver's own frame without
    // the intro, the controls' visibility and the connection watch.
    void DriverFrame() {
        harness.Step();
        if (!game().playbackModeActive) game().AdvanceTimers();
        game().MatchStep();
    }
    // Frames until the condition holds, at most maxFrames; answers the frames it took, -1 when it never held.
    template <class Condition>
    int DriverFramesUntil(Condition condition, int maxFrames) {
        for (int frame = 0; frame <= maxFrames; ++frame) {
            if (condition()) return frame;
            DriverFrame();
        }
        return -1;
    }

    RecordingHud* hud = nullptr;
};

}  // namespace courtrover::testing
