#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"
#include "engine/data/OrderedMap.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

struct UserPic;

// The back end's running indexes of the simulated opponents shown so far, one per gender.
struct GameOpponentsSequentialOpponents {
    int32_t Male = 0;
    int32_t Female = 0;
};
ENGINE_RECORD(GameOpponentsSequentialOpponents, Male, Female);

// The read-only data "GameOpponents".
struct GameOpponentsConfiguration {
    std::optional<GameOpponentsSequentialOpponents> SequentialOpponents;
};
ENGINE_RECORD(GameOpponentsConfiguration, SequentialOpponents);

// Keeps the back end's counters of simulated opponents, from which match-making picks the picture of the
// next opponent.
class GameOpponentsManager : public GameEngineSingleton<GameOpponentsManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    using UserDataTexts = engine::OrderedMap<std::string, std::string>;

    std::optional<GameOpponentsConfiguration> gameOpponents;

    // A delivery with "GameOpponents" replaces the counters; without it they stay.
    void OnUserDataReceived(const std::optional<UserDataTexts>& userData,
                            const std::optional<UserDataTexts>& userReadOnlyData);
    // The counter of "Male" for that text, of "Female" for any other; -1 without counters.
    int32_t GetCurrentUserPicIndex(const std::string& gender) const;
    // The picture after the current one of that gender; nothing without counters.
    std::shared_ptr<UserPic> GetNextOpponentUserPic(const std::string& gender) const;
};

}  // namespace courtrover
