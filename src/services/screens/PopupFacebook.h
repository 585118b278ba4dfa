#pragma once

#include <functional>

#include "account/GameEnginePlayerAccount.h"
#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace courtrover {

class PanelShopNodeSmallCurrency;
struct FacebookLogin;

// The rewarded Facebook sign-in offer: a card pack for connecting the account with Facebook, its first
// prize shown on a tile that starts the sign-in, the pack opened after the first connection. The back end
// hears of every showing.
class PopupFacebook : public Menu {
public:
    static const layout::Node& Layout();
    static constexpr const char* kShopNodeTemplate = "ShopNodeSmallCurrency";

    // The reward's tile, made from the shop's small currency tile under its root at the first opening.
    engine::Ref<engine::RectTransform> shopNodeRoot;
    engine::Ref<PanelShopNodeSmallCurrency> shopNode;
    engine::Ref<engine::Button> buttonLogin;
    engine::Ref<engine::Button> buttonBack;
    bool userInitiated = false;
    LoginResultCallback userOnSuccess;
    AccountErrorCallback userOnError;

    // Shows the offer over `menu`, or, for a player already connected or rewarded, signs in at once. Each
    // outcome calls back once, except going back from the offer, which calls nobody.
    void ShowIncentivisedFacebookLogin(GameEngineMenu* menu, LoginResultCallback onSuccess,
                                       AccountErrorCallback onError, bool _userInitiated);
    // One showing of the offer: the local copy counts it at once, the back end when updateUserData;
    // onFinished after the back end's answer, whatever it is.
    static void FacebookIncentivisedLoginShown(bool userInitiated, bool updateUserData,
                                               std::function<void()> onFinished);

    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void OnLoginClicked();
    void OnBackClicked();
    void LoginToFacebook();

private:
    void ShowReward(const FacebookLogin& offer);
};

}  // namespace courtrover
