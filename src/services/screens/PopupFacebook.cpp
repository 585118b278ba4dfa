/*
 * Offers a card pack for connecting with Facebook and runs the sign-in behind it.
 * ShowIncentivisedFacebookLogin either signs in directly, when there is nothing left to earn, or
 * pushes the popup, whose opening fills the reward tile and counts the showing. The tile and the
 * login button both end in LoginToFacebook, which closes the popup on success and opens the pack
 * if this connection earned it. The caller's callbacks are kept in the popup from the push until
 * the next opening.
 */
#include "services/screens/PopupFacebook.h"

#include <memory>
#include <string>
#include <utility>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/LoginRequest.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "engine/core/Template.h"
#include "framework/GameEngineAudio.h"
#include "services/FacebookLogin.h"
#include "shop/screens/PanelShopNodeSmall.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

bool ConnectedToFacebook(const PlayerAccount& account) {
    return account.userProfile.IsFacebookAccountAndLoggedIn();
}

// An account without an offer counts as not rewarded, so it still gets the popup unless it is
// already connected.
bool Rewarded(const PlayerAccount& account) {
    const std::optional<FacebookLogin> offer = FacebookLoginOf(account);
    return offer && offer->Rewarded;
}

// If any level of the title data is absent the answer is false, and a direct sign-in is then
// counted in the local copy only.
bool ResetCountOnPopupLogin(const PlayerAccount& account) {
    return account.titleData && account.titleData->GameSettings_ &&
           account.titleData->GameSettings_->ResetFacebookIncentivisedCountOnPopupLogin;
}

}  // namespace

void PopupFacebook::ShowIncentivisedFacebookLogin(GameEngineMenu* menu, LoginResultCallback onSuccess,
                                                  AccountErrorCallback onError, bool _userInitiated) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return;
    if (ConnectedToFacebook(*account) || Rewarded(*account)) {
        // Nothing to offer: the sign-in goes ahead at once, and counts as a showing nobody asked for.
        const bool update = ResetCountOnPopupLogin(*account);
        account->LoginFlowLinkOrLogin(
            std::make_shared<LoginRequest>(LoginMethod::Facebook, engine::Ref<engine::Component>(menu)),
            [update, onSuccess = std::move(onSuccess)](const GameEnginePlayerAccountLoginResult& result) {
                // The caller hears of the sign-in only after the showing has been dealt with. The
                // result is captured by value because the back end's answer may come after this
                // callback has returned.
                FacebookIncentivisedLoginShown(false, update, [onSuccess, result] {
                    if (onSuccess) onSuccess(result);
                });
            },
            [update, onError = std::move(onError)](const GameEnginePlayerAccountError& error) {
                FacebookIncentivisedLoginShown(false, update, [onError, error] {
                    if (onError) onError(error);
                });
            });
        return;
    }
    MenuManager* manager = MenuManager::Current();
    if (!manager) return;
    // Has to be set before the push, since OnMenuOpen passes it on when it counts the showing.
    userInitiated = _userInitiated;
    manager->PushMenu(this);
    // Opening the popup forgets the callbacks of the offer before, so these are kept once it is pushed.
    userOnSuccess = std::move(onSuccess);
    userOnError = std::move(onError);
}

void PopupFacebook::FacebookIncentivisedLoginShown(bool userInitiated, bool updateUserData,
                                                   std::function<void()> onFinished) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (account && account->userProfile.userReadOnlyData.Facebook) {
        engine::Json& offer = account->userProfile.userReadOnlyData.Facebook->FacebookLogin;
        // A value that is not an object is replaced by an empty one so that the counters can be
        // stored by name; whatever it held before is dropped.
        if (!offer.is_object()) offer = engine::Json::object();
        offer["WonGamesSinceLastShow"] = 0;
        // A count of 2 becomes 3 for a showing the player did not ask for, and a missing count
        // becomes 1. A showing the player asked for leaves it alone, while the won games go back
        // to 0 in both cases.
        if (!userInitiated) offer["IncentivisedShowCount"] = offer.value("IncentivisedShowCount", 0) + 1;
    }
    // In these cases onFinished runs before this method returns, so a caller must not count on a
    // delay.
    if (!account || !updateUserData) {
        if (onFinished) onFinished();
        return;
    }
    // The answer is not read: the back end keeps its own count, and the reply's update brings it here.
    account->ExecuteTyped(
        ServerFunctions::FacebookIncentivisedLoginShown, FacebookIncentivisedLoginShownRequest{userInitiated},
        [onFinished](const engine::Json&) {
            if (onFinished) onFinished();
        },
        [onFinished](const GameEnginePlayerAccountErrorExecute&) {
            if (onFinished) onFinished();
        });
}

// A popup opened by another route than ShowIncentivisedFacebookLogin thus has no caller to answer,
// which is why LoginToFacebook tests both callbacks before it uses them.
void PopupFacebook::OnMenuOpening() {
    Menu::OnMenuOpening();
    userOnSuccess = {};
    userOnError = {};
}

void PopupFacebook::OnMenuOpen() {
    Menu::OnMenuOpen();
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (const std::optional<FacebookLogin> offer = account ? FacebookLoginOf(*account) : std::nullopt)
        ShowReward(*offer);
    // The back end is told of each opening, whatever ResetCountOnPopupLogin says; that setting
    // matters only to the direct sign-in.
    FacebookIncentivisedLoginShown(userInitiated, true, {});
}

void PopupFacebook::ShowReward(const FacebookLogin& offer) {
    // The tile is made once and reused at later openings. If the root or the template is missing,
    // shopNode stays empty and the method returns below without showing a reward.
    if (!shopNode && shopNodeRoot)
        if (const engine::Template* tile = engine::Templates::Find(kShopNodeTemplate))
            shopNode =
                engine::Instantiate(*tile, shopNodeRoot.Get()).GetComponent<PanelShopNodeSmallCurrency>();
    if (!shopNode || !offer.RewardCardPack) return;
    const FacebookLoginRewardedCardPack& reward = *offer.RewardCardPack;
    if (const CardPackContent* first = reward.CardPack.GetFirstCard())
        shopNode->Set(first->Currency, first->Amount, reward.Sprite, reward.Badge);
    shopNode->SetBadge("");
    shopNode->SetNew(false);
    // The tile's callback holds a Ref and tests it before use, instead of relying on a bare this.
    // Buying on this tile starts the sign-in.
    engine::Ref<PopupFacebook> self(this);
    shopNode->onPurchase = [self] {
        if (self) self->LoginToFacebook();
    };
}

void PopupFacebook::OnLoginClicked() {
    GameEngineAudio::ClickIfAwake();
    LoginToFacebook();
}

void PopupFacebook::OnBackClicked() {
    GameEngineAudio::ClickIfAwake();
    PopMenu();
}

void PopupFacebook::LoginToFacebook() {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return;
    engine::Ref<PopupFacebook> self(this);
    // The back end pays the reward as it links the account, and the sign-in after the link may already
    // bring its mark: whether this connection earned it is read before it. Another account that the
    // identity signed in to earned nothing here.
    const bool rewardedBefore = Rewarded(*account);
    // Kept by value to compare after the sign-in: if it began with player A and ended with player
    // B, no pack is opened.
    const std::string playerBefore = account->userProfile.userAccountInfo.PlayFabId;
    account->LoginFlowLinkOrLogin(
        std::make_shared<LoginRequest>(LoginMethod::Facebook, engine::Ref<engine::Component>(this)),
        [self, rewardedBefore, playerBefore](const GameEnginePlayerAccountLoginResult& result) {
            if (!self) return;
            // Copied before the popup is popped, because the pack's callback may need it long
            // after this popup has closed or been opened again.
            LoginResultCallback onSuccess = self->userOnSuccess;
            self->PopMenu();
            PlayerAccount* signedIn = PlayerAccount::InstanceIfAwake();
            MenuManager* manager = MenuManager::Current();
            const std::optional<FacebookLogin> offer = signedIn ? FacebookLoginOf(*signedIn) : std::nullopt;
            // The pack opens only if the same player is now connected, was not rewarded before and
            // has a pack on offer. The null tests come first because the later ones read through
            // signedIn and offer.
            if (!signedIn || !manager || !ConnectedToFacebook(*signedIn) || rewardedBefore ||
                signedIn->userProfile.userAccountInfo.PlayFabId != playerBefore || !offer ||
                !offer->RewardCardPack) {
                // No pack to open: the caller still hears the sign-in.
                if (onSuccess) onSuccess(result);
                return;
            }
            manager->ShowPopupPackOpen(
                offer->RewardCardPack->CardPack,
                [onSuccess, result](bool) {
                    // The caller hears of the sign-in from the pack's callback, whatever its bool
                    // says.
                    if (onSuccess) onSuccess(result);
                },
                false, -1, true);
        },
        [self](const GameEnginePlayerAccountError& error) {
            // The popup is not popped on failure and the callback is kept, so the player can try
            // again and the next outcome is reported too.
            if (self && self->userOnError) self->userOnError(error);
        });
}

}  // namespace courtrover
