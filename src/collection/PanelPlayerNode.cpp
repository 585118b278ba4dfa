/*
 * Records the two boost override flags on the node, nothing more.
 */
#include "collection/PanelPlayerNode.h"

namespace courtrover {

void PanelPlayerNode::ShowSkill(bool overrideBoost, bool overrideBoostValue) {
    boostOverride = overrideBoost;
    boostOverrideValue = overrideBoostValue;
}

}  // namespace courtrover
