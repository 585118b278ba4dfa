// A news entry's tap: the click sounds (on the next frame, as every button's does) and the list's callback
// runs once; an entry without a callback only clicks.

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "framework/GameEngineAudio.h"
#include "game/GameRegistration.h"
#include "kit/EngineHarness.h"
#include "main_screens/NewsEntry.h"

namespace {

size_t Clicks() {
    size_t clicks = 0;
    for (const engine::AudioPlayRecord& record :
         engine::AudioSystem::Current().PlayLog().Of(engine::AudioPlayEvent::OneShot))
        clicks += record.clip == "Click" ? 1 : 0;
    return clicks;
}

TEST(NewsEntry, ATapClicksAndCallsTheListBackOnce) {
    testkit::EngineHarness harness;
    courtrover::game::RegisterGame();
    courtrover::GameEngineAudio::Instance()->clickSound = engine::AudioClip::Create("Click", 4410, 1, 44100);
    auto& entry = engine::SceneObject::Create("NewsEntry").AddComponent<courtrover::NewsEntry>();
    int calls = 0;
    size_t clicksAtCall = 0;
    entry.onClicked = [&] {
        ++calls;
        clicksAtCall = Clicks();
    };
    entry.OnClicked();
    harness.StepFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clicksAtCall, 0u) << "the click sounds on the next frame";
    EXPECT_EQ(Clicks(), 1u);

    entry.onClicked = nullptr;
    entry.OnClicked();
    harness.StepFrames(2);
    EXPECT_EQ(Clicks(), 2u);
}

}  // namespace
