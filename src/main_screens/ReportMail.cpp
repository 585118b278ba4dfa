/*
 * Turns a report into a "mailto:" address. MailtoAddress first checks the recipient with
 * IsOneAddress, then joins it with the subject and body run through PercentEncoded; CanSend is the
 * form's separate check.
 */
#include "main_screens/ReportMail.h"

#include "account/MatchServerRecords.h"

namespace courtrover::ReportMail {

namespace {

bool IsUnreserved(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

}  // namespace

std::string PercentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // Room for %XX per byte. A lone line break takes six characters, so the string may still grow.
    encoded.reserve(text.size() * 3);
    for (size_t at = 0; at < text.size(); ++at) {
        // Unsigned, because a UTF-8 byte above 0x7F may be negative as a char and would then give
        // a wrong index into kHex.
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '\r' || byte == '\n') {
            // Skips the "\n" of a "\r\n" pair, so "a\r\nb" becomes "a%0D%0Ab" with one break.
            if (byte == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
            encoded += "%0D%0A";
        } else if (IsUnreserved(byte)) {
            encoded += static_cast<char>(byte);
        } else {
            encoded += '%';
            // High half first: "&" is 0x26 and becomes "%26".
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

bool IsOneAddress(std::string_view address) {
    const size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size() ||
        address.find('@', at + 1) != std::string_view::npos)
        return false;
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F || c == '?' || c == '&' || c == '%' || c == ',') return false;
    }
    return true;
}

std::optional<std::string> MailtoAddress(const ReportPlayerResult& mail) {
    if (!IsOneAddress(mail.Email)) return std::nullopt;
    return "mailto:" + mail.Email + "?subject=" + PercentEncoded(mail.Subject) +
           "&body=" + PercentEncoded(mail.Body);
}

bool CanSend(bool name, bool image, bool comply, std::string_view address) {
    return (name || image) && comply && !address.empty() && address.find('@') != std::string_view::npos;
}

}  // namespace courtrover::ReportMail
