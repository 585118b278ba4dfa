#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountLoginResult.h"
#include "account/LoginRequest.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class SceneObject;
class Text;
struct Template;
}  // namespace engine

namespace courtrover {

// The first screen of the menu scene: it signs the player in with a progress bar and status texts, handles
// every way the login ends (version and maintenance panel, new-user choice, ban notice, connection issues),
// asks for the privacy consent where the country requires it, checks the content and routes the player to
// the tutorial, the slam-dunk game or the main menu. It is also where every screen returns when the account
// asks for a new login, and where the menu scene passes after a match.
class MenuLoading : public Menu {
public:
    // Its layout, kept beside it.
    static const layout::Node& Layout();

    // Where the screen sent the player, once per successful login: "Tutorial", "SlamDunk" or "MenuMain".
    static inline engine::Event<MenuLoading, const std::string&> onRouted;

    // The bar's fraction; -1 before it started.
    float loginProgressCurrent = -1;
    float loginProgressRequested = 0;
    // The method picked on the new-user panel, reported once the next login succeeded.
    LoginMethod reportExternalIDUpdate = LoginMethod::None;

    // The screens the menu scene returns to after a match, by their object names.
    std::vector<engine::Ref<GameEngineMenu>> backToMenus;
    engine::Ref<engine::Text> labelVersion;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CanvasGroup> canvasGroupBackroundImage;
    engine::Ref<engine::CanvasGroup> canvasStripes;
    engine::Ref<engine::CanvasGroup> canvasProgress;
    engine::Ref<engine::Image> imageProgress;
    engine::Ref<engine::Image> imageProgressFill;
    engine::Ref<engine::Text> textProgress;
    engine::Ref<engine::SceneObject> panelVersion;
    engine::Ref<engine::Text> labelVersionText;
    engine::Ref<engine::Button> buttonVersionSkip;
    engine::Ref<engine::Button> buttonVersionDownload;
    engine::Ref<engine::Button> buttonMaintenanceRetry;
    engine::Ref<engine::SceneObject> panelFail;
    engine::Ref<engine::Text> labelFailHeader;
    engine::Ref<engine::Text> labelFailText;
    engine::Ref<engine::Button> buttonFailTryAgain;
    engine::Ref<engine::SceneObject> panelMessage;
    engine::Ref<engine::Text> labelMessage;
    engine::Ref<engine::SceneObject> panelNewUser;
    engine::Ref<engine::Button> buttonFacebook;
    engine::Ref<engine::Button> buttonAppleSignin;
    engine::Ref<engine::Button> buttonGoogle;
    engine::Ref<engine::Button> buttonGuest;
    engine::Ref<GameEngineMenu> popupPolicy;
    const engine::Template* templateDownloadPanel = nullptr;

    // In slot order.
    void Awake() override;
    void Update() override;
    void OnMenuOpening() override;
    void OnReloginRequested() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosed() override;

    void LoginPlayer(LoginMethod loginMethod, bool createAccount);
    void OnLoginProgress(LoginProgress step, int32_t iteration);
    void OnDownloadProgress(const std::string& file);
    void OnLoginError(const std::optional<GameEnginePlayerAccountError>& error);
    void ShowInvalidVersion(const std::optional<GameEnginePlayerAccountError>& error, bool misconfiguration);
    void OnLoginSuccess(const GameEnginePlayerAccountLoginResult& result);
    void OnVersionOk();
    void OnPlayerReady();
    void CheckDownloadableContent();
    void ShowMenu();
    void UpdateGameVersionString();
    void HideDefault();
    void LoginProgressReset();

    // The buttons; each but OnAskQuit plays the click sound first.
    void OnTryAgainClicked();
    void OnRetryMaintenance();
    void OnSkipVersion();
    void OnDownloadVersion();
    void OnLoginWithFacebook();
    void OnLoginWithApple();
    void OnLoginWithGoogle();
    void OnLoginAsGuest();
    void OnPrivacyPolicyClicked();
    void OnBackClicked();
    void OnAskQuit();

    // The support address of the ban notice: configuration of the build.
    static constexpr const char* kSupportEmail = "support@courtrover.example";

private:
    void ShowSpinnerText(const std::string& key);
    void FadeBackground(float alpha, float seconds);
    void Route(const std::string& where);
};

}  // namespace courtrover
