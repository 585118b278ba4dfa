#pragma once

#include "match/CourtLayers.h"

namespace courtrover {

// Registers the court's templates: "Stick", the one character every court figure is copied from, and
// "Ball"; and the formations' manager, whose list comes from the build data. Called once at start-up.
void RegisterMatchTemplates();

}  // namespace courtrover
