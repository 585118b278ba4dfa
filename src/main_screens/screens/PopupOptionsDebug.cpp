// The debug page of the options: the game profile's switches, shown outside Production builds, and the
// start of automated play when the popup closes with it chosen.

#include "debug/Autoplay.h"
#include "main_screens/screens/PopupOptions.h"

namespace courtrover {

void PopupOptions::UpdateDebugOptions() {}

void PopupOptions::StartAutoplay() {
    if (Autoplay* autoplay = Autoplay::InstanceIfAwake()) autoplay->EnableAutoplay();
}

}  // namespace courtrover
