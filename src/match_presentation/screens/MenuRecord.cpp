/*
 * Drives the replay viewer over the match recorder. Buttons, slider and autoplay move the
 * recorder's read position; Update advances it during autoplay and lets the slider follow, and
 * LateUpdate then puts the frame at that position on the scene. Autoplay rests on two fields:
 * autoplayBack says whether it runs, and playbackTime counts how long the current frame has been
 * shown. A screen recording can run alongside: it locks the playback buttons, and reaching the
 * replay's end stops it. Frames advance by themselves and are shown only while the game is in
 * playback mode, which OnPlayback switches.
 */
#include "match_presentation/screens/MenuRecord.h"

#include <cstdio>
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineInput.h"
#include "framework/GameEngineRecord.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/Joypad.h"
#include "match/Recorder.h"

namespace courtrover {

namespace {

constexpr float kTick = 1.0f / 60;

GameEngineRecord* ScreenRecorder() {
    // May be null, so callers test the result before using it.
    return GameEngineRecord::InstanceIfAwake();
}

bool ScreenRecording() {
    const GameEngineRecord* screen = ScreenRecorder();
    return screen && screen->IsRecording();
}

void OnClick(const engine::Ref<engine::Button>& button, const engine::Object& owner,
             std::function<void()> handler) {
    if (button) button->onClick.Subscribe(owner, std::move(handler));
}

void SetButtonInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void SetPicture(const engine::Ref<engine::Button>& button, const std::shared_ptr<engine::Sprite>& picture) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->SetSprite(picture);
}

}  // namespace

// Ticks are sixtieths of a second, 3600 to the minute: 5430 ticks give 5430 / 3600 = 1 and 1830 /
// 60 = 30, so "1:30". Fractions of a tick are dropped.
std::string MenuRecord::ClockText(float ticks) {
    const int32_t t = static_cast<int32_t>(ticks);
    char text[24];
    std::snprintf(text, sizeof text, "%d:%02d", t / 3600, t % 3600 / 60);
    return text;
}

void MenuRecord::Awake() {
    RecordMenuView::Awake();
    OnClick(buttonClose, Owner(), [this] { OnCloseClicked(); });
    OnClick(buttonPlayPause, Owner(), [this] { Play(); });
    OnClick(buttonPrev, Owner(), [this] { PlaybackPrev(); });
    OnClick(buttonNext, Owner(), [this] { PlaybackNext(); });
    OnClick(buttonRewind, Owner(), [this] { PlayRewind(); });
    OnClick(buttonRecord, Owner(), [this] { Record(); });
    if (sliderPosition)
        sliderPosition->onValueChanged.Subscribe(Owner(), [this](float value) {
            // Lets the user's moves through and ignores those MoveSliderToPlayback makes.
            if (sliderListening) PlaybackSeek(value);
        });
}

void MenuRecord::OnMenuOpen() {
    RecordMenuView::OnMenuOpen();
    if (buttonPlayPause) GameEngineInput::SetSelectedObject(&buttonPlayPause->Owner());
    // Subscribed at each opening and removed by owner in OnMenuClose, so that reopening does not
    // stack up handlers.
    GameEngineRecord::onRecordStarted().Subscribe(Owner(), [this] { RefreshButtons(); });
    GameEngineRecord::onRecordStopped().Subscribe(Owner(), [this] { RefreshButtons(); });
    if (Global* root = Global::global()) {
        game = root->game;
        hud = root->hud;
    }
    RefreshButtons();
    if (recorder) {
        recorder->PlaybackNormalize();
        // The slider runs in the recorder's own positions, so its value goes to PlaybackSeek and
        // readPos comes back to it without scaling.
        if (sliderPosition) sliderPosition->SetMaxValue(static_cast<float>(recorder->PlaybackSize()));
        if (labelTimeStart) labelTimeStart->SetText(ClockText(recorder->PlaybackGameTime(0)));
        if (labelTimeEnd)
            labelTimeEnd->SetText(ClockText(recorder->PlaybackGameTime(recorder->PlaybackSize())));
        // With the controls shown, the replay starts where the slider stands; with them hidden,
        // the position is left alone here.
        if (controls && controls->ActiveSelf() && sliderPosition) PlaybackSeek(sliderPosition->Value());
    }
    RefreshJoystick();
    if (hud) hud->ShowPauseButton(false);
}

void MenuRecord::OnMenuClose() {
    if (hud) hud->ShowPauseButton(true);
    if (game) game->EnableCamera(game->mainCamera.Get(), true);
    GameEngineRecord::onRecordStarted().UnsubscribeAll(&Owner());
    GameEngineRecord::onRecordStopped().UnsubscribeAll(&Owner());
    if (recorder) recorder->PlaybackStopAllAudioClips();
    RecordMenuView::OnMenuClose();
    RefreshJoystick();
}

void MenuRecord::RefreshJoystick() const {
    if (game && game->joypad) game->joypad->UpdateControls();
}

void MenuRecord::OnPlayback(bool playback) {
    // `game` is filled in by OnMenuOpen; before the first opening the match comes from Global.
    Game* match = game ? game.Get() : (Global::global() ? Global::global()->game.Get() : nullptr);
    if (playback) {
        if (match && !match->playbackModeActive) match->OnPlayback(true);
        if (recorder) recorder->PlaybackRewind();
        return;
    }
    // Cleared before the refresh, so that the button already shows the play picture.
    autoplayBack = false;
    RefreshButtons();
    if (GameEngineRecord* screen = ScreenRecorder(); screen && screen->IsRecording()) screen->StopRecording();
    // Only a scene in playback is put back: the saved state is that of the replay's start.
    if (match && match->playbackModeActive) match->OnPlayback(false);
}

void MenuRecord::ShowControls(bool show) {
    if (controls) controls->SetActive(show);
}

void MenuRecord::RefreshButtons() {
    const GameEngineRecord* screen = ScreenRecorder();
    const bool recording = screen && screen->IsRecording();
    for (const auto* button : {&buttonPlayPause, &buttonPrev, &buttonNext, &buttonRewind})
        SetButtonInteractable(*button, !recording);
    SetPicture(buttonRecord, recording ? imageRecordOn : imageRecordOff);
    // Stays usable during a recording whatever the support check says, because this button also
    // stops it.
    SetButtonInteractable(buttonRecord, recording || (screen && screen->IsRecordingSupported()));
    SetPicture(buttonPlayPause, autoplayBack ? imagePause : imagePlay);
}

void MenuRecord::Update() {
    RecordMenuView::Update();
    if (autoplayBack && game && game->playbackModeActive && AdvancePlayback(engine::Time::DeltaTime()))
        OnPlaybackEnd();
    MoveSliderToPlayback();
}

void MenuRecord::MoveSliderToPlayback() {
    if (!sliderPosition || !recorder) return;
    // Without this guard each update would come back as a seek, stopping the audio clips and
    // setting playbackTime to 0, so autoplay could not keep its pace.
    sliderListening = false;
    sliderPosition->SetValue(static_cast<float>(recorder->readPos));
    sliderListening = true;
}

// Returns true when playback can't go on: there is no recorder or the recording has run out.
// Otherwise it steps as many frames as the elapsed time asks for, which may be none.
bool MenuRecord::AdvancePlayback(float deltaTime) {
    if (!recorder) return true;
    // In slow motion time counts half, so a frame meant for 1/60 s stays for 1/30 s.
    playbackTime += recorder->slowMo > 0 ? deltaTime * 0.5f : deltaTime;
    float frameTime = 0;
    if (recorder->PlaybackGetDelayOfFrame(frameTime)) return true;
    // Truncated toward zero: a displayed frame shorter than a recorded one still steps once.
    const int32_t n = static_cast<int32_t>((frameTime - playbackTime) / kTick);
    // With a frame time of 2/60 s, n is 1 after 0.5/60 s and the frame stays; after 1.5/60 s n is
    // 0 and one step follows.
    if (n > 0) return false;
    // A late update catches up: a frame time of 1/60 s with 3.5/60 s elapsed gives n = -2 and so
    // three steps.
    for (int32_t step = 0; step < 1 - n; ++step) {
        if (recorder->PlaybackNext(true)) return true;
    }
    // Time left over is dropped; the new frame counts from 0.
    playbackTime = 0;
    return false;
}

void MenuRecord::OnPlaybackEnd() {
    // Record takes its stopping branch here: it ends playback, closes the recording, plays it and
    // refreshes the buttons, so nothing is left to do.
    if (ScreenRecording()) {
        Record();
        return;
    }
    PlaybackStop();
    RefreshButtons();
}

void MenuRecord::LateUpdate() {
    RecordMenuView::LateUpdate();
    // autoplayBack is not asked for: the frame is also applied while playback is paused, which is
    // how single steps and seeks become visible.
    if (!recorder || !game || !game->playbackModeActive) return;
    if (recorder->lastFrameInterpolated) {
        recorder->InterpolateCurrentFrame();
    } else {
        recorder->PlaybackCurrentFrame();
    }
}

void MenuRecord::Play() {
    if (GameEngineRecord* screen = ScreenRecorder(); screen && screen->IsRecording()) {
        // A recording and the playback pause and resume together, so that the recording does not
        // run on over a halted replay.
        if (screen->IsPaused()) {
            screen->ResumeRecording();
            PlaybackStart();
        } else {
            screen->PauseRecording();
            PlaybackStop();
        }
    } else if (autoplayBack) {
        PlaybackStop();
    } else {
        PlaybackStart();
    }
    RefreshButtons();
}

void MenuRecord::PlayRewind() {
    // PlaybackStart does not move the read position, so the rewind has to be made here.
    if (recorder) recorder->PlaybackRewind();
    PlaybackStart();
    RefreshButtons();
}

void MenuRecord::PlaybackStart() {
    autoplayBack = true;
    playbackTime = 0;
}

void MenuRecord::PlaybackStop() {
    autoplayBack = false;
}

void MenuRecord::PlaybackPrev() {
    playbackTime = 0;
    if (recorder) recorder->PlaybackPrev();
}

void MenuRecord::PlaybackNext() {
    playbackTime = 0;
    if (recorder) recorder->PlaybackNext(false);
}

void MenuRecord::PlaybackSeek(float value) {
    playbackTime = 0;
    if (!recorder) return;
    // Clips begun at the old position are stopped before the jump, or they would sound on over the
    // new one.
    recorder->PlaybackStopAllAudioClips();
    // The fraction is cut off: 12.7 seeks position 12.
    recorder->PlaybackSeek(static_cast<int32_t>(value));
}

void MenuRecord::PlaybackLastSeconds(float seconds, bool slowMo) {
    playbackTime = 0;
    if (!recorder) return;
    recorder->PlaybackNormalize();
    // Written on each call, so a normal replay after a slow one runs at full speed; OnCloseClicked
    // clears it too.
    recorder->slowMo = slowMo ? 1 : 0;
    recorder->PlaybackStopAllAudioClips();
    recorder->PlaybackLastSeconds(seconds);
}

void MenuRecord::Record() {
    GameEngineRecord* screen = ScreenRecorder();
    if (screen && screen->IsRecording()) {
        PlaybackStop();
        screen->StopRecording();
        screen->PlayLastRecording();
    } else {
        float delay = 0;
        // True means the replay stands at its end, so it goes back to the start; otherwise
        // recording begins at the current position. The delay itself is not used.
        if (recorder && recorder->PlaybackGetDelayOfFrame(delay)) recorder->PlaybackRewind();
        PlaybackStart();
        // Without a screen recorder the button still starts the replay.
        if (screen) screen->StartRecording();
    }
    RefreshButtons();
}

void MenuRecord::OnCloseClicked() {
    if (recorder) recorder->slowMo = 0;
    if (hud) {
        // Closing goes through the HUD, taken from Global if this menu has none yet.
        hud->CloseRecordMenu();
    } else if (Global* root = Global::global(); root && root->hud) {
        root->hud->CloseRecordMenu();
    }
}

}  // namespace courtrover
