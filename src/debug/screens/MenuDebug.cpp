/*
 * Each button hands its address and a pointer to its own image field to one shared loader, which
 * plays the click, asks the addressables cache for the sprite and puts it in that image once it
 * arrives. A relogin request is also handled here, by moving on to the loading screen.
 */
#include "debug/screens/MenuDebug.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/GameEngineAddressables.h"
#include "framework/GameEngineAudio.h"
#include "main_screens/screens/MenuLoading.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

void MenuDebug::OnButton1Clicked() {
    Load(kAddresses[0], &MenuDebug::image1);
}

void MenuDebug::OnButton2Clicked() {
    Load(kAddresses[1], &MenuDebug::image2);
}

void MenuDebug::OnButton3Clicked() {
    Load(kAddresses[2], &MenuDebug::image3);
}

void MenuDebug::Load(const std::string& address, engine::Ref<engine::Image> MenuDebug::*image) {
    GameEngineAudio::ClickIfAwake();
    GameEngineAddressables* cache = GameEngineAddressables::Instance();
    // Without a cache the click is still heard, but nothing is loaded or logged.
    if (!cache) return;
    const engine::Ref<MenuDebug> self(this);
    cache->LoadAsync<engine::Sprite>(
        std::make_shared<GameEngineAddressablesAssetReferenceSprite>(engine::AssetReference(address)),
        [self, image](std::shared_ptr<engine::Sprite> sprite) {
            if (!sprite) {
                engine::Log::Info("loading failed");
                return;
            }
            engine::Log::Info("loaded2");
            // The sprite may arrive after the screen has gone, so the screen is checked before the
            // member pointer is followed, and then the image itself.
            if (self && self.Get()->*image) (self.Get()->*image)->SetSprite(std::move(sprite));
        });
}

void MenuDebug::OnReloginRequested() {
    MenuDebugDesign::OnReloginRequested();
    MenuManager* manager = MenuManager::Current();
    // The base class handles the request first; the loading screen follows only if a manager
    // exists and has one.
    if (manager && manager->MenuLoading) manager->ShowMenu(manager->MenuLoading.Get());
}

}  // namespace courtrover
