/*
 * Reads what the command line names: file texts, hexadecimal keys and whole numbers, and checks
 * folders, files and web addresses. Every function gives back either nothing, for success, or a
 * text that says what is wrong, and a target is written only on success. The readers for options
 * wrap the same functions in callbacks that keep a reference to their target, so the target must
 * outlive the reader. File system questions use the overloads that take an error code, so a path
 * that cannot be examined counts as absent instead of throwing.
 */
#include "cli/Readers.h"

#include <unistd.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

namespace courtrover::cli {

namespace {
std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

Problem ReadFileText(const std::filesystem::path& path, std::string& target) {
    std::error_code error;
    // Opening a folder as a stream can succeed on Linux, so folders are told apart before the file
    // is opened.
    if (std::filesystem::is_directory(path, error)) return Quoted(path) + " is a folder, not a file";
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    // An empty file passes: copying no characters marks the text stream as failed, not the file,
    // and the target becomes an empty text.
    if (!file) return "cannot read " + Quoted(path);
    target = text.str();
    return std::nullopt;
}

}  // namespace

OptionParser::Reader AddFileText(std::vector<std::string>& target) {
    return [&target](const std::string& path) -> Problem {
        std::string text;
        if (auto problem = ReadFileText(path, text)) return problem;
        // Each call appends, so an option given twice leaves two texts in the order they came.
        target.push_back(std::move(text));
        return std::nullopt;
    };
}

Problem ReadHexKeyFile(const std::filesystem::path& path, std::string& hex) {
    std::string text;
    if (auto problem = ReadFileText(path, text)) return problem;
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    // Blanks around the key are cut: in "  ab12\n" first is 2 and last is 5, which leaves the 4
    // characters "ab12". A file of blanks alone gives an empty key, refused below.
    const std::string key = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    // Two digits make a byte, so "abc" is refused for its odd length. The digits are handed on as
    // text, in the case the file has.
    const bool isHex = !key.empty() && key.size() % 2 == 0 &&
                       key.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!isHex) return Quoted(path) + " does not hold a key in hexadecimal";
    hex = key;
    return std::nullopt;
}

OptionParser::Reader HexKeyFile(std::string& target) {
    return [&target](const std::string& path) -> Problem { return ReadHexKeyFile(path, target); };
}

Problem ReadWholeNumber(const std::string& text, int64_t least, int64_t most, int64_t& number) {
    const std::string wanted = "a whole number from " + std::to_string(least) + " to " + std::to_string(most);
    int64_t read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    // Parsing stops at the first character that does not fit, so "12x" is caught by the end not
    // being reached. A minus sign is accepted, a plus sign or a leading blank is not.
    if (text.empty() || text.front() == '+' || error == std::errc::invalid_argument ||
        end != text.data() + text.size())
        return "'" + text + "' is not " + wanted;
    // The error needs its own test: a number too large for 64 bits leaves read at 0, which a range
    // from 0 to 10 would let through.
    if (error == std::errc::result_out_of_range || read < least || read > most)
        return "'" + text + "' is not " + wanted;
    number = read;
    return std::nullopt;
}

Problem CheckFolderHolding(const std::filesystem::path& folder, const std::string& marker,
                           const std::string& kind) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return Quoted(folder) + " is not a folder";
    if (!std::filesystem::exists(folder / marker, error))
        return Quoted(folder) + " is not " + kind + " (it has no " + marker + "/)";
    return std::nullopt;
}

Problem CheckWritableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // Makes missing parents too; a folder that exists already is no error. The folder stays after
    // the check.
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot make the folder " + Quoted(folder) + ": " + error.message();
    if (!std::filesystem::is_directory(folder, error)) return Quoted(folder) + " is not a folder";
    // Adding an entry to a folder takes both the write and the search permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return "cannot write in " + Quoted(folder);
    return std::nullopt;
}

Problem CheckFileInExistingFolder(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return Quoted(file) + " is a folder, not a file";
    // A bare name such as "out.txt" has no parent path, and the empty path is no folder, so the
    // current folder stands in. The file itself need not exist.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!std::filesystem::is_directory(folder, error))
        return "the folder " + Quoted(folder) + " does not exist";
    return std::nullopt;
}

Problem CheckHttpAddress(const std::string& address) {
    const std::string problem = "'" + address + "' is not an http:// or https:// address";
    size_t scheme = 0;
    if (address.starts_with("http://")) {
        scheme = 7;
    } else if (address.starts_with("https://")) {
        scheme = 8;
    } else {
        return problem;
    }
    const std::string rest = address.substr(scheme);
    const std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    const size_t colon = authority.rfind(':');
    const bool bracketed = authority.starts_with("[");
    // The colons inside a bracketed IPv6 address do not start a port: in "[::1]" the last colon
    // comes before the bracket, so all of it is the host, while "[::1]:80" is split after the
    // bracket.
    const std::string host = colon == std::string::npos || (bracketed && colon < authority.rfind(']'))
                                 ? authority
                                 : authority.substr(0, colon);
    if (host.empty() || host.find_first_of(" @") != std::string::npos) return problem + " with a host";
    // The sizes differ only when a colon was split off. "a.test:" then has an empty port, which is
    // refused like port 0.
    if (host.size() != authority.size()) {
        int64_t port = 0;
        if (ReadWholeNumber(authority.substr(host.size() + 1), 1, 65535, port))
            return "'" + address + "' has no port from 1 to 65535 after its host";
    }
    return std::nullopt;
}

}  // namespace courtrover::cli
