#pragma once

#include <memory>
#include <string>

#include "match/CourtLayers.h"

namespace engine {
class AudioClip;
}

namespace courtrover {

// A clip of that name and length; the court's sounds are named clips of silence until real ones come.
std::shared_ptr<engine::AudioClip> SilentClip(std::string name, float seconds);

// Registers the court's templates: "Stick", the one character every court figure is copied from, and
// "Ball"; the HUD's overlay banner "PanelOverlay"; and those of the formation and team holders, whose values
// come from the build data. Called once at start-up.
void RegisterMatchTemplates();

}  // namespace courtrover
