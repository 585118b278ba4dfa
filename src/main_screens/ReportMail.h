#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/JsonRecord.h"

namespace courtrover {

struct ReportPlayerResult;

// The arguments of "ReportPlayer": the reporter's address, what is inappropriate, and the reported player.
struct ReportPlayerRequest {
    std::string email;
    bool inappropriateProfileImage = false;
    bool inappropriateUsername = false;
    std::string playfabId;
};
ENGINE_RECORD(ReportPlayerRequest, email, inappropriateProfileImage, inappropriateUsername, playfabId);

// The mail a report becomes on the device. The back end's texts go into a "mailto:" address, where a raw
// "&" or "#" in the body would start another header or cut it, so subject and body travel percent-encoded,
// and the address is taken only when it is one address that adds nothing to the headers.
namespace ReportMail {

// Every UTF-8 byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as %XX; every line break
// ("\n", "\r\n" or "\r") as %0D%0A, the line break of a mail.
std::string PercentEncoded(std::string_view text);
// One "name@host" with no "?", "&", "%", ",", white space or control characters.
bool IsOneAddress(std::string_view address);
// "mailto:" + address + "?subject=" + subject + "&body=" + body; nothing when the address is not one.
std::optional<std::string> MailtoAddress(const ReportPlayerResult& mail);
// The report form may be sent: a reason, the reporter's confirmation, and an address with "@".
bool CanSend(bool name, bool image, bool comply, std::string_view address);

}  // namespace ReportMail

}  // namespace courtrover
