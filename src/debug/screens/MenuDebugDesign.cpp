/*
 * Plays the click sound, then goes back from the test screen.
 */
#include "debug/screens/MenuDebugDesign.h"

#include "framework/GameEngineAudio.h"

namespace courtrover {

void MenuDebugDesign::OnBackClicked() {
    GameEngineAudio::ClickIfAwake();
    Back();
}

}  // namespace courtrover
