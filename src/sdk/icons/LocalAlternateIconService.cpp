/*
 * Treats an empty name like none, so both bring back the default icon, while settings_ keeps the
 * name as it was asked.
 */
#include "sdk/icons/LocalAlternateIconService.h"

namespace icons {

void LocalAlternateIconService::SetAlternateIconName(const std::optional<std::string>& name) {
    settings_.push_back(name);
    if (supported_) current_ = name && !name->empty() ? name : std::nullopt;
}

}  // namespace icons
