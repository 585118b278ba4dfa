#pragma once

#include <functional>

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The social-login reward offer.
class PopupFacebook : public Menu {
public:
    // Offers the social login with its card-pack reward over `menu`; each outcome calls back once.
    void ShowIncentivisedFacebookLogin(GameEngineMenu* menu, std::function<void()> onSuccess,
                                       std::function<void()> onError, bool userInitiated);

    int offers = 0;
    bool lastOfferUserInitiated = false;
};

}  // namespace courtrover
