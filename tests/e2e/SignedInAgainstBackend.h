#pragma once

// The set-up of the tests that drive the game's managers against a local back end of their own over
// loopback: the server started, the game's account pointed at it and signed in with a device of the test's
// own, and the title data and the catalog a login brings received.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "account/PlayerAccount.h"
#include "backend/BackendServer.h"
#include "e2e/LocalBackendClient.h"
#include "kit/EngineHarness.h"

namespace e2e {

class SignedInAgainstBackend : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        server = courtrover::backend::BackendServer::Start(Options(), &error);
        ASSERT_TRUE(server) << error;
        account = courtrover::PlayerAccount::Instance();
        PointAccountAt(*account, server->BaseUrl(), 5);
        const auto framesUntil = [this](const std::function<bool()>& condition) {
            return FramesUntil(condition);
        };
        SignInWithDevice(*account, DeviceId(), framesUntil);
        ASSERT_NO_FATAL_FAILURE(ReceiveTitleDataAndCatalog(*account, framesUntil));
    }

    // What the back end starts with: the shipped content, the title id the account names, and a quiet log.
    virtual courtrover::backend::BackendOptions Options() {
        courtrover::backend::BackendOptions options;
        options.titleId = kTitleId;
        options.log = [](std::string_view) {};
        return options;
    }
    // A new account for every test.
    virtual std::string DeviceId() const {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        return std::string(test->test_suite_name()) + "-" + test->name() + "-device";
    }

    bool FramesUntil(const std::function<bool()>& condition) {
        return e2e::FramesUntil(harness, condition, std::chrono::seconds(20), std::chrono::milliseconds(1));
    }
    std::string PlayerId() const { return account->userProfile.userPlayerAccountID; }

    testkit::EngineHarness harness;
    std::unique_ptr<courtrover::backend::BackendServer> server;
    courtrover::PlayerAccount* account = nullptr;
};

}  // namespace e2e
