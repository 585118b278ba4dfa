/*
 * Resolves the folder of files a program ships with. Locate takes the folder named by the
 * environment when there is one and otherwise tries the candidates, which are built from the place
 * of the running executable and a path fixed at build time. A result is either a path or the text
 * of a problem.
 */
#include "cli/Installation.h"

#include <cstdlib>
#include <system_error>

#include "cli/Readers.h"

namespace courtrover::cli {

std::optional<std::string> ShippedFolder::Check(const std::filesystem::path& folder) const {
    return CheckFolderHolding(folder, marker, kind);
}

std::variant<std::filesystem::path, std::string> ShippedFolder::Locate() const {
    if (const char* configured = variable.empty() ? nullptr : std::getenv(variable.c_str());
        configured != nullptr && *configured != '\0') {
        // A folder that is named but fails the check ends the search with a problem; it does not
        // fall back to the shipped ones.
        if (auto problem = Check(configured)) return variable + ": " + *problem;
        return std::filesystem::path(configured);
    }
    std::string looked;
    for (const auto& candidate : Installation::ShippedFolderCandidates(name)) {
        // With an error code, a candidate that can't be examined counts as missing instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::exists(candidate / marker, error)) return candidate;
        if (!looked.empty()) looked += ", ";
        looked += candidate.string();
    }
    std::string instead = option;
    if (!variable.empty()) instead += (instead.empty() ? "" : " or ") + variable;
    return "none of " + looked + " is " + kind + (instead.empty() ? "" : "; name one with " + instead);
}

const char* Installation::Version() {
    return COURTROVER_VERSION;
}

std::filesystem::path Installation::ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : program.parent_path();
}

std::vector<std::filesystem::path> Installation::ShippedFolderCandidates(const std::string& name) {
    std::vector<std::filesystem::path> candidates{
        (ProgramFolder() / COURTROVER_SHARE_FROM_PROGRAMS / name).lexically_normal(),
        std::filesystem::path(COURTROVER_INSTALLED_SHARE) / name};
    // Equal paths would be tried twice and listed twice in the problem.
    if (candidates[0] == candidates[1]) candidates.pop_back();
    return candidates;
}

ShippedFolder Installation::BackendContent() {
    return {.name = "backend",
            .marker = "title",
            .kind = "a back-end content folder",
            .variable = "COURTROVER_BACKEND_DATA_DIR",
            .option = {}};
}

}  // namespace courtrover::cli
