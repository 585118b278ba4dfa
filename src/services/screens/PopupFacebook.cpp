#include "services/screens/PopupFacebook.h"

#include <memory>

#include "ui/GameEngineMenuManager.h"
#include "ui/GameEngineMenuParameters.h"

namespace courtrover {

void PopupFacebook::ShowIncentivisedFacebookLogin(GameEngineMenu* /*menu*/, std::function<void()> onSuccess,
                                                  std::function<void()> /*onError*/, bool userInitiated) {
    ++offers;
    lastOfferUserInitiated = userInitiated;
    GameEngineMenuManager* manager = GameEngineMenuManager::menuManager.Get();
    if (!manager) return;
    auto parameters = std::make_shared<MenuParameters>();
    parameters->onClosed = std::move(onSuccess);
    manager->PushMenu(this, parameters);
}

}  // namespace courtrover
