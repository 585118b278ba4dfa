#include "app/HeadlessPlayer.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "main_screens/screens/MenuLoading.h"
#include "services/screens/PopupPolicy.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::app {

namespace {
bool Opened(const GameEngineMenu& menu) {
    return menu.menuState == GameEngineMenu::MenuState::Opened;
}
}  // namespace

HeadlessPlayer& HeadlessPlayer::Create() {
    engine::SceneObject& object = engine::SceneObject::Create("HeadlessPlayer");
    engine::DontDestroyOnLoad(object);
    return object.AddComponent<HeadlessPlayer>();
}

void HeadlessPlayer::Awake() {
    routed_ = MenuLoading::onRouted.Subscribe(*this, [this](const std::string& where) {
        engine::Log::Info("courtrover: the loading screen routed to " + where + "; nothing more to do yet");
        quitting_ = true;
    });
}

void HeadlessPlayer::OnDestroy() {
    MenuLoading::onRouted.Unsubscribe(routed_);
}

bool HeadlessPlayer::Tap(engine::Button& button, const std::string& why) {
    const engine::RectTransform* rect = button.Owner().GetRectTransform();
    if (!rect || !button.Owner().ActiveInHierarchy() || !button.IsInteractable()) return false;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine::Log::Info("courtrover: " + why);
    return engine::EventSystem::ClickAt(middle) == &button.Owner();
}

void HeadlessPlayer::Update() {
    if (quitting_) {
        quitting_ = false;
        if (!engine::Application::QuitRequested()) engine::Application::Quit(0);
        return;
    }
    MenuManager* manager = MenuManager::Current();
    if (!manager) return;
    if (const MenuLoading* loading = manager->MenuLoading.Get();
        loading && Opened(*loading) && loading->buttonGuest) {
        Tap(*loading->buttonGuest, "a new device: pressing \"PLAY AS GUEST\"");
    }
    if (const MenuLoading* loading = manager->MenuLoading.Get(); loading && loading->popupPolicy) {
        auto* policy = dynamic_cast<PopupPolicy*>(loading->popupPolicy.Get());
        if (policy && Opened(*policy) && policy->buttonAccept)
            Tap(*policy->buttonAccept, "the privacy policy asks: pressing \"ACCEPT\"");
    }
}

}  // namespace courtrover::app
