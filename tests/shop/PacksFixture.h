#pragma once

// A player signed in against a scripted transport, with the game's update keys and card-pack hooks in place
// and the server clock set to a known moment that the test moves on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "account/PlayerAccount.h"
#include "engine/text/DateTime.h"
#include "game/GameRegistration.h"

namespace packstest {

// The server's clock when a test starts.
inline engine::DateTime ServerStart() {
    return *engine::DateTime::ParseIso8601("2026-03-01T10:00:00Z");
}

// The ISO-8601 text the back end writes, seconds after the server's start.
inline std::string At(double seconds) {
    return ServerStart().AddSeconds(seconds).ToString("yyyy-MM-ddTHH:mm:ss.FFFZ");
}

class PacksFixture : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        courtrover::game::RegisterGame();
        AccountFixture::SetUp();
        SignIn();
        account->SyncServerTime(ServerStart(), true);
        // The tests give the title data the records they need.
        if (!account->titleData) account->titleData.emplace();
    }

    // Moves the server clock on by stepping frames: the clock the pack timers read is the account's.
    void PassSeconds(float seconds) { harness.Advance(seconds, 0.25f); }

    // The arguments the call itself sent to a server function, in order: the "FunctionArgument" up to the
    // default arguments every call carries (they follow, from "Platform" on).
    std::vector<engine::Json> ArgumentsSentTo(const std::string& name) const {
        std::vector<engine::Json> sent;
        for (const std::string& body : BodiesSentTo(name)) {
            engine::Json own = engine::Json::object();
            const engine::Json argument = engine::Json::parse(body)["FunctionArgument"];
            for (const auto& [key, value] : argument.items()) {
                if (key == "Platform") break;
                own[key] = value;
            }
            sent.push_back(own);
        }
        return sent;
    }
};

}  // namespace packstest
