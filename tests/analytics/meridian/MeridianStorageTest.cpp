/*
 * Checks the per-user store of server properties and the environment definitions with their keys.
 * Server answers are fed straight into the store, which changes the set of the user they name and
 * announces changes through the event dispatcher if that user is the current one. A second store
 * over the same folder then shows what was kept on disk. The environments are loaded from the
 * build data and compared with the local collector's own file.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "analytics/meridian/EnvironmentsDefinition.h"
#include "analytics/meridian/MeridianFixture.h"
#include "analytics/meridian/ServerContent.h"
#include "engine/data/Json.h"
#include "framework/EventDispatcher.h"
#include "framework/MainThreadDispatcher.h"
#include "kit/TestFilesFolder.h"

namespace {

using Tallpine::Meridian::ServerResponse;
using Tallpine::MeridianEvents::EnvironmentsDefinition;

std::shared_ptr<Tallpine::UserProperty> Property(const char* name, const char* value) {
    return std::make_shared<Tallpine::UserProperty>(name, value);
}

// Joins the contents as JSON with nothing between them, so one string comparison covers values,
// number and order.
std::string Described(const std::vector<std::shared_ptr<Tallpine::ServerContent>>& contents) {
    std::string text;
    for (const auto& content : contents)
        text += content->ToDictionary().dump();
    return text;
}

// Every "user_property" announced on the main thread, as "value" or "none".
struct Announcements {
    Announcements() {
        // The subscription is keyed by this object and its handler captures the same pointer, so
        // the destructor has to remove it before the object goes.
        Tallpine::Core::EventDispatcher::Instance().AddSubscriber(
            "user_property",
            [this](const void*, const Tallpine::Core::EventDispatcher::Arguments& arguments) {
                // The cast needs exactly an optional string; an argument of another type throws
                // instead of being converted.
                const auto& value = std::any_cast<const std::optional<std::string>&>(arguments.at(0));
                heard.push_back(value.value_or("none"));
            },
            this);
    }
    ~Announcements() { Tallpine::Core::EventDispatcher::Instance().RemoveSubscriber(this); }
    std::vector<std::string> heard;
};

TEST(MeridianServerContents, AClientInitAnswerReplacesTheUsersSetAndOthersChangeOnlyWhatTheyCarry) {
    meridian_test::MeridianLines lines;
    testkit::TestFilesFolder folder{"scp"};
    std::filesystem::create_directories(folder.Path());
    Tallpine::Core::MainThreadDispatcher::Instance().SetMainThread();
    // The store asks for the current user through a lambda that refers to this variable, so
    // assigning to it switches the user for later calls.
    std::string current = "U";
    Announcements announced;
    {
        // The inner scope destroys this store before the second one opens the same folder.
        Tallpine::ServerContentPersistence store(folder.Path(), [&] { return current; });
        ServerResponse first{"U", {Property("A", "0"), Property("C", "5")}, {"session"}};
        store.OnServerResponse(&first);
        announced.heard.clear();
        // The client_init type makes this answer the user's complete set: A changes, B is new, and
        // C, which it does not carry, is removed.
        ServerResponse init{"U", {Property("A", "1"), Property("B", "2")}, {"client_init", "init"}};
        store.OnServerResponse(&init);
        EXPECT_EQ(
            Described(store.ContentsOf("U")),
            R"({"type":"user_property","name":"A","value":"1"}{"type":"user_property","name":"B","value":"2"})");
        EXPECT_EQ(announced.heard, (std::vector<std::string>{"1", "2", "none"}))
            << "C once more, without a value";
        // Without client_init among its types the answer only updates: A becomes 3 and B stays,
        // although it is not mentioned.
        ServerResponse other{"U", {Property("A", "3")}, {"session"}};
        store.OnServerResponse(&other);
        EXPECT_EQ(
            Described(store.ContentsOf("U")),
            R"({"type":"user_property","name":"A","value":"3"}{"type":"user_property","name":"B","value":"2"})");
        ServerResponse elsewhere{"V", {Property("A", "9")}, {"session"}};
        announced.heard.clear();
        store.OnServerResponse(&elsewhere);
        EXPECT_TRUE(announced.heard.empty()) << "another user's properties are kept, not announced";
    }
    // Built from the folder alone, so V's property can only come from what the first store wrote.
    Tallpine::ServerContentPersistence reloaded(folder.Path(), [&] { return current; });
    EXPECT_EQ(Described(reloaded.ContentsOf("V")), R"({"type":"user_property","name":"A","value":"9"})");
    announced.heard.clear();
    // The user has to change before the call, because the store is told only that there was a
    // change. It then announces what it holds for V.
    current = "V";
    reloaded.OnUserIdChanged();
    EXPECT_EQ(announced.heard, std::vector<std::string>{"9"});
}

TEST(MeridianEnvironments, ComeFromTheBuildDataAndMatchTheLocalCollectorsKeys) {
    // The test run must supply this folder; both files read here are found from it.
    const std::filesystem::path data = std::getenv("COURTROVER_DATA_DIR");
    std::string problem;
    ASSERT_TRUE(EnvironmentsDefinition::Load(data / "resources" / "MeridianEnvironments.json", &problem))
        << problem;
    const auto staging = EnvironmentsDefinition::GetEnvironmentProperties("staging");
    const auto production = EnvironmentsDefinition::GetEnvironmentProperties("production");
    ASSERT_TRUE(staging && production);
    // Names are matched with their case, and an unknown name gives an empty result instead of a
    // fallback.
    EXPECT_FALSE(EnvironmentsDefinition::GetEnvironmentProperties("Production"));
    EXPECT_FALSE(EnvironmentsDefinition::GetEnvironmentProperties("test"));
    EXPECT_NE(staging->ApiKey, production->ApiKey);

    // The collector's file lies in a folder next to the data folder. With /x/data the parent is
    // /x, but a trailing slash would make it /x/data, so the variable must be given without one.
    std::ifstream in(data.parent_path() / "backend" / "data" / "meridian.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto collector = engine::ParseJson(text.str());
    ASSERT_TRUE(collector.has_value());
    EXPECT_EQ((*collector)["Environments"]["staging"]["ApiKey"], staging->ApiKey);
    // A keyed hash can be checked only with the key that made it, so client and collector must
    // hold the same one.
    EXPECT_EQ((*collector)["Environments"]["staging"]["HmacKey"], staging->HmacKey);
    EXPECT_EQ((*collector)["Environments"]["production"]["ApiKey"], production->ApiKey);

    // Done after the comparisons, since it changes what the class holds. The {apikey} placeholder
    // must survive in the new address.
    EnvironmentsDefinition::PointAt("http://127.0.0.1:4000");
    EXPECT_EQ(EnvironmentsDefinition::Find("staging")->collectorAddress,
              "http://127.0.0.1:4000/meridian/{apikey}");
}

TEST(MeridianEnvironments, RefuseKeysThatAreNoLowerCaseGuid) {
    // The first key has capitals and the second lacks its dashes; the same digits in small letters
    // with dashes are accepted below.
    for (const char* key : {"4A1D2F0C-3B5E-4C6D-8E7F-9A0B1C2D3E4F", "4a1d2f0c3b5e4c6d8e7f9a0b1c2d3e4f", ""})
        EXPECT_FALSE(Tallpine::MeridianEvents::IsLowerCaseGuid(key)) << key;
    EXPECT_TRUE(Tallpine::MeridianEvents::IsLowerCaseGuid("4a1d2f0c-3b5e-4c6d-8e7f-9a0b1c2d3e4f"));
}

}  // namespace
