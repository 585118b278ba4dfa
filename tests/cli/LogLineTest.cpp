// The log lines both programs write: level, optional UTC time, and the level filter.

#include "cli/LogLine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "cli/OptionParser.h"

namespace {

namespace cli = courtrover::cli;

// Checks the text of a formatted log line and the filter that the command line sets up. The
// settings add their own options to a parser, parsing writes the values back into that same
// settings object, and Write then consults it, so the options must be added before the parse.
TEST(LogLines, CarryTheirLevelAndWhenAskedTheirUtcTimeToTheMillisecond) {
    EXPECT_EQ(cli::FormatLogLine(cli::LogLevel::Info, "courtrover: started"), "[info] courtrover: started");
    // 2026-03-01T12:00:00Z is 1772366400 s after the epoch.
    const std::chrono::system_clock::time_point at{std::chrono::milliseconds(1772366400250)};
    // The 250 ms past the whole second become the ".250" of the expected text.
    EXPECT_EQ(cli::FormatLogLine(cli::LogLevel::Warning, "slow", at),
              "2026-03-01T12:00:00.250Z [warning] slow");
}

TEST(LogLines, TheCommandLineSetsTheLevelAndTheTimes) {
    cli::LogSettings settings;
    cli::OptionParser parser("prog", "1", "");
    settings.AddOptions(parser);
    ASSERT_EQ(parser.Parse({"--log-level", "warning", "--log-time"}).action,
              cli::OptionParser::Outcome::Action::Run);
    EXPECT_EQ(settings.minimum, cli::LogLevel::Warning);
    EXPECT_TRUE(settings.timestamps);
    // The parser puts the option's name in front of the problem its reader reports.
    EXPECT_EQ(parser.Parse({"--log-level=loud"}).problem,
              "--log-level: 'loud' is not info, warning or error");

    // With times on, each line would begin with the current time and the exact comparison below
    // could not hold.
    settings.timestamps = false;
    testing::internal::CaptureStderr();
    settings.Write(cli::LogLevel::Info, "left out");
    settings.Write(cli::LogLevel::Warning, "kept");
    settings.Write(cli::LogLevel::Error, "kept too");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] kept\n[error] kept too\n");
}

}  // namespace
