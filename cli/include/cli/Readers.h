#pragma once

// Readers of option values for OptionParser::Value, and the checks of the paths and addresses the programs
// are given. Each reader keeps a good value in its target; each check answers what is wrong, nothing when all
// is well.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/OptionParser.h"

namespace courtrover::cli {

using Problem = std::optional<std::string>;
using Check = std::function<Problem(const std::string& value)>;

// Any text, kept (in a std::string or a std::optional<std::string>) when the check, if any, finds nothing
// wrong.
template <class Target>
OptionParser::Reader Text(Target& target, Check check = {}) {
    return [&target, check = std::move(check)](const std::string& text) -> Problem {
        if (check) {
            if (auto problem = check(text)) return problem;
        }
        target = text;
        return std::nullopt;
    };
}

// The whole text of a readable file, added to the list: the option may be given more than once.
OptionParser::Reader AddFileText(std::vector<std::string>& target);

// The environment variable naming the file of the key the ads network signs its reports of watched videos
// with: the back end checks the reports with it, the game's ads stand-in signs them.
inline constexpr const char* kVideoReportKeyFileVariable = "COURTROVER_VIDEO_REPORT_KEY_FILE";
// A secret key kept in a file as hexadecimal text (white space around it is dropped). The problem names the
// file, never what it holds.
Problem ReadHexKeyFile(const std::filesystem::path& path, std::string& hex);
OptionParser::Reader HexKeyFile(std::string& target);

// A whole number from least to most, in decimal digits.
Problem ReadWholeNumber(const std::string& text, int64_t least, int64_t most, int64_t& number);
template <class T>
OptionParser::Reader WholeNumber(T& target, T least, T most) {
    return [&target, least, most](const std::string& text) -> Problem {
        int64_t number = 0;
        if (auto problem = ReadWholeNumber(text, least, most, number)) return problem;
        target = static_cast<T>(number);
        return std::nullopt;
    };
}
template <class T>
OptionParser::Reader WholeNumber(std::optional<T>& target, T least, T most) {
    return [&target, least, most](const std::string& text) -> Problem {
        T number{};
        if (auto problem = WholeNumber(number, least, most)(text)) return problem;
        target = number;
        return std::nullopt;
    };
}

// An existing folder with `marker` (a file or folder) in it, which tells it is the folder meant; `kind` names
// that folder in the problem ("a build data folder").
Problem CheckFolderHolding(const std::filesystem::path& folder, const std::string& marker,
                           const std::string& kind);
// A folder to write in: made (with its parents) when missing.
Problem CheckWritableFolder(const std::filesystem::path& folder);
// A file whose folder exists (the file itself may not yet).
Problem CheckFileInExistingFolder(const std::filesystem::path& file);
// An http:// or https:// address with a host.
Problem CheckHttpAddress(const std::string& address);

}  // namespace courtrover::cli
