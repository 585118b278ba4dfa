#pragma once

// Where the programs find what ships with them. The build lays its output out as `cmake --install` does:
// the programs in bin/, what they ship with in share/courtrover/, so a program finds its files from its own
// place wherever the folder is copied or installed; a program copied on its own falls back to the installed
// share folder.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace courtrover::cli {

// A folder of files a program ships with, which the command line or the environment may name instead.
struct ShippedFolder {
    std::string name;      // its name under share/courtrover/ ("data")
    std::string marker;    // what it holds, which tells it is the folder meant ("resources")
    std::string kind;      // what it is called in problems ("a build data folder")
    std::string variable;  // the environment variable that names another one; none when empty
    std::string option;    // the option that names another one ("--data"); none when empty

    // What is wrong with a folder given for it; nothing when it is one.
    std::optional<std::string> Check(const std::filesystem::path& folder) const;
    // The one the environment names (checked), else the shipped one; what is wrong when neither will do.
    std::variant<std::filesystem::path, std::string> Locate() const;
};

class Installation {
public:
    // The version of the build ("1.0.0").
    static const char* Version();
    // The folder of the running program.
    static std::filesystem::path ProgramFolder();
    // Where a shipped folder is looked for, in order.
    static std::vector<std::filesystem::path> ShippedFolderCandidates(const std::string& name);
    // The back end's content (title data, catalog, stores), which both programs start the back end with.
    static ShippedFolder BackendContent();
};

}  // namespace courtrover::cli
