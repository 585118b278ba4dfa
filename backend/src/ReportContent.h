#pragma once

#include <optional>
#include <string>
#include <vector>

namespace courtrover::backend {

// The mail a player's report of another player becomes, from data/report.json: the support address, the
// subject and the body's lines. Subject and lines may name {ReportedName}, {ReportedId}, {Reasons},
// {ReporterId}, {ReporterEmail} and {ReportId}; the reasons are named by the texts under "Reasons".
class ReportContent {
public:
    struct Filled {
        std::string reportedName, reportedId, reporterId, reporterEmail, reportId;
        bool username = false;
        bool profileImage = false;
    };

    static std::optional<ReportContent> Load(const std::string& dataDirectory, std::string* error);

    const std::string& Email() const { return email_; }
    std::string Subject(const Filled& report) const;
    // The lines joined by line breaks.
    std::string Body(const Filled& report) const;

private:
    std::string Fill(const std::string& text, const Filled& report) const;

    std::string email_;
    std::string subject_;
    std::vector<std::string> body_;
    std::string reasonUsername_, reasonProfileImage_, reasonSeparator_;
};

}  // namespace courtrover::backend
