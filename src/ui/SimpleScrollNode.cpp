/*
 * Brightness falls evenly to both sides: 1 at displacement 0, 0.75 at 250, below 0 past 1000.
 */
#include "ui/SimpleScrollNode.h"

#include <cmath>

#include "engine/ui/ShineEffect.h"

namespace courtrover {

void SimpleScrollNode::OnScrollPositionChanged(float /*normalized*/, float displacement) {
    if (shinyEffect) shinyEffect->SetBrightness((1000 - std::fabs(displacement)) / 1000);
}

}  // namespace courtrover
