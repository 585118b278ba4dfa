#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "match/PresentationViews.h"

namespace engine {
class Text;
}

namespace courtrover {

class Recorder;

// The replay viewer: plays the recorder's frames back at their recorded pace (one recorded frame a
// displayed frame at least, one more per whole 1/60 s of lag), in slow motion at half pace, and shows the
// match-clock times of the first and the last recorded frame.
class MenuRecord : public RecordMenuView {
public:
    engine::Ref<Recorder> recorder;
    engine::Ref<engine::Text> labelTimeStart;
    engine::Ref<engine::Text> labelTimeEnd;
    // The seconds gathered since the last step.
    float playbackTime = 0;

    // The match clock's ticks (1/60 game second) as "m:ss".
    static std::string ClockText(float ticks);

    void OnMenuOpen() override;
    void Update() override;
    void LateUpdate() override;

    void Play() override;
    void PlaybackStart();
    void PlaybackStop();
    void PlaybackLastSeconds(float seconds, bool slowMo) override;
    // One displayed frame of automatic playback; true when the recording's end was reached.
    bool AdvancePlayback(float deltaTime);
};

}  // namespace courtrover
