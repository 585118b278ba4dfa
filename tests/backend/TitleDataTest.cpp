/*
 * Checks how title data is loaded from a folder and served as text. The shipped content must load
 * and have its {base} token replaced by the server's address when a text is asked for; broken
 * content must be refused with an error that names the file and the field. Tests with content of
 * their own write it into a temporary folder first, then hand the folder's path to TitleData::Load
 * or to BackendServer::Start. A refusal shows as a false result, with its reason in the error
 * string passed in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backend/BackendServer.h"
#include "backend/TitleData.h"

namespace backend = courtrover::backend;
using backend::Json;
using backend::TitleData;
using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

class DataFolder {
public:
    // The process id keeps parallel test runs apart, and the counter keeps apart two folders alive
    // in one test, such as folder and empty below.
    DataFolder()
        : root_(fs::temp_directory_path() /
                ("courtrover-title-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
        // Clears what an earlier process with the same id may have left, since a stray file would
        // be loaded as content.
        fs::remove_all(root_);
        fs::create_directories(root_ / "title");
    }
    ~DataFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the whole test run.
        fs::remove_all(root_, ignored);
    }
    void Write(const std::string& name, const std::string& content) {
        // The temporary stream closes at the end of the statement, so the content is written out
        // before the next Load. Writing a name again replaces the file.
        std::ofstream(root_ / "title" / name) << content;
    }
    std::string Path() const { return root_.string(); }

private:
    static inline int counter_ = 0;
    fs::path root_;
};

// Holds three endpoints because fewer are refused, as too_few_endpoints shows.
const char* kGoodBackend =
    R"({"BackendsConfiguration":{"Azure":{"Endpoints":["{base}/F/","{base}/F/","{base}/F/"]}}})";

TEST(TitleData, TheShippedContentLoadsAndPointsBackAtTheServer) {
    std::string error;
    const auto data = TitleData::Load(backend::BackendServer::DefaultDataDirectory(), &error);
    ASSERT_TRUE(data) << error;
    const auto backendText = data->Text("Backend", "http://127.0.0.1:4242", 0);
    ASSERT_TRUE(backendText);
    const Json settings = Json::parse(*backendText);
    // The loop cannot pass over an empty list, since Load refuses fewer than three endpoints.
    for (const auto& endpoint : settings["BackendsConfiguration"]["Azure"]["Endpoints"])
        EXPECT_EQ(endpoint, "http://127.0.0.1:4242/Functions/");
    EXPECT_THAT(*backendText, testing::Not(HasSubstr("{base}")));
    EXPECT_THAT(data->Find("Backend")->dump(), HasSubstr("{base}")) << "the stored value keeps the token";
}

// The problem is the text expected right after "Backend.json: ", beginning with the field's dotted
// path.
struct BrokenCase {
    const char* name;
    std::string backend;
    std::string problem;
};

// Test names carry the case's name, not its bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class BrokenBackend : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenBackend, IsRefusedNamingTheFileAndTheField) {
    DataFolder folder;
    folder.Write("Backend.json", GetParam().backend);
    std::string error;
    EXPECT_FALSE(TitleData::Load(folder.Path(), &error));
    EXPECT_THAT(error, HasSubstr("Backend.json: " + GetParam().problem));
}

// Indexes in the paths count from 0: in ["a",5,"c"] the 5 is reported as Endpoints[1]. Cases about
// later fields carry three good endpoints, so the endpoints are not what gets refused. The names
// become test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenBackend,
    testing::Values(
        BrokenCase{"empty_record", "{}", "BackendsConfiguration: missing"},
        BrokenCase{"not_a_record", "[]", "(value): expected an object"},
        BrokenCase{"too_few_endpoints", R"({"BackendsConfiguration":{"Azure":{"Endpoints":["a","b"]}}})",
                   "BackendsConfiguration.Azure.Endpoints: expected at least 3 entries"},
        BrokenCase{"endpoint_not_text", R"({"BackendsConfiguration":{"Azure":{"Endpoints":["a",5,"c"]}}})",
                   "BackendsConfiguration.Azure.Endpoints[1]: expected a non-empty text"},
        BrokenCase{"override_without_functions",
                   R"({"BackendsConfiguration":{"Azure":{"Endpoints":["a","b","c"],"EndpointsOverride":)"
                   R"([{"Endpoints":["a","b","c"]}]}}})",
                   "BackendsConfiguration.Azure.EndpointsOverride[0].Functions: missing"},
        BrokenCase{"delay_as_text",
                   R"({"BackendsConfiguration":{"Azure":{"Endpoints":["a","b","c"],"RetryHandling":)"
                   R"({"FallOffTime":[500,"1000"]}}}})",
                   "BackendsConfiguration.Azure.RetryHandling.FallOffTime[1]: expected a whole number"},
        BrokenCase{"flag_as_text",
                   R"({"BackendsConfiguration":{"Azure":{"Endpoints":["a","b","c"],"RetryHandling":)"
                   R"({"StrictHttpResponse":"yes"}}}})",
                   "BackendsConfiguration.Azure.RetryHandling.StrictHttpResponse: expected true or false"},
        BrokenCase{
            "negative_tasks",
            R"({"BackendsConfiguration":{"Azure":{"Endpoints":["a","b","c"]}},"LoadBalancer":{"MaxTasks":-1}})",
            "LoadBalancer.MaxTasks: expected a number from 0 to 1000"},
        BrokenCase{"not_json", R"({"BackendsConfiguration":)", "not a JSON value"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST(TitleData, EveryFileMustBeJsonAndBackendMustBeThere) {
    DataFolder folder;
    folder.Write("Backend.json", kGoodBackend);
    folder.Write("Version.json", R"({"Required":{"Android":{"Version":"1.0"}}})");
    folder.Write("README.txt", "not title data");
    std::string error;
    const auto data = TitleData::Load(folder.Path(), &error);
    ASSERT_TRUE(data) << error;
    // Keys are file names without .json, and README.txt is passed over.
    EXPECT_EQ(data->Keys(), (std::vector<std::string>{"Backend", "Version"}));
    // A text without the token comes back exactly as written, whatever base is given.
    EXPECT_EQ(data->Text("Version", "x", 0), R"({"Required":{"Android":{"Version":"1.0"}}})");

    // The good Backend.json is still in the folder, so the broken file alone causes the refusal,
    // although nothing requires a Splash.json.
    folder.Write("Splash.json", "{broken");
    EXPECT_FALSE(TitleData::Load(folder.Path(), &error));
    EXPECT_THAT(error, HasSubstr("Splash.json: not a JSON value"));

    // This folder has its title subfolder but no files in it.
    DataFolder empty;
    EXPECT_FALSE(TitleData::Load(empty.Path(), &error));
    EXPECT_THAT(error, HasSubstr("Backend.json: missing"));
}

TEST(TitleData, AServerWithBrokenContentDoesNotStart) {
    DataFolder folder;
    // Azure is present but empty, so the error names the missing field inside it and not
    // BackendsConfiguration.
    folder.Write("Backend.json", R"({"BackendsConfiguration":{"Azure":{}}})");
    backend::BackendOptions options;
    options.dataDirectory = folder.Path();
    std::string error;
    EXPECT_FALSE(backend::BackendServer::Start(options, &error));
    EXPECT_THAT(error, HasSubstr("back-end content: "));
    EXPECT_THAT(error, HasSubstr("Backend.json: BackendsConfiguration.Azure.Endpoints: missing"));
}

}  // namespace
