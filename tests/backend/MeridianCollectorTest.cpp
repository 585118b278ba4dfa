#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "TemporaryFile.h"
#include "kit/DatabaseRows.h"

namespace {

using namespace backendtest;

struct Keys {
    std::string apiKey;
    std::string hmacKey;
};

// The staging keys of the shipped content.
Keys StagingKeys() {
    std::ifstream in(backend::BackendServer::DefaultDataDirectory() + "/meridian.json");
    std::stringstream text;
    text << in.rdbuf();
    const Json content = Json::parse(text.str());
    return {content["Environments"]["staging"]["ApiKey"], content["Environments"]["staging"]["HmacKey"]};
}

std::string Checksum(const std::string& body, const std::string& key) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(body.data()), body.size(), digest, &length);
    std::string text(28, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), digest, static_cast<int>(length));
    return text;
}

std::string Package(const std::string& userId, const std::string& type, int events = 1) {
    std::string list;
    for (int n = 0; n < events; ++n)
        list += std::string(n ? "," : "") + R"({"timestamp":1,"event_age":2,"n":)" + std::to_string(n) + "}";
    return R"({"global_parameters":{"timestamp":3,"user_id":")" + userId +
           R"(","session_id":"S"},"events":{")" + type + R"(":[)" + list + "]}}";
}

class MeridianCollectorTest : public BackendFixture {
protected:
    backend::BackendOptions Options() override {
        backend::BackendOptions options = BackendFixture::Options();
        options.databasePath = database.Path();
        return options;
    }

    Answer Send(const std::string& body, const std::string& packageId, const Keys& keys,
                const std::string& pathKey = "") {
        return Post("/meridian/" + (pathKey.empty() ? keys.apiKey : pathKey), body,
                    {{"Accept", "application/json"},
                     {"apikey", keys.apiKey},
                     {"checksum", Checksum(body, keys.hmacKey)},
                     {"packageid", packageId}});
    }

    std::vector<std::vector<std::string>> Stored() {
        return testkit::DatabaseRows(
            database.Path(),
            "SELECT package_id, user_id, event_type, event_json FROM meridian_events "
            "WHERE ?1 = ?1 ORDER BY rowid",
            "", 4);
    }

    TemporaryFile database{"meridian-collector"};
    const Keys keys = StagingKeys();
};

TEST_F(MeridianCollectorTest, StoresAPackageOnceAndAnswersItsIdAgainWithTheStoredAnswer) {
    const Answer first = Send(Package("U1", "tutorial_funnel", 2), "P1", keys);
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_EQ(first.body, "{}");
    EXPECT_EQ(Stored(), (std::vector<std::vector<std::string>>{
                            {"P1", "U1", "tutorial_funnel", R"({"timestamp":1,"event_age":2,"n":0})"},
                            {"P1", "U1", "tutorial_funnel", R"({"timestamp":1,"event_age":2,"n":1})"}}));
    const Answer again = Send(Package("U1", "tutorial_funnel", 2), "P1", keys);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(Stored().size(), 2U) << "a package sent again stores nothing";
}

TEST_F(MeridianCollectorTest, AnswersClientInitWithTheUsersExperimentValuesDrawnOnce) {
    const Answer first = Send(Package("U1", "client_init"), "P1", keys);
    ASSERT_EQ(first.status, 200) << first.body;
    const Json& content = first.json["content"];
    ASSERT_EQ(content.size(), 2U) << first.body;
    EXPECT_EQ(content[0]["type"], "user_property");
    EXPECT_EQ(content[0]["name"], "shop_layout");
    EXPECT_TRUE(content[0]["value"] == "classic" || content[0]["value"] == "cards");
    for (int run = 2; run < 6; ++run) {
        const Answer later = Send(Package("U1", "client_init"), "P" + std::to_string(run), keys);
        EXPECT_EQ(later.json["content"], content) << "drawn once per user";
    }
    EXPECT_FALSE(Send(Package("U1", "session"), "P9", keys).json.contains("content"));
}

TEST_F(MeridianCollectorTest, RefusesWhatIsNotASignedPackageOfThisGameAndStoresNothing) {
    const Keys otherHmac{keys.apiKey, "00000000-0000-0000-0000-000000000000"};
    const Keys unknown{"11111111-2222-3333-4444-555555555555", keys.hmacKey};
    const struct {
        const char* name;
        Answer answer;
        int status;
        const char* says;
    } cases[] = {
        {"bad checksum", Send(Package("U1", "x"), "P1", otherHmac), 401, "checksum"},
        {"unknown key", Send(Package("U1", "x"), "P2", unknown), 401, "API key"},
        {"path and header differ", Send(Package("U1", "x"), "P3", keys, unknown.apiKey), 401, "API key"},
        {"not JSON", Send("{", "P4", keys), 400, "not a JSON object"},
        {"no events", Send(R"({"global_parameters":{"timestamp":1},"events":{}})", "P5", keys), 400,
         "is not an object of event lists"},
        {"event without age",
         Send(R"({"global_parameters":{"timestamp":1},"events":{"x":[{"timestamp":1}]}})", "P6", keys), 400,
         "event_age"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.answer.status, c.status) << c.name;
        EXPECT_NE(c.answer.body.find(c.says), std::string::npos) << c.name << ": " << c.answer.body;
    }
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(log.find(keys.hmacKey), std::string::npos);
    EXPECT_EQ(log.find(keys.apiKey), std::string::npos);
}

TEST_F(MeridianCollectorTest, MisbehavesOnPurposeBeforeOrAfterItsCommit) {
    backend::Misbehaviour fail;
    fail.failTimes = 1;
    server->Misbehave("meridian", fail);
    EXPECT_EQ(Send(Package("U1", "x"), "P1", keys).status, 503);
    EXPECT_TRUE(Stored().empty());

    backend::Misbehaviour drop;
    drop.dropAfterCommitTimes = 1;
    server->Misbehave("meridian", drop);
    EXPECT_NE(Send(Package("U1", "x"), "P1", keys).body, "{}") << "the answer never comes";
    EXPECT_EQ(Stored().size(), 1U) << "but the package is in";
    EXPECT_EQ(Send(Package("U1", "x"), "P1", keys).body, "{}");
    EXPECT_EQ(Stored().size(), 1U);
}

TEST_F(MeridianCollectorTest, StoresTheClientsHealthCounters) {
    const Answer stored =
        Post("/client_metrics",
             R"({"global":{"appId":"qxmeridian"},"events":[{"name":"qxmeridian.tech_init","type":"counter",)"
             R"("instances":[{"value":1,"tags":[{"tagName":"a","tagVal":"b"}]}]}]})");
    EXPECT_EQ(stored.status, 200) << stored.body;
    EXPECT_EQ(testkit::DatabaseRows(database.Path(),
                                    "SELECT name, value, tags FROM meridian_metrics WHERE ?1 = ?1", "", 3),
              (std::vector<std::vector<std::string>>{
                  {"qxmeridian.tech_init", "1", R"([{"tagName":"a","tagVal":"b"}])"}}));
    EXPECT_EQ(Post("/client_metrics", R"({"events":[{"name":"x"}]})").status, 400);
}

}  // namespace
