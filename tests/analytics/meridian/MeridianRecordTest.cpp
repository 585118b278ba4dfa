/*
 * Checks how event records are described, validated and turned into JSON. A test sets fields on a
 * record and then queues or transmits it; the record reaches its client through the singleton,
 * where a recording client stands in and keeps the type and JSON text. Complaints about field
 * values go to the shared logger and are read back as lines. Client init differs from the rest: it
 * leaves only after two answers from the advertising service have been finished on the main
 * thread.
 */
#include <cctype>
#include <map>

#include <gtest/gtest.h>

#include "analytics/meridian/MeridianDefaults.h"
#include "analytics/meridian/MeridianEvents.h"
#include "analytics/meridian/MeridianFixture.h"
#include "analytics/meridian/MeridianLogger.h"
#include "engine/data/Json.h"
#include "engine/text/Guid.h"
#include "framework/MainThreadDispatcher.h"
#include "sdk/advertising/AdvertisingIdService.h"

namespace {

using namespace Tallpine::MeridianEvents;
using meridian_test::MeridianLines;

// Takes what the records hand over, in order.
class RecordingClient final : public Tallpine::IMeridian {
public:
    // The same process-wide logger that MeridianLines listens to, so complaints made through the
    // client end up in the fixture's lines.
    Tallpine::MeridianLogger& Logger() override { return Tallpine::MeridianLogger::Instance(); }
    bool Queue(const std::string& type, const std::string& json) override {
        queued.emplace_back(type, json);
        return true;
    }
    // The callback is dropped and never run; tests see only what was sent.
    void TransmitWithResponse(const std::string& type, const std::string& json,
                              Tallpine::Meridian::TransmitResponseCallback) override {
        transmitted.emplace_back(type, json);
    }
    // Takes chance out of sampling: 100 passes on each call and 99 never does.
    bool ShouldQueue(uint32_t percentage) override { return percentage >= 100; }

    std::vector<std::pair<std::string, std::string>> queued;
    std::vector<std::pair<std::string, std::string>> transmitted;
};

// Puts the recording client in the singleton for the length of one test. The constructor body runs
// once the members exist and the destructor body before they go, so the singleton never points at
// a dead client.
class MeridianRecordTest : public testing::Test {
protected:
    MeridianRecordTest() { Tallpine::Meridian::Singleton::Replace(&client); }
    ~MeridianRecordTest() override { Tallpine::Meridian::Singleton::Replace(nullptr); }

    MeridianLines lines;
    RecordingClient client;
};

// Builds the expected key separately from the schema's own. An underscore goes in only before a
// capital that follows a small letter or a digit, so RefId gives ref_id while a run of capitals
// stays one word: DeviceRAM would give device_ram. The casts are needed because the cctype
// functions are undefined for negative char values.
std::string SnakeCase(std::string_view pascal) {
    std::string key;
    for (size_t i = 0; i < pascal.size(); ++i) {
        const char c = pascal[i];
        if (std::isupper(static_cast<unsigned char>(c)) && i > 0 &&
            (std::islower(static_cast<unsigned char>(pascal[i - 1])) ||
             std::isdigit(static_cast<unsigned char>(pascal[i - 1]))))
            key += '_';
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

// Pins the whole schema by its totals, so adding, removing or retyping a field means changing the
// numbers here as well.
TEST(MeridianSchema, HoldsEveryRecordWithKeysMadeFromTheNamesInAlphabeticalOrder) {
    std::map<FieldKind, int> kinds;
    std::map<int, int> limits;
    size_t fields = 0;
    for (const RecordSchema* schema : AllRecordSchemas()) {
        SCOPED_TRACE(std::string(schema->className));
        EXPECT_LE(schema->fields.size(), 19U) << "the mask's low bits";
        for (size_t i = 0; i < schema->fields.size(); ++i) {
            const FieldSchema& field = schema->fields[i];
            EXPECT_EQ(field.key, SnakeCase(field.name));
            if (i > 0) {
                // Strictly less, so a name that occurs twice in a record fails too.
                EXPECT_LT(schema->fields[i - 1].name, field.name);
            }
            ++kinds[field.kind];
            // Zero stands for no limit and is left out of the tally.
            if (field.maxLength > 0) ++limits[field.maxLength];
        }
        fields += schema->fields.size();
    }
    EXPECT_EQ(AllRecordSchemas().size(), 29U);
    EXPECT_EQ(fields, 187U);
    // These counts add up to the 187 fields above.
    EXPECT_EQ(kinds, (std::map<FieldKind, int>{{FieldKind::Text, 116},
                                               {FieldKind::Int, 36},
                                               {FieldKind::Long, 9},
                                               {FieldKind::Real, 6},
                                               {FieldKind::Bool, 8},
                                               {FieldKind::List, 12}}));
    // Pairs of a maximum length and the number of fields that have it, 104 fields in all; the
    // other 83 have no limit.
    EXPECT_EQ(limits, (std::map<int, int>{{10, 8}, {50, 50}, {256, 43}, {2000, 1}, {5000, 2}}));
    EXPECT_EQ(static_cast<int>(CurrencyFlow::Bits::RefId), 7);
    EXPECT_EQ(CurrencyFlow().ToString(), "Tallpine.MeridianEvents.CurrencyFlow");
}

TEST_F(MeridianRecordTest, WritesTheGivenFieldsInKeyOrderWhateverTheOrderOfTheSetters) {
    // The setters run in exactly the reverse of the order in which the keys are expected.
    CurrencyFlow flow;
    flow.SetLevelPostMovement(3);
    flow.SetCurrencyName("coin");
    flow.SetCurrencyMovement("sink");
    flow.SetCurrencyAmount(50);
    flow.SetContext("abc");
    flow.Queue();
    ASSERT_EQ(client.queued.size(), 1U);
    EXPECT_EQ(client.queued[0].first, "currency_flow");
    EXPECT_EQ(
        client.queued[0].second,
        R"({"context":"abc","currency_amount":50,"currency_movement":"sink","currency_name":"coin","level_post_movement":3})");
    // Silence here means that the required fields are all set; ContextDetail, left out, is
    // optional. The streamed front() is evaluated only when the check fails, so it never runs on
    // an empty list.
    EXPECT_TRUE(lines.Lines().empty()) << lines.Lines().front();

    // A record with nothing set is still queued, as an empty object.
    AppTermination termination;
    termination.Queue();
    TutorialFunnel funnel;
    funnel.SetStep("abc");
    funnel.Queue();
    ClientInitExtended extended;
    // False is written like true: a field is left out for not being set, not for its value. The
    // zero level further down follows the same rule.
    extended.SetLocalNotificationsEnabled(false);
    extended.SetPushNotificationsEnabled(true);
    extended.Queue();
    Session session;
    // 2 to the 40th, 1099511627776, does not fit in 32 bits, so a narrowing anywhere on the way
    // would show.
    session.SetWalletCoin(int64_t{1} << 40);
    session.SetLevel(0);
    session.Queue();
    EXPECT_EQ(client.queued[1], (std::pair<std::string, std::string>{"app_termination", "{}"}));
    EXPECT_EQ(client.queued[2],
              (std::pair<std::string, std::string>{"tutorial_funnel", R"({"step":"abc"})"}));
    EXPECT_EQ(client.queued[3].second,
              R"({"local_notifications_enabled":false,"push_notifications_enabled":true})");
    EXPECT_EQ(client.queued[4].second, R"({"level":0,"wallet_coin":1099511627776})");
}

TEST_F(MeridianRecordTest, WritesTextsAndNumbersInTheServicesForms) {
    // Whole numbers carry no decimal point, and 0.1 + 0.2 keeps all the digits needed to read the
    // same double back. The pairs around the switch to an exponent matter most: 0.0001 stays plain
    // while 0.00001 becomes 1E-05, with a sign and at least two digits.
    const std::pair<double, const char*> reals[] = {
        {2.5, "2.5"},        {100, "100"},     {0.1 + 0.2, "0.30000000000000004"},
        {0.00001, "1E-05"},  {1e15, "1E+15"},  {0.0001, "0.0001"},
        {2.5e20, "2.5E+20"}, {-4.99, "-4.99"},
    };
    for (const auto& [value, text] : reals) {
        CurrencyFlow flow;
        flow.SetCurrencyAmount(value);
        // Serialize gives the members without the enclosing braces, which appear only in the text
        // that reaches the client.
        EXPECT_EQ(flow.Serialize(), std::string(R"("currency_amount":)") + text);
    }
    TutorialFunnel funnel;
    // A backslash followed by the letter t must stay distinct from a real tab, which comes next.
    // Characters outside ASCII are written as UTF-16 escapes, so the four-byte one at the end
    // becomes the surrogate pair d83c and dfc0, while the slash is left alone.
    funnel.SetStep("q\"b\\t\tv\x0b\xc3\xa9/\xf0\x9f\x8f\x80");
    EXPECT_EQ(funnel.Serialize(), R"("step":"q\"b\\t\tv\u000b\u00e9/\ud83c\udfc0")");

    InstantPackInteraction pack;
    // Inside a list the map keeps its given order, item before amount, and null is written out,
    // although null is refused as the value of a field.
    pack.SetPrizeBundle(
        std::make_shared<const Tallpine::Core::JsonValue::List>(Tallpine::Core::JsonValue::List{
            Tallpine::Core::JsonMap{{"item", "coin"}, {"amount", 30}}, "x", 1.5, true, nullptr}));
    EXPECT_EQ(pack.Serialize(), R"("prize_bundle":[{"item":"coin","amount":30},"x",1.5,true,null])");
}

TEST_F(MeridianRecordTest, RefusesNullAndEmptyValuesWithTheFieldsOwnMessage) {
    struct Case {
        std::function<void(MeridianRecord&)> set;
        const char* line;
    };
    CurrencyFlow flow;
    CommunityChallengeClaim claim;
    InstantPackInteraction pack;
    const auto empty = std::make_shared<const Tallpine::Core::JsonValue::List>();
    flow.SetContext("");
    flow.SetContextDetail(nullptr);
    flow.SetContextDetail("");
    claim.SetProductId(empty);
    claim.SetProductId(nullptr);
    pack.SetConvertedPrizeBundle(empty);
    // Compares the complete list, so each of the six refused calls must log one line, in call
    // order, worded by whether the field is required or optional.
    EXPECT_EQ(lines.Lines(),
              (std::vector<std::string>{
                  "Field 'Context' is required, it cannot be set as empty string. Empty string values "
                  "are omitted from transmission",
                  "Field 'ContextDetail' is optional, setting as 'null' is unecessary since 'null' "
                  "values are omitted from transmission",
                  "Field 'ContextDetail' is optional, setting as empty string is unecessary since "
                  "empty string values are omitted from transmission",
                  "Field 'ProductId' is required, it cannot be set as empty List. Empty list values "
                  "are omitted from transmission",
                  "Field 'ProductId' is required, it cannot be set as null. 'null' values are omitted "
                  "from transmission",
                  "Field 'ConvertedPrizeBundle' is optional, setting as empty List is unecessary "
                  "since empty List values are omitted from transmission",
              }));
    // A refused value leaves the field unset, as if the setter had not been called.
    EXPECT_FALSE(flow.IsContextSet());
    lines.Clear();
    // Required fields are checked when the record is queued. A missing one is only reported: the
    // record still goes out, here as an empty object.
    claim.Queue();
    EXPECT_TRUE(lines.Contains("Field 'ChallengeId' is required but wasn't set"));
    EXPECT_TRUE(lines.Contains("Field 'ProductId' is required but wasn't set"));
    EXPECT_FALSE(lines.Contains("RefId")) << "optional fields go unreported";
    EXPECT_EQ(client.queued.back().second, "{}");
}

TEST_F(MeridianRecordTest, WarnsOfOverwritesAndLongTextsButSendsThemWhole) {
    CurrencyFlow flow;
    flow.SetCurrencyMovement("a");
    // Eleven characters against a limit of 10, on a field already set, so one call earns both
    // warnings. The later value wins and is not cut.
    flow.SetCurrencyMovement("elevenchars");
    flow.SetCurrencyAmount(0);
    flow.Queue();
    EXPECT_TRUE(lines.Contains("Field 'CurrencyMovement' was already set, overwriting"));
    EXPECT_TRUE(lines.Contains("Field 'CurrencyMovement' is too big, maximum size is 10"));
    EXPECT_EQ(client.queued.back().second, R"({"currency_amount":0,"currency_movement":"elevenchars"})");

    // Counted in UTF-16 units: a five-thousand-unit receipt passes, one more does not.
    for (const auto& [length, warned] : {std::pair{5000, false}, std::pair{5001, true}}) {
        lines.Clear();
        InAppPurchase purchase;
        // The last character takes two bytes in UTF-8 but one UTF-16 unit. For 5000 the text is
        // 4999 letters plus that character, 5001 bytes, so a limit counted in bytes would warn
        // wrongly.
        purchase.SetReceipt(std::string(static_cast<size_t>(length) - 1, 'r') + "\xc3\xa9");
        purchase.Queue();
        EXPECT_EQ(lines.Contains("Field 'Receipt' is too big, maximum size is 5000"), warned) << length;
    }
}

TEST_F(MeridianRecordTest, InitTakesItsPlatformFromTheDefaults) {
    Init init;
    init.SetLevel(2);
    init.SetWalletCoin(1);
    init.SetWalletGem(2);
    init.SetWalletTicket(3);
    init.Queue();
    // No setter was called for the platform, yet it is written, in its place between level and
    // wallet_coin.
    EXPECT_EQ(client.queued.back().second,
              R"({"level":2,"platform":"linux","wallet_coin":1,"wallet_gem":2,"wallet_ticket":3})");
    EXPECT_TRUE(lines.Lines().empty());
}

TEST_F(MeridianRecordTest, ClientInitIsMadeOfDefaultsAndWaitsForTheDevicesTwoAnswers) {
    testkit::TestFilesFolder folder{"advertising"};
    Tallpine::Core::MainThreadDispatcher::Instance().SetMainThread();
    auto advertising = std::make_shared<sdk::AdvertisingIdService>(folder.Path() / "ad.id");
    Tallpine::MeridianDefaults::Configure(
        {"com.tallpine.courtrover", "1.2.3", "x86_64", "en", "desktop", "Linux", 1080, 1920, 8, 16384});
    Tallpine::MeridianDefaults::SetAdvertisingIdService(advertising);
    {
        // The record goes out of scope before either answer arrives, so the pending transmission
        // must not depend on this object.
        ClientInit init;
        init.TransmitWithResponse(nullptr);
    }
    // First the tracking state, then the id, each answered on the service's thread and finished on the main
    // one.
    for (int turn = 0; turn < 2; ++turn) {
        advertising->Drain();
        // Checked after the service has answered but before the main thread runs, on both turns:
        // only the second Update may send the record.
        EXPECT_TRUE(client.transmitted.empty());
        Tallpine::Core::MainThreadDispatcher::Instance().Update();
    }
    ASSERT_EQ(client.transmitted.size(), 1U);
    const auto sent = engine::ParseJson(client.transmitted[0].second);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(client.transmitted[0].first, "client_init");
    EXPECT_EQ((*sent)["advertising_tracking_enabled"], true);
    EXPECT_TRUE(engine::Guid::Parse((*sent)["device_id"].get<std::string>()).has_value());
    EXPECT_EQ((*sent)["bundle_id"], "com.tallpine.courtrover");
    EXPECT_EQ((*sent)["vendor_id"], "com.tallpine.courtrover");
    EXPECT_EQ((*sent)["device_ram"], 16384);
    EXPECT_EQ((*sent)["platform"], "linux");
    EXPECT_EQ((*sent)["client_module_version"], "6.2.0.0-courtrover");
    // Counts the keys as well, so a default that is added or lost fails even though only some are
    // compared by value.
    EXPECT_EQ(sent->size(), 16U);
    EXPECT_TRUE(lines.Lines().empty()) << "client init checks nothing";

    // With tracking off the zero id is refused as empty never is: it is sent, and the state says so.
    advertising->SetTrackingEnabled(false);
    ClientInit off;
    off.TransmitWithResponse(nullptr);
    // Again two turns, one for the tracking state and one for the id.
    for (int turn = 0; turn < 2; ++turn) {
        advertising->Drain();
        Tallpine::Core::MainThreadDispatcher::Instance().Update();
    }
    ASSERT_EQ(client.transmitted.size(), 2U);
    const auto second = engine::ParseJson(client.transmitted[1].second);
    EXPECT_EQ((*second)["advertising_tracking_enabled"], false);
    EXPECT_EQ((*second)["device_id"], sdk::AdvertisingIdService::kZeroId);
    // The defaults outlive this test, so they must let go of a service whose file lies in the
    // test's folder.
    Tallpine::MeridianDefaults::SetAdvertisingIdService(nullptr);
}

TEST(MeridianDefaultsText, WritesTheUtcOffset) {
    EXPECT_EQ(Tallpine::TimezoneText(3600), "GMT+01:00");
    // 19800 seconds are 5 hours and 30 minutes; the sign is written once, in front, and the
    // minutes stay positive.
    EXPECT_EQ(Tallpine::TimezoneText(-19800), "GMT-05:30");
    EXPECT_EQ(Tallpine::TimezoneText(0), "GMT+00:00");
}

}  // namespace
