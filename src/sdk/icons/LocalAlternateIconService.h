#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/icons/AlternateIconService.h"

namespace icons {

// The desktop's stand-in: a device with or without alternate icons, which keeps the icon it was given and
// writes down every setting asked of it.
class LocalAlternateIconService : public AlternateIconService {
public:
    explicit LocalAlternateIconService(bool supported) : supported_(supported) {}

    bool SupportsAlternateIcons() const override { return supported_; }
    std::optional<std::string> AlternateIconName() const override { return current_; }
    // Ignored on a device without alternate icons, as the platform ignores it; recorded either way.
    void SetAlternateIconName(const std::optional<std::string>& name) override;

    // Every setting asked, in order: a name, or none for the default icon.
    const std::vector<std::optional<std::string>>& Settings() const { return settings_; }

private:
    bool supported_;
    std::optional<std::string> current_;
    std::vector<std::optional<std::string>> settings_;
};

}  // namespace icons
