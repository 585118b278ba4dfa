#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

// A visual effect over the graphic on its object (a shine, a colour shift). Effects share this base, so that
// code that restyles an element, such as greying out a locked item, can switch them off and on again
// without knowing each kind.
class UIEffect : public UIBehaviour {};

}  // namespace engine
