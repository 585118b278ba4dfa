/*
 * Takes the deletion record out of the user data received. Absent data, an absent key or a text
 * that cannot be read leaves the earlier record in place; a readable one replaces it whole.
 */
#include "account/DeleteAccountManager.h"

#include "engine/core/Log.h"
#include "engine/data/JsonMapping.h"

namespace courtrover::AccountDeletion {

void DeleteAccountManager::OnUserDataReceived(const std::optional<UserDataTexts>& userReadOnlyData) {
    if (!userReadOnlyData) return;
    const auto found = userReadOnlyData->find(DeleteAccountPlayerData::KEY);
    if (found == userReadOnlyData->end()) return;
    auto read = engine::FromJsonText<DeleteAccountPlayerData>(found->second);
    if (!read) {
        engine::Log::Warning("DeleteAccountManager: \"AccountDeletion\" cannot be read, kept as it was");
        return;
    }
    _playerData = std::move(*read);
}

}  // namespace courtrover::AccountDeletion
