#include "game/MenuScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameScenes.h"
#include "game/MatchMenus.h"
#include "game/ScreenParts.h"
#include "main_screens/screens/MenuDownload.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMain.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "services/screens/PopupPolicy.h"
#include "shop/screens/PopupShop.h"
#include "ui/Dialog.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::game {

namespace {

// The loading screen's parts, bound as the editor binds them.
void BuildLoadingScreen(MenuLoading& loading) {
    engine::Transform& screen = loading.GetTransform();
    engine::CanvasGroup& background = Panel(screen, "Background");
    background.Owner().AddComponent<engine::Image>().SetRaycastTarget(false);
    loading.canvasGroupBackroundImage = &background;
    loading.canvasStripes = &Panel(screen, "Stripes");
    loading.labelVersion = &Label(screen, "LabelVersion", {1500, 1030, 400, 40});

    engine::CanvasGroup& progress = Panel(screen, "Progress");
    loading.canvasProgress = &progress;
    loading.imageProgress = &Picture(progress.GetTransform(), "ImageProgress", {560, 900, 800, 40});
    engine::Image& fill = Picture(*loading.imageProgress->GetRectTransform(), "Fill", {0, 0, 800, 40});
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    loading.imageProgressFill = &fill;
    loading.textProgress = &Label(progress.GetTransform(), "TextProgress", {1380, 900, 120, 40}, "0%");

    engine::Transform& version = Panel(screen, "PanelVersion").GetTransform();
    loading.panelVersion = &version.Owner();
    loading.labelVersionText = &Label(version, "LabelVersionText", {460, 300, 1000, 300});
    loading.buttonVersionSkip = &ButtonWith(version, "ButtonSkip", {460, 700, 300, 100}, "SKIP",
                                            [&loading] { loading.OnSkipVersion(); });
    loading.buttonVersionDownload = &ButtonWith(version, "ButtonDownload", {810, 700, 300, 100}, "DOWNLOAD",
                                                [&loading] { loading.OnDownloadVersion(); });
    loading.buttonMaintenanceRetry = &ButtonWith(version, "ButtonRetry", {1160, 700, 300, 100}, "RETRY",
                                                 [&loading] { loading.OnRetryMaintenance(); });

    engine::Transform& fail = Panel(screen, "PanelFail").GetTransform();
    loading.panelFail = &fail.Owner();
    loading.labelFailHeader = &Label(fail, "LabelFailHeader", {460, 200, 1000, 80});
    loading.labelFailText = &Label(fail, "LabelFailText", {460, 300, 1000, 350});
    loading.buttonFailTryAgain = &ButtonWith(fail, "ButtonTryAgain", {810, 700, 300, 100}, "TRY AGAIN",
                                             [&loading] { loading.OnTryAgainClicked(); });

    engine::Transform& message = Panel(screen, "PanelMessage").GetTransform();
    loading.panelMessage = &message.Owner();
    loading.labelMessage = &Label(message, "LabelMessage", {460, 60, 1000, 120});

    engine::Transform& newUser = Panel(screen, "PanelNewUser").GetTransform();
    loading.panelNewUser = &newUser.Owner();
    loading.buttonFacebook = &ButtonWith(newUser, "ButtonFacebook", {660, 300, 600, 100}, "FACEBOOK",
                                         [&loading] { loading.OnLoginWithFacebook(); });
    loading.buttonGoogle = &ButtonWith(newUser, "ButtonGoogle", {660, 430, 600, 100}, "GOOGLE",
                                       [&loading] { loading.OnLoginWithGoogle(); });
    loading.buttonAppleSignin = &ButtonWith(newUser, "ButtonApple", {660, 560, 600, 100}, "APPLE",
                                            [&loading] { loading.OnLoginWithApple(); });
    loading.buttonGuest = &ButtonWith(newUser, "ButtonGuest", {660, 690, 600, 100}, "PLAY AS GUEST",
                                      [&loading] { loading.OnLoginAsGuest(); });
    newUser.Owner().SetActive(false);
}

PopupPolicy& BuildPolicyPopup(engine::Transform& canvas) {
    auto& policy = MakeScreen<PopupPolicy>(canvas, "PopupPolicy");
    Label(policy.GetTransform(), "LabelText", {460, 300, 1000, 300}, "PRIVACY POLICY");
    policy.buttonAccept = &ButtonWith(policy.GetTransform(), "ButtonAccept", {810, 700, 300, 100}, "ACCEPT",
                                      [&policy] { policy.OnAcceptClicked(); });
    return policy;
}

// The generic dialog: a header, a text and three buttons, each in a panel the dialog factory hides.
void BuildDialog(engine::SceneObject& root) {
    root.AddComponent<engine::Canvas>().SetSortingOrder(100);
    root.AddComponent<engine::GraphicRaycaster>();
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<engine::Animator>().SetController("screen");
    auto& dialog = root.AddComponent<courtrover::Dialog>();
    engine::Transform& frame = Stretched(root.GetTransform(), "Frame");
    dialog.labelHeader = &Label(frame, "LabelHeader", {460, 250, 1000, 80});
    dialog.labelTitle = &Label(frame, "LabelTitle", {460, 350, 1000, 300});
    const auto addButton = [&](const char* name, float x, engine::Ref<engine::SceneObject>& panel,
                               engine::Ref<engine::Text>& caption, void (courtrover::Dialog::*click)()) {
        engine::Transform& holder = Panel(frame, std::string("Panel") + name).GetTransform();
        panel = &holder.Owner();
        engine::Button& button = ButtonWith(holder, std::string("Button") + name, {x, 700, 300, 100}, "",
                                            [&dialog, click] { (dialog.*click)(); });
        caption = button.Owner().GetComponentInChildren<engine::Text>();
    };
    addButton("Left", 460, dialog.panelButtonLeft, dialog.labelButtonLeft,
              &courtrover::Dialog::OnLeftButtonClicked);
    addButton("Middle", 810, dialog.panelButtonMiddle, dialog.labelButtonMiddle,
              &courtrover::Dialog::OnMiddleButtonClicked);
    addButton("Right", 1160, dialog.panelButtonRight, dialog.labelButtonRight,
              &courtrover::Dialog::OnRightButtonClicked);
}

}  // namespace

void RegisterMenuSceneTemplates() {
    engine::Templates::Register(kDialogTemplate, &BuildDialog);
    RegisterMatchMenuTemplates();
}

void BuildMenuScene(engine::Scene&) {
    engine::SceneObject::Create(kMenuObjectName);
    engine::SceneObject& canvas = RootCanvas("Canvas", 0);
    auto& manager = MenuManager::AddTo(engine::SceneObject::Create("MenuManager"));
    manager.isMainMenu = true;
    manager.Dialog = engine::Templates::Find(kDialogTemplate);
    auto& loading = MakeScreen<MenuLoading>(canvas.GetTransform(), "MenuLoading");
    BuildLoadingScreen(loading);
    auto& main = MakeScreen<MenuMain>(canvas.GetTransform(), "MenuMain");
    main.buttonPlay = &ButtonWith(main.GetTransform(), "ButtonPlay", {1480, 880, 400, 160}, "PLAY",
                                  [&main] { main.OnPlayClicked(); });
    auto& download = MakeScreen<MenuDownload>(canvas.GetTransform(), "MenuDownload");
    loading.popupPolicy = &BuildPolicyPopup(canvas.GetTransform());
    BuildMatchMenus(canvas.GetTransform(), manager);
    manager.PopupShop = &MakeScreen<PopupShop>(canvas.GetTransform(), "PopupShop");
    // The screens a stadium scene returns to: the result screen after a match, the carousel after the
    // slam-dunk game.
    loading.backToMenus = {engine::Ref<GameEngineMenu>(&main),
                           engine::Ref<GameEngineMenu>(manager.MenuMatchResult),
                           engine::Ref<GameEngineMenu>(manager.MenuGameMode)};
    manager.MenuLoading = &loading;
    manager.MenuMain = &main;
    manager.MenuDownload = &download;
    manager.intialMenu = &loading;
}

}  // namespace courtrover::game
