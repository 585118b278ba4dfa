#include "collection/CharacterConfiguration.h"

#include <numeric>

namespace courtrover {

int32_t CharacterUpgradeConfiguration::Total() const {
    return std::accumulate(Attributes.begin(), Attributes.end(), int32_t{0});
}

}  // namespace courtrover
