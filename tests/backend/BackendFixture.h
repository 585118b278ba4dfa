#pragma once

// A local back end on an ephemeral loopback port with a hand-driven clock, and a plain HTTP client for it.

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <mutex>
#include <string>

#include "TemporaryFile.h"
#include "backend/BackendServer.h"
#include "backend/Json.h"

namespace backendtest {

namespace backend = courtrover::backend;
using backend::Json;

struct Answer {
    int status = 0;  // 0: no complete answer
    std::string body;
    Json json;  // null when the body is not JSON
};

struct Player {
    std::string playFabId;
    std::string sessionTicket;
    std::string entityToken;
};

class BackendFixture : public testing::Test {
protected:
    void SetUp() override {
        backend::BackendOptions options = Options();
        std::string error;
        server = backend::BackendServer::Start(options, &error);
        ASSERT_TRUE(server) << error;
        http = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
        http->set_read_timeout(5, 0);
        http->set_connection_timeout(2, 0);
    }
    void TearDown() override {
        // The client closes its connection first, so that the server stops at once.
        http.reset();
        server.reset();
    }

    virtual backend::BackendOptions Options() {
        backend::BackendOptions options;
        options.clock = clock;
        options.log = [this](std::string_view line) {
            std::lock_guard lock(logMutex);
            log += std::string(line) + "\n";
        };
        return options;
    }

    Answer Post(const std::string& path, const std::string& body, const httplib::Headers& headers = {}) {
        Answer answer;
        auto result = http->Post(path.c_str(), headers, body, "application/json");
        if (!result) return answer;
        answer.status = result->status;
        answer.body = result->body;
        answer.json = backend::ParseJson(result->body).value_or(Json());
        return answer;
    }

    Player SignIn(const std::string& customId) {
        const Answer answer =
            Post("/Client/LoginWithCustomID",
                 Json{{"TitleId", "C0FFEE"}, {"CustomId", customId}, {"CreateAccount", true}}.dump());
        EXPECT_EQ(answer.status, 200) << answer.body;
        const Json& data = answer.json["data"];
        return {data.value("PlayFabId", ""), data.value("SessionTicket", ""),
                data["EntityToken"].value("EntityToken", "")};
    }

    // The envelope the game's transport sends.
    Answer CallFunction(const std::string& name, Json argument, const std::string& entityToken) {
        const Json body = {
            {"Agent", "client"}, {"FunctionName", name}, {"FunctionArgument", std::move(argument)}};
        httplib::Headers headers;
        if (!entityToken.empty()) headers.emplace("X-EntityToken", entityToken);
        return Post("/Functions/" + name, body.dump(), headers);
    }

    std::shared_ptr<backend::ManualClock> clock = std::make_shared<backend::ManualClock>();
    std::unique_ptr<backend::BackendServer> server;
    std::unique_ptr<httplib::Client> http;
    std::string Log() {
        std::lock_guard lock(logMutex);
        return log;
    }

    std::mutex logMutex;
    std::string log;
};

// The fixture's back end with its store in a database file of the test's own, where reads run on
// connections of their own, and a short wait for the write lock.
template <class Base>
class OnFileStore : public Base {
protected:
    backend::BackendOptions Options() override {
        backend::BackendOptions options = Base::Options();
        options.databasePath = file.Path();
        options.storeBusyTimeoutMs = 300;
        return options;
    }
    TemporaryFile file{"file-store.db"};
};

// The fixture's back end for clients that play unattended faster than real time: every match and slam-dunk
// attempt counts as under way for its longest length.
template <class Base>
class ForUnattendedClients : public Base {
protected:
    backend::BackendOptions Options() override {
        backend::BackendOptions options = Base::Options();
        options.unattendedClients = true;
        return options;
    }
};

}  // namespace backendtest
