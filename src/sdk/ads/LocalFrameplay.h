#pragma once

#include <string>
#include <vector>

namespace adnetwork {

// The in-stadium advertising service of a device without one: it keeps its session and the camera it
// renders adverts for, and records every call in order. Nothing is drawn or sent.
class LocalFrameplay {
public:
    enum class TextureQuality { Low, Medium, High };
    enum class Gender { None, Male, Female };

    // The service's settings asset, written by the game before a session.
    struct DataAsset {
        bool OverrideTextureQuality = false;
        TextureQuality GlobalTextureQuality = TextureQuality::Low;
        bool TestMode = false;
    };
    struct Player {
        int age = -1;
        Gender gender = Gender::None;
        std::string language;
        std::string userId;
    };

    DataAsset dataAsset;

    void StartSession(const Player& player, const std::string& camera);
    void Shutdown();
    bool IsSessionStarted() const { return started_; }
    void RegisterCamera(const std::string& camera);
    void DeregisterCamera(const std::string& camera);

    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    std::vector<std::string> calls_;
    bool started_ = false;
};

}  // namespace adnetwork
