/*
 * Gathers the details of a diagnostic event and sends it through the player's account. Without an
 * account there is no expiry time to give and no event is sent.
 */
#include "match_screens/screens/MatchScreenDiagnostics.h"

#include <exception>

#include "account/GameEnginePlayerAccountError.h"
#include "account/PlayerAccount.h"

namespace courtrover::match_screens {

engine::Json TicketExpireTime() {
    const PlayerAccount* account = PlayerAccount::Instance();
    if (!account || !account->userProfile.entityTokenExpire) return nullptr;
    return account->userProfile.entityTokenExpire->ToUniversalTime().ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFZ");
}

void WriteDebugEvent(const std::string& eventName, engine::Json body, const engine::Json& parameters,
                     const GameEnginePlayerAccountErrorExecute* error) {
    try {
        PlayerAccount* account = PlayerAccount::Instance();
        if (!account) return;
        // Parameters that are not an object have no keys to copy and are passed over.
        if (parameters.is_object()) {
            for (const auto& [key, value] : parameters.items()) {
                // The screen's own entry wins: a body with A = 1 and parameters with A = 2 and B =
                // 3 send A = 1 and B = 3.
                if (!body.contains(key)) body[key] = value;
            }
        }
        if (error) {
            // The error's texts are assigned without that check, so they replace an entry of the
            // same key. Empty texts are left out.
            if (!error->errorMessage.empty()) body["ErrorMessage"] = error->errorMessage;
            const std::string report = error->playFabError.GenerateErrorReport();
            if (!report.empty()) body["PlayfabError"] = report;
        }
        account->WritePlayerEvent(eventName, body);
    } catch (const std::exception&) {
        // The event is lost; the screen goes on.
    }
}

}  // namespace courtrover::match_screens
