#include "main_screens/NewsEntry.h"

#include "framework/GameEngineAudio.h"

namespace courtrover {

void NewsEntry::OnClicked() {
    if (GameEngineAudio::IsAwake()) GameEngineAudio::Instance()->Click(false);
    if (onClicked) onClicked();
}

}  // namespace courtrover
