#pragma once

// A back end whose matches run on a clock of the test's own, so that a finish is judged against the time the
// test let pass, and the signed-in player's read-only records to look at or seed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EconomyFixture.h"
#include "backend/Clock.h"
#include "kit/StoredReadOnly.h"

namespace backendtest {

class MatchClockFixture : public EconomyFixture {
protected:
    backend::BackendOptions Options() override {
        backend::BackendOptions options = EconomyFixture::Options();
        options.matchClock = matchClock;
        return options;
    }
    Json Stored(const std::string& key, const Player& of) {
        return testkit::StoredReadOnly(server->GetStore(), of.playFabId, key);
    }
    Json Stored(const std::string& key) { return Stored(key, player); }
    void Seed(const std::string& key, const Json& record) {
        ASSERT_TRUE(testkit::SeedReadOnly(server->GetStore(), player.playFabId, key, record.dump()));
    }

    std::shared_ptr<backend::ManualClock> matchClock = std::make_shared<backend::ManualClock>();
};

}  // namespace backendtest
