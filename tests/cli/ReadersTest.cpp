// The checks of what the programs are given: numbers, folders, files and back-end addresses.

#include "cli/Readers.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/Installation.h"

namespace {

namespace cli = courtrover::cli;
namespace fs = std::filesystem;

// Checks the readers and checkers behind the options, which answer with an empty optional when a
// value is fit and with a problem text otherwise. The folder and file tests work on real entries
// inside a TemporaryFolder, which removes itself and its contents at the end of the test. Their
// steps build on each other: the same path is asked about before it exists, once it exists and
// once it holds what it must, so the order of the statements matters. The last test also goes
// through an environment variable, which it sets and clears for the whole process.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp replaces the six X's in place with characters that make the name unique, so it
        // needs a writable buffer and the X's must end the pattern.
        std::string pattern = (fs::path(testing::TempDir()) / "cli-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

TEST(WholeNumbers, StayWithinTheirBounds) {
    // Starts outside the range, so the 0 read next can only have come from the reader.
    int64_t number = -7;
    EXPECT_EQ(cli::ReadWholeNumber("0", 0, 65535, number), std::nullopt);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(cli::ReadWholeNumber("65535", 0, 65535, number), std::nullopt);
    EXPECT_EQ(number, 65535);
    // Neither exponents, hexadecimal digits nor trailing letters are accepted. The last text does
    // not even fit an int64_t and must be refused like any other number out of range.
    for (const char* wrong : {"65536", "-1", "", "1e3", "0x10", "12a", "99999999999999999999999"}) {
        // Set again for each text, so that a value written by an earlier one cannot hide a change.
        number = 5;
        EXPECT_EQ(cli::ReadWholeNumber(wrong, 0, 65535, number),
                  "'" + std::string(wrong) + "' is not a whole number from 0 to 65535");
        EXPECT_EQ(number, 5) << "a wrong value changes nothing: " << wrong;
    }
}

TEST(BackEndAddresses, AreHttpOrHttpsWithAHostAndAUsablePort) {
    // The colons within the brackets of an IPv6 address do not start a port, and a port may be
    // followed directly by a query.
    for (const char* good : {"http://127.0.0.1:8080", "https://backend.test/api/", "http://localhost",
                             "http://[::1]:8080/", "http://host:1?x=y"}) {
        EXPECT_EQ(cli::CheckHttpAddress(good), std::nullopt) << good;
    }
    // The problems follow the parts of an address: first the scheme, which must be in small
    // letters, then the host, then the port. An address with a user name counts as one without a
    // host. A colon with nothing after it is a port problem, though leaving out the colon as well
    // is fine.
    const struct {
        const char* address;
        const char* problem;
    } wrong[] = {
        {"ftp://host", "'ftp://host' is not an http:// or https:// address"},
        {"127.0.0.1:8080", "'127.0.0.1:8080' is not an http:// or https:// address"},
        {"HTTP://host", "'HTTP://host' is not an http:// or https:// address"},
        {"http://", "'http://' is not an http:// or https:// address with a host"},
        {"http://:8080", "'http://:8080' is not an http:// or https:// address with a host"},
        {"http://user@host", "'http://user@host' is not an http:// or https:// address with a host"},
        {"http://host:0", "'http://host:0' has no port from 1 to 65535 after its host"},
        {"http://host:65536/", "'http://host:65536/' has no port from 1 to 65535 after its host"},
        {"http://host:", "'http://host:' has no port from 1 to 65535 after its host"},
    };
    for (const auto& c : wrong)
        EXPECT_EQ(cli::CheckHttpAddress(c.address), c.problem) << c.address;
}

TEST(Folders, AreCheckedForWhatTheyMustHoldAndMadeWhereTheyAreWritten) {
    TemporaryFolder temp;
    const fs::path data = temp.Path() / "data";
    const fs::path file = temp.Path() / "file";
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    std::ofstream(file) << "x";
    const std::string kind = "a build data folder";

    EXPECT_EQ(cli::CheckFolderHolding(data, "resources", kind), "'" + data.string() + "' is not a folder");
    EXPECT_EQ(cli::CheckFolderHolding(file, "resources", kind), "'" + file.string() + "' is not a folder");
    // The folder now exists but is still empty, so the problem changes from "not a folder" to the
    // missing entry.
    fs::create_directories(data);
    EXPECT_EQ(cli::CheckFolderHolding(data, "resources", kind),
              "'" + data.string() + "' is not a build data folder (it has no resources/)");
    fs::create_directories(data / "resources");
    EXPECT_EQ(cli::CheckFolderHolding(data, "resources", kind), std::nullopt);

    // Neither a nor b exists yet.
    const fs::path files = temp.Path() / "a" / "b";
    EXPECT_EQ(cli::CheckWritableFolder(files), std::nullopt);
    EXPECT_TRUE(fs::is_directory(files)) << "a folder to write in is made with its parents";
    // No folder can be made beneath a regular file, which forces the failure without relying on
    // permissions.
    const auto blocked = cli::CheckWritableFolder(file / "sub");
    ASSERT_TRUE(blocked);
    // rfind from position 0 matches only at the start, so whatever reason follows the path is left
    // open.
    EXPECT_EQ(blocked->rfind("cannot make the folder '" + (file / "sub").string() + "'", 0), 0u) << *blocked;

    // The file itself need not exist, but the folder that is to hold it must, and unlike a
    // writable folder it is not made.
    EXPECT_EQ(cli::CheckFileInExistingFolder(temp.Path() / "new.db"), std::nullopt);
    EXPECT_EQ(cli::CheckFileInExistingFolder(temp.Path() / "missing" / "new.db"),
              "the folder '" + (temp.Path() / "missing").string() + "' does not exist");
    EXPECT_EQ(cli::CheckFileInExistingFolder(data), "'" + data.string() + "' is a folder, not a file");
}

TEST(FileTexts, AreReadWholeAndAddedOnePerUse) {
    TemporaryFolder temp;
    const fs::path first = temp.Path() / "first.pem";
    const fs::path second = temp.Path() / "second.pem";
    std::ofstream(first, std::ios::binary) << "line one\nline two\n";
    // The length is given because the text would otherwise end at its zero byte. It shows that
    // "b", after that byte, is read too.
    std::ofstream(second, std::ios::binary) << std::string("a\0b", 3);
    std::vector<std::string> texts;
    // The reader keeps adding to this vector at each call, so the vector must outlive it.
    const auto read = cli::AddFileText(texts);
    EXPECT_EQ(read(first.string()), std::nullopt);
    EXPECT_EQ(read(second.string()), std::nullopt);
    EXPECT_EQ(texts, (std::vector<std::string>{"line one\nline two\n", std::string("a\0b", 3)}));

    const fs::path missing = temp.Path() / "missing.pem";
    EXPECT_EQ(read(missing.string()), "cannot read '" + missing.string() + "'");
    EXPECT_EQ(read(temp.Path().string()), "'" + temp.Path().string() + "' is a folder, not a file");
    EXPECT_EQ(texts.size(), 2u) << "a file that cannot be read adds nothing";
}

TEST(ShippedFolders, TheEnvironmentsOneIsCheckedElseTheShippedOneIsLookedForFromTheProgram) {
    TemporaryFolder temp;
    // The marker is the entry a fit folder must hold. The kind, the variable and the option are
    // used to word the problems checked below.
    const cli::ShippedFolder folder{.name = "sample-content",
                                    .marker = "title",
                                    .kind = "a sample content folder",
                                    .variable = "CLI_TEST_CONTENT_DIR",
                                    .option = "--content"};
    const auto candidates = cli::Installation::ShippedFolderCandidates("sample-content");
    ASSERT_FALSE(candidates.empty());
    // lexically_normal removes the ".." from the text of the path without asking the file system.
    // A program in /opt/x/bin gives /opt/x/share/courtrover/sample-content.
    EXPECT_EQ(candidates.front(),
              (cli::Installation::ProgramFolder() / ".." / "share" / "courtrover" / "sample-content")
                  .lexically_normal())
        << "next to bin/, as cmake --install lays it out";

    ::unsetenv("CLI_TEST_CONTENT_DIR");
    // With the variable unset the candidates are tried, and the problem must name the places
    // looked in as well as both ways to give another.
    const auto none = folder.Locate();
    ASSERT_TRUE(std::holds_alternative<std::string>(none));
    EXPECT_NE(std::get<std::string>(none).find("none of " + candidates.front().string()), std::string::npos)
        << std::get<std::string>(none);
    EXPECT_NE(std::get<std::string>(none).find("name one with --content or CLI_TEST_CONTENT_DIR"),
              std::string::npos);

    ::setenv("CLI_TEST_CONTENT_DIR", temp.Path().c_str(), 1);
    // A folder named by the variable is not replaced by a shipped one when it is unfit: the
    // problem names the variable instead.
    const auto unfit = folder.Locate();
    ASSERT_TRUE(std::holds_alternative<std::string>(unfit));
    EXPECT_EQ(std::get<std::string>(unfit), "CLI_TEST_CONTENT_DIR: '" + temp.Path().string() +
                                                "' is not a sample content folder (it has no title/)");

    // Adding the marker is all that the same folder needed to be accepted.
    fs::create_directories(temp.Path() / "title");
    const auto found = folder.Locate();
    ASSERT_TRUE(std::holds_alternative<fs::path>(found));
    EXPECT_EQ(std::get<fs::path>(found), temp.Path());
    ::unsetenv("CLI_TEST_CONTENT_DIR");
}

}  // namespace
