/*
 * Switches the header's parts on and off and passes on the piggy bank's points; a part that a
 * screen's header lacks is skipped.
 */
#include "competition/screens/MenuHeader.h"

#include "collection/PiggyBankManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "shop/screens/PanelPiggyPoints.h"

namespace courtrover {

void MenuHeader::ShowBackButton(bool show) {
    if (buttonBack) buttonBack->Owner().SetActive(show);
}

bool MenuHeader::IsBackButtonEnabled() const {
    // Asks for the button's own switch, so a hidden parent does not change the answer.
    return buttonBack && buttonBack->Owner().ActiveSelf();
}

void MenuHeader::ShowCurrencies(bool show) {
    if (panelCurrencies) panelCurrencies->SetActive(show);
}

void MenuHeader::ShowPiggyBankPoints(bool canShow) {
    // The screen's wish alone is not enough: an ineligible player's panel is switched off even
    // when `canShow` is true.
    if (panelPiggyPoints) panelPiggyPoints->Owner().SetActive(canShow && PiggyBankManager::IsEligible());
}

void MenuHeader::SetPiggyBankPoints(int32_t points, bool canOmitAnimation) {
    if (panelPiggyPoints && PiggyBankManager::IsEligible())
        panelPiggyPoints->SetValue(points, canOmitAnimation);
}

}  // namespace courtrover
