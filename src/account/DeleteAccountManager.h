#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"
#include "engine/data/OrderedMap.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover::AccountDeletion {

// The read-only data "AccountDeletion": whether the back end holds a deletion request of this account.
struct DeleteAccountPlayerData {
    static constexpr const char* KEY = "AccountDeletion";

    bool MarkedForDeletion = false;
    // Carried; the client does not read it.
    int32_t DeletionRequests = 0;
};
ENGINE_RECORD(DeleteAccountPlayerData, MarkedForDeletion, DeletionRequests);

// The account's deletion state for the options screen. A login that brings no "AccountDeletion" keeps the
// state of the one before, and the account reset does not clear it.
class DeleteAccountManager : public GameEngineSingleton<DeleteAccountManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    using UserDataTexts = engine::OrderedMap<std::string, std::string>;

    const std::optional<DeleteAccountPlayerData>& PlayerData() const { return _playerData; }
    void OnUserDataReceived(const std::optional<UserDataTexts>& userReadOnlyData);

private:
    std::optional<DeleteAccountPlayerData> _playerData;
};

}  // namespace courtrover::AccountDeletion
