// The progress banner on the engine clock: the bar's count-up, the completed look, a tap, and a queue of
// banners shown one after the other.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/MissionProgressReminder.h"
#include "kit/EngineHarness.h"
#include "ui/LayoutBuilder.h"

namespace courtrover {
namespace {

using Reminder = MissionProgressReminder::Reminder;
using State = MissionProgressReminder::State;

// The tests step frames and read the banner's state, timer, bar and label texts directly, without
// building its layout. The object starts inactive, so that a banner seen active was switched on by
// AddReminder.
class Banner : public testing::Test {
protected:
    void SetUp() override {
        engine::SceneObject& object = engine::SceneObject::Create("MissionProgressReminder");
        banner = &object.AddComponent<MissionProgressReminder>();
        object.SetActive(false);
    }
    // The arguments run as previous value, new value and goal. The empty last string is the
    // picture's name, which only the achievement's banner further down fills in.
    static Reminder Mission(int32_t prev, int32_t value, int32_t requested,
                            std::string text = "WIN 5 MATCHES") {
        return Reminder{
            MissionProgressReminder::ReminderType::Mission, prev, value, requested, std::move(text), ""};
    }
    // Steps until the bar starts to run; the seconds it took.
    float UntilDown() {
        float seconds = 0;
        // A progressTimer of -1 means that the bar is not running. The limit of 5 seconds ends the
        // loop when the bar never starts, so a broken banner fails a check instead of hanging the
        // test.
        while (banner->progressTimer == -1 && seconds < 5) {
            harness.Step();
            seconds += testkit::EngineHarness::kFrame;
        }
        return seconds;
    }
    // Seconds of frames until the bar stops.
    float UntilBarStops() {
        float seconds = 0;
        while (banner->progressTimer != -1 && seconds < 5) {
            harness.Step();
            seconds += testkit::EngineHarness::kFrame;
        }
        return seconds;
    }

    testkit::EngineHarness harness;
    MissionProgressReminder* banner = nullptr;
};

// Follows one reminder from its first frame to the full bar: the starting values stand while the
// banner comes down, and the count begins only when the timer starts.
TEST_F(Banner, ThreeToFiveOfFiveCountsUpInASecondAndTurnsCompleted) {
    banner->AddReminder(Mission(3, 5, 5));
    EXPECT_TRUE(banner->Owner().ActiveSelf());
    // One frame is enough for the banner to take the reminder from its queue and show the starting
    // values.
    harness.Step();
    EXPECT_EQ(banner->state, State::Work);
    EXPECT_EQ(banner->labelProgressText, "3/5");
    // The bar starts from the previous value: 3 of 5 is 0.6.
    EXPECT_FLOAT_EQ(banner->barValue, 0.6f);
    EXPECT_FALSE(banner->completed);
    EXPECT_EQ(banner->labelDescriptionText, "WIN 5 MATCHES");
    UntilDown();
    std::vector<std::string> labels;
    float seconds = 0;
    // Runs the frames itself instead of calling UntilBarStops, because it also notes the label
    // after each one. A label is stored only when it differs from the last, so a second of frames
    // shrinks to three entries.
    while (banner->progressTimer != -1 && seconds < 5) {
        harness.Step();
        seconds += testkit::EngineHarness::kFrame;
        if (labels.empty() || labels.back() != banner->labelProgressText)
            labels.push_back(banner->labelProgressText);
    }
    EXPECT_NEAR(seconds, 1.0f, 0.05f);
    EXPECT_EQ(labels, (std::vector<std::string>{"3/5", "4/5", "5/5"}));
    EXPECT_FLOAT_EQ(banner->barValue, 1.0f);
    EXPECT_TRUE(banner->completed);
    EXPECT_EQ(banner->starWobbleSounds, 1) << "the star wobbles once as the bar fills";
}

// Taps the banner at two moments, while the bar runs and while the banner slides up. Only the
// first may change the speed.
TEST_F(Banner, ATapRunsTheBarTenTimesFasterButNotWhileGoingUp) {
    banner->AddReminder(Mission(0, 10, 10));
    harness.Step();
    UntilDown();
    banner->OnClicked();
    // The count takes about 1 second at normal speed, so ten times faster leaves 0.1.
    EXPECT_NEAR(UntilBarStops(), 0.1f, 0.04f);
    // The first banner has to be gone before the second is added, so that the second runs through
    // its states from the beginning.
    while (banner->Owner().ActiveSelf())
        harness.Step();

    banner->AddReminder(Mission(0, 10, 10));
    while (banner->state != State::PullUp)
        harness.Step();
    banner->OnClicked();
    // Also shows that the speed-up from the first banner's tap was not carried over to this one.
    EXPECT_EQ(banner->progressSpeed, 1) << "a tap while it goes up changes nothing";
    float seconds = 0;
    // Measured from the start of the slide up until the banner hides, which should be one slide's
    // length.
    while (banner->Owner().ActiveSelf() && seconds < 5) {
        harness.Step();
        seconds += testkit::EngineHarness::kFrame;
    }
    EXPECT_NEAR(seconds, MissionProgressReminder::kSlideSeconds, 0.05f) << "the slide up keeps its pace";
}

// Three reminders are queued before the first frame. They must appear in the order they were
// added, each with its own slide up, and leave the queue empty.
TEST_F(Banner, ThreeQueuedBannersShowOneAfterTheOtherAndTheBannerHidesAfterTheLast) {
    banner->AddReminder(Mission(0, 1, 3, "FIRST"));
    banner->AddReminder(Mission(1, 2, 3, "SECOND"));
    banner->AddReminder(Mission(2, 3, 3, "THIRD"));
    std::vector<std::string> shown;
    int pulledUp = 0;
    State last = State::Idle;
    // At 60 frames a second the limit is 30 seconds, ample for three banners, and it ends the loop
    // if the banner never hides.
    for (int frame = 0; frame < 60 * 30 && banner->Owner().ActiveSelf(); ++frame) {
        harness.Step();
        if (banner->activeReminder && (shown.empty() || shown.back() != banner->activeReminder->Description))
            shown.push_back(banner->activeReminder->Description);
        // A finished slide up is seen as the step from PullUp to Idle between two frames, which is
        // why the state of the frame before is kept.
        if (last == State::PullUp && banner->state == State::Idle) ++pulledUp;
        last = banner->state;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"FIRST", "SECOND", "THIRD"}));
    // The loop ends as soon as the banner hides. If its state is not Idle at that moment, the last
    // slide up has not been counted and is added here: 2 + 1, or 3 + 0.
    EXPECT_EQ(pulledUp + (banner->state == State::Idle ? 0 : 1), 3) << "each slides down and up";
    EXPECT_TRUE(banner->reminders.empty());
    EXPECT_FALSE(banner->Owner().ActiveSelf());
}

TEST_F(Banner, EdgesOfTheGoal) {
    struct Case {
        const char* name;
        Reminder reminder;
        bool completedAtStart;
        float barAtEnd;
        std::string labelAtEnd;
    };
    // In the first case 5 of 5 is complete before the count begins, though the value goes on to 6.
    // In the second the bar starts at 8 of 10 and stops at 1.0 while the label runs on to "12/10".
    // A goal of 0 counts as reached, with a full bar.
    const Case cases[] = {
        {"AStartAtTheGoalIsCompletedAtOnce", Mission(5, 6, 5), true, 1.0f, "6/5"},
        {"AValuePastTheGoalFillsTheBarWhileTheLabelCountsOn", Mission(8, 12, 10), false, 1.0f, "12/10"},
        {"AGoalOfZeroIsAFullBar", Mission(0, 0, 0), true, 1.0f, "0/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the queue and sets the state back by hand, so that no case depends on how the
        // one before it ended.
        banner->reminders.clear();
        banner->state = State::Idle;
        banner->AddReminder(c.reminder);
        harness.Step();
        // Checked after a single frame, before the bar runs, so it tells a start at the goal from
        // a goal reached by counting.
        EXPECT_EQ(banner->completed, c.completedAtStart);
        UntilDown();
        UntilBarStops();
        EXPECT_FLOAT_EQ(banner->barValue, c.barAtEnd);
        EXPECT_EQ(banner->labelProgressText, c.labelAtEnd);
        while (banner->Owner().ActiveSelf())
            harness.Step();
    }
}

}  // namespace
}  // namespace courtrover

namespace courtrover {
namespace {

// The banner as the menus build it: it waits above its place, slides down to it, stays while its bar runs
// and slides back up out of sight; an achievement's banner shows the badge in place of the missions icon.
TEST(BannerAsLaidOut, ItSlidesDownToItsPlaceStaysThereAndSlidesBackUp) {
    testkit::EngineHarness harness;
    engine::Transform& canvas = LayoutBuilder::BuildScreenCanvas("Canvas", 0).GetTransform();
    std::vector<std::string> problems;
    // Build adds whatever it finds wrong with the layout to `problems`, and the next check wants
    // that list empty.
    auto& banner = *LayoutBuilder::Build(MissionProgressReminder::Layout(), &canvas, &problems)
                        .GetComponent<MissionProgressReminder>();
    EXPECT_EQ(problems, std::vector<std::string>{});
    auto& rect = static_cast<engine::RectTransform&>(banner.GetTransform());
    // Must be read before the reminder is added, because AddReminder moves the banner up at once.
    // Heights below are relative to it: 0 is in place, kPulledUpOffset is out of sight.
    const float place = rect.AnchoredPosition().y;
    banner.AddReminder(MissionProgressReminder::Reminder{MissionProgressReminder::ReminderType::Mission, 1, 3,
                                                         3, "WIN 3 MATCHES", ""});
    std::vector<float> heights;
    std::optional<float> atTheGoal;
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y - place, MissionProgressReminder::kPulledUpOffset)
        << "out of sight from the moment it shows";
    for (int frame = 0; frame < 60 * 6 && banner.Owner().ActiveSelf(); ++frame) {
        harness.Step();
        heights.push_back(rect.AnchoredPosition().y - place);
        // Keeps only the height of the first frame on which the banner is completed; later frames
        // do not overwrite it.
        if (banner.completed && !atTheGoal) atTheGoal = heights.back();
    }
    // With too few frames the first and last heights would say little about the movement between
    // them.
    ASSERT_GE(heights.size(), 30u);
    EXPECT_FALSE(banner.Owner().ActiveSelf()) << "hidden once up again";
    EXPECT_GT(heights.front(), MissionProgressReminder::kPulledUpOffset / 2) << "it starts out of sight";
    ASSERT_TRUE(atTheGoal);
    EXPECT_FLOAT_EQ(*atTheGoal, 0) << "down at its place while the bar fills";
    // Compares neighbouring frames only until the banner first reaches its place. For heights 3,
    // 2, 1, 0, 0 it checks 2 < 3 and 1 < 2 and then stops, so neither the stay nor the way back up
    // is held to "down only".
    for (size_t i = 1; i < heights.size() && heights[i] > 0; ++i)
        EXPECT_LT(heights[i], heights[i - 1]) << "down without a step back, frame " << i;
    EXPECT_GT(heights.back(), MissionProgressReminder::kPulledUpOffset / 2) << "and back up";
    EXPECT_TRUE(banner.imageMissionIcon->ActiveSelf());
    EXPECT_FALSE(banner.imageAchievementBadge->Owner().ActiveSelf());
    EXPECT_EQ(banner.labelDescription->GetText(), "WIN 3 MATCHES");
    EXPECT_EQ(banner.labelProgress->GetText(), "3/3");

    // Uses the same banner again after it has hidden, so the icon left by the mission has to be
    // switched off as well as the badge switched on.
    banner.AddReminder(MissionProgressReminder::Reminder{MissionProgressReminder::ReminderType::Achievement,
                                                         0, 1, 1, "SCORE 10 DUNKS",
                                                         "AchievementIconBig/Dunks1"});
    harness.Step();
    EXPECT_FALSE(banner.imageMissionIcon->ActiveSelf());
    EXPECT_TRUE(banner.imageAchievementBadge->Owner().ActiveSelf());
}

}  // namespace
}  // namespace courtrover
