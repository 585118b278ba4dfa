#include "match_presentation/screens/MenuRecord.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/Recorder.h"

namespace courtrover {

namespace {

constexpr float kTick = 1.0f / 60;

bool InPlayback() {
    const Global* global = Global::global();
    return global && global->game && global->game->playbackModeActive;
}

}  // namespace

std::string MenuRecord::ClockText(float ticks) {
    const int32_t t = static_cast<int32_t>(ticks);
    char text[24];
    std::snprintf(text, sizeof text, "%d:%02d", t / 3600, t % 3600 / 60);
    return text;
}

void MenuRecord::OnMenuOpen() {
    RecordMenuView::OnMenuOpen();
    if (!recorder) return;
    recorder->PlaybackNormalize();
    if (labelTimeStart) labelTimeStart->SetText(ClockText(recorder->PlaybackGameTime(0)));
    if (labelTimeEnd) labelTimeEnd->SetText(ClockText(recorder->PlaybackGameTime(recorder->PlaybackSize())));
}

void MenuRecord::Update() {
    RecordMenuView::Update();
    if (autoplayBack && InPlayback() && AdvancePlayback(engine::Time::DeltaTime())) PlaybackStop();
}

bool MenuRecord::AdvancePlayback(float deltaTime) {
    if (!recorder) return true;
    playbackTime += recorder->slowMo > 0 ? deltaTime * 0.5f : deltaTime;
    float frameTime = 0;
    if (recorder->PlaybackGetDelayOfFrame(frameTime)) return true;
    // Truncated toward zero: a displayed frame shorter than a recorded one still steps once.
    const int32_t n = static_cast<int32_t>((frameTime - playbackTime) / kTick);
    if (n > 0) return false;
    for (int32_t step = 0; step < 1 - n; ++step) {
        if (recorder->PlaybackNext(true)) return true;
    }
    playbackTime = 0;
    return false;
}

void MenuRecord::LateUpdate() {
    RecordMenuView::LateUpdate();
    if (!recorder || !InPlayback()) return;
    if (recorder->lastFrameInterpolated) {
        recorder->InterpolateCurrentFrame();
    } else {
        recorder->PlaybackCurrentFrame();
    }
}

void MenuRecord::Play() {
    if (autoplayBack) {
        PlaybackStop();
    } else {
        PlaybackStart();
    }
}

void MenuRecord::PlaybackStart() {
    autoplayBack = true;
    playbackTime = 0;
}

void MenuRecord::PlaybackStop() {
    autoplayBack = false;
}

void MenuRecord::PlaybackLastSeconds(float seconds, bool slowMo) {
    playbackTime = 0;
    if (!recorder) return;
    recorder->PlaybackNormalize();
    recorder->slowMo = slowMo ? 1 : 0;
    recorder->PlaybackStopAllAudioClips();
    recorder->PlaybackLastSeconds(seconds);
}

}  // namespace courtrover
