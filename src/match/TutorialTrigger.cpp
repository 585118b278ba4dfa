/*
 * Maps a trigger zone to a counter through its material's name; a zone without a fitting name
 * counts nothing.
 */
#include "match/TutorialTrigger.h"

#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"

namespace courtrover {

void CountTutorialTrigger(const engine::Collider& zone, std::vector<int32_t>& counters) {
    static constexpr std::string_view kPrefix = "TutorialTrigger";
    const auto& material = zone.SharedMaterial();
    if (!material) return;
    const std::string_view name = material->name;
    if (!name.starts_with(kPrefix) || name.size() <= kPrefix.size()) return;
    // Only the first character after the prefix is read: "TutorialTrigger3" raises counters[3] if
    // the list has at least four entries.
    const int digit = name[kPrefix.size()] - '0';
    if (digit >= 0 && digit < static_cast<int>(counters.size())) ++counters[static_cast<size_t>(digit)];
}

}  // namespace courtrover
