/*
 * Signs in with Apple in two stages: Login first has the kept user id and token checked, and a
 * fresh sign-in is opened only when that check fails. The check's failure callback is the way into
 * the sign-in, so its error text is dropped there instead of reaching Login's caller. A successful
 * sign-in fills the members that the next check reads.
 */
#include "services/GameEngineAppleSignin.h"

#include "engine/core/Log.h"

namespace courtrover {

void GameEngineAppleSignin::GetCredentialState(LoggedIn onLoggedIn, Failed onError) {
    const auto fail = [&onError](const std::string& error) {
        if (onError) onError(error);
    };
    // A first login has nothing kept, so it fails here without asking the client.
    if (userId.empty() || token.empty() || !siwa) return fail("User not logged in");
    using State = social::SignInWithAppleClient::CredentialState;
    siwa->GetCredentialState(userId, [this, onLoggedIn, fail, id = userId](State state) {
        switch (state) {
            case State::Authorized:
                if (onLoggedIn) onLoggedIn(token, displayName);
                return;
            case State::Revoked:
                engine::Log::Warning("GameEngineAppleSignin: Credentials for " + id + " revoked");
                return fail("Credentials revoked");
            case State::NotFound:
                engine::Log::Warning("GameEngineAppleSignin: Credentials for " + id + " not found");
                return fail("Credentials not found");
        }
    });
}

void GameEngineAppleSignin::Login(LoggedIn onLoggedIn, Failed onError) {
    engine::Log::Info("GameEngineAppleSignin: Logging in...");
    GetCredentialState(onLoggedIn, [this, onLoggedIn, onError](const std::string&) {
        // Cleared before the sign-in, so that a failed attempt does not leave the rejected
        // credential behind.
        userId.clear();
        token.clear();
        engine::Log::Info("GameEngineAppleSignin: User not yet logged in, starting login...");
        if (!siwa) {
            if (onError) onError("User not logged in");
            return;
        }
        siwa->Login([this, onLoggedIn, onError](const social::SignInWithAppleClient::LoginAnswer& answer) {
            if (!answer.error.empty()) {
                engine::Log::Info("GameEngineAppleSignin: failed with '" + answer.error + "'");
                if (onError) onError(answer.error);
                return;
            }
            userId = answer.userId;
            token = answer.identityToken;
            // Apple gives the name only at the first authorisation, so an empty one must not wipe
            // the kept name.
            if (!answer.displayName.empty()) displayName = answer.displayName;
            engine::Log::Info("GameEngineAppleSignin: logged in as " + userId + " (" + displayName + ")");
            if (onLoggedIn) onLoggedIn(token, answer.displayName);
        });
    });
}

}  // namespace courtrover
