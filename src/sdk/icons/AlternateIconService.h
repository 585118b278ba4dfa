#pragma once

#include <optional>
#include <string>

namespace icons {

// The platform's alternate app icons: whether the device has them, the one set now (none for the default
// icon) and setting one by name (none brings the default back).
class AlternateIconService {
public:
    virtual ~AlternateIconService() = default;
    virtual bool SupportsAlternateIcons() const = 0;
    virtual std::optional<std::string> AlternateIconName() const = 0;
    virtual void SetAlternateIconName(const std::optional<std::string>& name) = 0;
};

}  // namespace icons
