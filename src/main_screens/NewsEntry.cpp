/*
 * Answers a click on a news entry with a sound and then its callback, if one is set.
 */
#include "main_screens/NewsEntry.h"

#include "framework/GameEngineAudio.h"

namespace courtrover {

void NewsEntry::OnClicked() {
    GameEngineAudio::ClickIfAwake();
    if (onClicked) onClicked();
}

}  // namespace courtrover
