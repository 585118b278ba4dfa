/*
 * Takes the opponent counters out of the player's read-only data and turns them into the next
 * picture. Nothing here advances a counter; it changes only with a new delivery.
 */
#include "match/GameOpponentsManager.h"

#include "collection/UserPics.h"
#include "engine/core/Log.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {

void GameOpponentsManager::OnUserDataReceived(const std::optional<UserDataTexts>& /*userData*/,
                                              const std::optional<UserDataTexts>& userReadOnlyData) {
    if (!userReadOnlyData) return;
    const auto stored = userReadOnlyData->find("GameOpponents");
    if (stored == userReadOnlyData->end()) return;
    if (auto read = engine::FromJsonText<GameOpponentsConfiguration>(stored->second)) {
        // Replaced only after the text has been read in full; an unreadable one leaves the earlier
        // counters in use.
        gameOpponents = std::move(*read);
    } else {
        engine::Log::Warning("GameOpponentsManager: the read-only \"GameOpponents\" cannot be read");
    }
}

int32_t GameOpponentsManager::GetCurrentUserPicIndex(const std::string& gender) const {
    if (!gameOpponents || !gameOpponents->SequentialOpponents) return -1;
    const GameOpponentsSequentialOpponents& counters = *gameOpponents->SequentialOpponents;
    return gender == "Male" ? counters.Male : counters.Female;
}

std::shared_ptr<UserPic> GameOpponentsManager::GetNextOpponentUserPic(const std::string& gender) const {
    const int32_t index = GetCurrentUserPicIndex(gender);
    // -1 means no counters. Otherwise the picture after the current one is asked for: a counter of
    // 4 asks for 5.
    if (index == -1) return nullptr;
    const UserPics* pictures = UserPics::Instance();
    return pictures ? pictures->GetUserPicForModulo(index + 1, gender) : nullptr;
}

}  // namespace courtrover
