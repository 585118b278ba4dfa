// Only requests meant for the server are answered: a web page in a browser reaches 127.0.0.1 too, but
// names another Host (a rebound name of its own) or carries its Origin.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

#include "BackendFixture.h"
#include "RawConnection.h"

using backendtest::BackendFixture;
using backendtest::Json;
using backendtest::RawConnection;
using backendtest::RawRequest;
namespace backend = courtrover::backend;

namespace {

class Addressing : public BackendFixture {
protected:
    // The assignment replaces whatever names the base options held, leaving "localhost" as the one
    // name accepted besides the server's own address.
    backend::BackendOptions Options() override {
        backend::BackendOptions options = BackendFixture::Options();
        options.hostNames = {"localhost"};
        return options;
    }

    // The status of a sign-in that would create the account `customId`, sent with exactly these headers.
    int SignInStatus(const std::string& customId, const std::string& host, const std::string& origin) {
        // A raw connection sends the Host and Origin just as given, which the cases with a foreign
        // or empty Host depend on. An empty origin leaves that header out altogether.
        RawConnection connection(server->Port());
        const std::string body = Json{{"CustomId", customId}, {"CreateAccount", true}}.dump();
        if (!connection.Send(RawRequest("/Client/LoginWithCustomID", body, host,
                                        origin.empty() ? "" : "Origin: " + origin + "\r\n"))) {
            // -1 is neither 200 nor 403, so a request that could not be sent fails its case
            // whichever answer was expected.
            return -1;
        }
        return connection.Receive().status;
    }
};

TEST_F(Addressing, RequestsNotMeantForTheServerAreRefusedAndChangeNothing) {
    const std::string port = std::to_string(server->Port());
    const struct Case {
        const char* name;
        std::string host;
        std::string origin;
        bool accepted;
    } cases[] = {
        // What libcurl and the game send.
        {"own_address", "127.0.0.1:" + port, "", true},
        {"own_origin", "127.0.0.1:" + port, "http://127.0.0.1:" + port, true},
        {"given_name", "LocalHost:" + port, "", true},
        {"given_name_without_port", "localhost", "http://localhost:" + port, true},
        {"other_port", "127.0.0.1:" + std::to_string(server->Port() + 1), "", false},
        {"rebound_name", "attacker.example:" + port, "", false},
        {"no_host", "", "", false},
        {"foreign_origin", "127.0.0.1:" + port, "http://attacker.example", false},
        {"null_origin", "127.0.0.1:" + port, "null", false},
        {"origin_on_another_port", "127.0.0.1:" + port, "http://127.0.0.1:8080", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name doubles as the custom ID, so each case would create an account of its own
        // and none finds one left by another.
        EXPECT_EQ(SignInStatus(c.name, c.host, c.origin), c.accepted ? 200 : 403);
        // The status alone would not show that a refused request did nothing: the account must
        // exist exactly when the request was accepted.
        EXPECT_EQ(server->GetStore()
                      .BeginRead()
                      .FindAccountByIdentity(backend::IdentityKind::CustomId, c.name)
                      .has_value(),
                  c.accepted);
    }
}

TEST_F(Addressing, ServerFunctionsAreRefusedTheSameWay) {
    // Atomic because the handler may run on a thread of the server while the test reads the count.
    std::atomic<int> handled{0};
    server->Functions().Register("Echo", [&handled](backend::FunctionCall&) {
        ++handled;
        return backend::FunctionReply::Data(Json::object());
    });
    // The token is a valid one, so the 403 below is owed to the foreign Origin and not to a
    // missing sign-in.
    const auto player = SignIn("player");
    const httplib::Headers headers{{"X-EntityToken", player.entityToken},
                                   {"Origin", "http://attacker.example"}};
    EXPECT_EQ(Post("/Functions/Echo", R"({"FunctionName":"Echo"})", headers).status, 403);
    EXPECT_EQ(handled, 0);
}

}  // namespace
