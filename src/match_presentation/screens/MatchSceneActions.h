#pragma once

namespace courtrover {

// The interface click, at once.
void ClickNow();
// Plays the match scene again: the HUD and the driver let go of the match, then the active scene reloads.
void ReloadMatchScene();

}  // namespace courtrover
