/*
 * Starts the platform's Firebase services and lets other code wait for them. Init begins a
 * dependency check whose answer moves to the main thread; if the services are available,
 * isInitialized is set, the registered listeners run, and then the notification manager is told.
 * User ids and custom keys reach the SDK only while that flag is set; earlier ones are dropped,
 * not queued. The SDK object sits in a process-wide slot, apart from the singleton instance.
 */
#include "services/GameEngineFirebase.h"

#include <exception>
#include <utility>

#include "account/PlayerAccount.h"
#include "engine/core/Log.h"
#include "framework/MainThreadDispatcher.h"
#include "sdk/firebase/LocalFirebaseSdk.h"
#include "services/GameEnginePushNotificationManager.h"

namespace courtrover {

namespace {

// A function-local static is created at the first call, so the slot exists however early SetSdk
// runs.
std::shared_ptr<firebase::FirebaseSdk>& SdkSlot() {
    static std::shared_ptr<firebase::FirebaseSdk> sdk;
    return sdk;
}

}  // namespace

void GameEngineFirebase::SetSdk(std::shared_ptr<firebase::FirebaseSdk> sdk) {
    SdkSlot() = std::move(sdk);
}

firebase::FirebaseSdk& GameEngineFirebase::Sdk() {
    auto& sdk = SdkSlot();
    // With nothing set, the local SDK fills the slot, so the reference has an object behind it.
    // SetSdk can release that object later, so fetch the reference anew for each use.
    if (!sdk) sdk = std::make_shared<firebase::LocalFirebaseSdk>();
    return *sdk;
}

void GameEngineFirebase::Awake() {
    PlayerAccount::onPlayerLoginWithResult.Subscribe(
        *this, [this](const GameEnginePlayerAccountLoginResult& result) {
            const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
            if (result.Succeeded() && account && !account->userProfile.userPlayerAccountID.empty())
                SetUserID(account->userProfile.userPlayerAccountID);
        });
}

void GameEngineFirebase::Init() {
    // This tests isInitialized, not initialized, so a call after a failed check starts another
    // one.
    if (isInitialized) return;
    initialized = true;
    GameEnginePushNotificationManager::Initialize();
    engine::Log::Info("GameEngineFirebase: messaging and crash reporting started");
    try {
        // The check completes on a thread of the platform; the listeners use services the platform allows
        // only on the main thread, so the completion moves there before anything else happens.
        Sdk().CheckAndFixDependencies([](firebase::DependencyStatus status) {
            const bool available = status == firebase::DependencyStatus::Available;
            Tallpine::Core::MainThreadDispatcher::Invoke(
                [available] {
                    // The instance is looked up on the main thread instead of being captured,
                    // because it may be gone when the answer arrives; the answer is then dropped.
                    if (GameEngineFirebase* bridge = InstanceIfAwake()) bridge->OnDependencyCheck(available);
                },
                false);
        });
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("GameEngineFirebase: Failed to initialize firebase ") +
                           failure.what());
    }
}

void GameEngineFirebase::OnDependencyCheck(bool available) {
    // A check that finds the services missing leaves them off for the run, quietly.
    if (!available || isInitialized) return;
    // Set before the listeners run, so a listener that calls SetUserID or SetCustomKey already
    // gets through.
    isInitialized = true;
    std::vector<std::pair<ListenerId, Listener>> listeners;
    {
        // The listeners are called from a copy, outside the lock: one that adds or removes a
        // listener would otherwise lock the same non-recursive mutex twice.
        std::lock_guard lock(listenersMutex_);
        listeners = listeners_;
    }
    for (const auto& [id, listener] : listeners)
        listener();
    if (GameEnginePushNotificationManager* notifications = GameEnginePushNotificationManager::Instance())
        notifications->FirebaseReady();
}

GameEngineFirebase::ListenerId GameEngineFirebase::AddOnInitialized(Listener listener) {
    std::lock_guard lock(listenersMutex_);
    const ListenerId id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void GameEngineFirebase::RemoveOnInitialized(ListenerId id) {
    std::lock_guard lock(listenersMutex_);
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void GameEngineFirebase::SetUserID(const std::string& userId) {
    if (isInitialized) Sdk().SetUserId(userId);
}

void GameEngineFirebase::SetCustomKey(const std::string& key, const std::string& value) {
    if (isInitialized) Sdk().SetCustomKey(key, value);
}

}  // namespace courtrover
