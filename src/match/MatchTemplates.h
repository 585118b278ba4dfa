#pragma once

#include "match/CourtLayers.h"

namespace courtrover {

// Registers the court's templates: "Stick", the one character every court figure is copied from, and
// "Ball"; the HUD's overlay banner "PanelOverlay"; and those of the formation and team holders, whose values
// come from the build data. Called once at start-up.
void RegisterMatchTemplates();

}  // namespace courtrover
