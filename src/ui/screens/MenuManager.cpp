/*
 * Opens dialogs, popups and the scene-wide spinner through the base menu manager. Most dialog
 * overloads take one path: NewDialog makes an instance, the texts are filled in, and
 * PushDoneDialog or PushButtonsDialog wires the buttons and the back key before pushing it. Popups
 * are menus that already exist; their data is set and they are pushed, often with a callback in
 * the parameters. Dialogs with a single done callback share the slot _onDialogDone, so the latest
 * one pushed decides what a click runs.
 */
#include "ui/screens/MenuManager.h"

#include <array>

#include "account/GameEngineConnectivity.h"
#include "account/InsufficientFunds.h"
#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/PromotionManager.h"
#include "collection/screens/MenuCloth.h"
#include "collection/screens/PopupPiggyExplode.h"
#include "collection/screens/PopupPromotion.h"
#include "competition/screens/PopUpLevelUp.h"
#include "competition/screens/PopupRewardLeague.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/data/Json.h"
#include "engine/text/CaseMapping.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "framework/SceneTransitionManager.h"
#include "main_screens/screens/PopupRewardAchievement.h"
#include "match_presentation/PlayerPreviewAnimatorStateRandom.h"
#include "match_screens/screens/MenuMatch.h"
#include "shop/CardPackManager.h"
#include "shop/screens/PopupPackOpen.h"
#include "shop/screens/PopupShop.h"
#include "ui/AutoPlayHint.h"
#include "ui/Dialog.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"

namespace courtrover {

namespace {

constexpr const char* kShowSpinnerCanvasDelayed = "ShowSpinnerCanvasDelayed";

// The dialog button whose action the back key takes over.
enum class Side { Left, Middle, Right };

// A label that the template does not set is skipped, so one set of texts can serve templates with
// different parts.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The header, the title and the captions of the left, middle and right buttons that are given.
void SetTexts(courtrover::Dialog& dialog, const std::string& header, const std::string& title,
              const std::array<std::optional<std::string>, 3>& buttons) {
    SetText(dialog.labelHeader, header);
    SetText(dialog.labelTitle, title);
    const std::array<engine::Ref<engine::Text>*, 3> labels{&dialog.labelButtonLeft, &dialog.labelButtonMiddle,
                                                           &dialog.labelButtonRight};
    for (size_t i = 0; i < 3; ++i) {
        if (buttons[i]) SetText(*labels[i], *buttons[i]);
    }
}

void HidePanel(const engine::Ref<engine::SceneObject>& panel) {
    if (panel) panel->SetActive(false);
}

// Only the named flag is set; the template's others stay as they are.
void BackKeyActsAs(courtrover::Dialog& dialog, Side side) {
    (side == Side::Left     ? dialog.onCloseIsLeft
     : side == Side::Middle ? dialog.onCloseIsMiddle
                            : dialog.onCloseIsRight) = true;
}

// Fills onClosed, a different field from the onClose that the promotion and shop popups use.
std::shared_ptr<GameEngineMenuParameters> WithOnClosed(std::function<void()> onClosed) {
    auto parameters = std::make_shared<MenuParameters>();
    parameters->onClosed = std::move(onClosed);
    return parameters;
}

// Without a menu the value is a JSON null, so the key is still present in the event.
engine::Json NameOrNull(const GameEngineMenu* menu) {
    return menu ? engine::Json(menu->Owner().Name()) : engine::Json(nullptr);
}

}  // namespace

// Adds the manager and gives it a hidden spinner as a child of the owner. The template must be
// registered by then; without it an error is logged and the manager comes back with no
// SpinnerCanvas, which the spinner methods take as nothing to do.
MenuManager& MenuManager::AddTo(engine::SceneObject& owner) {
    auto& manager = owner.AddComponent<MenuManager>();
    const engine::Template* spinner = engine::Templates::Find(GameEngineSpinnerCanvas::kTemplateName);
    if (!spinner) {
        engine::Log::Error("MenuManager: no spinner template \"" +
                           std::string(GameEngineSpinnerCanvas::kTemplateName) + "\"");
        return manager;
    }
    engine::SceneObject& canvas = engine::Instantiate(*spinner, &owner.GetTransform());
    if (auto* sorting = canvas.GetComponent<engine::Canvas>()) {
        sorting->SetOverrideSorting(true);
        sorting->SetSortingOrder(kSpinnerCanvasSortingOrder);
    }
    // Hidden here as well as in Awake, which only covers a SpinnerCanvas already set when it runs;
    // the field for this one is filled just below.
    canvas.SetActive(false);
    manager.SpinnerCanvas = canvas.GetComponent<GameEngineSpinnerCanvas>();
    return manager;
}

void MenuManager::Awake() {
    GameEngineMenuManager::Awake();
    if (SpinnerCanvas) SpinnerCanvas->Owner().SetActive(false);
    // The name links this method to the Invoke in ShowSpinnerCanvas and the CancelInvoke in
    // HideSpinnerCanvas.
    BindInvoke(kShowSpinnerCanvasDelayed, [this] { ShowSpinnerCanvasDelayed(); });
    // The equipment screen, while open, shows its preview's ball whenever an idle animation starts.
    PlayerPreviewAnimatorStateRandom::onEnterIdleAnimation.Subscribe(this, [this] {
        if (MenuCloth && MenuCloth->IsOpen()) MenuCloth->OnEnterIdleAnimation();
    });
}

// ---- dialogs ----

courtrover::Dialog* MenuManager::NewDialog(const engine::Template* dialogTemplate) {
    // A null template means the default Dialog. With neither there is no dialog, and the push
    // helpers hand that null on to the caller without pushing anything.
    const engine::Template* source = dialogTemplate ? dialogTemplate : Dialog;
    if (!source) return nullptr;
    return engine::Instantiate(*source).GetComponent<courtrover::Dialog>();
}

// Pushes the dialog without wiring its buttons or back key, so the caller does that on the
// returned dialog.
courtrover::Dialog* MenuManager::PushNewDialog(const engine::Template* dialogTemplate,
                                               const engine::Template* fallback) {
    courtrover::Dialog* dialog = NewDialog(dialogTemplate ? dialogTemplate : fallback);
    if (dialog) PushMenu(dialog);
    return dialog;
}

courtrover::Dialog* MenuManager::ShowDialog(const engine::Template* dialogTemplate) {
    return PushNewDialog(dialogTemplate, Dialog);
}

// Makes a dialog with only its left button, which the back key also triggers. The callback is kept
// in the manager and replaces the one stored before; a null dialog returns early and leaves the
// stored one in place.
courtrover::Dialog* MenuManager::PushDoneDialog(courtrover::Dialog* dialog, std::function<void()> done) {
    if (!dialog) return nullptr;
    HidePanel(dialog->panelButtonRight);
    HidePanel(dialog->panelButtonMiddle);
    // The lambda holds a bare pointer to the manager, which therefore has to outlive the dialog's
    // use of it.
    dialog->onLeftButton = [this](courtrover::Dialog& clicked) { OnDialogDone(clicked); };
    _onDialogDone = std::move(done);
    BackKeyActsAs(*dialog, Side::Left);
    PushMenu(dialog);
    return dialog;
}

// Wires a dialog with two or three buttons. Unlike PushDoneDialog it stores the callbacks in the
// dialog itself and leaves _onDialogDone alone. The back key acts as the middle button when there
// is one, otherwise as the left.
courtrover::Dialog* MenuManager::PushButtonsDialog(courtrover::Dialog* dialog, bool middle,
                                                   DialogCallback onLeft, DialogCallback onMiddle,
                                                   DialogCallback onRight) {
    if (!dialog) return nullptr;
    if (!middle) HidePanel(dialog->panelButtonMiddle);
    dialog->onLeftButton = std::move(onLeft);
    dialog->onMiddleButton = std::move(onMiddle);
    dialog->onRightButton = std::move(onRight);
    BackKeyActsAs(*dialog, middle ? Side::Middle : Side::Left);
    PushMenu(dialog);
    return dialog;
}

// Sets no texts, so the dialog shows those of its template.
courtrover::Dialog* MenuManager::ShowDialog(const engine::Template* dialogTemplate,
                                            std::function<void()> done) {
    return PushDoneDialog(NewDialog(dialogTemplate), std::move(done));
}

courtrover::Dialog* MenuManager::ShowSingleCloseDialog(const engine::Template* dialogTemplate,
                                                       const std::string& text, std::function<void()> done) {
    // Falls back in two steps: a null template gives DialogSingleClose, and if that is null too,
    // NewDialog takes Dialog.
    courtrover::Dialog* dialog = NewDialog(dialogTemplate ? dialogTemplate : DialogSingleClose);
    if (dialog) SetText(dialog->labelTitle, text);
    return PushDoneDialog(dialog, std::move(done));
}

courtrover::Dialog* MenuManager::ShowDialog(const engine::Template* dialogTemplate, const std::string& header,
                                            const std::string& text, const std::string& buttonText,
                                            std::function<void()> done) {
    courtrover::Dialog* dialog = NewDialog(dialogTemplate);
    // Only the left caption is given. The other two entries of the array start out as nullopt, so
    // SetTexts leaves their labels alone.
    if (dialog) SetTexts(*dialog, header, text, {buttonText});
    return PushDoneDialog(dialog, std::move(done));
}

courtrover::Dialog* MenuManager::ShowDialog(const engine::Template* dialogTemplate, const std::string& header,
                                            const std::string& text, const std::string& buttonLeft,
                                            const std::string& buttonRight, DialogCallback onLeft,
                                            DialogCallback onRight) {
    courtrover::Dialog* dialog = NewDialog(dialogTemplate);
    // The nullopt holds the middle place, so that the third caption reaches the right button.
    if (dialog) SetTexts(*dialog, header, text, {buttonLeft, std::nullopt, buttonRight});
    return PushButtonsDialog(dialog, false, std::move(onLeft), {}, std::move(onRight));
}

courtrover::Dialog* MenuManager::ShowDialog(const engine::Template* dialogTemplate, const std::string& header,
                                            const std::string& text, const std::string& buttonLeft,
                                            const std::string& buttonMiddle, const std::string& buttonRight,
                                            DialogCallback onLeft, DialogCallback onMiddle,
                                            DialogCallback onRight) {
    courtrover::Dialog* dialog = NewDialog(dialogTemplate);
    if (dialog) SetTexts(*dialog, header, text, {buttonLeft, buttonMiddle, buttonRight});
    return PushButtonsDialog(dialog, true, std::move(onLeft), std::move(onMiddle), std::move(onRight));
}

courtrover::Dialog* MenuManager::ShowDialog(const engine::Template* dialogTemplate, DialogCallback onLeft,
                                            DialogCallback onRight) {
    return PushButtonsDialog(NewDialog(dialogTemplate), false, std::move(onLeft), {}, std::move(onRight));
}

void MenuManager::ShowConfirmPurchaseDialog(DialogConfirmPurchase::ConfirmationType confirmationType,
                                            std::shared_ptr<const ShopItem> shopItem,
                                            std::shared_ptr<const playfab::StoreItem> storeItem,
                                            std::shared_ptr<const Avatar> avatar,
                                            std::function<void()> done) {
    // There is no fallback to the default dialog here: without this template nothing opens and
    // done is not called.
    if (!DialogConfirmPurchaseTemplate) {
        engine::Log::Error("MenuManager: there is no purchase confirmation template");
        return;
    }
    courtrover::Dialog* dialog = NewDialog(DialogConfirmPurchaseTemplate);
    if (!dialog) return;
    if (auto* confirm = dialog->Owner().GetComponent<DialogConfirmPurchase>())
        confirm->Set(std::move(shopItem), std::move(storeItem), std::move(avatar), confirmationType);
    HidePanel(dialog->panelButtonMiddle);
    dialog->onLeftButton = [this](courtrover::Dialog& clicked) { OnDialogDone(clicked); };
    _onDialogDone = std::move(done);
    // The left button runs done, so the back key is given to the right one.
    BackKeyActsAs(*dialog, Side::Right);
    PushMenu(dialog);
}

void MenuManager::OnDialogDone(courtrover::Dialog& /*dialog*/) {
    // An empty done is allowed, and the click then runs nothing from here.
    if (_onDialogDone) _onDialogDone();
}

// Asks before quitting, with one such dialog at a time. _isQuitDialogOpen goes up only once the
// dialog exists and comes down in either button's callback, so a dialog that could not be made
// does not block the next request.
void MenuManager::OnAskQuit() {
    if (_isQuitDialogOpen) return;
    GameEngineAudio::ClickIfAwake();
    // In capitals to match the question it is put into.
    const std::string appName = engine::ToUpperInvariant(GameEngine::buildConfiguration().appName);
    courtrover::Dialog* dialog = ShowDialog(
        nullptr, "EXIT GAME", GameEngineLocalization::Translate("DO YOU WANT TO CLOSE {0} ?", appName),
        "QUIT", "ABORT",
        [this](courtrover::Dialog&) {
            _isQuitDialogOpen = false;
            GameEngine::Quit();
        },
        [this](courtrover::Dialog&) { _isQuitDialogOpen = false; });
    if (!dialog) return;
    // Automated play never ends the run it plays.
    if (dialog->panelButtonLeft)
        for (engine::Button* quit : dialog->panelButtonLeft->GetComponentsInChildren<engine::Button>(true))
            quit->Owner().AddComponent<AutoPlayHint>().IgnoreAutoPlay = true;
    // The back key aborts: the left flag, tested first, would quit.
    dialog->onCloseIsLeft = false;
    // PushButtonsDialog has already raised the left flag, and BackKeyActsAs can only raise flags,
    // so all three are written out here.
    dialog->onCloseIsMiddle = false;
    dialog->onCloseIsRight = true;
    _isQuitDialogOpen = true;
}

// ---- popups ----

void MenuManager::ShowPopupPackOpen(CardPackList cardPacks, std::function<void(bool)> onFinished,
                                    bool showOpenAnimation, float autoClickTime,
                                    bool allowMenuRequestInResult) {
    // onFinished goes to the popup when it opens. Otherwise it is called at once with false, so a
    // waiting caller gets an answer either way.
    courtrover::PopupPackOpen* popup = PopupPackOpen.Get();
    const GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance();
    bool canOpen =
        popup && !popup->IsOpen() && !popup->IsOpened && connectivity && connectivity->hasConnectivity;
    if (canOpen) {
        // The list was passed by value, so removing packs leaves the caller's list as it was. If
        // none remain, the popup does not open.
        CardPackManager::RemoveInvalidCardPacks(cardPacks);
        canOpen = !cardPacks.empty();
    }
    // -1 stands for no time given. Under autoplay it becomes a random 0.5 to 2.5 s; a time the
    // caller chose is kept.
    if (autoClickTime == -1 && GameEngineAutoplayBase::Running())
        autoClickTime = engine::Random::Range(0.5f, 2.5f);
    if (!canOpen) {
        if (onFinished) onFinished(false);
        return;
    }
    // The third argument has the opposite sense of showOpenAnimation. Set comes before the push,
    // so the popup has its packs by the time it opens.
    popup->Set(std::move(cardPacks), autoClickTime, !showOpenAnimation, std::move(onFinished),
               allowMenuRequestInResult);
    PushMenu(popup);
}

void MenuManager::PushWithOnClosed(GameEngineMenu* menu, std::function<void()> onClosed) {
    PushMenu(menu, WithOnClosed(std::move(onClosed)));
}

// Without the popup this returns early and onClosed is not called, so a caller must not rely on it
// to continue. The evaluation and the limit are set before the push, ready for when the popup
// opens.
void MenuManager::ShowPopupRankUp(std::optional<RankEvaluation> rankEvaluation, bool limitRedeemToRank,
                                  std::function<void()> onClosed) {
    if (!PopupLevelUp) return;
    PopupLevelUp->setRankEvaluation(std::move(rankEvaluation));
    PopupLevelUp->limitRedeemToRank = limitRedeemToRank;
    PushWithOnClosed(PopupLevelUp.Get(), std::move(onClosed));
}

void MenuManager::ShowPopupPiggyExplode(std::function<void()> onClosed) {
    PushWithOnClosed(PopupPiggyExplode.Get(), std::move(onClosed));
}

void MenuManager::ShowPopupRewardAchievement(std::function<void()> onClosed) {
    PushWithOnClosed(PopupRewardAchievement.Get(), std::move(onClosed));
}

void MenuManager::ShowPopupRewardLeague(std::function<void()> onClosed) {
    PushWithOnClosed(PopupRewardLeague.Get(), std::move(onClosed));
}

// Shows the promotion and reports it twice, to the promotion manager and to analytics. Neither
// report depends on the popup: both go out, where their receivers exist, even if PopupPromotion is
// not set.
void MenuManager::ShowPromotion(const Promotion& promo, PromotionContext promotionContext,
                                PromotionImpression promotionImpression, std::function<void()> onClose) {
    if (courtrover::PopupPromotion* popup = PopupPromotion.Get()) {
        popup->initialPromotion = promo;
        popup->context = promotionContext;
        popup->impression = promotionImpression;
        auto parameters = std::make_shared<MenuParameters>();
        parameters->onClose = std::move(onClose);
        PushMenu(popup, std::move(parameters));
    }
    if (PromotionManager* promotions = PromotionManager::Instance()) {
        promotions->SendPromotionEvent("Show", promo, promotionContext, promotionImpression);
    }
    if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
        analytics->ShowPromotion(promo, promotionContext, promotionImpression);
}

void MenuManager::ShowInsufficientFunds(const InsufficientFunds& insufficientFunds,
                                        std::function<void()> onMenuClose) {
    courtrover::PopupShop* shop = PopupShop.Get();
    if (!shop) return;
    // A shop that is already the open current menu is updated in place and not pushed again.
    // onMenuClose is not used on this path, because it travels only in the parameters of a push.
    if (CurrentMenu.Get() == shop && shop->IsOpen()) {
        shop->insufficientFunds = insufficientFunds;
        shop->ShowInsufficientFunds();
        return;
    }
    auto parameters = std::make_shared<MenuParameters>();
    parameters->onClose = std::move(onMenuClose);
    PushMenu(shop, std::move(parameters));
    // On this path the data is only stored, after the push; the shop's own ShowInsufficientFunds
    // is not called from here.
    shop->insufficientFunds = insufficientFunds;
}

// The tournament is not used. The match screen goes through ShowMenu and not PushMenu, with
// setPrevious handed over in the parameters.
void MenuManager::ShowMatchScreen(const Tournament* /*tournament*/, bool setPrevious) {
    auto parameters = std::make_shared<MenuParameters>();
    parameters->setPrevious = setPrevious;
    ShowMenu(MenuMatch.Get(), std::move(parameters));
}

// ---- the scene-wide spinner ----

void MenuManager::ShowSpinnerCanvas(std::optional<std::string> text, float delayShow, float /*timeout*/) {
    GameEngineSpinnerCanvas* canvas = SpinnerCanvas.Get();
    if (!canvas) return;
    if (canvas->spinnerPanel) canvas->spinnerPanel->Set(std::move(text), true, true);
    canvas->Owner().SetActive(true);
    // With a delay of 0.5 the canvas is active at once but transparent, and
    // ShowSpinnerCanvasDelayed makes it opaque half a second later. IsSpinnerCanvasShown therefore
    // answers true during the wait. Without a delay the alpha is left as it is.
    if (delayShow > 0) {
        if (auto* group = canvas->Owner().GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
        Invoke(kShowSpinnerCanvasDelayed, delayShow);
    }
}

void MenuManager::ShowSpinnerCanvasDelayed() {
    GameEngineSpinnerCanvas* canvas = SpinnerCanvas.Get();
    // The canvas, or a parent of it, may have been switched off during the wait.
    if (!canvas || !canvas->Owner().ActiveInHierarchy()) return;
    if (auto* group = canvas->Owner().GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
}

void MenuManager::HideSpinnerCanvas() {
    GameEngineSpinnerCanvas* canvas = SpinnerCanvas.Get();
    if (!canvas) return;
    // A reveal left pending would cut a later delay short: shown at 0 s with a delay of 2, hidden
    // at 1 and shown again at 1.5 with the same delay, the spinner would appear at 2 s and not at
    // 3.5.
    CancelInvoke(kShowSpinnerCanvasDelayed);
    canvas->Owner().SetActive(false);
}

bool MenuManager::IsSpinnerCanvasShown() const {
    // ActiveSelf looks at the canvas's own switch only, so an inactive parent does not change the
    // answer.
    return SpinnerCanvas && SpinnerCanvas->Owner().ActiveSelf();
}

// ---- queries ----

bool MenuManager::IsSafeToOpenMenus(const GameEngineMenu* menuSource) const {
    // The asking menu must itself be open and on top. After that the player has to be logged in
    // and online with a login time that has not run out; a missing account or connectivity object
    // counts as a no.
    if (!menuSource || !menuSource->IsOpen() || !IsTopLevelAndOpen(menuSource)) return false;
    const PlayerAccount* account = PlayerAccount::Instance();
    const GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance();
    return account && account->IsUserLoggedIn() && connectivity && connectivity->hasConnectivity &&
           !account->LoginTimeExpired();
}

// A waiting request counts only for the menu that is open on top. The const_cast is there because
// the Ref is built from a non-const pointer.
bool MenuManager::HasPendingRequestAction(const GameEngineMenu* menu) const {
    return requestAction_ && IsTopLevelAndOpen(menu) &&
           GameEngineMisc::IsSafeToPerformOnThis(
               engine::Ref<GameEngineMenu>(const_cast<GameEngineMenu*>(menu)));
}

void MenuManager::WriteDebugMatchMenu(const std::string& menuName, const std::string& action,
                                      const std::string& callID) {
    try {
        MenuManager* manager = Current();
        if (!manager) return;
        // The event is sent only when the account's title data is loaded and switches it on, so in
        // other cases no body is built.
        PlayerAccount* account = PlayerAccount::Instance();
        if (!account || !account->titleData || !account->titleData->Debugging.SendEventOnMatchMenuChange)
            return;
        const GameEngineMenu* current = manager->CurrentMenu.Get();
        // With no current menu the flags become null, which tells "no menu" apart from "menu not
        // open".
        auto flag = [current](bool value) { return current ? engine::Json(value) : engine::Json(nullptr); };
        const SceneTransitionManager* transitions = SceneTransitionManager::Instance();
        engine::Json body = engine::Json::object();
        body["menuName"] = menuName;
        body["action"] = action;
        body["callID"] = callID;
        body["lastShownMenu"] = manager->lastShownMenu;
        body["currentMenu"] = NameOrNull(current);
        // The argument is worked out before flag runs, so the test of current is needed here too,
        // or a null menu would be read.
        body["isOpen"] = flag(current && current->IsOpen());
        body["isOpened"] = flag(current && current->IsOpened);
        body["iClosing"] = flag(current && current->IsClosing);
        body["returnToMenu"] = transitions ? engine::Json(transitions->returnToMenu) : engine::Json(nullptr);
        body["SessionID"] = account->loginSessionUniqueID;
        account->WritePlayerEvent(kMatchMenusDebugEvent, body);
    } catch (const std::exception&) {
        // A diagnostic never fails the navigation it describes.
    }
}

// ---- the download menu ----

}  // namespace courtrover
