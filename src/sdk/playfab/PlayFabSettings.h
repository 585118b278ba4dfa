#pragma once

#include <memory>
#include <string>

namespace engine {
class HttpTransport;
}

namespace playfab {

// Where the client finds the service. Nothing is built in: the build configuration (or a test) says.
struct PlayFabSettings {
    // "https://{titleId}.{service host}" in production, the local back end's "http://127.0.0.1:{port}" here.
    std::string baseUrl;
    // Filled into sign-in requests that name none.
    std::string titleId;
    // The X-PlayFabSDK header: this client's name and version.
    std::string sdkName = "CourtroverPlayFabClient/1.0";
    // Seconds for each call.
    double timeoutSeconds = 30;
    // The engine's transport (engine::Net) unless given; a given one must be polled by its owner.
    std::shared_ptr<engine::HttpTransport> transport;
};

}  // namespace playfab
