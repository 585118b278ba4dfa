/*
 * Fills one country entry and switches its highlight and background. Widgets that are not set are
 * skipped, so an entry may lack some of them.
 */
#include "main_screens/NodeCountrySelect.h"

#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CountryFlags.h"

namespace courtrover {

void NodeCountrySelect::SetCountryFlag(const CountryFlag& countryFlag) {
    // The code is stored even when the entry has no label or flag image to show, so IsoCode()
    // still tells which country it stands for.
    SetIsoCode(countryFlag.isoCode);
    SetName(countryFlag.fullname);
    SetFlag(countryFlag.sprite);
}

void NodeCountrySelect::SetName(const std::string& name) {
    if (labelCountryName) labelCountryName->SetText(name);
}

void NodeCountrySelect::SetFlag(std::shared_ptr<engine::Sprite> sprite) {
    if (imageFlag) imageFlag->SetSprite(std::move(sprite));
}

void NodeCountrySelect::SetSelected(bool isSelected) {
    if (imageSelectionHighLight) imageSelectionHighLight->SetEnabled(isSelected);
    if (imageCheckMark) imageCheckMark->SetEnabled(isSelected);
}

void NodeCountrySelect::EnableBackground(bool isEnabled) {
    if (imageBackground) imageBackground->SetEnabled(isEnabled);
}

}  // namespace courtrover
