#include "shop/HoopPack.h"

#include <array>

namespace courtrover {

std::optional<std::string> HoopPack::ToString() const {
    static constexpr std::array<const char*, 4> kTypes = {"points", "2_point", "3_point", "dunk"};
    if (SubType.empty() && PlayerRank < 0) return std::nullopt;
    const auto type = static_cast<int32_t>(HoopType);
    if (type < 0 || type >= static_cast<int32_t>(kTypes.size())) return std::nullopt;
    return std::string(kTypes[static_cast<size_t>(type)]) + "_" + std::to_string(PlayerRank);
}

}  // namespace courtrover
