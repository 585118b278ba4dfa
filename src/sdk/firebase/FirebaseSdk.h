#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace firebase {

// What the dependency check found; only Available lets the services start.
enum class DependencyStatus { Available = 0, UnavailableDisabled, UnavailableInvalid, UnavailableMissing };

// One named integer of an analytics event.
using EventParameter = std::pair<std::string, int64_t>;
// One named text or real number of an analytics event.
using EventValue = std::pair<std::string, std::variant<std::string, double>>;

// The crash reporting, analytics and messaging services of the phone's platform, as far as the game uses
// them. The dependency check and the token request complete on a thread of the service, not the caller's.
class FirebaseSdk {
public:
    virtual ~FirebaseSdk() = default;

    // Throws std::runtime_error when the platform cannot even start the check.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> completion) = 0;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void Log(const std::string& line) = 0;
    // A non-fatal exception: its message and the name of what raised it.
    virtual void LogException(const std::string& message, const std::string& source) = 0;

    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
    // An event of texts and real numbers, its parameters in the order given.
    virtual void LogEventWithValues(const std::string& name, const std::vector<EventValue>& parameters) = 0;

    // The handlers are called on the service's thread; an empty handler unsubscribes.
    virtual void SetTokenReceived(std::function<void(const std::string& token)> handler) = 0;
    virtual void SetMessageReceived(std::function<void(const std::string& message)> handler) = 0;
    virtual void GetToken(std::function<void(const std::string& token)> completion) = 0;
};

}  // namespace firebase
