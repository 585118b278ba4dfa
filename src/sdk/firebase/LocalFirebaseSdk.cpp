/*
 * Records what the game reports and runs completions and token handlers on worker threads. One
 * mutex guards the records, the token, the handlers and the thread list. Getters return copies
 * taken under it, and work given to Start runs without it, so a completion may call back into this
 * object. The public fields status and failToStartCheck are outside that lock.
 */
#include "sdk/firebase/LocalFirebaseSdk.h"

#include <cstdio>
#include <random>
#include <stdexcept>
#include <utility>

namespace firebase {

namespace {

// Four random values of eight hex digits follow the 14-character prefix, which gives 46
// characters.
std::string NewInstallToken() {
    std::random_device entropy;
    std::string token = "local-install-";
    for (int part = 0; part < 4; ++part) {
        // Eight digits and the terminating null. The zero padding keeps the length fixed: 0x1f
        // becomes "0000001f".
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(entropy()));
        token += hex;
    }
    return token;
}

}  // namespace

LocalFirebaseSdk::LocalFirebaseSdk() : token_(NewInstallToken()) {}

LocalFirebaseSdk::~LocalFirebaseSdk() {
    // Workers may still read members, and destroying a std::thread that is still joinable ends the
    // process.
    WaitIdle();
}

void LocalFirebaseSdk::Start(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    workers_.emplace_back(std::move(work));
}

void LocalFirebaseSdk::WaitIdle() {
    // A completion may start another worker while this round is being joined, so rounds repeat
    // until the list is found empty. The joins run unlocked because workers need the mutex
    // themselves. Don't call this from a worker, which cannot join itself.
    for (;;) {
        std::vector<std::thread> ending;
        {
            std::lock_guard lock(mutex_);
            ending.swap(workers_);
        }
        if (ending.empty()) return;
        for (std::thread& worker : ending)
            worker.join();
    }
}

void LocalFirebaseSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> completion) {
    // Thrown before the count and the worker, so a failed start leaves DependencyChecks unchanged
    // and never calls the completion.
    if (failToStartCheck) throw std::runtime_error("the platform's services are missing");
    // Copied on the caller's thread; changing status later does not alter an answer under way.
    DependencyStatus answer = status;
    {
        std::lock_guard lock(mutex_);
        ++dependencyChecks_;
    }
    Start([answer, completion = std::move(completion)] { completion(answer); });
}

void LocalFirebaseSdk::SetUserId(const std::string& userId) {
    std::lock_guard lock(mutex_);
    userId_ = userId;
}

void LocalFirebaseSdk::SetCustomKey(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    customKeys_[key] = value;
}

void LocalFirebaseSdk::Log(const std::string& line) {
    std::lock_guard lock(mutex_);
    logs_.push_back(line);
}

void LocalFirebaseSdk::LogException(const std::string& message, const std::string& source) {
    std::lock_guard lock(mutex_);
    exceptions_.push_back({message, source});
}

void LocalFirebaseSdk::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    std::lock_guard lock(mutex_);
    events_.push_back({name, parameters});
}

void LocalFirebaseSdk::LogEventWithValues(const std::string& name,
                                          const std::vector<EventValue>& parameters) {
    std::lock_guard lock(mutex_);
    // Kept apart from events_, so the order between the two kinds of event is not recorded.
    valueEvents_.push_back({name, parameters});
}

void LocalFirebaseSdk::SetTokenReceived(std::function<void(const std::string& token)> handler) {
    std::lock_guard lock(mutex_);
    tokenReceived_ = std::move(handler);
}

void LocalFirebaseSdk::SetMessageReceived(std::function<void(const std::string& message)> handler) {
    std::lock_guard lock(mutex_);
    messageReceived_ = std::move(handler);
}

void LocalFirebaseSdk::GetToken(std::function<void(const std::string& token)> completion) {
    {
        // This scope must close before Start, which locks the same non-recursive mutex.
        std::lock_guard lock(mutex_);
        ++tokenRequests_;
    }
    // The token is read when the worker runs, so a renewal in between is what the completion gets.
    Start([this, completion = std::move(completion)] { completion(Token()); });
}

void LocalFirebaseSdk::RenewToken(const std::string& token) {
    std::function<void(const std::string&)> handler;
    {
        std::lock_guard lock(mutex_);
        token_ = token;
        // The handler is copied with the token change under one lock; replacing it afterwards does
        // not affect this delivery.
        handler = tokenReceived_;
    }
    if (handler) Start([handler, token] { handler(token); });
}

std::string LocalFirebaseSdk::Token() const {
    std::lock_guard lock(mutex_);
    return token_;
}

std::string LocalFirebaseSdk::UserId() const {
    std::lock_guard lock(mutex_);
    return userId_;
}

std::map<std::string, std::string> LocalFirebaseSdk::CustomKeys() const {
    std::lock_guard lock(mutex_);
    return customKeys_;
}

std::vector<std::string> LocalFirebaseSdk::Logs() const {
    std::lock_guard lock(mutex_);
    return logs_;
}

std::vector<LocalFirebaseSdk::Exception> LocalFirebaseSdk::Exceptions() const {
    std::lock_guard lock(mutex_);
    return exceptions_;
}

std::vector<LocalFirebaseSdk::Event> LocalFirebaseSdk::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<LocalFirebaseSdk::ValueEvent> LocalFirebaseSdk::ValueEvents() const {
    std::lock_guard lock(mutex_);
    return valueEvents_;
}

int LocalFirebaseSdk::DependencyChecks() const {
    std::lock_guard lock(mutex_);
    return dependencyChecks_;
}

int LocalFirebaseSdk::TokenRequests() const {
    std::lock_guard lock(mutex_);
    return tokenRequests_;
}

}  // namespace firebase
