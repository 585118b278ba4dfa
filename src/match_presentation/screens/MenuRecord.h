#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "match/PresentationViews.h"

namespace engine {
class Button;
class Camera;
class SceneObject;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace courtrover {

class Game;
class HudView;
class Recorder;

// The replay viewer: plays the recorder's frames back at their recorded pace (one recorded frame a
// displayed frame at least, one more per whole 1/60 s of lag), in slow motion at half pace, and shows the
// match-clock times of the first and the last recorded frame. With its controls shown it is a small video
// player: play and pause, steps, rewind, a position slider and a button that records the screen while the
// replay plays.
class MenuRecord : public RecordMenuView {
public:
    // Its layout, kept beside it.
    static const layout::Node& Layout();

    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Button> buttonPlayPause;
    engine::Ref<engine::Button> buttonPrev;
    engine::Ref<engine::Button> buttonNext;
    engine::Ref<engine::Button> buttonRewind;
    engine::Ref<engine::Button> buttonRecord;
    std::shared_ptr<engine::Sprite> imageRecordOn;
    std::shared_ptr<engine::Sprite> imageRecordOff;
    std::shared_ptr<engine::Sprite> imagePause;
    std::shared_ptr<engine::Sprite> imagePlay;
    // Moving it seeks the playback there; playback moving it does not.
    engine::Ref<engine::Slider> sliderPosition;
    engine::Ref<engine::Text> labelTimeStart;
    engine::Ref<engine::Text> labelTimeEnd;
    engine::Ref<engine::SceneObject> controls;
    engine::Ref<Recorder> recorder;
    // Taken from the match-scene root on opening.
    engine::Ref<Game> game;
    engine::Ref<HudView> hud;
    // The seconds gathered since the last step.
    float playbackTime = 0;

    // The match clock's ticks (1/60 game second) as "m:ss".
    static std::string ClockText(float ticks);

    void Awake() override;
    void OnMenuOpen() override;
    void OnMenuClose() override;
    void Update() override;
    void LateUpdate() override;

    void OnPlayback(bool playback) override;
    void ShowControls(bool show) override;
    void Play() override;
    void PlayRewind();
    void PlaybackStart();
    void PlaybackStop();
    void PlaybackPrev();
    void PlaybackNext();
    // Jumps to the frame under the slider value.
    void PlaybackSeek(float value);
    void PlaybackLastSeconds(float seconds, bool slowMo) override;
    void Record();
    void OnCloseClicked() override;
    void OnCameraSelected(engine::Camera* /*camera*/) {}
    // One displayed frame of automatic playback; true when the recording's end was reached.
    bool AdvancePlayback(float deltaTime);
    // The buttons' interactable states and pictures for the screen recording and the playback.
    void RefreshButtons();

private:
    // The end of the recording during automatic playback: a screen recording is finished and shown, else
    // playback stops.
    void OnPlaybackEnd();
    void MoveSliderToPlayback();
    void RefreshJoystick() const;
    bool sliderListening = true;
};

}  // namespace courtrover
