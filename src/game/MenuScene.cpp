#include "game/MenuScene.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameScenes.h"
#include "game/ScreenParts.h"
#include "main_screens/screens/MenuDownload.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMain.h"
#include "services/screens/PopupPolicy.h"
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

}  // namespace

void BuildMenuScene(engine::Scene&) {
    engine::SceneObject::Create(kMenuObjectName);
    engine::SceneObject& canvas = RootCanvas("Canvas", 0);
    auto& manager = engine::SceneObject::Create("MenuManager").AddComponent<MenuManager>();
    manager.isMainMenu = true;
    auto& loading = MakeScreen<MenuLoading>(canvas.GetTransform(), "MenuLoading");
    BuildLoadingScreen(loading);
    auto& main = MakeScreen<MenuMain>(canvas.GetTransform(), "MenuMain");
    auto& download = MakeScreen<MenuDownload>(canvas.GetTransform(), "MenuDownload");
    loading.popupPolicy = &BuildPolicyPopup(canvas.GetTransform());
    loading.backToMenus = {&main};
    manager.MenuLoading = &loading;
    manager.MenuMain = &main;
    manager.MenuDownload = &download;
    manager.intialMenu = &loading;
}

}  // namespace courtrover::game
