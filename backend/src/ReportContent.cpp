/*
 * Loads the mail template for player reports and fills it in for one report. Load builds the
 * content only from a file that passes its checks, and reports the path with the problem
 * otherwise. Subject and Body both go through Fill, so the same placeholders work in either.
 */
#include "ReportContent.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <utility>

#include "ContentCheck.h"

namespace courtrover::backend {

namespace {

constexpr const char* kFile = "report.json";

}  // namespace

std::optional<ReportContent> ReportContent::Load(const std::string& dataDirectory, std::string* error) {
    const auto path = std::filesystem::path(dataDirectory) / kFile;
    const auto value = ReadJsonFile(path, error);
    if (!value) return std::nullopt;
    Checker check;
    ReportContent content;
    if (!value->is_object()) check.Fail("", "expected an object");
    if (check.Ok()) {
        // The empty fallbacks only keep the code going: content is returned only if the checker is
        // still content at the end.
        content.email_ = check.ReadText(*value, "", "Email", true).value_or("");
        content.subject_ = check.ReadText(*value, "", "Subject", true).value_or("");
    }
    // A null body, from an earlier problem or from Array itself, skips the loop below.
    const Json* body = check.Ok() ? check.Array(*value, "", "Body", true) : nullptr;
    for (size_t i = 0; body && i < body->size() && check.Ok(); ++i) {
        if (!(*body)[i].is_string())
            check.Fail("Body[" + std::to_string(i) + "]", "expected a text");
        else
            content.body_.push_back((*body)[i].get<std::string>());
    }
    const Json* reasons = check.Ok() ? check.Object(*value, "", "Reasons", true) : nullptr;
    if (reasons) {
        content.reasonUsername_ = check.ReadText(*reasons, "Reasons", "Username", true).value_or("");
        content.reasonProfileImage_ = check.ReadText(*reasons, "Reasons", "ProfileImage", true).value_or("");
        content.reasonSeparator_ = check.ReadText(*reasons, "Reasons", "Separator", true).value_or("");
    }
    // The address goes into the player's mail composer as it stands: one plain address.
    if (check.Ok() && content.email_.find('@') == std::string::npos)
        check.Fail("Email", "expected an address");
    if (check.Ok()) return content;
    if (error) *error = path.string() + ": " + check.Problem();
    return std::nullopt;
}

std::string ReportContent::Subject(const Filled& report) const {
    return Fill(subject_, report);
}

std::string ReportContent::Body(const Filled& report) const {
    std::string body;
    for (size_t i = 0; i < body_.size(); ++i) {
        // The break goes between lines only, so the body does not end in one that the template
        // lacks.
        if (i > 0) body += '\n';
        body += Fill(body_[i], report);
    }
    return body;
}

// One pass over the text: what a name or an address brings in is never read for placeholders again.
std::string ReportContent::Fill(const std::string& text, const Filled& report) const {
    std::string reasons;
    if (report.username) reasons = reasonUsername_;
    // The separator is added only after a first reason: with the texts "name", ", " and "picture",
    // both flags give "name, picture", and the image flag alone gives "picture".
    if (report.profileImage) reasons += (reasons.empty() ? "" : reasonSeparator_) + reasonProfileImage_;
    const std::array<std::pair<std::string_view, const std::string*>, 6> values{{
        {"{ReportedName}", &report.reportedName},
        {"{ReportedId}", &report.reportedId},
        {"{Reasons}", &reasons},
        {"{ReporterId}", &report.reporterId},
        {"{ReporterEmail}", &report.reporterEmail},
        {"{ReportId}", &report.reportId},
    }};
    std::string filled;
    // At each position a matching token is replaced whole, otherwise one character is copied. "Re
    // {ReportId}" with the id "7" copies three characters, then skips the ten of the token and
    // gives "Re 7". An unknown token such as "{Other}" stays in the text as written.
    for (size_t at = 0; at < text.size();) {
        bool replaced = false;
        for (const auto& [token, value] : values) {
            if (text.compare(at, token.size(), token) != 0) continue;
            filled += *value;
            at += token.size();
            replaced = true;
            break;
        }
        if (!replaced) filled += text[at++];
    }
    return filled;
}

}  // namespace courtrover::backend
