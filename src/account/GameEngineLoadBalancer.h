#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/net/HttpOperation.h"
#include "engine/net/HttpRequest.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

struct GameEngineLoadBalancerTask;

// The download queue: at most maxTasks fetches in flight, waiting ones served front first, and a fetch of an
// address already waiting or in flight joined instead of made twice. Server-function sends only share its
// count of active web requests.
class GameEngineLoadBalancer : public GameEngineSingleton<GameEngineLoadBalancer> {
public:
    enum class Priority : int32_t { Top = 0, Default = 1 };
    enum class Type : int32_t { Texture = 0, File = 1 };
    using DoneCallback = std::function<void(engine::HttpOperation&)>;
    using CreateCallback = std::function<void(GameEngineLoadBalancerTask&)>;

    std::vector<std::shared_ptr<GameEngineLoadBalancerTask>> requests;
    std::vector<std::shared_ptr<GameEngineLoadBalancerTask>> active;
    int32_t maxTasks = 8;
    bool log = false;
    // Carried, not maintained.
    int32_t countRequests = 0;
    int32_t countActive = 0;
    int32_t countDownloaded = 0;
    int32_t countMaximumActiveWebRequests = 0;

    void Download(const std::string& url, const std::string& urlSynchronized, Type type,
                  CreateCallback createWebRequest, DoneCallback onDone, Priority priority);

    int32_t countActiveWebRequests() const { return countActiveWebRequests_; }
    void SetCountActiveWebRequests(int32_t value);
    bool IsRunning() const { return running_; }

private:
    engine::Routine RunQueue();
    void SendNext();
    engine::Routine SendLate(std::shared_ptr<GameEngineLoadBalancerTask> task, float delaySeconds);
    static void Send(GameEngineLoadBalancerTask& task);
    void FinishDone();

    int32_t countActiveWebRequests_ = 0;
    bool running_ = false;
};

// One fetch.
struct GameEngineLoadBalancerTask {
    // Made by createWebRequest.
    std::optional<engine::HttpRequest> webRequest;
    std::shared_ptr<engine::HttpOperation> response;
    GameEngineLoadBalancer::DoneCallback onDone;
    GameEngineLoadBalancer::CreateCallback createWebRequest;
    // The address fetched.
    std::string url;
    // The key requests are joined by: the address as the caller first gave it.
    std::string urlSynchronized;
    GameEngineLoadBalancer::Type type = GameEngineLoadBalancer::Type::Texture;
};

}  // namespace courtrover
