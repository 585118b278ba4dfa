#pragma once

#include <optional>

#include "collection/PiggyBankUpdate.h"
#include "collection/PiggyBankUserData.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The player's piggy bank.
class PiggyBankManager : public GameEngineSingleton<PiggyBankManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Nothing until the bank arrives with the read-only data.
    std::optional<PiggyBankUserData> userConfiguration;

    // The piggy-bank experiment is on for the player and the title data's piggy bank admits him.
    static bool IsEligible();

    // Takes the points and the expiry that the update carries; without a bank there is nothing to update.
    void UpdatePiggyBank(const PiggyBankUpdate& update);
};

}  // namespace courtrover
