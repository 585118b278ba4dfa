/*
 * Determines at start which kind of Android device this is, and converts between screen pixels and
 * the sizes the interface is designed in. The television answer is asked of the platform once and
 * then cached, while screen size and density are read anew on each call. The drag threshold comes
 * from title data when there is any, and is raised on dense screens.
 */
#include "framework/GameEngineDevice.h"

#include <algorithm>
#include <cmath>

#include "account/PlayerAccount.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace courtrover {

namespace {

constexpr float kReferenceDpi = 160.0f;
constexpr float kScaleReferenceWidth = 1136.0f;
constexpr float kReferenceWidth = 1920.0f;
constexpr float kReferenceHeight = 1080.0f;

// The platform's television signals, in the order they are asked; nothing when a call failed.
std::optional<bool> AskWhetherTelevision() {
    engine::DeviceInfo& device = engine::DeviceInfo::Current();
    const auto mode = device.CurrentUiModeType();
    if (!mode.Ok()) {
        engine::Log::Error("GameEngineDevice: the UI mode could not be read: " + mode.Error());
        return std::nullopt;
    }
    // The UI mode settles it alone when it says television; otherwise either of the two system
    // features is enough.
    if (mode.Value() == engine::UiModeType::Television) return true;
    for (std::string_view feature : {engine::kFeatureLeanback, engine::kFeatureTelevision}) {
        const auto present = device.HasSystemFeature(feature);
        if (!present.Ok()) {
            engine::Log::Error("GameEngineDevice: the system feature " + std::string(feature) +
                               " could not be read: " + present.Error());
            return std::nullopt;
        }
        if (present.Value()) return true;
    }
    return false;
}

int TitleDataDragThreshold() {
    const PlayerAccount* account = PlayerAccount::Instance();
    // Title data may not be there yet; that case and a threshold of zero or less both give the
    // default.
    if (account == nullptr || !account->titleData) return GameEngineDevice::kDefaultDragThreshold;
    const int threshold = account->titleData->GameConfiguration.DragThresholdMenu;
    return threshold > 0 ? threshold : GameEngineDevice::kDefaultDragThreshold;
}

}  // namespace

void GameEngineDevice::Awake() {
    const engine::Resolution resolution = engine::Screen::CurrentResolution();
    nativeResolution =
        engine::Vector2(static_cast<float>(resolution.width), static_cast<float>(resolution.height));
    // Called for its side effect: it fills isAndroidTV, which the two names below read.
    IsAndroidTV();
    platform = Platform::Android;
    platformName = isAndroidTV ? "androidtv" : "android";
    platformReadableName = isAndroidTV ? "AndroidTV" : "Android";
}

bool GameEngineDevice::IsAndroidTV() {
    if (didCheckAndroidTV) return isAndroidTV;
    // Marked done first: a failed test is not asked again, and its answer stays false.
    isAndroidTV = false;
    didCheckAndroidTV = true;
    isAndroidTV = AskWhetherTelevision().value_or(false);
    return isAndroidTV;
}

float GameEngineDevice::screenScaleFactor() {
    const int width = engine::Screen::Width();
    // A screen 2272 pixels wide gives 0.5. A width of zero gives a neutral 1 instead of a division
    // by zero.
    return width > 0 ? kScaleReferenceWidth / static_cast<float>(width) : 1.0f;
}

float GameEngineDevice::GetDiagonalSizeInInches() const {
    const float dpi = engine::Screen::Dpi();
    // Without a density no size can be told, so 0 stands for unknown.
    if (dpi <= 0) return 0;
    // Pixels over density are inches: 1920 x 1080 at 480 dpi is 4 by 2.25 inches, a diagonal of
    // about 4.6.
    const float width = static_cast<float>(engine::Screen::Width()) / dpi;
    const float height = static_cast<float>(engine::Screen::Height()) / dpi;
    return std::sqrt(width * width + height * height);
}

void GameEngineDevice::ScreenToReference(engine::Vector2& point) const {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    if (width <= 0 || height <= 0) return;
    // Each axis is scaled by itself, so (960, 270) on a 1280 x 720 screen becomes (1440, 405). On
    // a screen that is not 16:9 the two factors differ.
    point.x = point.x * kReferenceWidth / static_cast<float>(width);
    point.y = point.y * kReferenceHeight / static_cast<float>(height);
}

void GameEngineDevice::SetDPIAwareDragThreshold() {
    const int base = TitleDataDragThreshold();
    const float dpi = engine::Screen::Dpi();
    int threshold = base;
    // Keeps the drag distance about equal in physical size: a base of 10 becomes 26 at 420 dpi.
    // Below 160 dpi the product would be smaller than the base, and the maximum keeps the base.
    if (dpi > 0) threshold = std::max(base, static_cast<int>(dpi * static_cast<float>(base) / kReferenceDpi));
    engine::EventSystem* eventSystem = engine::EventSystem::Current();
    if (eventSystem == nullptr) {
        engine::Log::Warning("GameEngineDevice: no event system to take the drag threshold");
        return;
    }
    eventSystem->SetPixelDragThreshold(threshold);
}

}  // namespace courtrover
