#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/data/JsonFwd.h"

namespace Tallpine {

class ServerContent;

namespace Meridian {

enum class TransmitResponseError {
    None = 0,
    FailedToParseResponseFromServer = 1,
    FailedToTransmit = 2,
    FailedToTransmitPendingUserId = 3,
    FailedToCreateEventBeforeTransmitting = 4,
};

struct ServerResponse {
    std::string userId;
    std::vector<std::shared_ptr<ServerContent>> contents;
    std::set<std::string> originClientEvents;
    static constexpr const char* EventDispatcherEventName = "meridian_server_response";
};

struct TransmitResponse {
    TransmitResponseError error = TransmitResponseError::None;
    std::shared_ptr<const ServerResponse> response;
};

using TransmitResponseCallback = std::function<void(const TransmitResponse&)>;

struct EnvironmentProperties {
    std::string ApiKey;
    std::string HmacKey;
};

}  // namespace Meridian

class MeridianLogger;

// What the records and the game see of the analytics client.
class IMeridian {
public:
    virtual ~IMeridian() = default;
    virtual MeridianLogger& Logger() = 0;
    virtual bool Queue(const std::string& eventType, const std::string& json) = 0;
    virtual void TransmitWithResponse(const std::string& eventType, const std::string& json,
                                      Meridian::TransmitResponseCallback callback) = 0;
    virtual bool ShouldQueue(uint32_t queuePercentage) = 0;
};

namespace Meridian::Singleton {
// The shared client; made on first use.
IMeridian& instance();
// Tests put a stand-in in its place; null restores the real one.
void Replace(IMeridian* stand_in);
}  // namespace Meridian::Singleton

}  // namespace Tallpine
