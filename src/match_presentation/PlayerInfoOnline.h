#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace courtrover {

class GameEngineAddressableImage;
class RankStatus;
struct MatchConfiguration;
struct UserPic;

// A player panel at the top of the HUD: the user or the opponent as an online player, with picture and
// frame, rank badge, country flag and name.
class PlayerInfoOnline : public engine::Component {
public:
    engine::Ref<engine::Image> imagePlayerProfile;
    engine::Ref<engine::Image> imageProfileFrame;
    engine::Ref<RankStatus> rankStatus;
    engine::Ref<engine::Image> imageCountry;
    engine::Ref<engine::Text> labelName;
    engine::Ref<GameEngineAddressableImage> imageTeamLogo;
    engine::Ref<engine::Text> labelTeamAbbr;
    // Loads pictures into imagePlayerProfile by asset reference or address.
    engine::Ref<GameEngineAddressableImage> addressableImagePreview;

    // The opponent of the match set-up; without one, the user himself.
    void SetPlayerDetails(const MatchConfiguration* matchConfiguration);

    // The name shown for a display name: upper case, "GUEST..." for a guest, "Offline" when empty.
    static std::string UserName(const std::string& displayName);

private:
    void SetOpponent(const MatchConfiguration& matchConfiguration);
    void SetUser();
    void SetOpponentPicture(const MatchConfiguration& matchConfiguration,
                            const std::shared_ptr<UserPic>& picture);
    void SetName(const std::string& name);
    void SetFlag(const std::string& countryCode);
    void SetFrame(bool golden);
};

}  // namespace courtrover
