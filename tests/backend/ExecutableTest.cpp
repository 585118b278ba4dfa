// The courtrover-backend program itself: started as a process, asked over loopback, stopped by a signal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TemporaryFile.h"
#include "backend/Json.h"
#include "kit/ChildProcess.h"
#include "sdk/store/LocalBillingService.h"

namespace {

namespace fs = std::filesystem;
using courtrover::backend::Json;
using testkit::ChildProcess;

// Built next to the test programs.
fs::path ProgramPath() {
    return testkit::ProgramFolder() / "courtrover-backend";
}

class Executable : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(ProgramPath())) GTEST_SKIP() << "courtrover-backend is not built";
    }
};

TEST_F(Executable, ListensOnAFreePortUntilTerminated) {
    ChildProcess program(ProgramPath(), {"--port", "0", "--db", ":memory:"});
    const std::string line = program.FirstLine();
    ASSERT_TRUE(line.starts_with("listening on 127.0.0.1:")) << line;
    const int port = std::stoi(line.substr(line.rfind(':') + 1));
    ASSERT_GT(port, 0);
    {
        httplib::Client client("127.0.0.1", port);
        const auto answer = client.Post("/Client/LoginWithCustomID",
                                        R"({"CustomId":"cli","CreateAccount":true})", "application/json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
    }
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
}

TEST_F(Executable, RefusesBadOptionsAndBrokenContent) {
    ChildProcess badPort(ProgramPath(), {"--port", "http"});
    EXPECT_THAT(badPort.FirstLine(), testing::HasSubstr("--port: 'http' is not a whole number"));
    EXPECT_EQ(badPort.Wait(), 2);

    const fs::path folder = fs::temp_directory_path() / ("courtrover-cli-" + std::to_string(::getpid()));
    fs::create_directories(folder / "title");
    ChildProcess noContent(ProgramPath(), {"--data", folder.string()});
    EXPECT_THAT(noContent.FirstLine(), testing::HasSubstr("Backend.json: missing"));
    EXPECT_EQ(noContent.Wait(), 1);
    fs::remove_all(folder);
}

// A file of the test's own holding the text.
std::string Written(const backendtest::TemporaryFile& file, const std::string& text) {
    std::ofstream(file.Path(), std::ios::binary) << text;
    return file.Path();
}

// The port of a program that printed its "listening on" line; 0 when it did not.
int ListeningPort(ChildProcess& program) {
    const std::string line = program.FirstLine();
    EXPECT_TRUE(line.starts_with("listening on 127.0.0.1:")) << line;
    return line.starts_with("listening on 127.0.0.1:") ? std::stoi(line.substr(line.rfind(':') + 1)) : 0;
}

// The answer's error code to a receipt of the store's, sent by a new player; 0 for a validation.
int ValidationErrorCode(int port, const store::LocalBillingService& billing) {
    httplib::Client client("127.0.0.1", port);
    const auto login = client.Post("/Client/LoginWithCustomID", R"({"CustomId":"keys","CreateAccount":true})",
                                   "application/json");
    if (!login || login->status != 200) return -1;
    const std::string ticket = Json::parse(login->body)["data"]["SessionTicket"];
    store::Purchase purchase;
    purchase.productId = "courtrover.iap.gems_small";
    purchase.orderId = "GPA.keys";
    purchase.purchaseToken = "keys-token";
    const Json receipt = Json::parse(billing.SignedReceipt(billing.PurchaseData(purchase)));
    const Json payload = Json::parse(receipt["Payload"].get<std::string>());
    const Json body = {{"ReceiptJson", payload["json"]},
                       {"Signature", payload["signature"]},
                       {"CurrencyCode", "EUR"},
                       {"PurchasePrice", 199}};
    const auto answer = client.Post("/Client/ValidateGooglePlayPurchase", {{"X-Authorization", ticket}},
                                    body.dump(), "application/json");
    if (!answer) return -1;
    return answer->status == 200 ? 0 : Json::parse(answer->body).value("errorCode", -1);
}

// The store's key reaches the program only through --receipt-key: a receipt that key signed validates,
// one signed by another store does not, and a key file that cannot be read, or holds no public key, stops
// the start.
TEST_F(Executable, TrustsTheReceiptsOfTheStoreKeysItIsGiven) {
    const auto billing = store::LocalBillingService::Create({});
    const auto stranger = store::LocalBillingService::Create({});
    ASSERT_TRUE(billing && stranger);
    const backendtest::TemporaryFile key("store.pem");
    {
        ChildProcess program(ProgramPath(), {"--receipt-key", Written(key, billing->PublicKeyPem())});
        const int port = ListeningPort(program);
        EXPECT_EQ(ValidationErrorCode(port, *billing), 0);
        EXPECT_EQ(ValidationErrorCode(port, *stranger), 1021);
        program.Signal(SIGTERM);
        EXPECT_EQ(program.Wait(), 0);
    }

    const backendtest::TemporaryFile none("none.pem");
    ChildProcess missing(ProgramPath(), {"--receipt-key", none.Path()});
    EXPECT_THAT(missing.FirstLine(), testing::HasSubstr("--receipt-key: cannot read"));
    EXPECT_EQ(missing.Wait(), 2);
    const backendtest::TemporaryFile text("text.pem");
    ChildProcess notAKey(ProgramPath(), {"--receipt-key", Written(text, "not a key")});
    EXPECT_THAT(notAKey.FirstLine(), testing::HasSubstr("receipt key 1 is not a PEM public key"));
    EXPECT_EQ(notAKey.Wait(), 1);
}

}  // namespace
