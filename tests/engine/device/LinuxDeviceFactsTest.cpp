/*
 * Checks the reading of device facts from a Linux system, using a made-up file tree and a map in
 * place of the real root and environment. A test writes files such as /proc/meminfo below root_,
 * fills environment_, and calls ReadLinuxDeviceFacts with sources_, which points at both. The
 * device id comes from the first usable machine id, otherwise from a generated id kept in a file,
 * and as a last resort from one that is not kept. LanguageOfLocale is also tested directly, as it
 * needs no files.
 */
#include "engine/device/LinuxDeviceFacts.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>

#include "kit/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A system tree of its own per test, with the files a test writes into it.
class FakeSystem : public testing::Test {
protected:
    FakeSystem() {
        // The process id separates test processes running at the same time, and the counter
        // separates fixtures within one process, so their trees do not mix.
        static std::atomic<int> counter{0};
        root_ = fs::temp_directory_path() /
                ("courtrover-device-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(root_);
        sources_.root = root_;
        // Looks into the fixture's map at each call, so a variable added after construction is
        // seen by the next read. An absent name gives nullopt, which is not the same as a variable
        // that is present but empty.
        sources_.environment = [this](std::string_view name) -> std::optional<std::string> {
            const auto found = environment_.find(std::string(name));
            if (found == environment_.end()) return std::nullopt;
            return found->second;
        };
    }
    ~FakeSystem() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    void Write(const std::string& path, const std::string& text) {
        // relative_path() drops the leading slash. Without it, joining root_ with
        // "/etc/machine-id" would discard root_ and the write would aim at the real system's file.
        const fs::path file = root_ / fs::path(path).relative_path();
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path root_;
    std::map<std::string, std::string> environment_;
    LinuxDeviceSources sources_;
    testkit::LogCapture log_;
};

// Hashed and generated ids share this shape, sixteen lowercase hexadecimal digits, so one check
// serves for both.
bool IsDeviceId(const std::string& id) {
    return id.size() == 16 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(FakeSystem, ReadsMemoryModelAndLanguage) {
    Write("/proc/meminfo", "MemTotal:        8155372 kB\nMemFree:         1000 kB\n");
    Write("/sys/class/dmi/id/sys_vendor", "Framework\n");
    Write("/sys/class/dmi/id/product_name", "Laptop 13\n");
    Write("/sys/class/drm/card0/device/mem_info_vram_total", "4294967296\n");
    environment_["LANG"] = "de_DE.UTF-8";

    const DeviceFacts facts = ReadLinuxDeviceFacts(sources_);
    // Whole units of 1024 kB: 7964 * 1024 = 8155136, and the 236 kB left over do not show.
    EXPECT_EQ(facts.systemMemorySize, 7964);  // 8155372 kB
    // This source counts bytes, not kB: 4294967296 / 1048576 = 4096.
    EXPECT_EQ(facts.graphicsMemorySize, 4096);
    // Both files end in a newline, which must be trimmed before the vendor and product are joined
    // by a space.
    EXPECT_EQ(facts.model, "Framework Laptop 13");
    EXPECT_EQ(facts.systemLanguage, "German");
    EXPECT_EQ(facts.localeLanguageCode, "de");
    EXPECT_EQ(facts.cultureName, "de-DE");
    EXPECT_EQ(facts.platform, "Linux");
    EXPECT_GE(facts.processorCount, 1);
}

TEST_F(FakeSystem, MissingFilesKeepTheDefaults) {
    // Gives the device id a source, so this test covers missing facts without also reaching the
    // fallback for a missing machine id.
    Write("/etc/machine-id", "0123456789abcdef0123456789abcdef\n");
    const DeviceFacts facts = ReadLinuxDeviceFacts(sources_);
    EXPECT_EQ(facts.systemMemorySize, 0);
    EXPECT_EQ(facts.graphicsMemorySize, 0);
    EXPECT_FALSE(facts.model.empty());  // the machine's architecture without DMI
    // No locale variable at all is the C locale.
    EXPECT_EQ(facts.systemLanguage, "English");
    EXPECT_EQ(facts.localeLanguageCode, "en");
}

TEST_F(FakeSystem, TheMessagesLocaleFollowsPosixPrecedence) {
    environment_["LANG"] = "fr_FR.UTF-8";
    environment_["LC_MESSAGES"] = "it_IT.UTF-8";
    EXPECT_EQ(ReadLinuxDeviceFacts(sources_).systemLanguage, "Italian");
    environment_["LC_ALL"] = "pt_BR.UTF-8";
    EXPECT_EQ(ReadLinuxDeviceFacts(sources_).systemLanguage, "Portuguese");
    environment_["LC_ALL"] = "";  // an empty variable does not count
    EXPECT_EQ(ReadLinuxDeviceFacts(sources_).systemLanguage, "Italian");
}

TEST(LanguageOfLocale, NamesTheSystemLanguageAndItsCode) {
    // The encoding after "." and the modifier after "@" are dropped, and case is normalised, so
    // "DE_at" gives "de" and "de-AT". For Chinese the territory picks the name: CN is simplified,
    // TW and HK are traditional. The code is optional because a language part of the wrong shape,
    // such as "x1" or "verylong", yields none, while a well-formed but unnamed one such as "fil"
    // keeps its code.
    const struct {
        const char* locale;
        const char* language;
        std::optional<std::string> code;
        const char* culture;
    } cases[] = {
        {"en_US.UTF-8", "English", "en", "en-US"},
        {"C", "English", "en", ""},
        {"C.UTF-8", "English", "en", ""},
        {"POSIX", "English", "en", ""},
        {"", "English", "en", ""},
        {"DE_at", "German", "de", "de-AT"},
        {"de", "German", "de", "de"},
        {"pt_BR", "Portuguese", "pt", "pt-BR"},
        {"zh_CN.UTF-8", "ChineseSimplified", "zh", "zh-CN"},
        {"zh_TW.UTF-8", "ChineseTraditional", "zh", "zh-TW"},
        {"zh_HK", "ChineseTraditional", "zh", "zh-HK"},
        {"sr_RS@latin", "SerboCroatian", "sr", "sr-RS"},
        {"hr_HR", "SerboCroatian", "hr", "hr-HR"},
        {"nb_NO", "Norwegian", "nb", "nb-NO"},
        {"fi_FI", "Finnish", "fi", "fi-FI"},
        {"es_419", "Spanish", "es", "es-419"},
        {"it_I", "Italian", "it", "it"},  // no territory of that shape
        // Languages the platform has no name for keep their code: Filipino is told apart by it.
        {"fil_PH", "Unknown", "fil", "fil-PH"},
        {"tl_PH", "Unknown", "tl", "tl-PH"},
        {"x1_Y", "Unknown", std::nullopt, ""},
        {"verylong_XX", "Unknown", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const LocaleLanguage language = LanguageOfLocale(c.locale);
        EXPECT_EQ(language.systemLanguage, c.language) << c.locale;
        EXPECT_EQ(language.languageCode, c.code) << c.locale;
        EXPECT_EQ(language.cultureName, c.culture) << c.locale;
    }
}

TEST_F(FakeSystem, TheDeviceIdIsAKeyedHashOfTheMachineId) {
    const std::string machineId = "5e1f3c0a9b8d4e7f8a6b5c4d3e2f1a0b";
    Write("/etc/machine-id", machineId + "\n");
    const std::string id = ReadLinuxDeviceFacts(sources_).deviceId;
    EXPECT_TRUE(IsDeviceId(id)) << id;
    EXPECT_EQ(ReadLinuxDeviceFacts(sources_).deviceId, id);
    // The file's trailing newline must not enter the hash, or the id would differ from that of the
    // bare string.
    EXPECT_EQ(id, DeviceIdFromMachineId(machineId));
    EXPECT_EQ(machineId.find(id), std::string::npos);  // nothing of the machine id shows
    // This machine id differs in its last digit alone, and that must be enough to change the
    // device id.
    EXPECT_NE(DeviceIdFromMachineId("5e1f3c0a9b8d4e7f8a6b5c4d3e2f1a0c"), id);
}

TEST_F(FakeSystem, TheOlderMachineIdServesWhenSystemdsIsMissingOrBroken) {
    const std::string machineId = "00112233445566778899aabbccddeeff";
    // systemd puts this word in the file before the machine has an id. Hashing it would give all
    // such machines the same device id, so it has to be rejected and the next file tried.
    Write("/etc/machine-id", "uninitialized\n");
    Write("/var/lib/dbus/machine-id", machineId + "\n");
    EXPECT_EQ(ReadLinuxDeviceFacts(sources_).deviceId, DeviceIdFromMachineId(machineId));
}

TEST_F(FakeSystem, WithoutAMachineIdAGeneratedIdIsKept) {
    // No machine id exists in this tree, so an id is generated and stored here. The "files" folder
    // does not exist yet either; the first read has to make it.
    sources_.generatedIdFile = root_ / "files" / "device-id";
    const std::string first = ReadLinuxDeviceFacts(sources_).deviceId;
    EXPECT_TRUE(IsDeviceId(first)) << first;
    EXPECT_EQ(ReadLinuxDeviceFacts(sources_).deviceId, first);
    EXPECT_FALSE(fs::exists(root_ / "files" / "device-id.tmp"));

    // A damaged file is replaced by a new id.
    Write("/files/device-id", "not an id");
    const std::string replaced = ReadLinuxDeviceFacts(sources_).deviceId;
    EXPECT_TRUE(IsDeviceId(replaced));
    EXPECT_EQ(ReadLinuxDeviceFacts(sources_).deviceId, replaced);
    // Creating the id and replacing a damaged one both pass quietly; a warning is kept for an id
    // that cannot be stored.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0u);
}

TEST_F(FakeSystem, WithNowhereToKeepAnIdItLastsForTheProcessWithAWarning) {
    const std::string first = ReadLinuxDeviceFacts(sources_).deviceId;
    EXPECT_TRUE(IsDeviceId(first));
    // With no machine id and no generatedIdFile, each read makes up a new id. A caller that needs
    // one id for the whole process must therefore hold on to the facts it read first.
    EXPECT_NE(ReadLinuxDeviceFacts(sources_).deviceId, first);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "DeviceInfo: the system has no machine id"));

    // A folder that cannot be made (a file stands in its way) is no place either.
    Write("/blocked", "file");
    sources_.generatedIdFile = root_ / "blocked" / "device-id";
    // Drops the warnings of the first half, so the check below can be met only by the read that
    // follows.
    log_.Clear();
    EXPECT_TRUE(IsDeviceId(ReadLinuxDeviceFacts(sources_).deviceId));
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "DeviceInfo: cannot write the device id file"));
}

}  // namespace
}  // namespace engine
