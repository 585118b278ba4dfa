#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace sdk {

// The device's advertising identifier, as a desktop stands in for the platform's service: one random id
// per install, kept in a file of the app's data folder, and a tracking switch. Answers come on a worker
// thread, as the platform's do. With tracking off the id is the zero id and the state "disabled".
class AdvertisingIdService {
public:
    static constexpr const char* kZeroId = "00000000-0000-0000-0000-000000000000";

    struct Answer {
        std::string advertisingId;
        std::string adTrackingState;  // "enabled" or "disabled"
    };
    using Callback = std::function<void(const Answer&)>;

    explicit AdvertisingIdService(std::filesystem::path installIdFile);
    ~AdvertisingIdService();
    AdvertisingIdService(const AdvertisingIdService&) = delete;
    AdvertisingIdService& operator=(const AdvertisingIdService&) = delete;

    void SetTrackingEnabled(bool enabled) { trackingEnabled_ = enabled; }
    bool TrackingEnabled() const { return trackingEnabled_; }

    // Calls back once, from a worker thread.
    void Request(Callback callback);
    // Waits for every answer under way (the owner does so before it goes).
    void Drain();

private:
    std::string InstallId();

    std::filesystem::path file_;
    std::atomic<bool> trackingEnabled_{true};
    std::mutex mutex_;
    std::string installId_;
    struct Workers;
    std::unique_ptr<Workers> workers_;
};

}  // namespace sdk
