/*
 * Runs at most one in-stadium advert session at a time through a shared service object that is
 * handed in or made on first use. Starting a session reads the switches and the quality from the
 * game profile and the title data, writes them to the service's data asset and then opens the
 * session with the main camera's name. A later camera change passes a usability check first and
 * reaches the service as a deregister and register pair, since cameras are known there by name.
 * The sessionActive flag guards both ends, so a repeated start or stop leaves the service alone.
 */
#include "services/GameEngineAdsFrameplay.h"

#include "account/PlayerAccount.h"
#include "account/PlayerAccountTitleData.h"
#include "account/TitleDataRecord.h"
#include "engine/core/Log.h"
#include "engine/core/RunService.h"
#include "engine/core/SceneObject.h"
#include "engine/device/DeviceInfo.h"
#include "engine/render/Camera.h"
#include "framework/GameProfile.h"

namespace courtrover {

namespace {

struct FrameplayHeld {
    std::shared_ptr<adnetwork::LocalFrameplay> frameplay;
};
std::shared_ptr<adnetwork::LocalFrameplay>& FrameplaySlot() {
    return engine::RunService<FrameplayHeld>().frameplay;
}

adnetwork::LocalFrameplay::TextureQuality QualityOf(const std::string& quality) {
    // The names are compared exactly: any other spelling is the lowest quality.
    if (quality == "High") return adnetwork::LocalFrameplay::TextureQuality::High;
    if (quality == "Medium") return adnetwork::LocalFrameplay::TextureQuality::Medium;
    return adnetwork::LocalFrameplay::TextureQuality::Low;
}

std::string CameraName(const engine::Camera* camera) {
    return camera ? camera->Owner().Name() : std::string();
}

}  // namespace

adnetwork::LocalFrameplay& GameEngineAdsFrameplay::Frameplay() {
    // Held by reference, so that the object made below stays in the slot for later calls.
    auto& frameplay = FrameplaySlot();
    if (!frameplay) frameplay = std::make_shared<adnetwork::LocalFrameplay>();
    return *frameplay;
}

// Null empties the slot, and the next Frameplay() call then makes a new local service.
void GameEngineAdsFrameplay::SetFrameplay(std::shared_ptr<adnetwork::LocalFrameplay> frameplay) {
    FrameplaySlot() = std::move(frameplay);
}

void GameEngineAdsFrameplay::StartSession() {
    if (sessionActive) {
        engine::Log::Info("GameEngineAdsFrameplay: Session already started");
        return;
    }
    const GameProfile* profile = GameProfile::Instance();
    const std::optional<FrameplaySettings> settings =
        ReadTitleDataRecord<FrameplaySettings>(&PlayerAccountTitleData::Frameplay);
    // Either switch is enough, while a missing profile or missing title data switches nothing off.
    // sessionActive stays false, so a later call may try again.
    if ((profile && profile->debugDisableFrameplay.value()) || (settings && settings->Disable)) return;
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    adnetwork::LocalFrameplay::Player player{
        playerAge, playerGender, engine::DeviceInfo::Current().Facts().systemLanguage,
        account ? account->userProfile.userPlayerAccountID : std::string()};
    playerLanguage = player.language;
    adnetwork::LocalFrameplay& frameplay = Frameplay();
    frameplay.dataAsset.OverrideTextureQuality = true;
    frameplay.dataAsset.GlobalTextureQuality = adnetwork::LocalFrameplay::TextureQuality::Low;
    if (settings) {
        frameplay.dataAsset.TestMode = settings->TestMode;
        // The first eligible entry decides and the rest are ignored: with an ineligible High
        // followed by eligible Medium and Low entries, the quality is Medium. With no eligible
        // entry it stays Low.
        for (const FrameplayConfiguration& configuration : settings->Configurations) {
            if (!configuration.IsEligible()) continue;
            if (configuration.Disable) {
                engine::Log::Info("GameEngineAdsFrameplay: Frameplay disabled for this device");
                return;
            }
            frameplay.dataAsset.GlobalTextureQuality = QualityOf(configuration.Quality);
            break;
        }
    }
    activeCamera = engine::Camera::Main();
    frameplay.StartSession(player, CameraName(activeCamera.Get()));
    sessionActive = true;
}

void GameEngineAdsFrameplay::StopSession() {
    if (!sessionActive) return;
    sessionActive = false;
    Frameplay().Shutdown();
}

std::optional<std::string> GameEngineAdsFrameplay::Unusable(const engine::Camera* camera) {
    if (!camera) return "GameEngineAdsFrameplay: Camera is null";
    std::string reasons;
    if (!camera->Owner().ActiveInHierarchy())
        reasons = "GameEngineAdsFrameplay: Camera game object is disabled";
    // Both reasons can hold at once and are then joined by a line break.
    if (!camera->Enabled())
        reasons += (reasons.empty() ? "" : "\n") + std::string("GameEngineAdsFrameplay: Camera is disabled");
    if (reasons.empty()) return std::nullopt;
    return reasons;
}

void GameEngineAdsFrameplay::SetActiveCamera(engine::Camera* camera) {
    if (const std::optional<std::string> reason = Unusable(camera)) {
        // An unusable camera is turned away and the previous one stays active.
        if (!reported) engine::Log::Info(*reason);
        reported = true;
        return;
    }
    adnetwork::LocalFrameplay& frameplay = Frameplay();
    // The service hears of the change only in a running session and only for a different camera;
    // otherwise the camera is just remembered.
    if (sessionActive && frameplay.IsSessionStarted() && camera != activeCamera.Get()) {
        if (activeCamera) frameplay.DeregisterCamera(CameraName(activeCamera.Get()));
        frameplay.RegisterCamera(CameraName(camera));
    }
    activeCamera = camera;
}

}  // namespace courtrover
