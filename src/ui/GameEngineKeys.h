#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Button;
}  // namespace engine

namespace courtrover {

class GameEngineUIRaycastTarget;

// Whether a key component on this object may act now: its object is active, no finger is down and the
// primary mouse button is not held, a menu manager exists, and the screen it sits in (when any) takes input
// with no first-time-user overlay shown, or, outside any screen, no screen is current.
bool KeyGatePasses(const engine::Component& component);

// The system back button (Escape on the phone): clicks the button on its object, then raises onKeyDown.
class GameEngineBackKey : public engine::Component {
public:
    engine::Event<GameEngineBackKey> onKeyDown;

    void Update() override;
};

class GameEngineKeyHandler;

struct KeyHandling {
    engine::KeyCode keyCode = engine::KeyCode::None;
    // Shared so that an entry can be copied into the list and still be listened to.
    std::shared_ptr<engine::Event<GameEngineKeyHandler>> onKeyDown =
        std::make_shared<engine::Event<GameEngineKeyHandler>>();
};

// Configurable keys: each entry whose key went down this frame clicks the button on the object, then raises
// its own event.
class GameEngineKeyHandler : public engine::Component {
public:
    std::vector<KeyHandling> keyHandling;

    void Update() override;
};

// Forwards the back key and taps on its object with no gate at all: it acts under popups and spinners too.
class ComponentClickHandler : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Event<ComponentClickHandler> onClicked;

    void Update() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

// A panel that acts as the given button when tapped anywhere. What the panel draws stays as it is: the taps
// land on a graphic of its own that draws nothing.
class CloseablePanel : public engine::Component {
public:
    engine::Ref<engine::Button> buttonReference;
    engine::Ref<engine::Button> buttonClone;
    // An invisible graphic that receives the taps, beside the panel's own picture (if it has one).
    engine::Ref<GameEngineUIRaycastTarget> raycastTarget;

    void Awake() override;
    void Relink(engine::Button* reference);
    void UpdateState();
};

// Places its canvas above the screen it sits in (or above the current screen).
class CanvasOrder : public engine::Component {
public:
    bool moveOnTop = true;
    bool relativeToHostingMenu = true;
    bool relativeToCurrentMenu = false;
    int additionalSortOrder = 1;

    void OnEnable() override;
};

}  // namespace courtrover
