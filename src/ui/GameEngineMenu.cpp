/*
 * Drives one screen through opening and closing. The methods with a leading underscore wrap the
 * matching hook: they log, keep the flags and then run the callback from menuParameters. The
 * animator's bool, written by SetIsOpen(), decides whether the screen counts as open, while
 * menuState tells how far the transition has come. A screen holds at most one spinner, and
 * IsInteractable() is false as long as it exists. The spinner count and the last opened location
 * are shared by the screens of the running engine.
 */
#include "ui/GameEngineMenu.h"

#include <algorithm>

#include "account/GameEngineConnectivity.h"
#include "account/PlayerAccount.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMemoryManager.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/MenuLog.h"

namespace courtrover {

namespace {
constexpr const char* kIsOpen = "IsOpen";
constexpr const char* kDisableMenuAnimator = "DisableMenuAnimator";
constexpr int kSpinnerOrderWithoutCanvas = 10000;

// Just above the screen, and above any popup still fading out over it (a confirmation closing as its
// purchase starts), so that the spinner is never drawn under what is leaving.
int SpinnerOrder(const GameEngineMenu& menu) {
    const auto* own = menu.Owner().GetComponent<engine::Canvas>();
    if (!own) return kSpinnerOrderWithoutCanvas;
    // With this screen at 10 and a closing popup at 30 the spinner gets 31; without that popup it
    // gets 11. Popups that are not closing are passed over.
    int order = own->SortingOrder();
    for (const GameEngineMenu* other : engine::Engine::Current().FindObjectsOfType<GameEngineMenu>()) {
        if (other == &menu || !other->IsClosing || !other->Owner().ActiveInHierarchy()) continue;
        if (const auto* canvas = other->Owner().GetComponent<engine::Canvas>())
            order = std::max(order, canvas->SortingOrder());
    }
    return order + 1;
}

// What the screens of one run share. It belongs to the running engine, so every run starts without a
// spinner and without a location.
struct SharedByScreens {
    int activeSpinnerCount = 0;
    std::string location;
};

SharedByScreens& Shared() {
    // Needs a running engine. ActiveSpinnerCount() and location() may be asked without one, so
    // they check first.
    return engine::Engine::Current().Service<SharedByScreens>();
}
}  // namespace

void GameEngineMenu::Awake() {
    _animator = Owner().GetComponent<engine::Animator>();
    _canvasGroup = Owner().GetComponent<engine::CanvasGroup>();
    // Bound under a name so that SetIsOpen() can cancel a disabling that is still pending.
    BindInvoke(kDisableMenuAnimator, [this] { DisableMenuAnimator(); });
    Owner().SetActive(false);
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    SetInteractable(false);
    if (auto* rect = Owner().GetRectTransform()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        rect->SetAnchoredPosition({0, 0});
        rect->SetAnchorMax({1, 1});
    }
    // Found by object name. Without such an object menuManager stays unset: PopMenu() and Back()
    // do nothing and IsInteractable() is false.
    if (auto* managerObject = engine::SceneObject::Find("MenuManager")) {
        menuManager = managerObject->GetComponent<GameEngineMenuManager>();
    }
}

void GameEngineMenu::Start() {}

void GameEngineMenu::Update() {
    timeSinceOpenMenu += engine::Time::DeltaTime();
    // Unscaled, so a spinner shown while the game is paused still times out.
    if (spinnerCanvas && spinnerTimeout > 0) {
        // Only a positive timeout counts down. A spinner shown with -1 stays until something hides
        // it.
        spinnerTimeout -= engine::Time::UnscaledDeltaTime();
        if (spinnerTimeout <= 0) HideSpinner();
    }
}

void GameEngineMenu::LateUpdate() {
    // Automated play runs before the flag is cleared, so it still sees navigation that was enabled
    // earlier in this frame.
    if (GameEngineAutoplayBase* autoplay = GameEngineAutoplayBase::Running()) autoplay->UpdateAutoplay(*this);
    navigationJustEnabled = false;
}

void GameEngineMenu::EnableNavigation() {
    navigationJustEnabled = true;
}

void GameEngineMenu::DisableNavigation() {}

void GameEngineMenu::OnMenuPreOpen() {}

void GameEngineMenu::OnMenuOpening() {
    // Every opening postpones the next automated click, whether automated play runs yet or not.
    if (GameEngineAutoplayBase* autoplay = GameEngineAutoplayBase::Present()) autoplay->ApplyMenuOpenDelay();
    // A close request made before this point is forgotten; one made while the screen is opening is
    // honoured in _OnMenuOpened().
    requestClosing = false;
    timeSinceOpenMenu = 0;
    menuState = MenuState::Opening;
}

void GameEngineMenu::OnReloginRequested() {}

void GameEngineMenu::OnMenuClosing() {
    // Comes before the early return, so a screen that skips its final close during a scene load
    // stops hearing relogin requests as well.
    StopListeningToRelogin();
    if (ignoreFinalCloseOnSceneLoad) return;
    if (MenuLog::MenuEnabled()) MenuLog::Write("OnMenuClosing(Enter) " + Owner().Name());
    menuState = MenuState::Closing;
    if (disableOwningMenu && owningMenu) {
        GameEngineMenu& owner = *owningMenu;
        if (MenuLog::MenuEnabled()) {
            MenuLog::Write("OwningMenu, Enable " + owner.Owner().Name() + ", from " + Owner().Name());
        }
        owner.Owner().SetActive(true);
        // An owner that has itself begun to close is past Opened; it is activated again but not
        // put back into its open pose.
        if (owner.menuState <= MenuState::Opened && owner._animator) {
            owner._animator->SetBool(kIsOpen, true);
            owner._animator->Play("Opened");
        }
        // Letting go of the owner here also keeps _OnMenuOpened() from deactivating it again when
        // the close was requested during opening.
        owningMenu = nullptr;
    }
}

void GameEngineMenu::OnMenuOpen() {
    // Input stays off for the whole opening animation; OnMenuOpened() turns it on.
    SetInteractable(false);
    if (auto* memory = GameEngineMemoryManager::Instance()) {
        memory->ReleaseMemory(GameEngineMemoryManager::Condition::MenuOpening);
    }
    if (_canvasGroup) _canvasGroup->SetAlpha(initialCanvasAlpha);
    menuState = MenuState::Open;
    // One subscription for the screen's life (dropped with it); the flag says whether it is heard.
    if (!reloginConnection_) {
        reloginConnection_ = PlayerAccount::onReLoginRequired.Subscribe(*this, [this] {
            if (listeningToRelogin_) OnReloginRequired();
        });
    }
    listeningToRelogin_ = true;
}

void GameEngineMenu::OnMenuOpened() {
    // The animator has nothing left to play once the screen is open. SetIsOpen() enables it again
    // before the next change.
    Invoke(kDisableMenuAnimator, 0);
    if (!Owner().Name().empty()) {
        Shared().location = Owner().Name();
        // The framework root keeps the application's location once it runs.
        if (GameEngine::IsAwake()) GameEngine::Instance()->setLocation(Owner().Name());
    }
    // The screen may have been told to close before this call arrives, and it must not get its
    // input back then.
    if (IsOpen()) {
        SetInteractable(true);
    } else {
        engine::Log::Warning("GameEngineMenu: " + Owner().Name() + " already closed");
    }
    menuState = MenuState::Opened;
}

void GameEngineMenu::OnMenuClose() {
    if (ignoreFinalCloseOnSceneLoad) return;
    SetInteractable(false);
    menuState = MenuState::Close;
    if (GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance())
        connectivity->MonitorConnectivity();
}

void GameEngineMenu::OnMenuClosed() {
    // With this flag set the hook leaves the object active, but _OnMenuClosed() has already
    // updated its flags and still runs the onClosed callback.
    if (ignoreFinalCloseOnSceneLoad) return;
    Owner().SetActive(false);
    if (_canvasGroup) _canvasGroup->SetAlpha(initialCanvasAlpha);
    menuState = MenuState::Closed;
}

void GameEngineMenu::OnMenuPop(GameEngineMenu* /*popedMenu*/) {}
void GameEngineMenu::OnMenuPoped(GameEngineMenu* /*popedMenu*/) {}
void GameEngineMenu::OnMenuPush() {}
void GameEngineMenu::OnMenuPushed() {}
void GameEngineMenu::SkipOpenAnimation() {}

void GameEngineMenu::ShowPurchaseFailedSpinner(const PurchaseRequestResult& purchaseRequest) {
    // A cancelled purchase, or one without a message, needs no notice, so the processing spinner
    // just goes away. Otherwise the reason shows for two seconds.
    if (purchaseRequest.userCancelled || purchaseRequest.errorMessage.empty()) {
        HideSpinner();
        return;
    }
    ShowSpinner(GameEngineLocalization::Translate("PURCHASE FAILED") + " (" +
                    GameEngineLocalization::Translate(purchaseRequest.errorMessage) + ")",
                2.0f);
}

void GameEngineMenu::ShowSpinner(std::optional<std::string> text, float timeout) {
    SetInteractable(false);
    // Also replaces the timeout of a spinner that is already up, so the latest call decides how
    // long it stays.
    spinnerTimeout = timeout;
    if (spinnerCanvas) {
        if (auto* group = spinnerCanvas->Owner().GetComponent<engine::CanvasGroup>()) {
            // The spinner may be fading out from FadeOutSpinner(). Left running, the fade would
            // keep lowering the alpha and hide the spinner at its end.
            engine::Tween::KillTweensOf(*group);
            group->SetAlpha(1);
        }
        if (text && spinnerCanvas->spinnerPanel) spinnerCanvas->spinnerPanel->Set(text, true, true);
        return;
    }
    const engine::Template* source =
        customSpinnerCanvas ? customSpinnerCanvas
                            : engine::Resources::LoadTemplate(GameEngineSpinnerCanvas::kTemplateName);
    if (!source) {
        engine::Log::Error("GameEngineMenu: no spinner template \"" +
                           std::string(GameEngineSpinnerCanvas::kTemplateName) + "\"");
        return;
    }
    if (MenuLog::MenuEnabled()) MenuLog::Write("ShowSpinner " + Owner().Name());
    engine::SceneObject& copy = engine::Instantiate(*source, &Owner().GetTransform());
    spinnerCanvas = copy.GetComponent<GameEngineSpinnerCanvas>();
    if (!spinnerCanvas) {
        engine::Log::Error("GameEngineMenu: spinner template has no GameEngineSpinnerCanvas");
        engine::DestroyImmediate(copy);
        return;
    }
    if (auto* canvas = copy.GetComponent<engine::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(SpinnerOrder(*this));
    }
    if (text && spinnerCanvas->spinnerPanel) spinnerCanvas->spinnerPanel->Set(text, true, true);
    ++Shared().activeSpinnerCount;
    // Remembers that this screen added one to the shared count, so that ForgetSpinner() takes off
    // exactly that one however often it is called.
    countsSpinner_ = true;
}

void GameEngineMenu::ShowHiddenSpinner(float timeout) {
    ShowSpinner(std::string(), timeout);
    if (!spinnerCanvas) return;
    // Only the drawing is hidden. The spinner still exists, so the screen takes no input, and a
    // later ShowSpinner() makes it visible.
    if (auto* group = spinnerCanvas->Owner().GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
}

void GameEngineMenu::ShowPurchasingSpinner(std::optional<std::string> /*text*/) {
    ShowSpinner(GameEngineLocalization::Translate("PROCESSING..."), -1);
}

void GameEngineMenu::UpdateSpinner(std::optional<std::string> text, float timeout) {
    if (!spinnerCanvas) return;
    if (text && spinnerCanvas->spinnerPanel) spinnerCanvas->spinnerPanel->Set(text, true, true);
    // Here -1 means "keep the running timeout", unlike in ShowSpinner(), where it means none.
    // Passing 0 stops the countdown.
    if (timeout != -1.0f) spinnerTimeout = timeout;
}

void GameEngineMenu::HideSpinner() {
    if (!spinnerCanvas) return;
    const bool underPopup = menuManager && menuManager->PopMenuContains(this);
    // Input comes back only to a fully opened screen with no popup above it. If the screen is
    // still opening, OnMenuOpened() turns input on later.
    if (IsOpen() && menuState == MenuState::Opened && !underPopup) SetInteractable(true);
    engine::Destroy(spinnerCanvas->Owner());
    // Clears the handle at once, so a ShowSpinner() right after this builds a new copy instead of
    // reusing the one being destroyed.
    ForgetSpinner();
    if (MenuLog::MenuEnabled()) MenuLog::Write("HideSpinner " + Owner().Name());
}

void GameEngineMenu::ForgetSpinner() {
    spinnerCanvas = nullptr;
    if (!countsSpinner_) return;
    // Counted, so that hiding one screen's spinner leaves the flag set while another screen shows one.
    countsSpinner_ = false;
    int& count = Shared().activeSpinnerCount;
    // ResetSpinnerCount() may have zeroed the count while spinners were up; the test keeps their
    // later removal from taking it below zero.
    if (count > 0) --count;
}

int GameEngineMenu::ActiveSpinnerCount() {
    return engine::Engine::HasCurrent() ? Shared().activeSpinnerCount : 0;
}

void GameEngineMenu::ResetSpinnerCount() {
    Shared().activeSpinnerCount = 0;
}

const std::string& GameEngineMenu::location() {
    // The result is returned by reference, so the empty answer needs storage that outlives the
    // call.
    static const std::string outsideARun;
    return engine::Engine::HasCurrent() ? Shared().location : outsideARun;
}

bool GameEngineMenu::IsSpinnerActive() const {
    return static_cast<bool>(spinnerCanvas);
}

void GameEngineMenu::PopMenu() {
    if (menuManager) menuManager->PopMenu(this, true);
}

void GameEngineMenu::OnReceivedRoomListUpdate() {}

void GameEngineMenu::OnRequestPushMenu(GameEngineMenu* /*menu*/, std::function<void()> onPush,
                                       std::function<void()> /*onDenied*/) {
    // By default a push is granted at once, whatever the screen, and the denial callback is not
    // used.
    if (onPush) onPush();
}

bool GameEngineMenu::IsOpen() const {
    // A screen without an initialized animator is never open, so it also never counts as
    // interactable.
    if (!_animator || !_animator->IsInitialized()) return false;
    return _animator->GetBool(kIsOpen);
}

void GameEngineMenu::SetIsOpen(bool value) {
    if (MenuLog::MenuEnabled()) {
        MenuLog::Write(
            "ToggleIsOpen(" + Owner().Name() + ") activeSelf: " + (Owner().ActiveSelf() ? "True" : "False") +
            ", activeInHierarchy: " + (Owner().ActiveInHierarchy() ? "True" : "False") +
            ", value: " + (value ? "True" : "False") + ", current: " + (IsOpen() ? "True" : "False") +
            ", animator enabled: " + (_animator && _animator->Enabled() ? "True" : "False") +
            ", initialized: " + (_animator && _animator->IsInitialized() ? "True" : "False") +
            ", frame: " + std::to_string(engine::Time::FrameCount()));
    }
    if (!_animator) return;
    // Only a real change wakes the animator and drops the pending disabling, which would otherwise
    // freeze the new animation. Repeating true leaves the two close flags as they are.
    if (_animator->GetBool(kIsOpen) != value) {
        _animator->SetEnabled(true);
        CancelInvoke(kDisableMenuAnimator);
        if (value) {
            onMenuCloseCalled = false;
            onMenuClosedCalled = false;
        }
    }
    _animator->SetBool(kIsOpen, value);
}

bool GameEngineMenu::IsInteractable() const {
    if (!Owner().ActiveInHierarchy()) return false;
    // Only the manager's current screen can be interactable, so an open screen beneath another
    // answers false even if its own group still takes input.
    if (!menuManager || menuManager->CurrentMenu.Get() != this) return false;
    if (!IsOpen()) return false;
    if (!_canvasGroup || !_canvasGroup->Interactable()) return false;
    return !IsSpinnerActive();
}

void GameEngineMenu::SetInteractable(bool value) {
    if (!_canvasGroup) return;
    _canvasGroup->SetInteractable(value);
    _canvasGroup->SetBlocksRaycasts(value);
}

void GameEngineMenu::Back() {
    if (menuManager) menuManager->Close(this);
}

void GameEngineMenu::FadeOutSpinner(float time) {
    if (!spinnerCanvas) return;
    auto* group = spinnerCanvas->Owner().GetComponent<engine::CanvasGroup>();
    if (!group) {
        HideSpinner();
        return;
    }
    // The fade can outlast the screen, so the callback holds a handle that it can test rather than
    // a bare pointer. Input returns only at the end of the fade, through HideSpinner().
    engine::Ref<GameEngineMenu> self(this);
    engine::Tween::Fade(*group, 0, time)->OnComplete([self] {
        if (self) self->HideSpinner();
    });
}

void GameEngineMenu::OnMenuAudioAnimationEvent() {
    // The open test keeps the opening sound silent if the event arrives once the screen has been
    // told to close.
    if (!audioClipOpen || !IsOpen()) return;
    if (GameEngineAudio::IsAwake()) GameEngineAudio::Instance()->PlayOneShot(audioClipOpen, true, 1);
}

void GameEngineMenu::DisableMenuAnimator() {
    if (_animator) _animator->SetEnabled(false);
}

void GameEngineMenu::OnReloginRequired() {
    // A request that fails this test is dropped; nothing is kept to repeat it when the screen
    // becomes current again.
    if (IsOpen() && menuManager && menuManager->CurrentMenu.Get() == this && !anySpinnerActive()) {
        OnReloginRequested();
    }
}

namespace {

// Writes the "(Enter)" line of an entry point now and its "(Leave)" line when the scope ends.
class EntryLog {
public:
    EntryLog(const char* entry, const std::string& name, const char* note = "")
        : entry_(entry), name_(name), on_(MenuLog::MenuEnabled()) {
        if (on_) MenuLog::Write(std::string(entry_) + "(Enter) " + name_ + note);
    }
    ~EntryLog() {
        if (on_) MenuLog::Write(std::string(entry_) + "(Leave) " + name_);
    }
    EntryLog(const EntryLog&) = delete;
    EntryLog& operator=(const EntryLog&) = delete;

private:
    const char* entry_;
    // A copy, so the closing line does not depend on the screen's name staying unchanged, or even
    // existing, while the hooks run.
    std::string name_;
    // Read once at the start, so the two lines come as a pair even if logging is switched in
    // between.
    bool on_;
};

}  // namespace

void GameEngineMenu::_OnMenuOpen() {
    EntryLog entry("OnMenuOpen", Owner().Name());
    OnMenuOpen();
    if (menuParameters && menuParameters->onOpen) menuParameters->onOpen();
}

void GameEngineMenu::_OnMenuOpened() {
    EntryLog entry("OnMenuOpened", Owner().Name(), requestClosing ? ", requested closing already" : "");
    // The screen was asked to close while still opening. It turns straight to closing:
    // OnMenuOpened() and the onOpened callback are skipped, and the location stays that of the
    // previous screen.
    if (requestClosing) {
        IsClosing = true;
        OnMenuClosing();
        SetIsOpen(false);
    } else {
        OnMenuOpened();
        if (menuParameters && menuParameters->onOpened) menuParameters->onOpened();
    }
    // The owner is switched off only now, so it remains visible behind this screen during the
    // opening animation.
    if (disableOwningMenu && owningMenu) owningMenu->Owner().SetActive(false);
}

void GameEngineMenu::_OnMenuClose() {
    EntryLog entry("OnMenuClose", Owner().Name());
    // Set before the hook and the callback, so code run from either already finds the close
    // recorded.
    onMenuCloseCalled = true;
    OnMenuClose();
    if (menuParameters && menuParameters->onClose) menuParameters->onClose();
}

void GameEngineMenu::_OnMenuClosed() {
    EntryLog entry("OnMenuClosed", Owner().Name());
    // From here on SpinnerOrder() no longer counts this screen among those still leaving.
    IsClosing = false;
    onMenuClosedCalled = true;
    OnMenuClosed();
    if (menuParameters && menuParameters->onClosed) menuParameters->onClosed();
}

void GameEngineMenu::OnAnimationEvent(const engine::AnimationEvent& event) {
    // Animation events arrive by function name; names other than this one are ignored here.
    if (event.functionName == "OnMenuAudioAnimationEvent") OnMenuAudioAnimationEvent();
}

void GameEngineMenu::OnDestroy() {
    StopListeningToRelogin();
    // The spinner goes with the screen; it must not stay counted.
    ForgetSpinner();
}

void GameEngineMenu::StopListeningToRelogin() {
    // The subscription itself stays, and the next OnMenuOpen() only raises the flag again instead
    // of subscribing twice.
    listeningToRelogin_ = false;
}

}  // namespace courtrover
