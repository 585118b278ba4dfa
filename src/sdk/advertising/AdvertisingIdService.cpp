/*
 * Answers id requests on one thread per request and keeps those threads in workers_ until Drain
 * joins them. The workers share installId_ and its file under mutex_, while the thread list has a
 * mutex of its own. Destruction drains first, since the workers use this object.
 */
#include "sdk/advertising/AdvertisingIdService.h"

#include <fstream>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/crypto/NewGuid.h"
#include "engine/text/Guid.h"

namespace sdk {

struct AdvertisingIdService::Workers {
    std::mutex mutex;
    std::vector<std::thread> threads;
};

AdvertisingIdService::AdvertisingIdService(std::filesystem::path installIdFile)
    : file_(std::move(installIdFile)), workers_(std::make_unique<Workers>()) {}

AdvertisingIdService::~AdvertisingIdService() {
    Drain();
}

void AdvertisingIdService::Request(Callback callback) {
    std::lock_guard lock(workers_->mutex);
    workers_->threads.emplace_back([this, callback = std::move(callback)] {
        Answer answer;
        // Read on the worker, so a switch flipped after Request can still change the answer.
        if (trackingEnabled_) {
            answer = {InstallId(), "enabled"};
        } else {
            answer = {kZeroId, "disabled"};
        }
        if (callback) callback(answer);
    });
}

void AdvertisingIdService::Drain() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(workers_->mutex);
        // Joining happens outside the lock, because a callback that calls Request needs this mutex
        // to finish.
        threads.swap(workers_->threads);
    }
    for (std::thread& thread : threads)
        thread.join();
}

std::string AdvertisingIdService::InstallId() {
    // Held across the file work, so two first requests at once settle on one id.
    std::lock_guard lock(mutex_);
    if (!installId_.empty()) return installId_;
    {
        std::ifstream in(file_);
        std::string stored;
        // A missing file or a first line that is no GUID leaves installId_ empty, and a new id
        // replaces it below.
        if (in && std::getline(in, stored) && engine::Guid::Parse(stored)) installId_ = stored;
    }
    if (installId_.empty()) {
        installId_ = engine::NewGuid().ToString();
        // With the error code a failed directory creation does not throw; the id then still holds
        // for this object's life.
        std::error_code ignored;
        std::filesystem::create_directories(file_.parent_path(), ignored);
        std::ofstream(file_) << installId_ << '\n';
    }
    return installId_;
}

}  // namespace sdk
