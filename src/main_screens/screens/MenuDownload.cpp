/*
 * Starts the content download once the screen is open and goes back when it is done, or at once
 * when there is no pack manager.
 */
#include "main_screens/screens/MenuDownload.h"

#include "framework/GameEngineAddressableAssetPacks.h"
#include "ui/GameEngineMenuManager.h"

namespace courtrover {

void MenuDownload::OnMenuOpening() {
    Menu::OnMenuOpening();
}

void MenuDownload::OnMenuOpen() {
    Menu::OnMenuOpen();
    GameEngineAddressableAssetPacks* packs = GameEngineAddressableAssetPacks::Instance();
    engine::Ref<MenuDownload> self(this);
    const auto done = [self] {
        if (self) self->Back();
    };
    if (!packs) return done();
    // MenuLoading passes whether the tutorial is done as the last argument; here it is fixed to
    // true.
    packs->CheckAndDownloadRequiredGameContent(done, this, menuManager.Get(), templateDownloadPanel, true);
}

}  // namespace courtrover
