// The mail a player report becomes: the back end's subject and body percent-encoded into the "mailto:"
// address, so that no "&", "#", "%" or line break of theirs adds a header or cuts the body, and a support
// address that is not one plain address opens nothing.

#include <gtest/gtest.h>

#include <string>

#include "account/MatchServerRecords.h"
#include "engine/device/UrlOpener.h"
#include "main_screens/ReportMail.h"

namespace {

using courtrover::ReportPlayerResult;
namespace ReportMail = courtrover::ReportMail;

TEST(ReportMail, SubjectAndBodyArePercentEncodedByteForByte) {
    // The body holds a lone \n, a \r\n pair and a lone \r, and each must come out as one %0D%0A,
    // the pair not doubled. The two UTF-8 bytes of the u-umlaut are escaped separately, as %C3%BC.
    const ReportPlayerResult mail{"Report #7 & more\nline 2 100% J\xC3\xBCrgen\r\nend\rx",
                                  "Player report: A&B #1", "support@courtrover.example"};
    const auto address = ReportMail::MailtoAddress(mail);
    ASSERT_TRUE(address);
    EXPECT_EQ(*address,
              "mailto:support@courtrover.example?subject=Player%20report%3A%20A%26B%20%231"
              "&body=Report%20%237%20%26%20more%0D%0Aline%202%20100%25%20J%C3%BCrgen%0D%0Aend%0D%0Ax");
    EXPECT_TRUE(engine::UrlOpener::IsOpenable(*address)) << "no raw line break or space is left";
    // Letters, digits and the four marks - . _ ~ pass through unchanged, while the characters with
    // a meaning in an address are escaped.
    EXPECT_EQ(ReportMail::PercentEncoded("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(ReportMail::PercentEncoded("?=/+@"), "%3F%3D%2F%2B%40");
}

TEST(ReportMail, OnlyOnePlainAddressBecomesTheRecipient) {
    // The list covers missing or repeated parts around the @, text that would add a header or a
    // second recipient, a percent escape, a space, and control characters.
    for (const char* refused :
         {"", "support", "@example.com", "support@", "a@b@example.com", "support@example.com?cc=x@y.z",
          "support@example.com&body=x", "a%40b@example.com", "a@example.com,b@example.com",
          "support @example.com", "support@example.com\n", "sup\x01port@example.com"}) {
        EXPECT_FALSE(ReportMail::IsOneAddress(refused)) << refused;
        // Body and subject are ordinary here, so the recipient alone makes the whole address come
        // back empty.
        EXPECT_FALSE(ReportMail::MailtoAddress({"body", "subject", refused})) << refused;
    }
    EXPECT_TRUE(ReportMail::IsOneAddress("support+reports@courtrover.example"));
}

TEST(ReportMail, TheFormIsSentWithAReasonTheConfirmationAndAnAddress) {
    // A name or an image alone is reason enough, but not neither. The last three rows start from a
    // complete form and take away the confirmation, the address, and the address's @ in turn.
    const struct {
        bool name, image, comply;
        const char* mail;
        bool sendable;
    } cases[] = {
        {true, false, true, "me@example.com", true},  {false, true, true, "me@example.com", true},
        {true, true, true, "me@example.com", true},   {false, false, true, "me@example.com", false},
        {true, true, false, "me@example.com", false}, {true, true, true, "", false},
        {true, true, true, "me.example.com", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportMail::CanSend(c.name, c.image, c.comply, c.mail), c.sendable)
            << c.name << c.image << c.comply << " " << c.mail;
}

}  // namespace
