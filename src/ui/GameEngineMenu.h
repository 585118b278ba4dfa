#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/GameEngineMenuParameters.h"

namespace engine {
class Animator;
class AudioClip;
class CanvasGroup;
class Selectable;
struct Template;
}  // namespace engine

namespace courtrover {

// A screen's layout (ui/Layout.h); every screen class names its own with a static Layout().
namespace layout {
class Node;
}

class GameEngineSpinnerCanvas;
class GameEngineMenuManager;

// The outcome of a store purchase as far as a screen's spinner cares.
struct PurchaseRequestResult {
    bool userCancelled = false;
    // Empty when the purchase went through.
    std::string errorMessage;
};

// The base of every screen, popup and dialog. The menu manager only sets the animator's "IsOpen"; the two
// animation-state behaviours of the screen controller report the open and close states back here, and the
// screen then runs its callbacks and those of its parameters. The controller's curves fade the screen's
// canvas group in over the open clip and out over the close clip (data/animators/screen.json); the screen
// sets the alpha itself only where those curves agree, to 0 while it is closed.
class GameEngineMenu : public engine::Component, public engine::IAnimationEventReceiver {
public:
    enum class MenuState : int32_t { Opening = 0, Open = 1, Opened = 2, Closing = 3, Close = 4, Closed = 5 };

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool useStaticCanvasSortOrder = false;
    bool disableOwningMenu = false;
    // The alpha set as the open step starts and once closed: where the open and closed curves of the screen
    // controller hold it.
    float initialCanvasAlpha = 0;
    std::shared_ptr<engine::AudioClip> audioClipOpen;
    // A spinner template of this screen's own; the shared "GameEngineSpinnerCanvas" otherwise.
    const engine::Template* customSpinnerCanvas = nullptr;
    engine::Ref<GameEngineMenu> defaultPreviousMenu;
    engine::Ref<GameEngineMenu> previousMenu;
    engine::Ref<GameEngineMenu> owningMenu;
    engine::Ref<GameEngineMenu> fromMenu;
    bool navigationJustEnabled = false;
    // The control that keys and controllers focus when the screen comes on top with no focus of its own to go
    // back to (GameEngineMenuFocus); unset, or unable to take the focus then, the screen's first control in
    // reading order does.
    engine::Ref<engine::Selectable> defaultSelectable;
    bool spinnerActive = false;
    engine::Ref<GameEngineSpinnerCanvas> spinnerCanvas;
    // Seconds of unscaled time; 0 or less means the spinner stays until hidden.
    float spinnerTimeout = 0;
    std::shared_ptr<GameEngineMenuParameters> menuParameters;
    bool IsClosing = false;
    bool IsOpened = false;
    bool requestClosing = false;
    MenuState menuState = MenuState::Closed;
    bool onMenuCloseCalled = false;
    bool onMenuClosedCalled = false;
    engine::Ref<GameEngineMenuManager> menuManager;
    bool showCloudInterstitial = false;
    float timeSinceOpenMenu = 0;
    bool ignoreLoginExpireTime = false;
    bool ignoreFinalCloseOnSceneLoad = false;

    // In slot order.
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    virtual void EnableNavigation();
    virtual void DisableNavigation();
    virtual void OnMenuPreOpen();
    virtual void OnMenuOpening();
    virtual void OnReloginRequested();
    virtual void OnMenuClosing();
    virtual void OnMenuOpen();
    virtual void OnMenuOpened();
    virtual void OnMenuClose();
    virtual void OnMenuClosed();
    virtual void OnMenuPop(GameEngineMenu* popedMenu);
    virtual void OnMenuPoped(GameEngineMenu* popedMenu);
    virtual void OnMenuPush();
    virtual void OnMenuPushed();
    virtual void SkipOpenAnimation();
    virtual void ShowPurchaseFailedSpinner(const PurchaseRequestResult& purchaseRequest);
    // An absent text keeps the panel's own text.
    virtual void ShowSpinner(std::optional<std::string> text, float timeout);
    virtual void ShowHiddenSpinner(float timeout);
    virtual void ShowPurchasingSpinner(std::optional<std::string> text);
    // A timeout of exactly -1 keeps the current one.
    virtual void UpdateSpinner(std::optional<std::string> text, float timeout);
    virtual void HideSpinner();
    virtual bool IsSpinnerActive() const;
    virtual void PopMenu();
    virtual void OnReceivedRoomListUpdate();
    virtual void OnRequestPushMenu(GameEngineMenu* menu, std::function<void()> onPush,
                                   std::function<void()> onDenied);

    bool IsOpen() const;
    void SetIsOpen(bool value);
    bool IsInteractable() const;
    void SetInteractable(bool value);
    // True while some screen of the run shows a spinner made by ShowSpinner.
    static bool anySpinnerActive() { return ActiveSpinnerCount() > 0; }
    static bool IsAnySpinnerActive() { return anySpinnerActive(); }
    // How many screens of the run show a spinner now.
    static int ActiveSpinnerCount();
    // A new menu manager starts with no spinner counted.
    static void ResetSpinnerCount();
    // The application's location in this run: the name of the screen that opened last (empty names leave
    // it); empty before the first.
    static const std::string& location();
    void Back();
    void FadeOutSpinner(float time);
    void OnMenuAudioAnimationEvent();
    void DisableMenuAnimator();
    void OnReloginRequired();

    void _OnMenuOpen();
    void _OnMenuOpened();
    void _OnMenuClose();
    void _OnMenuClosed();

    void OnAnimationEvent(const engine::AnimationEvent& event) override;
    void OnDestroy() override;

private:
    void StopListeningToRelogin();
    void ForgetSpinner();

    engine::Connection reloginConnection_;
    bool countsSpinner_ = false;
    bool listeningToRelogin_ = false;
};

// The game's screens derive from this; it adds nothing.
class Menu : public GameEngineMenu {};

}  // namespace courtrover
