/*
 * Writes each advertising call as a line of text into one ordered log and keeps no other state
 * than whether a session is running; cameras appear in the log only.
 */
#include "sdk/ads/LocalFrameplay.h"

namespace adnetwork {

namespace {

const char* QualityName(LocalFrameplay::TextureQuality quality) {
    switch (quality) {
        case LocalFrameplay::TextureQuality::High:
            return "High";
        case LocalFrameplay::TextureQuality::Medium:
            return "Medium";
        case LocalFrameplay::TextureQuality::Low:
            break;
    }
    return "Low";
}

}  // namespace

// The quality comes from dataAsset as it stands at this moment, so settings must be written before
// the call. Starting again while a session runs just adds another line.
void LocalFrameplay::StartSession(const Player& player, const std::string& camera) {
    calls_.push_back("StartSession age " + std::to_string(player.age) + " language " + player.language +
                     " user " + player.userId + " camera " + camera + " quality " +
                     QualityName(dataAsset.GlobalTextureQuality) + (dataAsset.TestMode ? " test" : ""));
    started_ = true;
}

void LocalFrameplay::Shutdown() {
    calls_.push_back("Shutdown");
    started_ = false;
}

void LocalFrameplay::RegisterCamera(const std::string& camera) {
    calls_.push_back("RegisterCamera " + camera);
}

void LocalFrameplay::DeregisterCamera(const std::string& camera) {
    calls_.push_back("DeregisterCamera " + camera);
}

}  // namespace adnetwork
