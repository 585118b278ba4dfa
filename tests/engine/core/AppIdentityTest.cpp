// The engine holds no application's name: type names, the data folder's variable and the files folder come
// from the identity an engine's options give.

#include "engine/core/AppIdentity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/core/TypeName.h"

namespace sample {
struct Widget {};
namespace parts {
template <class T>
struct Holder {};
}  // namespace parts
}  // namespace sample
namespace samplex {
struct Widget {};
}  // namespace samplex

namespace {

class AppIdentityTest : public testing::Test {
protected:
    void TearDown() override {
        engine::AppIdentity::Install(previous_);
        engine::Resources::SetDataDirectory(previousData_);
        if (previousVariable_) {
            ::setenv("SAMPLE_DATA_DIR", previousVariable_->c_str(), 1);
        } else {
            ::unsetenv("SAMPLE_DATA_DIR");
        }
    }

    static engine::AppIdentity Sample() {
        return {.codeNamespace = "sample",
                .filesFolderName = "sample-app",
                .filesFolderVariable = "SAMPLE_FILES_DIR",
                .dataFolderVariable = "SAMPLE_DATA_DIR"};
    }

private:
    engine::AppIdentity previous_ = engine::AppIdentity::Current();
    std::filesystem::path previousData_ = engine::Resources::DataDirectory();
    std::optional<std::string> previousVariable_ = [] {
        const char* value = std::getenv("SAMPLE_DATA_DIR");
        return value ? std::optional<std::string>(value) : std::nullopt;
    }();
};

TEST_F(AppIdentityTest, AnEnginesOptionsNameTheApplicationForTheProcess) {
    engine::EngineOptions options;
    options.identity = Sample();
    {
        engine::Engine engine(std::move(options));
        EXPECT_EQ(engine::AppIdentity::Current().filesFolderName, "sample-app");
    }
    EXPECT_EQ(engine::AppIdentity::Current().codeNamespace, "sample") << "the names outlive the engine";
    {
        engine::Engine withoutIdentity;
        EXPECT_EQ(engine::AppIdentity::Current().codeNamespace, "sample")
            << "an engine without an identity keeps the process's";
    }

    // Only the application's own namespace is left out, and only as a whole leading name.
    EXPECT_EQ(engine::FullTypeName<sample::Widget>(), "Widget");
    EXPECT_EQ(engine::FullTypeName<samplex::Widget>(), "samplex.Widget");
    EXPECT_EQ((engine::FullTypeName<sample::parts::Holder<sample::Widget>>()),
              "parts.Holder<sample::Widget>");

    // The data folder: the one set, else the application's variable.
    engine::Resources::SetDataDirectory({});
    ::setenv("SAMPLE_DATA_DIR", "/somewhere/data", 1);
    EXPECT_EQ(engine::Resources::DataDirectory(), "/somewhere/data");
    engine::Resources::SetDataDirectory("/given");
    EXPECT_EQ(engine::Resources::DataDirectory(), "/given");
    engine::Resources::SetDataDirectory({});
    engine::AppIdentity::Install({});
    EXPECT_EQ(engine::Resources::DataDirectory(), "data") << "no variable is read without a name for it";
}

}  // namespace
