// SIGINT and SIGTERM wait for the program's loop to take them; once one is taken, a second one ends the
// program at once.

#include "cli/StopSignals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <thread>

namespace {

using courtrover::cli::StopSignals;

// Every test leaves the signals as it found them.
class StopSignalsTest : public testing::Test {
protected:
    void SetUp() override { pthread_sigmask(SIG_SETMASK, nullptr, &previous_); }
    void TearDown() override { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

private:
    sigset_t previous_;
};

TEST_F(StopSignalsTest, WaitForTheLoopEvenWhenSentFromAnotherThread) {
    StopSignals signals;
    EXPECT_EQ(signals.Take(), std::nullopt);
    // Sent to the process while another thread runs: held back there too, as it was started after.
    std::thread other([] { ::kill(::getpid(), SIGTERM); });
    other.join();
    EXPECT_EQ(signals.Take(), SIGTERM) << "the signal waited, and did not end the test";
    EXPECT_EQ(signals.Take(), std::nullopt) << "taken once";
}

TEST_F(StopSignalsTest, ASecondSignalEndsTheProgramAtOnce) {
    EXPECT_EXIT(
        {
            StopSignals signals;
            ::raise(SIGINT);
            if (signals.Wait() != SIGINT) ::_exit(3);
            ::raise(SIGINT);
            ::_exit(4);
        },
        testing::KilledBySignal(SIGINT), "");
}

TEST(StopSignalNames, AreTheSignalsNames) {
    EXPECT_STREQ(StopSignals::Name(SIGINT), "SIGINT");
    EXPECT_STREQ(StopSignals::Name(SIGTERM), "SIGTERM");
}

}  // namespace
