#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/firebase/FirebaseSdk.h"

namespace firebase {

// The services of a device without them: the check answers the scripted status and the token request this
// install's token, each from a worker thread of its own, and every report the game makes is recorded.
class LocalFirebaseSdk final : public FirebaseSdk {
public:
    struct Exception {
        std::string message;
        std::string source;
        bool operator==(const Exception&) const = default;
    };
    struct Event {
        std::string name;
        std::vector<EventParameter> parameters;
        bool operator==(const Event&) const = default;
    };
    struct ValueEvent {
        std::string name;
        std::vector<EventValue> parameters;
        bool operator==(const ValueEvent&) const = default;
    };

    // The token stays the same for the life of this install (this object) until the platform renews it.
    LocalFirebaseSdk();
    ~LocalFirebaseSdk() override;
    LocalFirebaseSdk(const LocalFirebaseSdk&) = delete;
    LocalFirebaseSdk& operator=(const LocalFirebaseSdk&) = delete;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> completion) override;
    void SetUserId(const std::string& userId) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void Log(const std::string& line) override;
    void LogException(const std::string& message, const std::string& source) override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
    void LogEventWithValues(const std::string& name, const std::vector<EventValue>& parameters) override;
    void SetTokenReceived(std::function<void(const std::string& token)> handler) override;
    void SetMessageReceived(std::function<void(const std::string& message)> handler) override;
    void GetToken(std::function<void(const std::string& token)> completion) override;

    // The platform renews the token: it is the current one from now on and reaches the subscribed handler
    // from a worker thread.
    void RenewToken(const std::string& token);
    // Waits until every worker started so far has ended.
    void WaitIdle();

    std::string Token() const;
    // Copies, safe to read while workers run.
    std::string UserId() const;
    std::map<std::string, std::string> CustomKeys() const;
    std::vector<std::string> Logs() const;
    std::vector<Exception> Exceptions() const;
    std::vector<Event> Events() const;
    std::vector<ValueEvent> ValueEvents() const;
    int DependencyChecks() const;
    int TokenRequests() const;

    // Scripted answers.
    DependencyStatus status = DependencyStatus::Available;
    bool failToStartCheck = false;

private:
    void Start(std::function<void()> work);

    std::string token_;
    mutable std::mutex mutex_;
    std::vector<std::thread> workers_;
    std::string userId_;
    std::map<std::string, std::string> customKeys_;
    std::vector<std::string> logs_;
    std::vector<Exception> exceptions_;
    std::vector<Event> events_;
    std::vector<ValueEvent> valueEvents_;
    std::function<void(const std::string&)> tokenReceived_;
    std::function<void(const std::string&)> messageReceived_;
    int dependencyChecks_ = 0;
    int tokenRequests_ = 0;
};

}  // namespace firebase
