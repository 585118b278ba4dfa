// The player's display name kept in step with the title display name the back end holds.

#include <utility>

#include "account/GameEnginePlayerAccount.h"
#include "account/PlayerAccount.h"
#include "engine/data/Json.h"
#include "sdk/playfab/PlayFabClient.h"

namespace courtrover {

// Changes the local name only once the back end has accepted the new one. The callbacks hold this
// account by pointer, so it must still exist when the reply arrives.
template <class T>
void GameEnginePlayerAccount<T>::SetTitleUserDisplayName(const std::string& titleDisplayName,
                                                         std::function<void(const std::string&)> result,
                                                         PlayFabErrorCallback error) {
    Client().CallApi(
        "UpdateUserTitleDisplayName", engine::Json{{"DisplayName", titleDisplayName}}, true,
        [this, titleDisplayName, result = std::move(result)](const engine::Json& data) {
            // A reply that is not an object, or whose name is missing, empty or not a string,
            // counts as giving no name.
            const auto answered = data.is_object() ? data.find("DisplayName") : data.end();
            const bool named = answered != data.end() && answered->is_string() &&
                               !answered->get_ref<const std::string&>().empty();
            // The back end's form of the name wins: asking for "Ace" and being answered "Ace7"
            // stores "Ace7", while an answer without a name stores "Ace".
            userProfile.userDisplayName = named ? answered->get<std::string>() : titleDisplayName;
            // Runs after the profile is updated, so the callback already sees the new name there.
            if (result) result(userProfile.userDisplayName);
        },
        [this, error = std::move(error)](const playfab::PlayFabError& failure) {
            ShowErrorMessage("SetTitleUserDisplayName", failure);
            if (error) error(failure);
        });
}

// Sends the profile's name only when the title's copy is missing, empty or different.
template <class T>
void GameEnginePlayerAccount<T>::UpdateTitleUserDisplayName(PlayerAccountProfile& profile,
                                                            std::function<void(const std::string&)> result,
                                                            PlayFabErrorCallback error) {
    const auto& title = profile.userAccountInfo.TitleInfo;
    const std::string held = title && title->DisplayName ? *title->DisplayName : std::string();
    // With the names already equal no request is sent and neither callback runs, so callers must
    // not wait for one.
    if (!held.empty() && held == profile.userDisplayName) return;
    SetTitleUserDisplayName(profile.userDisplayName, std::move(result), std::move(error));
}

// The template bodies are in this source file, so the account type used elsewhere is instantiated
// here.
template void GameEnginePlayerAccount<PlayerAccount>::SetTitleUserDisplayName(
    const std::string&, std::function<void(const std::string&)>, PlayFabErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::UpdateTitleUserDisplayName(
    PlayerAccountProfile&, std::function<void(const std::string&)>, PlayFabErrorCallback);

}  // namespace courtrover
