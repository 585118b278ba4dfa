#include "competition/WinStreakManager.h"

#include "competition/RefreshedCount.h"

namespace courtrover {

void WinStreakManager::UpdateRefreshWinStreaksCount(const std::string& count) {
    if (const std::optional<int32_t> read = ReadRefreshedCount(count)) refreshedWinStreaksCount = *read;
}

}  // namespace courtrover
