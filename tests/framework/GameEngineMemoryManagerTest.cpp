/*
 * Checks which memory measures run for a condition, and in which order. The fixture replaces the
 * manager's three callbacks with recorders that append a name to ran_, so the tests compare lists
 * of names. Conditions are looked up in the loaded GameSettings, so a test that expects a measure
 * has to call Configure before it triggers the release.
 */
#include "framework/GameEngineMemoryManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/GameSettings.h"
#include "engine/core/Engine.h"
#include "engine/data/JsonMapping.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

using Condition = GameEngineMemoryManager::Condition;

class MemoryRelease : public testing::Test {
protected:
    MemoryRelease() {
        manager_ = GameEngineMemoryManager::Instance();
        manager_->freeUnusedAddressables = [this] { ran_.push_back("FreeAddressables"); };
        manager_->unloadUnusedAssets = [this] { ran_.push_back("UnloadAssets"); };
        manager_->collectGarbage = [this] { ran_.push_back("GC"); };
    }

    // The argument is the JSON value of MemoryConfiguration alone; the braces and the key around
    // it are added here.
    static void Configure(const std::string& memoryConfiguration) {
        GameSettings::SetLoaded(
            engine::FromJsonText<GameSettings>(R"({"MemoryConfiguration":)" + memoryConfiguration + "}"));
    }

    // Clearing first makes the result hold this call's measures only, so one test can try several
    // conditions in turn.
    std::vector<std::string> Release(Condition condition) {
        ran_.clear();
        manager_->ReleaseMemory(condition);
        return ran_;
    }

    testkit::EngineHarness run_;
    GameEngineMemoryManager* manager_ = nullptr;
    std::vector<std::string> ran_;
};

TEST_F(MemoryRelease, RunsEachListedMeasureInTheFixedOrder) {
    // GC is listed first here but expected last, which shows that the order does not come from the
    // configuration.
    Configure(R"({"GC":["MenuOpening","LowMemory"],"UnloadAssets":["MenuOpening"],
                  "FreeAddressables":["MenuOpening","GameSceneLoading"]})");
    using List = std::vector<std::string>;
    EXPECT_EQ(Release(Condition::MenuOpening), (List{"FreeAddressables", "UnloadAssets", "GC"}));
    EXPECT_EQ(Release(Condition::GameSceneLoading), (List{"FreeAddressables"}));
    EXPECT_EQ(Release(Condition::LowMemory), (List{"GC"}));
    EXPECT_EQ(Release(Condition::MenuSceneEnter), List{});
}

TEST_F(MemoryRelease, ConditionNamesCompareCaseSensitively) {
    Configure(R"({"FreeAddressables":["menuopening","MENUOPENING"],"GC":["LowMemory"]})");
    EXPECT_TRUE(Release(Condition::MenuOpening).empty());
}

TEST_F(MemoryRelease, NothingRunsBeforeTheTitleDataArrives) {
    EXPECT_TRUE(Release(Condition::LowMemory).empty());
    GameSettings::SetLoaded(GameSettings{});
    EXPECT_TRUE(Release(Condition::LowMemory).empty()) << "settings without a memory configuration";
}

TEST_F(MemoryRelease, LowMemoryNoticeOfThePlatformReleases) {
    Configure(R"({"GC":["LowMemory"]})");
    // ran_ is read directly because Release would call ReleaseMemory itself and so prove nothing
    // about the engine's notice reaching the manager.
    run_.Engine().NotifyLowMemory();
    EXPECT_EQ(ran_, (std::vector<std::string>{"GC"}));
}

}  // namespace
}  // namespace courtrover
