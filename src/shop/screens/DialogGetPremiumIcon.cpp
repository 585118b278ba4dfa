/*
 * Looks an alternate icon up by name and hands its preview to the dialog's picture; an empty list
 * or an unbound picture ends the call before the search.
 */
#include "shop/screens/DialogGetPremiumIcon.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"

namespace courtrover {

void DialogGetPremiumIcon::SetPremiumIcon(const std::string& name) {
    if (alternateIcons.empty() || !imagePremiumIcon) return;
    const auto icon = std::find_if(alternateIcons.begin(), alternateIcons.end(),
                                   [&name](const AlternateIcon& entry) { return entry.name == name; });
    if (icon != alternateIcons.end()) imagePremiumIcon->SetTexture(icon->preview);
}

}  // namespace courtrover
