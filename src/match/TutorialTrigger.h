#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Collider;
}

namespace courtrover {

// Counts an entry into a tutorial trigger zone: the zone's material is named "TutorialTrigger" followed by a
// digit, and the counter of that digit grows when the list has one.
void CountTutorialTrigger(const engine::Collider& zone, std::vector<int32_t>& counters);

}  // namespace courtrover
